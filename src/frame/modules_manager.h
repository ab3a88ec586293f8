#pragma once
// The registry of the game's modules. init() creates them in a fixed order, runs their init() and
// loads their stored models; save, clear and load then run over all of them in that order.
#include <memory>
#include <vector>

#include "frame/base_module.h"
#include "platform/pack/pack_resolver.h"

// clang-format off
namespace modules::passport { class PassportModule; }
namespace modules::startmenu { class StartMenuModule; }
namespace modules::levels { class LevelsModule; }
namespace modules::createrole { class CreateroleModule; }
namespace modules::battle { class BattleModule; }
namespace modules::topinfo { class TopInfoModule; }
namespace modules::tipmanager { class TipManagerModule; }
namespace modules::magicweapon { class MagicWeaponModule; }
namespace modules::drug { class DrugModule; }
namespace modules::rest { class RestModule; }
namespace modules::shop { class ShopModule; }
namespace modules::adventure { class AdventureModule; }
namespace modules::treasure { class TreasureModule; }
namespace modules::setting { class SettingModule; }
namespace modules::pausegame { class PauseGameModule; }
namespace modules::baolu { class BaoluModule; }
namespace modules::battleloots { class BattleLootsModule; }
// clang-format on

class ModulesManager {
 public:
  // Non-owning views of the modules in allModules.
  static modules::passport::PassportModule* passport;
  static modules::startmenu::StartMenuModule* startMenu;
  static modules::levels::LevelsModule* levels;
  static modules::createrole::CreateroleModule* createrole;
  static modules::battle::BattleModule* battle;
  static modules::topinfo::TopInfoModule* topInfo;
  static modules::tipmanager::TipManagerModule* tipManager;
  static modules::magicweapon::MagicWeaponModule* magicWeapon;
  static modules::drug::DrugModule* drug;
  static modules::rest::RestModule* rest;
  static modules::shop::ShopModule* shop;
  static modules::adventure::AdventureModule* adventure;
  static modules::treasure::TreasureModule* treasure;
  static modules::setting::SettingModule* setting;
  static modules::pausegame::PauseGameModule* pauseGame;
  static modules::baolu::BaoluModule* baolu;
  static modules::battleloots::BattleLootsModule* battleLoots;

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
  static M* add(M*& field);
};
