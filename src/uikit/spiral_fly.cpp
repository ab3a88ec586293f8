/*
 * Steers an object by blending a unit start direction into the current unit direction to the
 * target, and destroys the object at the end. StartFly fills the state and sets `flying_` last;
 * until then Update does nothing. During the flight `pos` is the position that counts, and the
 * transform is overwritten from it each frame. The effect is optional: when it cannot be made,
 * that is logged and the flight goes on.
 */
#include "uikit/spiral_fly.h"

#include <cmath>
#include <exception>
#include <random>

#include "frame/asset_bundle_manager.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "uikit/vector_math.h"

namespace {
// A flight's own draws: a flight is only seen, so it never moves the game's stream and a seed plays
// the same with or without the flights.
float draw(float from, float to) {
  // One generator shared by the flights and started from its default seed, so each run of the
  // program draws the same sequence.
  static std::minstd_rand stream;
  return std::uniform_real_distribution<float>(from, to)(stream);
}
}  // namespace

void SpiralFly::StartFly(engine::Vector3 start, engine::Vector3 to, const std::string& effectName) {
  StartFly(start, to, effectName, 1, draw(0.2f, 0.5f));
}

void SpiralFly::StartFly(engine::Vector3 start, engine::Vector3 to, const std::string& effectName, float duration,
                         float exponent) {
  drawOnTop();
  if (!effectName.empty()) addEffect(effectName);
  engine::Transform& tf = transform();
  tf.setPosition(start);
  pos = start;
  toPos = to;
  initS = tf.localScale();
  time = duration;
  curverPow = exponent;
  runningTime = 0;
  // Handled before `duration` is used as a divisor, here for the speed and in Update for the bend.
  if (duration <= 0) {
    tf.setPosition(to);
    engine::Destroy(&gameObject());
    return;
  }
  // The straight distance over the duration: 300 units in 1.5 s give 200.
  vScale = lengthOf(to - start) / duration;
  initV = awayDirection(normalized(to - start));
  flying_ = true;
}

void SpiralFly::drawOnTop() {
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  // A canvas already on the object is reused, and its sorting is overwritten.
  if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = kSortingLayer;
  canvas->sortingOrder = kSortingOrder;
}

void SpiralFly::addEffect(const std::string& effectName) {
  const std::string what =
      "SpiralFly on '" + gameObject().pathFrom(nullptr) + "': effect '" + effectName + "' from '" + kEffectPack + "'";
  auto pack = kestrel::basic::AssetBundleManager::getOne(kEffectPack);
  if (!pack) {
    engine::Log::error(what + ": the pack is not loaded; flying without the effect");
    return;
  }
  if (!pack->has(effectName, engine::AssetKind::Template)) {
    engine::Log::error(what + ": the pack has no such template; flying without the effect");
    return;
  }
  try {
    engine::PackResolver assets({pack});
    engine::instantiateTemplate(effectName, assets, &gameObject());
  } catch (const std::exception& e) {
    engine::Log::error(what + ": " + e.what() + "; flying without the effect");
  }
}

engine::Vector3 SpiralFly::awayDirection(engine::Vector3 toTarget) const {
  // With start and target in one place there is no "away": any direction will do.
  const bool anyDirection = lengthOf(toTarget) == 0;
  for (;;) {
    const float x = draw(-1.0f, 1.0f);
    const float y = draw(-1.0f, 1.0f);
    const engine::Vector3 v = normalized({x, y, 0});
    // A draw of zero length has no direction, so another one is made.
    if (lengthOf(v) == 0) continue;
    // Both are unit vectors, so the product is the cosine of their angle, and -0.7 asks for about
    // 134 degrees or more. For a target to the right, (-0.8, 0.6) passes with -0.8, while (0, 1)
    // gives 0 and is drawn again.
    if (anyDirection || dot(v, toTarget) <= kAwayFromTarget) return v;
  }
}

void SpiralFly::Update() {
  if (!flying_) return;
  engine::Time::requestFrame();
  const float dt = static_cast<float>(engine::Time::deltaTime());
  runningTime += dt;
  // With an exponent of 0.5, a quarter of the flight time already gives a bend of 0.5; a smaller
  // exponent turns the object sooner.
  const float bend = engine::clamp01(std::pow(runningTime / time, curverPow));
  const engine::Vector3 velocity = engine::Vector3::lerp(initV, normalized(toPos - pos), bend) * vScale;
  pos = pos + velocity * (2 * dt);
  engine::Transform& tf = transform();
  // The added 90 degrees give an object flying straight down, at -90, a rotation of 0.
  tf.setLocalRotation(std::atan2(velocity.y, velocity.x) * 180.0f / 3.14159265358979f + 90.0f);
  tf.setPosition(pos);
  tf.setLocalScale(initS * (1 - bend));
  if (runningTime > time) {
    // Cleared so that an Update still arriving before the object is gone does not move it.
    flying_ = false;
    engine::Destroy(&gameObject());
  }
}
