#pragma once
// The registry of the game's modules. init() creates them in a fixed order, runs their init() and
// loads their stored models; save, clear and load then run over all of them in that order.
#include <memory>
#include <vector>

#include "frame/base_module.h"
#include "frame/module_entry.h"
#include "platform/pack/pack_resolver.h"


class ModulesManager {
 public:
  // Non-owning views of the modules in allModules, one per entry of the module list.
#define CLOUDPEAK_VIEW_SCREEN(name, id, ns, cls, field, ...) CLOUDPEAK_VIEW_SERVICE(ns, cls, field)
#define CLOUDPEAK_VIEW_SERVICE(ns, cls, field) static modules::ns::cls* field;
  CLOUDPEAK_MODULES(CLOUDPEAK_VIEW_SCREEN, CLOUDPEAK_VIEW_SERVICE)
#undef CLOUDPEAK_VIEW_SCREEN
#undef CLOUDPEAK_VIEW_SERVICE

  // Every module, in creation order; owns them.
  static std::vector<std::unique_ptr<kestrel::ui::basic::BaseModule>> allModules;

  // An exception from a module's init() ends start-up; one from its loadModel() is logged and the
  // next module is loaded. Defined by the composition root (app/), which knows every module.
  static void init();
  // Destroys every module and empties the views onto them.
  static void removeAll();
  static void saveModel();
  static void cleaModel();
  static void loadModel();

  // The loaded language pack, or null: its assets replace those of the same name.
  static std::shared_ptr<engine::Pack> currentLanAb;
  // The language pack when one is loaded, else the cached "uires.abd".
  static std::shared_ptr<engine::Pack> globalUIRes();
  // Interface assets: the language pack first, then `pack` (default: "uires.abd").
  static engine::PackResolver uiResolver(std::shared_ptr<engine::Pack> pack = nullptr);

 private:
  template <class M>
  static void add(M*& field);
};
