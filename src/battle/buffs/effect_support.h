#pragma once
// What the acting buff effects share: their parameters, the amount of a firing, the instance some
// kinds need, records named by parameters, card choices in the hand, and the guard against a buff
// that sets off its own firing again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/buffs/buff_effects.h"
#include "battle/model/battle_model.h"

namespace modules::battle {

// "buff <ID> (paramType <n>)": how error lines name a firing record.
std::string describeBuff(const BuffBaseVo& record);

// v[index] of the record's paramValue, 0 when the list is shorter.
std::int32_t paramAt(const BuffBaseVo& record, std::size_t index);
std::size_t paramCount(const BuffBaseVo& record);

// The instance's leftCount, or what the fight gives a bare record.
std::int32_t amountOf(const BuffFiring& f);
// The buff held, or null with an error naming the record: the kind acts only as a stored buff.
std::shared_ptr<BuffVo> heldInstance(const BuffFiring& f);
// The firing as a held buff: the instance, or a transient one carrying the bare record.
BuffVo asHeldBuff(const BuffFiring& f);

// The records a firing record names, or null with an error naming both.
const BuffBaseVo* buffNamedBy(const BuffBaseVo& firing, std::int32_t buffID);
const CardBaseVo* cardNamedBy(const BuffBaseVo& firing, std::int32_t cardID);

// Asks the hand view for a card choice: "StartSelectDropCard" values (count, upToCount, callback,
// returnCards, paramType).
void requestCardChoice(std::int32_t count, bool upToCount, SelectCardsCallback callback, bool returnCards,
                       std::int32_t paramType);

// The effect, refusing with an error to run for a holder and record whose firing is already under
// way further up: a buff that, directly or through the triggers it sets off, fires itself again
// would otherwise never end.
BuffEffect notReentrant(BuffEffect effect);

}  // namespace modules::battle
