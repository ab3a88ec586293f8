#pragma once
// The acting buff kinds, grouped by theme; each group enters its effects into the one table of
// buff effects.
#include <cstdint>
#include <map>

#include "battle/buffs/buff_effects.h"

namespace modules::battle {

using BuffEffectTable = std::map<std::int32_t, BuffEffect>;

// Poison, healing, buff damage and the run's max HP.
void registerHpEffects(BuffEffectTable& table);
// Draws, discards, copies and consumed cards that need no choice of the player.
void registerCardEffects(BuffEffectTable& table);
// Effects that let the player choose cards, and the cards kept into the next turn.
void registerCardChoiceEffects(BuffEffectTable& table);
// Energy, repeated plays, the turn's draw and cost flags, and the multi-hit results.
void registerTurnEffects(BuffEffectTable& table);
// Buffs that add, lengthen or scale other buffs.
void registerBuffMakingEffects(BuffEffectTable& table);
// Monsters that steal, split or escape, and elixirs rolled from drops.
void registerMonsterEffects(BuffEffectTable& table);

}  // namespace modules::battle
