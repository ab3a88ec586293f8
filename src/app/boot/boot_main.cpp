#include "app/boot/boot_main.h"

#include <stdexcept>
#include <string>

#include "app/boot/cg_movie.h"
#include "app/boot/game_loading.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/commands.h"
#include "frame/core_lib_call_back.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "frame/ui/extensions.h"
#include "frame/ui/uguiroot.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "screens/tip_manager_module.h"

using kestrel::basic::AssetBundleManager;

namespace {

// "(n/5)", appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + ... + "/5)".
std::string stepText(int step) {
  std::string text = "(";
  text += std::to_string(step);
  text += "/5)";
  return text;
}

}  // namespace

void Main::Start() { StartCoroutine(boot()); }

engine::Routine Main::boot() {
  std::string failure;
  try {
    scheduler_ = std::make_unique<kestrel::basic::GlobalCoroutine>(engine::App::current().scheduler());
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveAllEventListeners();
    kestrel::basic::CoreLibCallBack::isReourcesLoadMode = true;
    kestrel::basic::CoreLibCallBack::localResPath = kestrel::basic::PathManager::streamingAssetsPath();
    // The table file is read from the local disk in one go: its request is complete from the start.
    GameLoading::getProgress = [] { return 1.0f; };
    GameLoading::allStep = "(1/5)";
    co_await scheduler_->StartCoroutine(BaseData::init());
    for (int step = 0; step < 3; ++step) {
      GameLoading::allStep = stepText(step + 2);
      co_await StartCoroutine(loadPack(kPacks[step]));
    }
    GameLoading::allStep = "(5/5)";
    buildRoot();
    co_await showStartMenu();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) fail(failure);
}

// The name is taken by value because the coroutine uses it again after suspending; a reference to
// the caller's temporary string could dangle by then.
engine::Routine Main::loadPack(std::string name) {
  co_await AssetBundleManager::load(name);
  // A pack that is absent after loading becomes an exception here, so buildAndShow() can rely on
  // the pack it looks up.
  if (!AssetBundleManager::getOne(name))
    throw std::runtime_error(kestrel::basic::PathManager::streamingAssetsPath() + "/" + name +
                             ": the game cannot start without this resource pack");
}

void Main::buildRoot() {
  std::shared_ptr<engine::Pack> pack = AssetBundleManager::getOne(kPacks[0]);
  engine::PackResolver assets({pack});
  engine::GameObject* gameroot = engine::instantiateTemplate(kGameRootChildren.templateName, assets);
  gameroot->name = "gameroot";
  pack->releaseFile(true);
  kestrel::utils::Extensions::resetMatrix(gameroot->transform());
  engine::GameObject* uiroot = kestrel::ui::ViewChild<kGameRootChildren>("uiroot").findIn(*gameroot);
  engine::Canvas* canvas = uiroot ? uiroot->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) throw std::runtime_error("template 'gameroot' has no child 'uiroot' with a Canvas");
  kestrel::uguihelp::UguiRoot::init(canvas);

  ModulesManager::init();
  engine::Log::info("init main");
  if (const engine::Camera* camera = engine::Camera::main())
    ModulesManager::setting->logic->SetResolution(camera->pixelWidth(), camera->pixelHeight());
  ModulesManager::setting->loadModel();
}

// The loading screen stays until the start menu is up, so that a menu that cannot be built (a
// damaged font or template) is reported there like a damaged table file.
engine::Routine Main::showStartMenu() {
  std::string failure;
  try {
    // The tip layer over the menu is built from the same pack: a pack it cannot be built from is
    // this one error too, not a second one from its own load.
    co_await ModulesManager::tipManager->latestShow();
    kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
    co_await ModulesManager::startMenu->latestShow();
    if (!ModulesManager::startMenu->getPanel()) failure = "its panel was not made";
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) throw std::runtime_error("the start menu cannot be shown: " + failure);
  if (GameLoading* loading = gameObject().GetComponentInChildren<GameLoading>())
    engine::Destroy(&loading->gameObject());
  gameObject().AddComponent<CgMovie>();
  engine::Log::info("start menu shown");
}

// The message is logged first, since the loading screen may already have been destroyed by
// buildAndShow(). A headless app quits at once with status 1; otherwise failWith(1) is used.
void Main::fail(const std::string& message) {
  engine::Log::error(message);
  if (GameLoading* loading = gameObject().GetComponentInChildren<GameLoading>()) loading->showFailure(message);
  engine::App& app = engine::App::current();
  if (app.headless())
    app.quit(1);
  else
    app.failWith(1);
}
