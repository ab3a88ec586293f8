/*
 * Keeps the run's list of held magic weapon IDs and plays those weapons in battle. The
 * battle-start and turn-start events both lead to tryCreateBuff, which picks weapons by trigger
 * and hands them to fire, where each is used as a card. While a battle-start weapon plays, the
 * model points at it, and a battle hook reads that pointer. The module's init sets up the hooks
 * and its destructor takes them back.
 */
#include "rewards/magic_weapon_module.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/drops/item_hooks.h"
#include "battle/model/card_inst_vo.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"

namespace modules::magicweapon {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using r3::shared::ModulesExtension;

EventDispatcher& events() { return EventDispatcher::globalDispatcher(); }

// A reference into the run's user data, so edits through it change the run itself.
std::vector<std::int32_t>& heldWeapons() { return ModulesExtension::getUserData()->magicWeapons; }

// Marks the weapon as the one creating buffs while it lives.
class CreatingBuffs {
 public:
  // Marks do not nest: the destructor sets the pointer to null and does not restore an earlier
  // one.
  CreatingBuffs(MagicWeaponModel& model, const CardBaseVo* weapon) : model_(model) {
    model_.current_CreatingBuff = weapon;
  }
  ~CreatingBuffs() { model_.current_CreatingBuff = nullptr; }
  // A copy's destructor would clear the mark while the first object still needs it.
  CreatingBuffs(const CreatingBuffs&) = delete;
  CreatingBuffs& operator=(const CreatingBuffs&) = delete;

 private:
  MagicWeaponModel& model_;
};
}  // namespace

MagicWeaponLogic::~MagicWeaponLogic() {
  // The pairs of event and method must match those in init, or a listener bound to this object
  // stays behind after it is gone.
  events().RemoveEventListener(battle::BattleEvent::BattleStart, Listener::of(this, &MagicWeaponLogic::onBattleStart));
  events().RemoveEventListener(battle::BattleEvent::MyTurnStart, Listener::of(this, &MagicWeaponLogic::onMyTurnStart));
}

void MagicWeaponLogic::init() {
  events().AddEventListener(battle::BattleEvent::BattleStart, Listener::of(this, &MagicWeaponLogic::onBattleStart));
  events().AddEventListener(battle::BattleEvent::MyTurnStart, Listener::of(this, &MagicWeaponLogic::onMyTurnStart));
}

void MagicWeaponLogic::addMagicWeapon(std::int32_t itemID) {
  if (hasMagicWeapon(itemID)) return;
  heldWeapons().push_back(itemID);
  ModulesManager::passport->model->gotCards.insert(itemID);
  ModulesExtension::getUserLogic()->addCardGetCount(itemID);
  // Sent last, so that listeners already find the weapon in the list and in the records.
  events().DispatchEvent(MagicWeaponEvent::MagicDataAdd, itemID);
}

void MagicWeaponLogic::removeMagicWeapon(std::int32_t itemID) {
  std::vector<std::int32_t>& held = heldWeapons();
  const auto found = std::ranges::find(held, itemID);
  if (found == held.end()) return;
  held.erase(found);
  // The event carries no ID, so a listener has to read the list again to see what is left.
  events().DispatchEvent(MagicWeaponEvent::MagicDataRemove, kestrel::basic::Args{});
}

bool MagicWeaponLogic::hasMagicWeapon(std::int32_t itemID) const {
  return std::ranges::find(heldWeapons(), itemID) != heldWeapons().end();
}

void MagicWeaponLogic::tryCreateBuff(std::int32_t tgType) {
  const bool battleStart = tgType == battle::BuffTriggerType::BATTLE_START;
  for (const CardBaseVo* weapon : ModulesExtension::getUserData()->getMagicWeaponVos()) {
    // Tested before the stop skill, so a stopping weapon ends only the round of its own trigger.
    if (weapon->createBuff != tgType) continue;
    // Weapons earlier in the list have already fired or been scheduled by now, and they stay so.
    if (weapon->skill == kStopSkill) return;
    // The delayed call keeps the bare pointer, so the weapon's record must still exist when the
    // delay ends.
    if (battleStart)
      routines.delayApply(kBattleStartDelay, [weapon] { fire(weapon, true); });
    else
      fire(weapon, false);
  }
}

void MagicWeaponLogic::fire(const CardBaseVo* weapon, bool marksBuffs) {
  // A delayed firing finds the game as it is then: without the battle or the weapons, nothing plays.
  if (!ModulesManager::battle || !ModulesManager::magicWeapon) return;
  if (weapon->createBuffIconEffect == 1)
    events().DispatchEvent(MagicWeaponEvent::MagicWeaponApply, kestrel::basic::Args{weapon});
  // Declared outside the if so that the mark lasts until the function returns, covering the whole
  // useCardForFight call. An empty optional leaves the model's pointer alone.
  std::optional<CreatingBuffs> creating;
  if (marksBuffs) creating.emplace(*ModulesManager::magicWeapon->model, weapon);
  bool useImmediate = true;
  battle::battleLogic().useCardForFight(battle::CardInstVo::create(*weapon), engine::Vector3{}, useImmediate);
}

void MagicWeaponLogic::onBattleStart(kestrel::basic::EventData&) {
  tryCreateBuff(battle::BuffTriggerType::BATTLE_START);
}

void MagicWeaponLogic::onMyTurnStart(kestrel::basic::EventData&) { tryCreateBuff(battle::BuffTriggerType::TURN_START); }

MagicWeaponModule::~MagicWeaponModule() {
  battle::ItemHooks& hooks = battle::ItemHooks::instance();
  // The hooks hold bare pointers to the logic and the model, so they are emptied before the base
  // class lets go of those two.
  hooks.addMagicWeapon = nullptr;
  hooks.creatingMagicWeapon = nullptr;
}

void MagicWeaponModule::init() {
  // Must come first, because the hooks below capture the pointers it sets up.
  createModelAndService();
  battle::ItemHooks& hooks = battle::ItemHooks::instance();
  hooks.addMagicWeapon = [logic = logic.get()](std::int32_t itemID) { logic->addMagicWeapon(itemID); };
  hooks.creatingMagicWeapon = [m = model.get()] { return m->current_CreatingBuff; };
}

}  // namespace modules::magicweapon
