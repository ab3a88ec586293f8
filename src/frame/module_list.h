#pragma once
// Every module of the game, in the order in which they are created, initialised, loaded and saved.
// This list is the one place a module is registered: its ID constant (ModuleEnum), its class, the
// ModulesManager field that views it, and for a module with a screen the screen's template and packs.
//
//   SCREEN(ID constant, ID, namespace under modules::, class, field, panel template, pack, extra pack)
//   SERVICE(namespace under modules::, class, field)          a module without an ID of its own
//
// A SCREEN with a null template has an ID but no panel. The module's init() adds its panel class with
// RegPanel<Panel>(), which takes the rest from here; app/module_registry.cpp includes its header.
#define CLOUDPEAK_MODULES(SCREEN, SERVICE)                                                                    \
  SCREEN(PASSPORT, 1, passport, PassportModule, passport, "startMenuView", "uires.abd", nullptr)             \
  SCREEN(START_MENU, 2, startmenu, StartMenuModule, startMenu, "startMenuPanel", "uires.abd", nullptr)       \
  SCREEN(Levels, 4, levels, LevelsModule, levels, "LevelsPanel", "uires.abd", nullptr)                       \
  SCREEN(Createrole, 3, createrole, CreateroleModule, createrole, "createRolePanel", "uires.abd", nullptr)   \
  SCREEN(Battle, 5, battle, BattleModule, battle, "battlePanel", "uires.abd", nullptr)                       \
  SCREEN(TopInfo, 6, topinfo, TopInfoModule, topInfo, "TopInfoPanel", "uires.abd", nullptr)                 \
  SCREEN(TipManager, 7, tipmanager, TipManagerModule, tipManager, "TipManager", "uires.abd", nullptr)        \
  SCREEN(MagicWeapon, 8, magicweapon, MagicWeaponModule, magicWeapon, nullptr, nullptr, nullptr)             \
  SERVICE(drug, DrugModule, drug)                                                                            \
  SCREEN(Rest, 9, rest, RestModule, rest, "RestPanel", "uires.abd", "battle.abd")                            \
  SCREEN(Shop, 10, shop, ShopModule, shop, "ShopPanel", "uires.abd", nullptr)                                \
  SCREEN(Adventure, 11, adventure, AdventureModule, adventure, "AdventurePanel", "uires.abd", "battle.abd")  \
  SCREEN(Treasure, 12, treasure, TreasureModule, treasure, "TreasurePanel", "uires.abd", nullptr)            \
  SCREEN(Setting, 13, setting, SettingModule, setting, "SettingPanel", "uires.abd", nullptr)                 \
  SCREEN(PauseGame, 14, pausegame, PauseGameModule, pauseGame, "PauseGamePanel", "uires.abd", nullptr)       \
  SCREEN(Baolu, 15, baolu, BaoluModule, baolu, "BaoluPanel", "uires.abd", nullptr)                           \
  SCREEN(BattleLoots, 16, battleloots, BattleLootsModule, battleLoots, "BattleLootsPanel", "uires.abd", nullptr)

// For the forms of the list a use does not need.
#define CLOUDPEAK_IGNORE_MODULE(...)
