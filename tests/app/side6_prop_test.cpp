// The personality hexagon from its template: each axis fills one of its two opposite sectors by its
// share of the scale, never more than the whole, and its info line shows under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "run/start_menu_module.h"
#include "screens/topbar/side6_prop.h"
#include "support/screen_stand.h"

namespace {

using modules::topinfo::Side6Prop;

// The chart is built straight from its template under uiroot and driven by direct calls. `game` is
// declared before `stand` because the stand is made from the game's parts; the constructor body
// runs after both exist.
class Side6PropTest : public ::testing::Test {
 protected:
  Side6PropTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    engine::PackResolver resolver = ModulesManager::uiResolver();
    chart = engine::instantiateTemplate("Side6Prop", resolver, engine::Stage::current().Find("gameroot/uiroot"))
                ->GetComponent<Side6Prop>();
  }

  // `at` throws for a missing sector, so a test checks that there are six items before it calls
  // this.
  std::array<float, 6> shares() const {
    std::array<float, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = chart->items.at(i)->material.percent;
    return out;
  }

  boottest::BootedGame game;
  Side6Prop* chart = nullptr;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot"};
};

TEST_F(Side6PropTest, EachAxisFillsOneOfItsTwoSectorsUpToTheScale) {
  struct Case {
    std::array<std::int32_t, 3> values;
    std::int32_t scale;
    std::array<float, 6> shares;
  };
  // Sector i takes the positive side of axis i and sector i + 3 the negative side. With scale 300,
  // 150 gives 0.5 in sector 0 and -300 gives 1 in sector 4; 301 and -9999 stop at 1. With scale
  // 60, -15 gives 0.25 in sector 5.
  const Case cases[] = {
      {{150, -300, 0}, 300, {0.5f, 0, 0, 0, 1, 0}},
      {{301, 0, -9999}, 300, {1, 0, 0, 0, 0, 1}},
      {{0, 30, -15}, 60, {0, 0.5f, 0, 0, 0, 0.25f}},
  };
  ASSERT_EQ(chart->items.size(), 6u);
  for (const Case& c : cases) {
    // One chart serves all the cases, so a sector left filled by the case before would show up as
    // a wrong zero here.
    chart->UpateUI(c.values, c.scale);
    const std::array<float, 6> seen = shares();
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], c.shares[i]) << "sector " << i;
  }
  chart->UpateUI({150, -300, 0}, 300);
  stand.frames();
  stand.screenshot("hexagon");
}

TEST_F(Side6PropTest, TheInfoLineShowsUnderThePointerOnlyWhenItSaysSomething) {
  stand.pointAt("Side6Prop");
  EXPECT_FALSE(stand.isVisible("Side6Prop/personalityInfoTip"));
  chart->getUIText(Side6Prop::kInfoText)->text = "Benevolent:+150   ";
  // The pointer goes off the chart first, so that the next pointAt enters it anew with the text
  // already set.
  stand.clickAt({5, 1075});
  stand.pointAt("Side6Prop");
  EXPECT_TRUE(stand.isVisible("Side6Prop/personalityInfoTip"));
  stand.clickAt({5, 1075});
  EXPECT_FALSE(stand.isVisible("Side6Prop/personalityInfoTip"));
}

}  // namespace
