/*
 * Supplies constants only: the IDs identify modules in BaseModule::moduleID and in the intVal of
 * show and hide events, whose eventType is one of the ModuleEvent names.
 */
#pragma once
// Module IDs, and the names and states the module framework shares.
#include <cstdint>

// The type int8_t limits IDs to 127, and 0 must stay unassigned because it marks a module without
// panel.
struct ModuleEnum {
  static constexpr std::int8_t PASSPORT = 1;
  static constexpr std::int8_t START_MENU = 2;
  static constexpr std::int8_t Createrole = 3;
  static constexpr std::int8_t Levels = 4;
  static constexpr std::int8_t Battle = 5;
  static constexpr std::int8_t TopInfo = 6;
  static constexpr std::int8_t TipManager = 7;
  static constexpr std::int8_t MagicWeapon = 8;  // no panel registers this ID
  static constexpr std::int8_t Rest = 9;
  static constexpr std::int8_t Shop = 10;
  static constexpr std::int8_t Adventure = 11;
  static constexpr std::int8_t Treasure = 12;
  static constexpr std::int8_t Setting = 13;
  static constexpr std::int8_t PauseGame = 14;
  static constexpr std::int8_t Baolu = 15;
  static constexpr std::int8_t BattleLoots = 16;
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
