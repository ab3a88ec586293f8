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
  std::vector<std::optional<LootVo>> boots;                // loot of the won fight; a taken entry is empty
  std::int32_t moreDrawCardCount = 0;                      // extra cards for the next start-of-turn draw
  bool forbiddenDrawInTurn = false;                        // no card joins the hand for the rest of the turn
  bool zeroCostMPInTurn = false;                           // every card costs 0 for the rest of the turn
  std::int32_t thisTurnleftMp = 0;                         // energy spent by the last X-cost card
  bool thisTurnDropedCard = false;                         // an effect discarded a card of the hero this turn
  CardList thisTurnUsedCards;                              // cards played from the hand this turn, in order
  std::int32_t thisAttackHurt = 0;                         // damage dealt to monsters by the current hit
  CardList waitingSelectCards;                             // cards chosen in the card play's last choice
  bool suspending = false;                                 // the end of the turn waits for an open choice
  std::function<void()> suspendAction;                     // that waiting end-of-turn continuation
  bool allEnmDead = false;                                 // no attackable monster is left
  std::shared_ptr<BaseRoleLogic> currentAttacker;          // whose hit is being resolved, or none
  std::int32_t thisTurnHeroHurtCount = 0;                  // times the hero lost HP this turn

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
};

}  // namespace modules::battle
