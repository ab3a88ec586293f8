// The panel half of a module: loading its packs, building its panel from the template, showing,
// hiding and releasing it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "frame/asset_bundle_manager.h"
#include "frame/base_module.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/uguiroot.h"
#include "platform/log.h"
#include "platform/pack/pack.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"

namespace kestrel::ui::basic {

using kestrel::basic::AssetBundleManager;
using kestrel::basic::LoadStateEnum;

namespace {
// The unqualified class name of a module, for a panel object made without a template.
std::string className(const BaseModule& module) {
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; when it fails, the
  // raw type name is used. For game::ShopModule, rfind finds the last "::" and the +2 skips both
  // colons, leaving ShopModule.
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 && name ? name.get() : typeid(module).name();
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

void BaseModule::loadResAndShow(kestrel::basic::Args args) {
  if (!kestrel::basic::GlobalCoroutine::instance)
    throw std::logic_error("module " + std::to_string(moduleID) + " shown before the scheduler exists");
  latestShow_ = routines.start(loading(std::move(args)));
}

engine::Routine BaseModule::loadRes() {
  while (resState == LoadStateEnum::LOADING) co_await engine::NextFrame{};  // another show is loading
  if (resState == LoadStateEnum::LOADED) co_return;
  // Set before the first co_await, so a second show that starts meanwhile waits in the loop above
  // and does not load the packs again.
  resState = LoadStateEnum::LOADING;
  engine::Log::info(std::string("loading ") + toString(resState));
  for (const auto& pack : refRes) co_await AssetBundleManager::load(pack, &usingAssets);
  if (moduleRes) co_await AssetBundleManager::load(*moduleRes, &usingAssets);
  resState = LoadStateEnum::LOADED;
}

engine::Routine BaseModule::loading(kestrel::basic::Args args) {
  // A count and not a flag, so a hide followed by a new show cancels just the older show: one
  // starts with hides_ at 3, a hide makes it 4, the next remembers 4; the first then finds 4
  // against its 3 and ends, the second goes on.
  const std::uint64_t hidesBefore = hides_;
  co_await loadRes();
  // Hidden while its packs loaded: showing it now would leave it up over what came next.
  if (hides_ != hidesBefore) co_return;
  mainAssetBundle = moduleRes ? AssetBundleManager::getOne(*moduleRes) : nullptr;
  // Nothing suspends between here and Show, so when two shows arrive one after the other, the
  // first builds the panel and the second reuses it.
  if (!getPanel()) onLoadCmpCall();
  getPanel()->Show(args);
}

void BaseModule::onLoadCmpCall() {
  engine::Canvas* root = kestrel::uguihelp::UguiRoot::rootCanvas();
  if (!root) throw std::logic_error("module " + std::to_string(moduleID) + " shown before the interface root exists");
  engine::GameObject* parent = &root->gameObject();
  engine::GameObject* go = nullptr;
  if (prefabName) {
    if (!mainAssetBundle || !mainAssetBundle->has(*prefabName, engine::AssetKind::Template))
      throw std::runtime_error("asset is null" + *prefabName);
    engine::PackResolver assets = ModulesManager::uiResolver(mainAssetBundle);
    go = engine::instantiateTemplate(*prefabName, assets, parent);
  } else {
    go = engine::GameObject::create(className(*this), parent, engine::GameObject::Kind::Interface);
  }
  kestrel::uguihelp::UguiRoot::resetMatix(*go->rectTransform());
  go->SetActive(false);
  BasePanel<>* panel = panleType ? panleType(*go) : nullptr;
  if (!panel) throw std::logic_error("module " + std::to_string(moduleID) + " has no panel class");
  // Stored before Init, like the back pointer below, so that Init can already reach the panel
  // through getPanel and the module through _baseModule.
  _panel = panel;
  panel->_baseModule = this;
  panel->Init();
}

BasePanel<>* BaseModule::getPanel() const { return _panel.get(); }

void BaseModule::destroyPanel() {
  if (BasePanel<>* panel = getPanel()) engine::Destroy(&panel->gameObject());
  // Done even without a panel, because a show that was hidden while loading leaves packs loaded
  // but builds nothing.
  if (AutoUnloadResMode) unloadRes();
  _panel = {};
}

void BaseModule::unloadRes() {
  engine::Log::info("unloadRes" + std::to_string(moduleID));
  AssetBundleManager::unload(&usingAssets, false);
  // EMPTY makes the next loadRes fetch the packs again instead of returning early.
  resState = LoadStateEnum::EMPTY;
}

}  // namespace kestrel::ui::basic
