#pragma once
// The battle's drop rolls and the item services that events hand their rewards out through.
#include <cstdint>
#include <optional>
#include <vector>

struct CardBaseVo;

namespace modules::adventure {

void addMagicWeapon(std::int32_t id);
void removeMagicWeapon(std::int32_t id);
void addElixir(std::int32_t id);
// Card IDs drawn from a card drop group by the run's card weights.
std::vector<std::int32_t> drawCards(std::int32_t dropGroup, std::int32_t count);
// One card of the candidates by the run's card weights; none without candidates.
std::optional<std::int32_t> drawOneCard(const std::vector<const CardBaseVo*>& candidates);
// The battle's loot list becomes the roll of these drops.
void fillBattleLoot(const std::vector<std::int32_t>& dropIDs);
// The hero carries this elixir in a slot.
bool carriesElixir(std::int32_t id);

}  // namespace modules::adventure
