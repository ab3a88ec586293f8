// The effects of the built game play: every effect the compiled tables name (MagicBaseVo resources:
// skills, buffs, deaths and the intent marks; BattleMapBaseVo scene effects) is a template of the
// built battle pack that makes its sprites and runs its animation through game time without a
// complaint. An effect in place has faded out before the fight clears it; a scene effect still moves
// at the end of a long fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/table_compiler_dump.h"
#include "platform/anim/animation.h"
#include "platform/anim/media_components.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"

namespace {

constexpr double kClearedAfterSeconds = 3.0;  // PlayMagicCmd destroys an effect in place this long after making it
constexpr double kLongFightSeconds = 120.0;

struct EffectCase {
  std::string table;
  std::string name;
  bool wholeFight;  // a scene effect, looping for the whole fight
};

// The distinct non-empty values of `column` in the compiled table `table`.
std::vector<EffectCase> namedIn(const nlohmann::ordered_json& tables, const std::string& table,
                                const std::string& column, bool wholeFight) {
  std::vector<EffectCase> cases;
  std::set<std::string> seen;
  for (const auto& record : tables.value(table, nlohmann::ordered_json::array())) {
    const std::string name = record.value(column, std::string());
    if (!name.empty() && seen.insert(name).second) cases.push_back({table + "." + column, name, wholeFight});
  }
  return cases;
}

std::vector<EffectCase> effectsOfTheBuiltTables() {
  const nlohmann::ordered_json tables = dumpTableFileAt(CLOUDPEAK_STREAMING_ASSETS "/data.tbl");
  std::vector<EffectCase> cases = namedIn(tables, "MagicBaseVo", "resource", false);
  const std::vector<EffectCase> scenes = namedIn(tables, "BattleMapBaseVo", "sceneEffect", true);
  cases.insert(cases.end(), scenes.begin(), scenes.end());
  return cases;
}

}  // namespace

TEST(BattleEffects, EveryEffectTheTablesNamePlaysFromTheBuiltPack) {
  engine::App app;
  engine::Stage::install(app);
  engine::registerRenderComponents();
  engine::registerMediaComponents();
  engine::PackResolver assets({engine::Pack::open(CLOUDPEAK_STREAMING_ASSETS "/battle.abd")});
  const std::vector<EffectCase> cases = effectsOfTheBuiltTables();
  ASSERT_FALSE(cases.empty()) << "data.tbl names no effects";

  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.table + " '" + c.name + "'");
    engine::Log::Capture log;
    if (!assets.hasTemplate(c.name)) {
      ADD_FAILURE() << "battle.abd has no template '" << c.name << "'";
      continue;
    }
    engine::GameObject* effect = nullptr;
    try {
      effect = engine::instantiateTemplate(c.name, assets);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    const auto renderers = effect->GetComponentsInChildren<engine::SpriteRenderer>();
    EXPECT_FALSE(renderers.empty()) << "nothing to see";
    for (const auto* renderer : renderers) EXPECT_NE(renderer->sprite, nullptr) << renderer->gameObject().name;
    auto* animation = effect->GetComponent<engine::Animation>();
    if (!animation) {
      ADD_FAILURE() << "no Animation on the effect's root";
      engine::Destroy(effect);
      continue;
    }
    app.runFrame();
    EXPECT_TRUE(animation->isPlaying()) << "the effect does not start by itself";
    const bool loops = animation->getClip(animation->clip)->wrapMode != engine::WrapMode::Once;
    app.advanceSeconds(c.wholeFight ? kLongFightSeconds : kClearedAfterSeconds);
    if (c.wholeFight) {
      EXPECT_TRUE(animation->isPlaying()) << "a scene effect stopped before the fight ended";
    } else if (!loops) {
      EXPECT_FALSE(animation->isPlaying()) << "still playing when the fight clears it";
      for (const auto* renderer : renderers)
        EXPECT_LT(renderer->color.a, 0.05f) << renderer->gameObject().name << " is still showing when cleared";
    }
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    engine::Destroy(effect);
    app.runFrame();
  }
}
