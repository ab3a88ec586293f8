#pragma once
// The elixir bar and the magic weapons belong to the rewards, which sit above the battle. Their
// modules install these when they are initialised and take them back when they go; loot and buffs
// of a fight reach them only through here. Unset members mean the game has no such items.
#include <cstdint>
#include <functional>

struct CardBaseVo;

namespace modules::battle {

struct ItemHooks {
  std::function<bool(std::int32_t itemID)> addDrug;         // false when no elixir slot is free
  std::function<void(std::int32_t itemID)> addMagicWeapon;  // nothing when the weapon is held already
  // The magic weapon whose battle-start play is running at this moment, or null; buffs created
  // meanwhile remember it.
  std::function<const CardBaseVo*()> creatingMagicWeapon;

  static ItemHooks& instance();
};

}  // namespace modules::battle
