/*
 * Plays a short run per language and pictures the treasure and then the shop in it. The map is put
 * away before each screen, and the run is left at the end so that the next language begins a new
 * one. Both screens are driven the same way: show, wait for the panel, press elements by path, and
 * advance time for the animations. What a press does depends on the presses before it, so their
 * order matters.
 */
#include "app/reward_screens_tour.h"

#include <functional>
#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "rewards/shop_module.h"
#include "rewards/treasure_module.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/shop/card_turn_anim.h"

namespace app {

namespace {

constexpr int kFrameLimit = 600;
// The chests of the treasure drop table: spirit stones, an elixir, a card to choose, a magic weapon.
constexpr std::int32_t kTreasureDrops = 4;

// The module itself must exist, as it is taken by reference; a panel that is missing or inactive
// gives null.
engine::GameObject* panelOf(kestrel::ui::basic::BaseModule& module) {
  auto* panel = module.getPanel();
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

// Returns without a word when the limit runs out, so the callers look the panel up again and leave
// if it is null.
void waitFor(engine::App& app, const std::function<bool()>& done) {
  for (int i = 0; i < kFrameLimit && !done(); ++i) app.runFrame();
}

// Presses the element of the screen as a player would, then lets a few frames draw it.
void press(engine::App& app, engine::GameObject& screen, const std::string& path) {
  if (engine::GameObject* element = screen.Find(path))
    engine::EventSystem::current().pressWithoutPointer(*element);
  app.runFrames(3);
}

void shootTreasure(engine::App& app, const TourShot& shot, const std::string& suffix) {
  ModulesManager::treasure->logic->showPanel({kTreasureDrops});
  waitFor(app, [] { return panelOf(*ModulesManager::treasure) != nullptr; });
  engine::GameObject* screen = panelOf(*ModulesManager::treasure);
  if (!screen) return;
  app.runFrames(3);
  shootBothSizes(shot, "treasure_start" + suffix);
  press(app, *screen, "startView/btn_confirm");
  shootBothSizes(shot, "treasure_face_down" + suffix);
  press(app, *screen, "pickView/itemsGroup/item1");
  // Half the turn's length catches the card mid-turn. The full length added after the pictures
  // takes it past the end before the next card is pressed.
  app.advanceSeconds(modules::treasure::CardTurnAnim::kSeconds / 2);
  shootBothSizes(shot, "treasure_turning" + suffix);
  app.advanceSeconds(modules::treasure::CardTurnAnim::kSeconds);
  press(app, *screen, "pickView/itemsGroup/item0");
  app.advanceSeconds(modules::treasure::CardTurnAnim::kSeconds + 0.1);
  // The first press on item0 turned the card, and the wait of the turn plus 0.1 seconds let it
  // finish; this second press takes it.
  press(app, *screen, "pickView/itemsGroup/item0");
  shootBothSizes(shot, "treasure_turned_and_taken" + suffix);
  kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute();
  app.runFrames(3);
}

// Steers the purchases through the hero's money, which it writes straight into the top bar's
// model, so the amounts set here stay with the run after the shop closes.
void shootShop(engine::App& app, const TourShot& shot, const std::string& suffix) {
  modules::topinfo::TopInfoModel& hero = *ModulesManager::topInfo->model;
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  waitFor(app, [] { return panelOf(*ModulesManager::shop) != nullptr; });
  engine::GameObject* screen = panelOf(*ModulesManager::shop);
  if (!screen) return;
  app.runFrames(3);
  shootBothSizes(shot, "shop_welcome" + suffix);
  press(app, *screen, "welcomeView/btn_confirm");
  const modules::shop::ShopModel& shop = *ModulesManager::shop->model;
  // Exactly the first card's price: with a price of 75 the purse holds 75, the purchase leaves 0,
  // and the elixir pressed next is refused. With no cards on sale the money is left as it was.
  if (!shop.currentCards.empty()) hero.money = shop.currentCards.front().price;
  press(app, *screen, "goodsView/cardsGroup/item0");
  press(app, *screen, "goodsView/drugsGroup/item1");  // the purse is empty now: refused
  app.advanceSeconds(0.3);
  shootBothSizes(shot, "shop_sold_and_refused" + suffix);
  app.advanceSeconds(2.5);  // the refusal's tip has gone
  // Fills the emptied purse again so that the card removal can be paid for.
  hero.money = 500;
  press(app, *screen, "goodsView/btn_recover");
  shootBothSizes(shot, "shop_removal_dialog" + suffix);
  press(app, *screen, "myCardSelView/cardGroupView/frame/scroll/grid/card0");
  shootBothSizes(shot, "shop_removal_confirm" + suffix);
  press(app, *screen, "myCardSelView/confirmView/btn_confirm");
  app.advanceSeconds(2);
  shootBothSizes(shot, "shop_removal_used" + suffix);
  kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute();
  app.runFrames(3);
}

}  // namespace

void shootRewardScreens(engine::App& app, const TourShot& shot) {
  modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    // Leaves whatever run is under way first, since createRole and loginRole below begin a new one
    // in the language just set.
    passport.runEnd.leave();
    app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    passport.createRole(1, {});
    passport.loginRole();
    app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
    app.advanceSeconds(6);  // the chapter's title has gone
    shootTreasure(app, shot, suffix);
    // Put away a second time, so that the map is not up when the shop opens after the treasure has
    // closed.
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
    shootShop(app, shot, suffix);
    passport.runEnd.leave();
    app.runFrames(3);
  });
}

}  // namespace app
