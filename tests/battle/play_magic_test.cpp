// Effects between two roles in the battle scene: an effect flying from one role to the other heads
// the way it flies (drawn heading right, mirrored when it flies left), arrives, goes, and brings
// its child effect on arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle_view/play_magic_cmd.h"
#include "battle_scene_fixture.h"
#include "data/base_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"

namespace battletest {
namespace {

constexpr std::int32_t kFlying = 501;
constexpr std::int32_t kChild = 502;

class PlayMagicTest : public BattleSceneFixture {
 protected:
  PlayMagicTest() {
    MagicBaseVo flying;
    flying.ID = kFlying;
    flying.type = 3;  // flies
    flying.resource = "sparkFx";
    flying.speed = 10;
    flying.initialPosition = 1;  // from the user
    flying.childType = 1;        // the child on arrival
    flying.childID = kChild;
    MagicBaseVo child;
    child.ID = kChild;
    child.type = 2;  // in place
    child.resource = "sparkFx";
    BaseData::MagicBaseMap = {{kFlying, flying}, {kChild, child}};
  }
  ~PlayMagicTest() override { BaseData::MagicBaseMap.clear(); }

  // The effects standing in the scene (objects destroyed at the end of a frame are gone after it).
  static std::vector<engine::GameObject*> effects() {
    std::vector<engine::GameObject*> found;
    for (const auto& root : engine::Stage::current().roots())
      if (root->name == "sparkFx") found.push_back(root.get());
    return found;
  }
  static engine::GameObject* effect() { return effects().empty() ? nullptr : effects().front(); }
};

TEST_F(PlayMagicTest, AFlyingEffectHeadsWhereItFliesArrivesAndBringsItsChild) {
  const struct {
    const char* way;
    float from, to;
    bool mirrored;
  } cases[] = {{"to the right", -3, 3, false}, {"to the left", 3, -3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    auto user = foe(1, 10);
    auto target = foe(2, 10);
    user->pos = {c.from, 0, 0};
    target->pos = {c.to, 0, 0};
    modules::battle::PlayMagicCmd(user, target, kFlying).execute();

    engine::GameObject* flying = effect();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->transform().localScale().x < 0, c.mirrored);
    EXPECT_FLOAT_EQ(flying->transform().position().x, c.from);
    game.app.advanceSeconds(0.3);  // 6 units at 10 a second: still on the way
    ASSERT_EQ(effect(), flying);
    EXPECT_GT(std::abs(flying->transform().position().x - c.from), 1.0f);

    game.app.advanceSeconds(0.5);
    ASSERT_EQ(effects().size(), 1u) << "the flying effect went on arrival and its child came";
    EXPECT_NE(effect(), flying);
    EXPECT_FLOAT_EQ(effect()->transform().localScale().x, 1) << "an effect in place is never mirrored";
    game.app.advanceSeconds(3.5);
    EXPECT_TRUE(effects().empty());
    model.enemyStates.clear();
  }
}

}  // namespace
}  // namespace battletest
