// When an event may start and when an option's effect may be chosen.
#include <algorithm>

#include "data/records/world/random_event_base_vo.h"
#include "rewards/adventure/drop_effects.h"
#include "rewards/adventure_module.h"
#include "run/modules_extension.h"

namespace modules::adventure {

namespace {

const topinfo::TopInfoModel& run() { return *r3::shared::ModulesExtension::getUserData(); }

bool holds(const std::vector<std::int32_t>& items, std::int32_t id) {
  return std::find(items.begin(), items.end(), id) != items.end();
}

// A card, magic weapon or elixir the hero carries.
bool carries(std::int32_t id) { return holds(run().myCards, id) || holds(run().magicWeapons, id) || carriesElixir(id); }

// v > 0 asks the axis to reach v; v <= 0 asks it to fall to v or below.
bool personalityReaches(std::int32_t axis, std::int32_t v) { return v > 0 ? axis >= v : -axis >= -v; }

// A missing entry reads as 0, so short lists from the table need no length checks.
std::int32_t at(const std::vector<std::int32_t>& value, std::size_t i) { return i < value.size() ? value[i] : 0; }

}  // namespace

// Judges a drawn event against the run as it stands; a false makes calculateRandomEvent draw
// again. Types not listed here have no needs.
bool AdventureLogic::checkEventNeeds(const RandomEventBaseVo& event) const {
  const std::vector<std::int32_t> value = event.value.value_or(std::vector<std::int32_t>{});
  const topinfo::TopInfoModel& r = run();
  switch (event.unlockingType) {
    case UnlockEventType::CARD_ID:
      // Each listed id must be carried, as a card, weapon or elixir; an empty list passes.
      return std::all_of(value.begin(), value.end(), carries);
    case UnlockEventType::CARD_COUNT:
      return static_cast<std::int64_t>(r.myCards.size()) >= at(value, 0);
    case UnlockEventType::MONEY:
      return r.money >= at(value, 0);
    case UnlockEventType::PERSONALITY_0:
      // The sign of the value picks the direction: 30 needs an axis of 30 or more, -30 needs -30
      // or less. A missing value reads as 0 and asks for an axis at or below 0.
      return personalityReaches(r.personality[0], at(value, 0));
    case UnlockEventType::PERSONALITY_1:
      return personalityReaches(r.personality[1], at(value, 0));
    case UnlockEventType::PERSONALITY_2:
      return personalityReaches(r.personality[2], at(value, 0));
    default:
      return true;
  }
}

// Looks at one effect slot alone, so the costs of an option's three slots are not added up. Only
// types that take something away are tested.
bool AdventureLogic::isValiateEventEffect(std::int32_t type, const std::vector<std::int32_t>& value) const {
  const topinfo::TopInfoModel& r = run();
  const std::int32_t first = at(value, 0);
  const std::int32_t second = at(value, 1);
  switch (type) {
    case EventEffectType::CARD_REM:
      return r3::shared::ModulesExtension::getUserLogic()->getCardGetCount(first) >= second;
    case EventEffectType::MAGIC_WEAPON_REM:
      return holds(r.magicWeapons, first);
    case EventEffectType::HP_REM:
      // At least 1 must be left: with 10 hp a loss of 9 passes and 10 does not. The sum is made in
      // 64 bits so that adding 1 cannot overflow.
      return static_cast<std::int64_t>(r.hp) >= static_cast<std::int64_t>(first) + 1;
    case EventEffectType::HP_MAX_REM:
      return static_cast<std::int64_t>(r.hpMax) >= static_cast<std::int64_t>(first) + 1;
    case EventEffectType::MONEY_REM:
      // Tests the upper bound of the range, since the real amount is drawn only when the effect is
      // applied.
      return r.money >= second;
    case EventEffectType::MONEY_REM_PER:
      return r.money >= static_cast<std::int64_t>(second) * r.money / 100;
    default:
      return true;
  }
}

}  // namespace modules::adventure
