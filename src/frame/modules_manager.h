#pragma once
// The registry of the game's modules. init() creates them in a fixed order, runs their init() and
// loads their stored models; save, clear and load then run over all of them in that order.
#include <memory>
#include <vector>

#include "frame/base_module.h"

namespace modules {
namespace passport { class PassportModule; }
namespace startmenu { class StartMenuModule; }
namespace levels { class LevelsModule; }
namespace createrole { class CreateroleModule; }
namespace battle { class BattleModule; }
namespace topinfo { class TopInfoModule; }
namespace tipmanager { class TipManagerModule; }
namespace magicweapon { class MagicWeaponModule; }
namespace drug { class DrugModule; }
namespace rest { class RestModule; }
namespace shop { class ShopModule; }
namespace adventure { class AdventureModule; }
namespace treasure { class TreasureModule; }
namespace setting { class SettingModule; }
namespace pausegame { class PauseGameModule; }
namespace baolu { class BaoluModule; }
namespace battleloots { class BattleLootsModule; }
}  // namespace modules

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
  static void saveModel();
  static void cleaModel();
  static void loadModel();

 private:
  template <class M>
  static M* add(M*& field);
};
