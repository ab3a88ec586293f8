/*
 * Swaps the shared presentation's playMagic for a default-constructed one's while the object
 * lives, and keeps the battle pack loaded for the same time. The destructor puts the saved hook
 * back and releases the packs.
 */
#include "app/autoplay/unseen_battle.h"

#include "battle/battle_presentation.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"

namespace app::autoplay {

namespace {
constexpr const char* kBattlePack = "battle.abd";
constexpr int kLoadFrameLimit = 600;
}  // namespace

UnseenBattle::UnseenBattle(engine::App& app) {
  modules::battle::BattlePresentation& shown = modules::battle::battlePresentation();
  effects_ = std::move(shown.playMagic);
  shown.playMagic = modules::battle::BattlePresentation{}.playMagic;
  const engine::Routine loading =
      app.scheduler().start(kestrel::basic::AssetBundleManager::load(kBattlePack, &keptPacks_));
  // The loading routine advances only as frames run; the limit keeps a stalled load from blocking
  // the constructor for ever.
  for (int frame = 0; frame < kLoadFrameLimit && !loading.finished(); ++frame) app.runFrame();
}

UnseenBattle::~UnseenBattle() {
  modules::battle::battlePresentation().playMagic = std::move(effects_);
  if (!keptPacks_.empty()) kestrel::basic::AssetBundleManager::unload(&keptPacks_);
}

}  // namespace app::autoplay
