// What an option's effects do to the run, its tips and the card choices it opens.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/adventure/drop_effects.h"
#include "rewards/adventure_module.h"
#include "rewards/rest_module.h"
#include "rewards/treasure_module.h"
#include "run/modules_extension.h"

namespace modules::adventure {

namespace {

topinfo::TopInfoLogic& runLogic() { return *r3::shared::ModulesExtension::getUserLogic(); }
// Read-only on purpose: changes to the run go through runLogic.
const topinfo::TopInfoModel& run() { return *r3::shared::ModulesExtension::getUserData(); }

// The effect's values it needs, or none (logged) when its list is shorter.
bool hasValues(std::int32_t type, const std::vector<std::int32_t>& value, std::size_t needed) {
  if (value.size() >= needed) return true;
  engine::Log::error("event effect type " + std::to_string(type) + " needs " + std::to_string(needed) +
                     " values, has " + std::to_string(value.size()) + "; nothing applied");
  return false;
}

// A count of zero or less does nothing.
void repeat(std::int32_t times, const std::function<void()>& action) {
  for (std::int32_t i = 0; i < times; ++i) action();
}

// The other two axes get a change of 0; axis must be 0 to 2.
void addToAxis(std::size_t axis, std::int32_t amount) {
  std::array<std::int32_t, 3> change{};
  change[axis] = amount;
  runLogic().addPersonality(change);
}

const CardBaseVo* cardRecord(std::int32_t id) {
  const auto found = BaseData::CardBaseMap.find(id);
  return found == BaseData::CardBaseMap.end() ? nullptr : &found->second;
}

}  // namespace

// Applies one effect to the run; what the values mean depends on the type. Types that index into
// the list check its length first and apply nothing when it is too short, and an unknown type is
// ignored.
void AdventureLogic::applyEventEffect(std::int32_t type, const std::vector<std::int32_t>& value) {
  AdventureModel& m = *ModulesManager::adventure->model;
  const auto needs = [&](std::size_t count) { return hasValues(type, value, count); };
  switch (type) {
    case EventEffectType::CARD_ADD:
      // The values are an id and a count: 1203 and 2 add card 1203 twice.
      if (needs(2)) repeat(value[1], [&] { runLogic().addCard(value[0]); });
      break;
    case EventEffectType::MAGIC_WEAPON_ADD:
      if (needs(2)) repeat(value[1], [&] { addMagicWeapon(value[0]); });
      break;
    case EventEffectType::CARD_REM:
      if (needs(2)) repeat(value[1], [&] { runLogic().removeCard(value[0], true); });
      break;
    case EventEffectType::MAGIC_WEAPON_REM:
      if (needs(2)) repeat(value[1], [&] { removeMagicWeapon(value[0]); });
      break;
    case EventEffectType::CARD_SEL_LEVELUP:
      // Opens the rest module's view for the upgrade. onClosed checks whether that is still open
      // before it leaves the node.
      kestrel::ui::ShowViewCmd(ModuleEnum::Rest, kestrel::basic::Args{std::string(rest::RestLogic::kIntensify)})
          .execute();
      break;
    case EventEffectType::CARD_SEL_CHANGE:
      // The picker is a callback that may be unset, in which case the effect does nothing.
      if (selCardToChange) selCardToChange();
      break;
    case EventEffectType::CARD_SEL_REMOVE:
      if (selCardToRemove) selCardToRemove();
      break;
    case EventEffectType::CARD_SEL_GET:
      if (!needs(2)) break;
      // Drawn whether or not a picker is there, so the node's draws stay the same.
      if (const std::vector<std::int32_t> offered = drawCards(value[0], value[1]); selCardToGet) selCardToGet(offered);
      break;
    case EventEffectType::MAGIC_WEAPON_RANDOM_ADD:
      // The values are a drop group and a count; the drawn card ids serve as magic weapon ids, as
      // these have records in the card table too.
      if (needs(2))
        for (std::int32_t id : drawCards(value[0], value[1])) addMagicWeapon(id);
      break;
    case EventEffectType::LOOT_GET_AS_BATTLE:
      lootGetAsBattle(value);
      break;
    case EventEffectType::DRUG_RANDOM_ADD:
      if (needs(2))
        for (std::int32_t id : drawCards(value[0], value[1])) addElixir(id);
      break;
    case EventEffectType::HP_ADD:
      if (needs(1)) runLogic().addHP(value[0]);
      break;
    case EventEffectType::HP_REM:
      // Loss is a negative gain, so the table holds the amount as a positive number.
      if (needs(1)) runLogic().addHP(-value[0]);
      break;
    case EventEffectType::HP_MAX_ADD:
      if (needs(1)) runLogic().addHPMax(value[0]);
      break;
    case EventEffectType::HP_MAX_REM:
      if (needs(1)) runLogic().addHPMax(-value[0]);
      break;
    case EventEffectType::MONEY_ADD:
      if (needs(2)) runLogic().addMoney(engine::Random::Range(value[0], value[1]));
      break;
    case EventEffectType::MONEY_REM:
      if (needs(2)) runLogic().lostMoney(engine::Random::Range(value[0], value[1]));
      break;
    case EventEffectType::MONEY_REM_PER:
      // A percentage of the money held now, rounded down: 15 percent of 250 is 37. The 64-bit
      // product keeps a large sum from overflowing before the division.
      if (needs(1))
        runLogic().lostMoney(static_cast<std::int32_t>(static_cast<std::int64_t>(value[0]) * run().money / 100));
      break;
    case EventEffectType::BATTLE:
      if (!needs(2)) break;
      // Cleared before anything is hidden, so that onClosed finds it and does not leave the node
      // while the battle takes over.
      m.showLevelOnCloseView = false;
      kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
      // Only the second value is used, yet both must be present.
      r3::shared::ModulesExtension::loadBattle(0, value[1]);
      break;
    case EventEffectType::PERSONALITY_0:
      if (needs(1)) addToAxis(0, value[0]);
      break;
    case EventEffectType::PERSONALITY_1:
      // The numbering crosses over here: PERSONALITY_1 changes axis 2, which getEventWeight pairs
      // with slaughterWeight, and PERSONALITY_2 changes axis 1, paired with intelligenceWeight.
      if (needs(1)) addToAxis(2, value[0]);
      break;
    case EventEffectType::PERSONALITY_2:
      if (needs(1)) addToAxis(1, value[0]);
      break;
    case EventEffectType::TREASURE:
      m.showLevelOnCloseView = false;
      // Gets the whole list unchecked by hasValues, as does lootGetAsBattle.
      ModulesManager::treasure->logic->showPanel(value);
      break;
    default:
      break;
  }
}

// Shows a tip for the card or magic weapon an option would give or take. Only the first effect of
// the first outcome is looked at, and other effect types show nothing.
void AdventureLogic::showOptionTip(std::size_t option) const {
  const DialogueBaseVo* dialogue = shownDialogue();
  // The talk bubble, option 3, has no tip; without this test optionEffect would answer with the
  // first option's effect.
  if (!dialogue || option > 2) return;
  const EventEffectBaseVo* effect = getTipEffect(optionEffect(*dialogue, option));
  if (!effect || !effect->value1 || effect->value1->empty()) return;
  const CardBaseVo* card = cardRecord(effect->value1->front());
  if (!card) return;
  switch (effect->effectType1) {
    case EventEffectType::CARD_ADD:
    case EventEffectType::CARD_REM:
      dispatcher->DispatchEvent(tipmanager::TipManagerEvent::ShowCardTip, kestrel::basic::Args{card});
      break;
    case EventEffectType::MAGIC_WEAPON_ADD:
    case EventEffectType::MAGIC_WEAPON_REM:
      dispatcher->DispatchEvent(tipmanager::TipManagerEvent::ShowCommTip,
                                kestrel::basic::Args{name_LAN(*card), dec_LAN(*card)});
      break;
    default:
      break;
  }
}

// Swaps a card of the deck for a random different one of the same item type, kind, profession and
// quality, and returns the new id. No value means the deck is unchanged: the card is unknown, not
// in the deck, or has no peer.
std::optional<std::int32_t> AdventureLogic::transformCard(std::int32_t cardID) {
  const CardBaseVo* card = cardRecord(cardID);
  const auto& deck = run().myCards;
  if (!card || std::find(deck.begin(), deck.end(), cardID) == deck.end()) return std::nullopt;
  std::vector<const CardBaseVo*> peers;
  // File order gives the candidates a fixed sequence, so the draw does not depend on how the map
  // stores them.
  for (const auto& [id, other] : BaseData::CardBaseMap.inFileOrder())
    if (id != cardID && other.itemType == card->itemType && other.kind == card->kind &&
        other.profession == card->profession && other.quality == card->quality)
      peers.push_back(&other);
  const std::optional<std::int32_t> drawn = drawOneCard(peers);
  if (!drawn) return std::nullopt;
  // Removed only once a replacement is certain, so a failed draw costs the player nothing.
  runLogic().removeCard(cardID, false);
  runLogic().addCard(*drawn);
  return drawn;
}

void AdventureLogic::removePickedCard(std::int32_t cardID) { runLogic().removeCard(cardID, true); }

void AdventureLogic::takePickedCard(std::int32_t cardID) { runLogic().addCard(cardID); }

void AdventureLogic::lootGetAsBattle(const std::vector<std::int32_t>& value) {
  // The loot has to be rolled before the view that shows it is opened.
  fillBattleLoot(value);
  kestrel::ui::ShowViewCmd(ModuleEnum::BattleLoots).execute();
}

}  // namespace modules::adventure
