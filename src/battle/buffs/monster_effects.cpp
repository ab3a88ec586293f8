// Monsters that steal, split or escape, and elixirs rolled from drops.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "battle/battle_logic.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/drops/item_hooks.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

// The holder as a monster, or null with an error: only monsters steal, split or escape.
std::shared_ptr<MonsterLogic> monsterHolder(const BuffFiring& f) {
  auto monster = std::dynamic_pointer_cast<MonsterLogic>(f.holder);
  if (!monster) engine::Log::error(describeBuff(f.record) + " fired for the hero; only a monster can hold it");
  return monster;
}

// The thief keeps a sum in [v[0], v[1]) for the loot; the player pays it only when there is enough.
Result steal(const BuffFiring& f) {
  const auto thief = monsterHolder(f);
  if (!thief) return nullptr;
  const std::int32_t sum = engine::Random::Range(paramAt(f.record, 0), paramAt(f.record, 1));
  thief->stealMoney += sum;
  r3::shared::ModulesExtension::getUserLogic()->costMoney(sum);
  return nullptr;
}

// One new monster of a layout row, with a body, joining the fight.
void joinFight(const BuffFiring& f, const NpcLayoutBaseVo& row, std::int32_t hp) {
  try {
    auto child = std::make_shared<MonsterLogic>(row);
    if (hp > 0) {
      child->setHpMax(hp);
      child->setHp(hp);
    }
    battleLogic().joinFight(child);
  } catch (const std::exception& e) {
    engine::Log::error(describeBuff(f.record) + " could not split into monster " + std::to_string(row.monsterID) +
                       " of layout " + std::to_string(row.ID) + ": " + e.what());
  }
}

// The monsters of the layout groups v[1], v[2], … join the fight; with v[0] ≠ 0 each gets that
// percent of the holder's HP, at least 1.
Result split(const BuffFiring& f) {
  const std::int32_t percent = paramAt(f.record, 0);
  const std::int32_t hp = percent != 0 ? std::max(1, f.holder->hp() * percent / 100) : 0;
  for (std::size_t k = 1; k < paramCount(f.record); ++k) {
    const std::int32_t group = paramAt(f.record, k);
    const auto layout = BaseData::NpcLayoutBaseMap.find(group);
    if (layout == BaseData::NpcLayoutBaseMap.end()) {
      engine::Log::error(describeBuff(f.record) + " splits into layout " + std::to_string(group) +
                         ", which is not in the layout table");
      continue;
    }
    for (const NpcLayoutBaseVo& row : layout->second) joinFight(f, row, hp);
  }
  return nullptr;
}

// The monster leaves the fight as if it died, keeping what it stole.
Result escape(const BuffFiring& f) {
  const auto monster = monsterHolder(f);
  if (!monster) return nullptr;
  monster->roleGoneType = RoleGoneType::ESCAPE;
  if (monster->roleObject)
    battleLogic().killMonster(monster);
  else
    engine::Log::error("monster " + std::to_string(monster->monsterID) + " escapes by " + describeBuff(f.record) +
                       " but has no body to leave with");
  return nullptr;
}

// v[1] rolls of the drop v[0]; the first item of each roll that gives one becomes an elixir.
Result getRandomDrug(const BuffFiring& f) {
  const ItemHooks& items = ItemHooks::instance();
  for (std::int32_t n = paramAt(f.record, 1); n > 0; --n) {
    const LootList loots = battleModel().rollDrops(std::vector<std::int32_t>{paramAt(f.record, 0)});
    if (!loots.empty() && items.addDrug) items.addDrug(loots.front()->itemID);
  }
  return nullptr;
}
}  // namespace

void registerMonsterEffects(BuffEffectTable& table) {
  table[P::STEAL] = notReentrant(steal);
  table[P::SPLIT] = notReentrant(split);
  table[P::ESCAPE] = notReentrant(escape);
  table[P::GET_RANDOM_DRAG] = notReentrant(getRandomDrug);
}

}  // namespace modules::battle
