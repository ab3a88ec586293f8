#include "app/screenshot_tour.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/battle_dialogs_tour.h"
#include "app/battle_panel_tour.h"
#include "app/keys_tour.h"
#include "app/loot_tour.h"
#include "app/map_tour.h"
#include "app/menus_tour.h"
#include "app/boot/cg_movie.h"
#include "app/event_tour.h"
#include "app/createrole_tour.h"
#include "app/hand_tour.h"
#include "app/collection_tour.h"
#include "app/rest_site_tour.h"
#include "app/screen_centre.h"
#include "app/tour_shot.h"
#include "app/top_bar_tour.h"
#include "app/reward_screens_tour.h"
#include "app/role_views_tour.h"
#include "battle/battle_event.h"
#include "data/base_data.h"
#include "frame/base_module.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "screens/cards/card_face_gallery.h"
#include "screens/start_menu_view.h"

namespace app {

namespace {

constexpr int kBootFrameLimit = 600;

engine::GameObject* startMenu() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

// A run of the first role, begun as role creation's Start button begins it, with the map put away
// as entering a node puts it away: the tour's fights are entered straight.
void beginRun(engine::App& app) {
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
  passport.createRole(1, {});
  passport.loginRole();
  app.runFrames(3);
  kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
}

// The battle map groups whose first fight the tour shows: the chapter's fights, elites and boss.
std::vector<std::int32_t> fightGroups() {
  std::vector<std::int32_t> groups;
  for (const auto& [group, maps] : BaseData::BattleMapBaseMap)
    if (!maps.empty()) groups.push_back(group);
  return groups;
}

}  // namespace

int runScreenshotTour(engine::App& app, EngineSetup& engine, const std::string& dir) {
  std::filesystem::create_directories(dir);
  skipHelpOverlays();  // the menus' pictures show them
  int pictures = 0;
  // Each picture is taken at the display's own size after a few frames, so the interface was laid
  // out for exactly that screen.
  auto shot = [&](const std::string& name, int w, int h) {
    if (engine.render.display().width() != w || engine.render.display().height() != h) {
      engine.render.display().resize(w, h);
      app.runFrames(3);
    }
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    engine.render.saveScreenshot(path, w, h);
    engine::Log::info("screenshot " + path);
    ++pictures;
  };
  engine.render.display().resize(1920, 1080);
  app.runFrames(2);
  shot("boot_loading", 1920, 1080);
  for (int i = 0; i < kBootFrameLimit && !startMenu() && !app.quitRequested(); ++i) app.runFrame();
  if (!startMenu()) throw std::runtime_error("the start menu did not come up");
  app.runFrames(10);
  shot("start_menu_1920x1080", 1920, 1080);
  shot("start_menu_1024x768", 1024, 768);
  engine.render.display().resize(1920, 1080);
  app.runFrames(3);
  if (engine::GameObject* button = modules::startmenu::StartMenuView::Child("buttons/btnStart").findIn(*startMenu())) {
    engine.input.injectPointerMove(screenCentre(*button));
    app.runFrames(10);
    shot("start_menu_hover", 1920, 1080);
    engine.input.injectPointerMove({5, 5});
  }

  CgMovie::playChapterTitle();
  app.advanceSeconds(1.5);
  shot("chapter_title", 1920, 1080);
  app.advanceSeconds(4);

  // A language change shows on the next build of a screen.
  for (const auto& [lanID, name] : {std::pair{2, "start_menu_en"}, std::pair{1, "start_menu_zh_tw"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    app.runFrames(3);
    kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
    for (int i = 0; i < kBootFrameLimit && !startMenu(); ++i) app.runFrame();
    app.runFrames(10);
    shot(name, 1920, 1080);
  }
  ModulesManager::setting->logic->changeOrLoadLanID(0);

  // Role creation with three traits chosen and a locked role's notice.
  shootRoleCreation(app, engine, shot);

  // The card faces of every kind, quality and state, in each language and at both screen sizes.
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    engine::GameObject& faces = modules::battle::showCardFaceGallery(*engine::Stage::current().Find("gameroot/uiroot"));
    app.runFrames(2);
    shootBothSizes(shot, std::string("card_faces_") + language.name);
    engine::Destroy(&faces);
    engine.render.display().resize(1920, 1080);
    app.runFrames(2);
  });

  // The battle screen's hand: magnified, aiming, its keyword tip and its discard choice.
  shootHand(app, engine, shot, [&app] { beginRun(app); });

  // Each kind of fight as the battle scene draws it, a moment after the monsters came on.
  beginRun(app);
  for (const std::int32_t group : fightGroups()) {
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             group);
    app.advanceSeconds(2.5);
    shot("battle_group_" + std::to_string(group), 1920, 1080);
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::ExitBattle,
                                                                      kestrel::basic::Args{});
    app.advanceSeconds(1);
  }

  // A fight on the battle screen: its start, the hero's turn and the monsters' turn.
  if (!fightGroups().empty()) shootBattlePanel(app, fightGroups().front(), shot);

  // The top bar over the first fight: a personality change and the elixir action box.
  if (!fightGroups().empty()) shootTopBar(app, fightGroups().front(), shot);

  // The fight's dialogs, banners and run-end screen over the first fight.
  if (!fightGroups().empty()) shootBattleDialogs(app, fightGroups().front(), shot);

  // The loot screen after a won fight: every kind of entry, a tip, both pick dialogs, a pick flying off.
  if (!fightGroups().empty()) shootLoot(app, engine, fightGroups().front(), shot);

  // The role views: intents, blows and a buff's tip, each language over a fight of its own.
  if (!fightGroups().empty()) shootRoleViews(app, shot, fightGroups().back());

  // The fight by keys over the first fight: the key caps of the hand and a card aimed by the keys.
  if (!fightGroups().empty()) {
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             fightGroups().front());
    shootKeyAim(app, engine, shot);
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::ExitBattle,
                                                                      kestrel::basic::Args{});
    app.advanceSeconds(1);
  }

  // The settings with the language list, the pause menu and its exit confirmation.
  if (!fightGroups().empty()) shootMenus(app, fightGroups().front(), shot);

  // The chapter map at a run's start, after two nodes and with the boss in reach.
  shootMap(app, shot);

  // The treasure and the shop: cards face down, turned and taken; goods sold, refused, the removal.
  shootRewardScreens(app, shot);

  // The event screen: a page, a story scene and the deck dialog.
  shootEventScreens(app, shot, [&app] { beginRun(app); });

  // The rest site and the collection book over the run.
  shootRestSite(app, shot);
  shootCollection(app, shot);
  return pictures;
}

}  // namespace app
