#pragma once
// What the module list (frame/module_list.h) says of each module: the class declared, and for a module
// with a screen its ID and where the screen's template comes from.
#include <cstdint>

#include "frame/module_list.h"

#define CLOUDPEAK_DECLARE_SCREEN(name, id, ns, cls, ...) CLOUDPEAK_DECLARE_SERVICE(ns, cls, )
#define CLOUDPEAK_DECLARE_SERVICE(ns, cls, field) \
  namespace modules::ns {                         \
  class cls;                                      \
  }
CLOUDPEAK_MODULES(CLOUDPEAK_DECLARE_SCREEN, CLOUDPEAK_DECLARE_SERVICE)
#undef CLOUDPEAK_DECLARE_SCREEN
#undef CLOUDPEAK_DECLARE_SERVICE

namespace kestrel::ui::basic {

struct ModuleEntry {
  std::int8_t id = 0;
  const char* prefab = nullptr;     // the panel's template; null for a module without panel
  const char* pack = nullptr;       // the pack of the template
  const char* extraPack = nullptr;  // a pack loaded before it, or null
};

// The entry of module class M; only listed classes have one.
template <class M>
constexpr ModuleEntry moduleEntry() = delete;

#define CLOUDPEAK_ENTRY_OF_SCREEN(name, id, ns, cls, field, prefab, pack, extraPack) \
  template <>                                                                        \
  constexpr ModuleEntry moduleEntry<modules::ns::cls>() {                            \
    return {id, prefab, pack, extraPack};                                            \
  }
CLOUDPEAK_MODULES(CLOUDPEAK_ENTRY_OF_SCREEN, CLOUDPEAK_IGNORE_MODULE)
#undef CLOUDPEAK_ENTRY_OF_SCREEN

}  // namespace kestrel::ui::basic
