/*
 * Builds the table from paramType to effect and looks effects up in it. The register functions of
 * the other effect sources each add their kinds.
 */
#include "battle/buffs/buff_effects.h"

#include "battle/battle_enums.h"
#include "battle/buffs/effect_kinds.h"

namespace modules::battle {

namespace {
// Kinds that only change a formula while held: firing them changes nothing.
std::shared_ptr<BuffResultVo> passive(const BuffFiring&) { return nullptr; }

BuffEffectTable makeTable() {
  using P = BuffParamType;
  // Entries are assigned by key, so a kind registered later replaces an earlier entry, including a
  // passive one.
  BuffEffectTable table;
  for (const std::int32_t kind :
       {P::ATTACK_ADD, P::EASY_HURT, P::STRENGTH, P::WEAK, P::ENTANGLE, P::MUCUS, P::ADD_CARD_BASE_ATTACK,
        P::ADD_ATTACK_FOR_CARDS, P::ATTACK_LIMIT, P::HURT_LIMIT, P::HARM_PERCENT_FROM_BUFF, P::CARD_KILLED_FOR_ATTACK})
    table[kind] = passive;
  registerHpEffects(table);
  registerCardEffects(table);
  registerCardChoiceEffects(table);
  registerTurnEffects(table);
  registerBuffMakingEffects(table);
  registerMonsterEffects(table);
  return table;
}
}  // namespace

const BuffEffect* findBuffEffect(std::int32_t paramType) {
  // Built on the first call and never changed, so returned pointers stay valid.
  static const BuffEffectTable table = makeTable();
  const auto found = table.find(paramType);
  return found != table.end() ? &found->second : nullptr;
}

}  // namespace modules::battle
