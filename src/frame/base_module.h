#pragma once
// Base of every module: one feature's model, service and panel. A module is shown and hidden by its
// ID through "SHOW_MAIN_VIEW" / "HIDE_MAIN_VIEW" on the global dispatcher; screens never call
// each other.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/module_enum.h"
#include "frame/owned_routines.h"
#include "frame/ui/panel_fwd.h"
#include "platform/routine.h"
#include "platform/scene/game_object.h"

namespace engine {
class Pack;
}

namespace kestrel::ui::basic {

class BaseModule {
 public:
  // When true, destroying a panel also releases the module's packs. Nothing in the game sets it.
  static bool AutoUnloadResMode;

  std::int8_t moduleID = 0;  // 0 for a module without panel
  std::optional<std::string> prefabName;
  std::vector<std::string> refRes;  // packs loaded before moduleRes
  std::optional<std::string> moduleRes;
  std::vector<std::string> usingAssets;  // packs this module holds a use on
  kestrel::basic::LoadStateEnum resState = kestrel::basic::LoadStateEnum::EMPTY;
  std::string showTabName;
  engine::Ref<BasePanel<>> _panel;
  // Adds the module's panel class to the panel's object.
  std::function<BasePanel<>*(engine::GameObject&)> panleType;
  std::string panelInitEvent;
  std::shared_ptr<engine::Pack> mainAssetBundle;
  // The module's own routines (the panel's load): they end with the module.
  kestrel::basic::OwnedRoutines routines;

  BaseModule() = default;
  virtual ~BaseModule();
  BaseModule(const BaseModule&) = delete;
  BaseModule& operator=(const BaseModule&) = delete;

  virtual void init() {}
  virtual void clearModel() {}
  virtual void saveModel() {}
  virtual void loadModel() {}

  // Creates the service and runs its init().
  template <class T>
  static std::unique_ptr<T> RegService() {
    auto service = std::make_unique<T>();
    service->init();
    return service;
  }

  // Remembers the panel class T, takes its ID and where its template comes from from the entry of
  // T's module in the module list, and starts listening for show and hide requests.
  template <class T>
  void RegPanel() {
    constexpr ModuleEntry entry = moduleEntry<typename T::ModuleType>();
    static_assert(entry.prefab != nullptr, "the module list gives this module no panel template");
    std::vector<std::string> refs;
    if (entry.extraPack) refs.emplace_back(entry.extraPack);
    RegPanel<T>(entry.id, entry.prefab, entry.pack, std::move(refs));
  }

  // The same with an explicit ID and template, for modules outside the list (tests).
  template <class T>
  void RegPanel(std::int8_t id, std::optional<std::string> prefab, std::optional<std::string> res,
                std::vector<std::string> refs = {}) {
    panleType = [](engine::GameObject& go) -> BasePanel<>* { return go.AddComponent<T>(); };
    registerPanel(id, std::move(prefab), std::move(res), std::move(refs));
  }

  void onShowEvent(kestrel::basic::EventData& eventData);
  void onHideEvent(kestrel::basic::EventData& eventData);

  // Loads the module's packs, builds the panel from its template if it is not up, then shows it,
  // unless the module was hidden meanwhile.
  void loadResAndShow(kestrel::basic::Args args);
  // The routine of the latest show: awaiting it rethrows what kept the panel from being shown.
  const engine::Routine& latestShow() const { return latestShow_; }
  BasePanel<>* getPanel() const;
  void destroyPanel();
  void unloadRes();

 private:
  void registerPanel(std::int8_t id, std::optional<std::string> prefab, std::optional<std::string> res,
                     std::vector<std::string> refs);
  engine::Routine loading(kestrel::basic::Args args);
  engine::Routine loadRes();
  // Builds the panel from the template `prefabName` of mainAssetBundle, inactive, and runs its Init.
  void onLoadCmpCall();

  engine::Routine latestShow_;
  std::uint64_t hides_ = 0;  // hides asked so far: a show still loading when one comes is not shown
};

}  // namespace kestrel::ui::basic
