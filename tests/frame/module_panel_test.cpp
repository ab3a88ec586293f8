/*
 * Takes a module's panel through show, hide and unload with packs built in a scratch folder.
 * ShowViewCmd and HideViewCmd make the requests, but loading goes on over later frames, so the
 * tests run frames before they look at a freshly loaded panel. The panel, its view and a listener
 * on the global dispatcher append to one shared trace, whose order shows which step ran when. The
 * bundle cache and the streaming path are static, so the fixture sets them up and clears them
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/asset_bundle_manager.h"
#include "frame/base_module.h"
#include "frame/commands.h"
#include "frame/path_manager.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/base_view.h"
#include "pack/pack_fixture.h"
#include "platform/log.h"
#include "platform/pack/pack_builder.h"
#include "platform/render/render_components.h"
#include "platform/ui/canvas.h"
#include "support/test_game.h"

using kestrel::basic::Args;
using kestrel::basic::AssetBundleManager;
using kestrel::basic::EventData;
using kestrel::basic::Listener;
using kestrel::basic::LoadStateEnum;
using kestrel::ui::basic::BaseModule;
using kestrel::ui::basic::BasePanel;
using kestrel::ui::basic::BaseView;

namespace {

std::vector<std::string> gTrace;

class TestModule;

// A view that listens on the UI dispatcher, so tests can see it let go when its panel goes.
class TestView : public BaseView<TestModule, BasePanel<TestModule>> {
 public:
  void onMoney(EventData&) { gTrace.push_back("view heard UpdateMoney"); }

 protected:
  // The tests dispatch UpdateMoney on the global dispatcher and this listener still hears it, so
  // events have to travel on from there to the dispatcher of the interface.
  void Awake() override { dispatcher->AddEventListener("UpdateMoney", Listener::of(this, &TestView::onMoney)); }
};

class TestPanel : public BasePanel<TestModule> {
 public:
  void Init() override {
    BasePanel::Init();
    // Records the active flag while Init runs: the panel is built inactive and only switched on
    // for Show, so the trace reads "active no".
    gTrace.push_back(std::string("Init, active ") + (gameObject().activeSelf() ? "yes" : "no"));
    createViewForChild<TestView>("content");
  }
  void Show(const Args& args) override {
    BasePanel::Show(args);
    gTrace.push_back("Show " + std::to_string(args.size()));
  }
};

class TestModule : public BaseModule {
 public:
  std::string prefab = "testPanel";
  std::vector<std::string> refs;
  // Hands over prefab and refs as they are now, so a test that changes either does it before
  // calling init().
  void init() override { RegPanel<TestPanel>(ModuleEnum::Shop, prefab, "uires.abd", refs); }
};

struct ModulePanelTest : ::testing::Test {
  packtest::ScratchDir dir;
  testsupport::TestGame game;
  TestModule module;

  ModulePanelTest() {
    gTrace.clear();
    // Entries left by an earlier test would count as loaded and upset the use counts checked
    // below.
    AssetBundleManager::allitems.clear();
    // Both packs have the same content; battle.abd only has to exist as a second bundle for the
    // module to refer to.
    engine::buildPack(packtest::fixturePacks() / "panels", dir / "uires.abd");
    engine::buildPack(packtest::fixturePacks() / "panels", dir / "battle.abd");
    kestrel::basic::PathManager::setStreamingAssetsPath(dir.path().string());
    // The event name ends in the module's number, which is 10 for ModuleEnum::Shop, as in the log
    // texts further down.
    game.dispatchers.global.AddEventListener(
        "InitPanel10", Listener::bind(this, "init", [](EventData&) { gTrace.push_back("InitPanel10"); }));
  }
  // Members are destroyed after this body, so the cache is emptied and the path reset while the
  // scratch folder still exists.
  ~ModulePanelTest() override {
    AssetBundleManager::allitems.clear();
    kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
  }
};

}  // namespace

TEST_F(ModulePanelTest, AFirstShowLoadsBuildsInactiveInitsThenShows) {
  module.refs = {"battle.abd"};
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop, Args{1, 2}).execute();
  // execute() only starts the load; the panel needs the frames run next.
  EXPECT_EQ(module.resState, LoadStateEnum::LOADING);
  game.app.runFrames(3);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"InitPanel10", "Init, active no", "Show 2"}));
  EXPECT_EQ(module.usingAssets, (std::vector<std::string>{"battle.abd", "uires.abd"}));  // refRes first
  ASSERT_NE(module.getPanel(), nullptr);
  auto& panelObject = module.getPanel()->gameObject();
  EXPECT_EQ(panelObject.parent(), game.uiRoot);
  EXPECT_EQ(panelObject.rectTransform()->size(), (engine::Vector2{1920, 1080}));  // stretched over the canvas
  EXPECT_TRUE(panelObject.activeSelf());
  EXPECT_EQ(dynamic_cast<TestPanel*>(module.getPanel())->module(), &module);

  gTrace.clear();
  // A string argument selects a tab: it ends up in showTabName, and Show gets empty args, hence
  // "Show 0". The use count stays 1 because a panel already up takes no further hold on its pack.
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop, "again").execute();  // already up: only Show again
  game.app.runFrame();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"Show 0"}));
  EXPECT_EQ(module.showTabName, "again");
  EXPECT_EQ(AssetBundleManager::getOneCache("uires.abd")->used, 1);
}

TEST_F(ModulePanelTest, TwoShowsInOneFrameLoadOnceAndBothShow) {
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(4);
  // Both requests come before any frame, so they share one load and one Init, yet each still gets
  // its own Show.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"InitPanel10", "Init, active no", "Show 0", "Show 0"}));
  EXPECT_EQ(AssetBundleManager::getOneCache("uires.abd")->used, 1);
}

TEST_F(ModulePanelTest, AModuleHiddenWhileItsPacksLoadIsNotShownWhenTheyHaveLoaded) {
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute();  // before the load's first frame is over
  game.app.runFrames(4);
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "Show 0"), 0) << "no panel is left up over what came next";
  // Either outcome is accepted: no panel was built, or one was built and left inactive.
  EXPECT_TRUE(module.getPanel() == nullptr || !module.getPanel()->gameObject().activeSelf());

  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();  // a later show is shown
  game.app.runFrames(2);
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "Show 0"), 1);
}

TEST_F(ModulePanelTest, HidingDestroysThePanelAndItsViewsListeners) {
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(2);
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle. The module
  // forgets the panel at once, but the object is only checked as gone after the next frame.
  engine::Ref<BasePanel<>> first = module.getPanel();
  game.dispatchers.global.DispatchEvent("UpdateMoney", Args{});
  kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute();
  EXPECT_EQ(module.getPanel(), nullptr);
  game.app.runFrame();
  EXPECT_FALSE(first);
  game.dispatchers.global.DispatchEvent("UpdateMoney", Args{});
  // The event was sent once before hiding and once after; a count of 1 means the second found no
  // listener.
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "view heard UpdateMoney"), 1);
  EXPECT_TRUE(game.dispatchers.ui.listeningDic.empty());

  kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute();  // nothing up: nothing happens
  gTrace.clear();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();  // built again from the template
  // One frame is enough here because hiding destroyed the panel but left the packs loaded.
  game.app.runFrame();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"InitPanel10", "Init, active no", "Show 0"}));
  EXPECT_EQ(module.resState, LoadStateEnum::LOADED);
}

TEST_F(ModulePanelTest, AMissingTemplateFailsTheShowWithAssetIsNull) {
  module.prefab = "noSuchPanel";
  module.init();
  engine::Log::Capture log;
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(3);
  EXPECT_EQ(module.getPanel(), nullptr);
  // The failure ends the routine and reaches the log, not the caller of execute(). The prefab name
  // follows the message without a space.
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"routine failed: asset is nullnoSuchPanel"}));
}

TEST_F(ModulePanelTest, PanelsMakeViewsFromTemplatesAtTheirPlaceOrStretched) {
  engine::registerRenderComponents();
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(2);
  auto* panel = module.getPanel();
  auto* placed = panel->createView<TestView>("tipItem", true);
  EXPECT_EQ(placed->_basePanel, panel);
  // With true the view keeps the position stored in its template; with false, below, it is
  // stretched to the size of the panel.
  EXPECT_EQ(placed->rectTransform()->anchoredPosition, (engine::Vector2{70, -20}));
  EXPECT_EQ(placed->getUIText("label")->text, "tip");
  EXPECT_EQ(panel->getUIText("content", true), nullptr);  // nothing below "content" has a text
  auto* stretched = panel->createView<engine::CanvasGroup>("tipItem", false);
  EXPECT_EQ(stretched->rectTransform()->size(), panel->rectTransform()->size());
}

TEST_F(ModulePanelTest, AShowBeforeTheInterfaceRootExistsFailsWithAClearError) {
  // Takes away the root that panels are parented to, so the show has nowhere to put its panel.
  kestrel::uguihelp::UguiRoot::init(nullptr);
  module.init();
  engine::Log::Capture log;
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(3);
  EXPECT_EQ(module.getPanel(), nullptr);
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"routine failed: module 10 shown before the interface root exists"}));
}

TEST_F(ModulePanelTest, UnloadResReleasesThePacksTheModuleHolds) {
  module.refs = {"battle.abd"};
  module.init();
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop).execute();
  game.app.runFrames(3);
  engine::Log::Capture log;
  module.unloadRes();
  // unloadRes undoes the load: the pack leaves the cache, the list of held packs empties and the
  // state returns to EMPTY.
  EXPECT_EQ(log.infos(), (std::vector<std::string>{"unloadRes10"}));
  EXPECT_EQ(AssetBundleManager::getOneCache("uires.abd"), nullptr);
  EXPECT_TRUE(module.usingAssets.empty());
  EXPECT_EQ(module.resState, LoadStateEnum::EMPTY);
}
