/*
 * Swaps the battle logic's effect function for one that does nothing and loads the battle pack by
 * running frames itself; the destructor undoes both. The battle module must exist before
 * construction, as it is dereferenced unchecked.
 */
#include "app/autoplay/unseen_battle.h"

#include "battle/battle_module.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"

namespace app::autoplay {

namespace {
constexpr const char* kBattlePack = "battle.abd";
constexpr int kLoadFrameLimit = 600;
}  // namespace

UnseenBattle::UnseenBattle(engine::App& app) {
  modules::battle::BattleLogic& battle = *ModulesManager::battle->logic;
  effects_ = std::move(battle.playMagic);
  battle.playMagic = [](const auto&, const auto&, std::int32_t) {};
  const engine::Routine loading =
      app.scheduler().start(kestrel::basic::AssetBundleManager::load(kBattlePack, &keptPacks_));
  // The load advances as frames run, so they are run here; the limit keeps a load that never
  // finishes from hanging the constructor.
  for (int frame = 0; frame < kLoadFrameLimit && !loading.finished(); ++frame) app.runFrame();
}

UnseenBattle::~UnseenBattle() {
  // The battle module may already be gone at teardown.
  if (ModulesManager::battle) ModulesManager::battle->logic->playMagic = std::move(effects_);
  if (!keptPacks_.empty()) kestrel::basic::AssetBundleManager::unload(&keptPacks_);
}

}  // namespace app::autoplay
