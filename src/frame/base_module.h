#pragma once
// Base of every module: one feature's model, service and panel. A module is shown and hidden by its
// ID through "SHOW_MAIN_VIEW" / "HIDE_MAIN_VIEW" on the global dispatcher; screens never call
// each other.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/event_data.h"
#include "frame/module_enum.h"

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
  std::string panelInitEvent;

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

  // Remembers where the panel comes from and starts listening for show and hide requests.
  void RegPanel(std::int8_t moduleID, std::optional<std::string> prefabName, std::optional<std::string> moduleRes,
                std::vector<std::string> refRes = {});

  void onShowEvent(kestrel::basic::EventData& eventData);
  void onHideEvent(kestrel::basic::EventData& eventData);

  // Builds the panel from its template if needed and shows it with `args`; hides it. The panel
  // host (scene layer) implements them; a module without a panel host shows nothing.
  virtual void loadResAndShow(const kestrel::basic::Args& args);
  virtual void hidePanel();
};

}  // namespace kestrel::ui::basic
