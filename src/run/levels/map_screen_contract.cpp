/*
 * Starts the map screen: the layout parameters are read only when a map must still be made, then
 * LayoutLevels announces the stored map or generates one.
 */
#include "run/levels/map_screen_contract.h"

#include <stdexcept>
#include <string>

#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/pack/pack.h"
#include "run/levels/level_layout_asset.h"
#include "run/levels_module.h"

namespace modules::levels::map_screen {

namespace {

// A pack without the asset (a bare test pack) leaves the defaults.
void readLayoutParameters(LevelsModule& module) {
  const engine::Pack* pack = module.mainAssetBundle.get();
  if (!pack || !pack->has(LevelLayoutData::kAssetName, engine::AssetKind::Text)) return;
  const std::string where = "pack '" + pack->file() + "' text '" + LevelLayoutData::kAssetName + "'";
  try {
    module.logic->dataSet = readLevelLayoutData(module.mainAssetBundle->text(LevelLayoutData::kAssetName), where);
  } catch (const std::runtime_error& e) {
    engine::Log::error(std::string(e.what()) + "; the map is laid out with the default parameters");
    // A fresh LevelLayoutData also discards values left by an earlier successful read.
    module.logic->dataSet = LevelLayoutData{};
  }
}

}  // namespace

void started() {
  LevelsModule* module = ModulesManager::levels;
  if (!module || module->logic->allChaptersCleared()) return;
  // LayoutLevels generates from dataSet, so the parameters must be in place before it runs; a map
  // already in the model needs none.
  if (!module->model->levelLayoutData) readLayoutParameters(*module);
  module->logic->LayoutLevels();
}

}  // namespace modules::levels::map_screen
