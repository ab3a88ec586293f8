#include "battle/buffs/buff_effects.h"

#include <map>
#include <string>

#include "battle/battle_enums.h"
#include "platform/log.h"

namespace modules::battle {

namespace {
// Kinds that only change a formula while held: firing them changes nothing.
std::shared_ptr<BuffResultVo> passive(const BuffFiring&) { return nullptr; }

// A held defence or agility that fires is gained once more, at its record's amount.
std::shared_ptr<BuffResultVo> gainAgain(const BuffFiring& f) {
  f.holder->addBuff(f.record, 0);
  return nullptr;
}

// Poison hurts by the turns it has left; a bare poison record has no turns to count.
std::shared_ptr<BuffResultVo> poison(const BuffFiring& f) {
  if (f.instance)
    f.holder->hurtByBuff(*f.instance, f.instance->leftTime);
  else
    engine::Log::error("buff " + std::to_string(f.record.ID) + " of paramType " + std::to_string(f.record.paramType) +
                       " fired without being held; it must be a stored buff");
  return nullptr;
}

std::map<std::int32_t, BuffEffect> makeTable() {
  using P = BuffParamType;
  std::map<std::int32_t, BuffEffect> table;
  for (const std::int32_t kind :
       {P::ATTACK_ADD, P::EASY_HURT, P::STRENGTH, P::WEAK, P::ENTANGLE, P::MUCUS, P::ADD_CARD_BASE_ATTACK,
        P::ADD_ATTACK_FOR_CARDS, P::ATTACK_LIMIT, P::HURT_LIMIT, P::HARM_PERCENT_FROM_BUFF, P::CARD_KILLED_FOR_ATTACK})
    table[kind] = passive;
  table[P::DEFENCE] = gainAgain;
  table[P::AGILITY] = gainAgain;
  table[P::POISIONING] = poison;
  return table;
}
}  // namespace

const BuffEffect* findBuffEffect(std::int32_t paramType) {
  static const std::map<std::int32_t, BuffEffect> table = makeTable();
  const auto found = table.find(paramType);
  return found != table.end() ? &found->second : nullptr;
}

}  // namespace modules::battle
