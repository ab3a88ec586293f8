/*
 * Holds the module registry, runs save, clear and load over it, and chooses the packs that
 * interface assets come from. allModules owns the modules while the named pointers only refer to
 * them, so the two have to be emptied together. A loaded language pack takes precedence over other
 * packs. Loading carries on after a module fails with a standard exception; saving and clearing
 * let the exception through.
 */
#include "frame/modules_manager.h"

#include <exception>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

modules::passport::PassportModule* ModulesManager::passport = nullptr;
modules::startmenu::StartMenuModule* ModulesManager::startMenu = nullptr;
modules::levels::LevelsModule* ModulesManager::levels = nullptr;
modules::createrole::CreateroleModule* ModulesManager::createrole = nullptr;
modules::battle::BattleModule* ModulesManager::battle = nullptr;
modules::topinfo::TopInfoModule* ModulesManager::topInfo = nullptr;
modules::tipmanager::TipManagerModule* ModulesManager::tipManager = nullptr;
modules::magicweapon::MagicWeaponModule* ModulesManager::magicWeapon = nullptr;
modules::drug::DrugModule* ModulesManager::drug = nullptr;
modules::rest::RestModule* ModulesManager::rest = nullptr;
modules::shop::ShopModule* ModulesManager::shop = nullptr;
modules::adventure::AdventureModule* ModulesManager::adventure = nullptr;
modules::treasure::TreasureModule* ModulesManager::treasure = nullptr;
modules::setting::SettingModule* ModulesManager::setting = nullptr;
modules::pausegame::PauseGameModule* ModulesManager::pauseGame = nullptr;
modules::baolu::BaoluModule* ModulesManager::baolu = nullptr;
modules::battleloots::BattleLootsModule* ModulesManager::battleLoots = nullptr;
std::vector<std::unique_ptr<kestrel::ui::basic::BaseModule>> ModulesManager::allModules;
std::shared_ptr<engine::Pack> ModulesManager::currentLanAb;

// The named pointers are reset only after the modules are destroyed, so a module's destructor must
// not reach other modules through them. currentLanAb is left as it is.
void ModulesManager::removeAll() {
  allModules.clear();
  passport = nullptr;
  startMenu = nullptr;
  levels = nullptr;
  createrole = nullptr;
  battle = nullptr;
  topInfo = nullptr;
  tipManager = nullptr;
  magicWeapon = nullptr;
  drug = nullptr;
  rest = nullptr;
  shop = nullptr;
  adventure = nullptr;
  treasure = nullptr;
  setting = nullptr;
  pauseGame = nullptr;
  baolu = nullptr;
  battleLoots = nullptr;
}

// Picks one whole pack, so an asset absent from the language pack is not looked up in "uires.abd";
// uiResolver() gives that fallback.
std::shared_ptr<engine::Pack> ModulesManager::globalUIRes() {
  return currentLanAb ? currentLanAb : kestrel::basic::AssetBundleManager::getOne("uires.abd");
}

engine::PackResolver ModulesManager::uiResolver(std::shared_ptr<engine::Pack> pack) {
  std::vector<std::shared_ptr<engine::Pack>> chain;
  if (currentLanAb) chain.push_back(currentLanAb);
  if (!pack) pack = kestrel::basic::AssetBundleManager::getOne("uires.abd");
  // Skips a null pack and avoids listing the language pack twice. With language pack L, passing P
  // gives L, P; passing null gives L, "uires.abd"; passing L gives just L.
  if (pack && pack != currentLanAb) chain.push_back(pack);
  return engine::PackResolver(std::move(chain));
}

// The preferences are written once, after the loop, so an exception from one module skips both the
// later modules and the write.
void ModulesManager::saveModel() {
  for (auto& module : allModules) module->saveModel();
  engine::PlayerPrefs::Save();
}

// Saves as well, so that preference changes made by clearModel() are written out at once.
void ModulesManager::cleaModel() {
  for (auto& module : allModules) module->clearModel();
  engine::PlayerPrefs::Save();
}

void ModulesManager::loadModel() {
  for (auto& module : allModules) {
    // The try block sits inside the loop so that one unreadable model does not keep the later
    // modules from loading.
    try {
      module->loadModel();
    } catch (const std::exception& e) {
      // to_string promotes the int8_t to int, so the log shows a number such as 5, not a
      // character; modules without panel appear as 0.
      engine::Log::error("loadModel of module " + std::to_string(module->moduleID) + " failed: " + e.what());
    }
  }
}
