#pragma once
// Module IDs, and the names and states the module framework shares.
#include <cstdint>

#include "frame/module_list.h"

struct ModuleEnum {
#define CLOUDPEAK_MODULE_ID(name, id, ...) static constexpr std::int8_t name = id;
  CLOUDPEAK_MODULES(CLOUDPEAK_MODULE_ID, CLOUDPEAK_IGNORE_MODULE)
#undef CLOUDPEAK_MODULE_ID
};

namespace kestrel::ui {
struct ModuleEvent {
  static constexpr const char* SHOW_MAIN_VIEW = "SHOW_MAIN_VIEW";
  static constexpr const char* HIDE_MAIN_VIEW = "HIDE_MAIN_VIEW";
};
}  // namespace kestrel::ui

namespace kestrel::basic {
// EMPTY is the zero value and the state in which a module's resState starts.
enum class LoadStateEnum : std::int32_t { EMPTY = 0, LOADING = 1, LOADED = 2 };
const char* toString(LoadStateEnum state);
}  // namespace kestrel::basic
