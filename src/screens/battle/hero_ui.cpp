/*
 * Ties one status view to whichever hero state the battle model holds. Awake and Update both go
 * through bindHero, which returns early until the model has a state other than role_, then binds
 * the parts, subscribes to the battle's events and paints the view. From then on the events drive
 * it: HP changes refresh the numbers, hurts float a number and hero tips open the speech bubble.
 */
#include "screens/battle/hero_ui.h"

#include <exception>

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/top_info_module.h"
#include "screens/battle/text_effect.h"

namespace modules::battle {

using kestrel::basic::EventData;
using kestrel::basic::Listener;

void HeroUI::Awake() { bindHero(); }

// The battle screen may come up before the fight has made its hero, and stay for the next fight's.
void HeroUI::Update() { bindHero(); }

void HeroUI::bindHero() {
  if (!ModulesManager::battle || !ModulesManager::battle->model->myState ||
      ModulesManager::battle->model->myState == role_)
    return;
  // This must come first: it sets role_, which the lines below read and which makes the next
  // frame's call return early.
  bindParts(ModulesManager::battle->model->myState, BuffIconItem::Side::Hero);
  gameObject().AddComponent<TextEffect>()->initData(role_);
  dispatcher->AddEventListener(BattleEvent::MpHpUpdate, Listener::of(this, &HeroUI::onMpHpUpdate));
  dispatcher->AddEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &HeroUI::onRoleHurt));
  dispatcher->AddEventListener(BattleEvent::ShowHeroTip, Listener::of(this, &HeroUI::onShowHeroTip));
  if (engine::GameObject* marker = part("img_sel")) role_->pos = marker->transform().position();
  showAvatar();
  refresh();
}

void HeroUI::refresh() {
  if (!role_) return;
  refreshStatus();
}

void HeroUI::onMpHpUpdate(EventData& e) {
  if (concerns(e)) refresh();
}

void HeroUI::onRoleHurt(EventData& e) {
  // The payload is the hurt role, then the amount; a shorter one is ignored.
  if (roleIn(e) != role_.get() || e.aryVal.size() < 2) return;
  const int amount = e.arg<int>(1);
  if (amount != kDied) showHurtNumber(amount);
}

void HeroUI::onShowHeroTip(EventData& e) { showSpeech(e.strVal, kSpeechSeconds); }

void HeroUI::showAvatar() {
  engine::GameObject* avatar = Child("avatar").findIn(gameObject());
  auto* image = avatar ? avatar->GetComponent<engine::Image>() : nullptr;
  const int roleJobID = ModulesManager::topInfo ? ModulesManager::topInfo->model->roleJobID : -1;
  const auto role = BaseData::RoleBaseMap.find(roleJobID);
  if (!image || role == BaseData::RoleBaseMap.end()) return;
  // A picture that fails to load is logged and goes no further, so bindHero still reaches refresh.
  try {
    image->sprite = ModulesManager::uiResolver().sprite(role->second.avatar);
  } catch (const std::exception& e) {
    engine::Log::error("hero status view, role " + std::to_string(roleJobID) + ": " + e.what());
  }
}

}  // namespace modules::battle
