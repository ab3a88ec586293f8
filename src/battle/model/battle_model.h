#pragma once
// The single source of truth of a fight: the four card piles, the hero and the monsters, what the
// player selected, the counters of the current turn and the loot of a won fight. One instance lives
// as long as the program; piles, roles and buffs are rebuilt by every fight.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/model/card_inst_vo.h"
#include "battle/model/loot_vo.h"
#include "battle/roles/hero_logic.h"
#include "battle/roles/monster_logic.h"
#include "data/records/battle/buff_base_vo.h"
#include "data/records/world/battle_map_base_vo.h"

namespace modules::battle {

using CardList = std::vector<std::shared_ptr<CardInstVo>>;
// Loot entries keep their identity while the loot screen holds them; a taken entry leaves an empty
// (null) slot.
using LootList = std::vector<std::shared_ptr<LootVo>>;
// The answer to a card choice in the hand ("StartSelectDropCard"): the chosen cards, which the
// callback may take; with returnCards those left in the list go back into the hand.
using SelectCardsCallback = std::function<void(CardList&)>;

class BattleModel {
 public:
  // The most cards that may be added to the hand within one frame.
  static constexpr int OneFrameDrawCountMax = 30;

  BattleTurnState battleTurnState = BattleTurnState::STARTING;
  std::set<std::int32_t> usedMapID;  // battle maps used since start-up: group × 100 + index in the group
  std::map<std::int32_t, std::int32_t> cardKilledCountDic;  // level-0 card ID -> monsters killed by it; stored
  const BattleMapBaseVo* currentMapVo = nullptr;
  CardList drawcardList;       // draw pile, index 0 on top
  CardList discardList;        // discard pile, appended at the end
  CardList consumptionList;    // out of play for the rest of the fight
  CardList myCurrentCardList;  // the hand, in the order the hand view shows it
  std::shared_ptr<HeroLogic> myState;
  std::vector<std::shared_ptr<MonsterLogic>> enemyStates;  // in creation order; the dead stay
  std::shared_ptr<CardInstVo> selectedCard;                // the card being played, or none
  std::shared_ptr<MonsterLogic> selectedTarget;            // its chosen or drawn target, or none
  bool attacking = false;                                  // a card's hits are running
  LootList boots;                                          // loot of the won fight; a taken entry is null
  std::int32_t moreDrawCardCount = 0;                      // extra cards for the next start-of-turn draw
  bool forbiddenDrawInTurn = false;                        // no card joins the hand for the rest of the turn
  bool zeroCostMPInTurn = false;                           // every card costs 0 for the rest of the turn
  std::int32_t thisTurnleftMp = 0;                         // energy spent by the last X-cost card
  bool thisTurnDropedCard = false;                         // an effect discarded a card of the hero this turn
  CardList thisTurnUsedCards;                              // cards played from the hand this turn, in order
  std::int32_t thisAttackHurt = 0;                         // damage dealt to monsters by the current hit
  std::optional<CardList> waitingSelectCards;              // the card play's last choice; none while it is open
  bool suspending = false;                                 // the end of the turn waits for an open choice
  std::function<void()> suspendAction;                     // that waiting end-of-turn continuation
  bool allEnmDead = false;                                 // no attackable monster is left
  std::shared_ptr<BaseRoleLogic> currentAttacker;          // whose hit is being resolved, or none
  std::int32_t thisTurnHeroHurtCount = 0;                  // times the hero lost HP this turn

  // The monsters standing now, as a copy. A loop whose steps can make monsters (a split, a summon)
  // walks this, so that newcomers wait for the next loop and no step reads a list that moved.
  std::vector<std::shared_ptr<MonsterLogic>> monstersNow() const { return enemyStates; }
  // Draw pile, then hand, then discard pile (not the consumed pile), as a new list.
  CardList getAllCards() const;
  // Attack cards played this turn.
  std::int32_t thisTurnUsedAttackCard() const;
  // Cards played this turn: all of them for kind 0, else those of that kind.
  std::int32_t getThisTurnUsedCard(std::int32_t kind) const;
  // A valid attack target drawn uniformly in list order, or none (no draw then).
  std::shared_ptr<MonsterLogic> getRandomSelTarget() const;
  // Makes a drawn target the selected one; false, leaving the selection, when there is none.
  bool randomSelTarget();
  // Energy has no upper bound; dispatches "MpHpUpdate" values (role).
  void addMp(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t v);

  // The amount a buff record gets from the state of the fight. A parameter the record does not hold
  // reads as 0, and so do the attacker's HP without an attacker and the plays without a selected card.
  std::int32_t getDynamicParams(const BuffBaseVo& buff) const;
  // The same, and `lastTime` its duration: the record's own, or the fight's for a dynamic duration.
  std::int32_t getDynamicParams(const BuffBaseVo& buff, std::int32_t& lastTime) const;

  // ---- Drops
  // Rolls each drop table's rows in order into new loot entries. The money that monsters stole and
  // did not escape with comes first, the later monster's first; it is taken back from them.
  LootList getLootsFromDropIDs(const std::vector<std::int32_t>& dropIDs);
  LootList getLootsFromDropIDs(const std::optional<std::vector<std::int32_t>>& dropIDs);
  // The drop tables' rows alone, leaving the stolen money with the monsters (items that effects
  // hand out in the middle of a fight).
  LootList rollDrops(const std::vector<std::int32_t>& dropIDs) const;
  // At most count distinct card IDs drawn from the card pool's cards for any role or the run's
  // role; none, with an error, for a pool that does not exist.
  std::vector<std::int32_t> getLootsFromCardDropGroup(std::int32_t poolFormation, std::int32_t count) const;
  // The same from the pool of groups picked by weights; none when no pool is picked.
  std::vector<std::int32_t> getLootsFromCardDropGroup(const std::vector<std::int32_t>& groups,
                                                      const std::vector<std::int32_t>& weights,
                                                      std::int32_t count) const;
  // Card IDs drawn without repetition, in pick order, weighted by the run's personality and cut by
  // each copy already obtained in the run; the plain initial weights when too few cards keep a
  // weight. A single card is given for every pick.
  std::vector<std::int32_t> getCardFromRandomCards(const std::vector<const CardBaseVo*>& cards,
                                                   std::int32_t count) const;
};

}  // namespace modules::battle
