/*
 * Fills the animation components from stored fields. registerTweenComponents ties a type name to a
 * component class and a loader; a loader copies named fields from a FieldReader into the
 * component's members, and two of the readers also report values out of range through fail. Values
 * that arrive at run time, such as the bar's numbers, are not read here.
 */
#include "platform/scene/component_registry.h"
#include "uikit/average_move.h"
#include "uikit/camera_anim.h"
#include "uikit/curve_color.h"
#include "uikit/curve_json.h"
#include "uikit/curve_move.h"
#include "uikit/curve_scale.h"
#include "uikit/curve_sprite_fill.h"
#include "uikit/magic_tween.h"
#include "uikit/simple_tween_map.h"
#include "uikit/spiral_fly.h"
#include "uikit/tween_bar.h"
#include "uikit/uikit_loaders.h"
#include "uikit/word_tween.h"

namespace {

using engine::FieldReader;

void loadSimpleTweenMap(SimpleTweenMap& c, FieldReader& r) {
  r.read("targetPos", c.targetPos);
  r.read("speed", c.speed);
  r.read("localMode", c.localMode);
  r.read("uguiMode", c.uguiMode);
  r.read("targetLocalScale", c.targetLocalScale);
  r.read("useScale", c.useScale);
  r.read("time", c.time);
  // Both ends are accepted: 0 and 1 pass, 1.5 fails. The value is a progress, not a duration in
  // seconds.
  if (c.time < 0 || c.time > 1) r.fail("time", "progress must lie within 0..1");
}

void loadMagicTween(MagicTween& c, FieldReader& r) {
  r.read("startPos", c.startPos);
  r.read("endPos", c.endPos);
  r.read("speed", c.speed);
  r.readObject("followItem", c.followItem);
  r.read("followFromUI2World", c.followFromUI2World);
}

// Only the two references are stored; the numbers arrive through setData or setDataTween.
void loadTweenBar(TweenBar& c, FieldReader& r) {
  r.readComponent("fillBar", c.fillBar);
  r.readComponent("text", c.text);
}

void loadCurveSpriteFill(CurveSpriteFill& c, FieldReader& r) {
  readCurve(r, "curve", c.curve);
  r.read("fromValue", c.fromValue);
  r.read("toValue", c.toValue);
  r.readComponent("image", c.image);
}

void loadCurveScale(CurveScale& c, FieldReader& r) {
  readCurve(r, "curve", c.curve);
  r.read("fromScale", c.fromScale);
  r.read("toScale", c.toScale);
  r.read("useFromScaleMode", c.useFromScaleMode);
}

void loadCurveColor(CurveColor& c, FieldReader& r) {
  readCurve(r, "curve", c.curve);
  r.read("fromColor", c.fromColor);
  r.read("toColor", c.toColor);
  r.readComponent("ui", c.ui);
}

void loadCurveMove(CurveMove& c, FieldReader& r) {
  r.read("tag", c.tag);
  readCurve(r, "move", c.move);
  r.read("dir", c.dir);
}

void loadAverageMove(AverageMove& c, FieldReader& r) { r.read("dir", c.dir); }

// x holds the minimum and y the maximum. Equal ends pass and fix the factor, as 1, 1 does; 2, 1
// fails. WordTween::OnEnable draws between them.
void readRange(FieldReader& r, const char* field, engine::Vector2& range) {
  r.read(field, range);
  if (range.x > range.y) r.fail(field, "min must not exceed max");
}

// initPos, initScale, randomValues and startTime are left out because Awake and OnEnable overwrite
// them.
void loadWordTween(WordTween& c, FieldReader& r) {
  readCurve(r, "posX", c.posX);
  readCurve(r, "posY", c.posY);
  readCurve(r, "scale", c.scale);
  readRange(r, "randomPosX", c.randomPosX);
  readRange(r, "randomPosY", c.randomPosY);
  readRange(r, "randomScale", c.randomScale);
  r.read("timeScale", c.timeScale);
}

void loadCameraAnim(CameraAnim& c, FieldReader& r) { r.readComponent("animator", c.animator); }

}  // namespace

void registerTweenComponents() {
  // Taken by reference so that the entries land in the shared registry. The class in the brackets
  // must be the one the loader's first parameter takes.
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<SimpleTweenMap>("SimpleTweenMap", loadSimpleTweenMap);
  registry.add<MagicTween>("MagicTween", loadMagicTween);
  // Everything of a flight is given by StartFly.
  registry.add<SpiralFly>("SpiralFly", [](SpiralFly&, FieldReader&) {});
  registry.add<TweenBar>("TweenBar", loadTweenBar);
  registry.add<CurveSpriteFill>("CurveSpriteFill", loadCurveSpriteFill);
  registry.add<CurveScale>("CurveScale", loadCurveScale);
  registry.add<CurveColor>("CurveColor", loadCurveColor);
  registry.add<CurveMove>("CurveMove", loadCurveMove);
  registry.add<AverageMove>("AverageMove", loadAverageMove);
  registry.add<WordTween>("WordTween", loadWordTween);
  registry.add<CameraAnim>("CameraAnim", loadCameraAnim);
}
