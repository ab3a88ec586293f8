/*
 * Plays a short notice on the tip layer. The command builds the effect, puts the item's icon in it
 * and attaches a small component that waits on the game clock. That component then either destroys
 * the notice or hands it to a tween that follows the slot and destroys it on arrival.
 */
#include "screens/magic_weapon_get_effect_cmd.h"

#include <exception>
#include <string>

#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "rewards/magic_weapon_module.h"
#include "uikit/magic_tween.h"

namespace modules::tipmanager {

namespace {

// Holds the notice for its wait, then sends it toward the newest weapon slot. Timed by the game clock
// every frame rather than by a routine, whose deadline would move the frames the headless run
// simulator skips to.
class NoticeFlight : public engine::Cloneable<NoticeFlight> {
 public:
  double startAt = 0;

 protected:
  void Update() override {
    // The tiny tolerance lets a frame that falls short of the deadline by rounding alone count as
    // having reached it.
    if (engine::Time::time() + 1e-6 < startAt) {
      engine::Time::requestFrame();
      return;
    }
    // The launch must run once; a further Update would add a second tween.
    setEnabled(false);
    const auto& weapons = ModulesManager::magicWeapon->logic;
    // The slot is asked for after the wait, not when the notice appears, and getNextItem may be
    // unset.
    engine::Ref<engine::GameObject> slot = weapons->getNextItem ? weapons->getNextItem() : engine::Ref<engine::GameObject>();
    if (!slot) {
      engine::Destroy(&gameObject());
      return;
    }
    auto* tween = gameObject().AddComponent<MagicTween>();
    tween->startPos = transform().position();
    tween->speed = MagicWeaponGetEffectCmd::kSpeed;
    tween->followItem = slot;
    // The reference is checked on arrival, as the notice may already be gone by then.
    tween->onFinish = [self = engine::Ref<engine::GameObject>(&gameObject())] {
      if (self) engine::Destroy(self.get());
    };
  }
};

}  // namespace

void MagicWeaponGetEffectCmd::execute() {
  const auto pack = kestrel::basic::AssetBundleManager::getOne("battle.abd");
  TipManagerPanel* layer = panel.get();
  if (!pack || !layer) return;
  engine::PackResolver battleAssets = ModulesManager::uiResolver(pack);
  engine::GameObject* effect = engine::instantiateTemplate(kEffect, battleAssets, &layer->gameObject());
  // The icon is optional: without a record or an image the template's own picture stays, and a
  // sprite that fails to load is logged while the notice still flies.
  const auto found = BaseData::CardBaseMap.find(itemID);
  engine::GameObject* icon = effect->Find("icon");
  if (found != BaseData::CardBaseMap.end() && icon && icon->GetComponent<engine::Image>()) {
    try {
      icon->GetComponent<engine::Image>()->sprite = ModulesManager::uiResolver().sprite(found->second.icon);
    } catch (const std::exception& e) {
      engine::Log::error("magic weapon " + std::to_string(itemID) + " notice: " + e.what());
    }
  }
  // Started at game time 12.0, the flight begins at 12.6.
  effect->AddComponent<NoticeFlight>()->startAt = engine::Time::time() + kWaitTime;
}

}  // namespace modules::tipmanager
