// The pieces of the top bar other screens include, built from their own templates: the personality
// hexagon fills one of two opposite sectors per axis up to its scale and shows its info line under
// the pointer; an elixir slot shows its elixir, the empty picture or nothing, and only a filled one
// takes clicks; a weapon slot shows its weapon's picture; both show the common tip under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "first_item.h"
#include "data/records/battle/card_kinds.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "rewards/drug_module.h"
#include "run/start_menu_module.h"
#include "screens/tip_manager_module.h"
#include "screens/topbar/drug_item_ui.h"
#include "screens/topbar/magic_weapon_ui.h"
#include "screens/topbar/side6_prop.h"
#include "support/screen_stand.h"

namespace {

using modules::topinfo::DrugItemUI;
using modules::topinfo::MagicWeaponUI;
using modules::topinfo::Side6Prop;


// Builds single pieces of the bar straight under the UI root, without the bar's own panel. The
// start menu is hidden once the boot is done, so that it does not lie over the pieces and take the
// pointer.
class TopBarPiecesTest : public ::testing::Test {
 protected:
  TopBarPiecesTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
  }
  // Instantiates the named template under the UI root and returns its component. Item must sit on
  // the template's root object, since the result is dereferenced at once. The scene holds the
  // object, and the tests reach it on the stand by the template's name.
  template <class Item>
  Item& piece(const char* templateName) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    return *engine::instantiateTemplate(templateName, resolver, engine::Stage::current().Find("gameroot/uiroot"))
                ->GetComponent<Item>();
  }
  // Gives the name of the picture on the slot's icon, or an empty string if the icon has none.
  static std::string spriteOf(const engine::GameObject& slot) {
    const auto* icon = slot.Find("icon")->GetComponent<engine::Image>();
    return icon->sprite ? icon->sprite->name : std::string();
  }
  // The tip object may not exist yet, which counts as not shown.
  bool commTipShown() const {
    engine::GameObject* tip = engine::Stage::current().Find("gameroot/uiroot/TipManager/commTip");
    return tip && tip->activeInHierarchy();
  }

  // Declared before the stand, whose initialiser takes the app and the renderer from it.
  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot"};
};

TEST_F(TopBarPiecesTest, EachPersonalityAxisFillsOneOfItsTwoSectorsUpToTheScale) {
  Side6Prop& chart = piece<Side6Prop>("Side6Prop");
  // One call of the chart and the fill expected in its six sectors. Axis i fills sector i when
  // positive and sector i + 3 when negative, by its size over the scale and at most 1. With scale
  // 60, 30 on axis 1 gives 0.5 in sector 1, and -15 on axis 2 gives 0.25 in sector 5.
  struct Case {
    std::array<std::int32_t, 3> values;
    std::int32_t scale;
    std::array<float, 6> shares;
  };
  const Case cases[] = {
      {{150, -300, 0}, 300, {0.5f, 0, 0, 0, 1, 0}},
      {{301, 0, -9999}, 300, {1, 0, 0, 0, 0, 1}},
      {{0, 30, -15}, 60, {0, 0.5f, 0, 0, 0, 0.25f}},
  };
  ASSERT_EQ(chart.items.size(), 6u);
  for (const Case& c : cases) {
    chart.UpateUI(c.values, c.scale);
    for (std::size_t i = 0; i < c.shares.size(); ++i)
      EXPECT_FLOAT_EQ(chart.items.at(i)->material.percent, c.shares[i]) << "sector " << i;
  }
}

TEST_F(TopBarPiecesTest, TheHexagonsInfoLineShowsUnderThePointerOnlyWhenItSaysSomething) {
  Side6Prop& chart = piece<Side6Prop>("Side6Prop");
  stand.pointAt("Side6Prop");
  EXPECT_FALSE(stand.isVisible("Side6Prop/personalityInfoTip"));
  // Set by hand, since no run fills the line here; while the text was empty the pointer brought up
  // nothing.
  chart.getUIText(Side6Prop::kInfoText)->text = "Benevolent:+150   ";
  // Moves the pointer off the chart, so that the next pointAt counts as entering it again.
  stand.clickAt({5, 1075});
  stand.pointAt("Side6Prop");
  EXPECT_TRUE(stand.isVisible("Side6Prop/personalityInfoTip"));
  stand.clickAt({5, 1075});
  EXPECT_FALSE(stand.isVisible("Side6Prop/personalityInfoTip"));
}

TEST_F(TopBarPiecesTest, AnElixirSlotShowsItsElixirOrTheEmptyPictureAndOnlyAFilledOneTakesClicks) {
  DrugItemUI& item = piece<DrugItemUI>(DrugItemUI::kTemplate);
  int clicks = 0;
  // The slot must be in click mode for selectAction to be called; the lambda counts those calls.
  item.clickMode = ClickModeEnum::CLICK;
  item.selectAction = [&](BaseItemRender&, const std::any&) { ++clicks; };
  const CardBaseVo& elixir = boottest::firstItemOfType(CardItemType::DRUG);
  // Needed just for its emptyDrag marker, which stands for a slot that is there but holds no
  // elixir.
  modules::drug::DrugModel drugs;

  item.updateData(drugs.emptyDrag);
  stand.frames();
  EXPECT_TRUE(stand.isVisible("DrugItemUI"));
  EXPECT_EQ(spriteOf(item.gameObject()), DrugItemUI::kEmptySprite);
  EXPECT_FALSE(item.takesFocus());
  // The click also brings the pointer over the slot, so this covers the tip as well: an empty slot
  // has none to show.
  stand.click("DrugItemUI");
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(commTipShown());

  item.updateData(std::make_shared<const CardBaseVo>(elixir));
  stand.frames();
  EXPECT_EQ(spriteOf(item.gameObject()), elixir.icon);
  EXPECT_TRUE(item.takesFocus());
  stand.clickAt({5, 1075});  // the pointer leaves, to come in again
  stand.click("DrugItemUI");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(commTipShown());

  // A default Slot is not the empty marker: it means no slot at all, and the piece hides itself
  // where the marker showed the empty picture.
  item.updateData(modules::drug::DrugModel::Slot{});
  stand.frames();
  EXPECT_FALSE(stand.isVisible("DrugItemUI"));
}

TEST_F(TopBarPiecesTest, AWeaponSlotShowsItsWeaponByIdAndHidesWithoutOne) {
  MagicWeaponUI& item = piece<MagicWeaponUI>(MagicWeaponUI::kTemplate);
  const CardBaseVo& weapon = boottest::firstItemOfType(CardItemType::MAGIC_WEAPON);
  // A weapon slot is given the id and looks up the record itself, unlike the elixir slot, which is
  // handed the record.
  item.updateData(weapon.ID);
  stand.frames();
  EXPECT_TRUE(stand.isVisible("MagicWeaponUI"));
  EXPECT_EQ(spriteOf(item.gameObject()), weapon.icon);
  stand.pointAt("MagicWeaponUI");
  EXPECT_TRUE(commTipShown());
  // An empty any carries no id, and the slot hides.
  item.updateData(std::any{});
  stand.frames();
  EXPECT_FALSE(stand.isVisible("MagicWeaponUI"));
}

}  // namespace
