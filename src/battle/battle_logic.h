#pragma once
// The battle's service: the rules that change the battle model during a fight. Setting a fight up,
// the hero's turn and draw, the end of the turn, the monsters' phase, victory and defeat (battle
// flow); playing cards and moving them between the piles (card play); firing buffs (triggers);
// healing roles.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/model/battle_model.h"
#include "battle/model/buff_result_vo.h"
#include "frame/base_service.h"
#include "frame/event_data.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

using RoleList = std::vector<std::shared_ptr<BaseRoleLogic>>;

// Damage each monster took since the hero's turn started, in the order first hurt.
using HurtTally = std::vector<std::pair<std::shared_ptr<MonsterLogic>, std::int32_t>>;

class BattleLogic : public kestrel::ui::basic::BaseService {
 public:
  // Set by the battle screen: shows the targeting arrow at a card's world position.
  std::function<void(engine::Vector3)> StartUseTargetArrow;

  std::deque<std::shared_ptr<MonsterLogic>> enmActQueue;  // monsters still to act in this monsters' phase
  std::int32_t lastAddFrame = -1;                         // frame of the last addTurnCard
  std::int32_t oneFrameDrawCount = 0;                     // cards asked for by addTurnCard within that frame
  std::int32_t extraUseCardNum = 0;                       // extra repetitions of the card being played
  HurtTally hurtedEnemyDic;
  engine::Ref<engine::GameObject> battlefield;  // the battle scene object while it stands

  BattleLogic();
  ~BattleLogic() override;
  BattleLogic(const BattleLogic&) = delete;
  BattleLogic& operator=(const BattleLogic&) = delete;

  // Listens for "UpdateHP", "MyTurnStart", "OnRoleHurt" (tally and victory), "OnBuffAdded",
  // "AttackTarget" (hits) and "BattleFinish".
  void init() override;

  // ---- Battle flow
  // Starts a fight over the battle map group evnetParam (evnetType is not used).
  void loadBattle(std::int32_t evnetType, std::int32_t evnetParam);
  void InitBattle();
  void heroActTurn();
  void fetchTurnCard();
  void refreshDrawcard();
  void refillDrawCardList();
  void ResetMyTurn();
  void enemyActTurn();
  // The fight is won (looting) or lost (over): no turn starts any more.
  bool fightDecided() const;
  void beforeAttack();
  void dropCurrentCard();
  // Adds cards to the hand during a turn: count from the draw pile, or count new instances of the
  // card record specilID. None when nothing may be added (count < 1, the per-frame cap, a
  // forbidden draw).
  std::optional<CardList> addTurnCard(std::int32_t count, std::int32_t specilID, bool createBuff);
  // One monster action; returns the seconds it spends after its first hit.
  float enemyRealAttack(const std::shared_ptr<MonsterLogic>& monster, const SkillBaseVo* skill,
                        bool useNextturnDefence);
  // The finish-turn action of the battle screen's button. The monsters' phase starts at once, or
  // when an open choice calls suspendAction.
  void finishTurn();
  // The monster that took the most damage since the hero's turn started (the first of equals), or
  // none when no monster was hurt.
  std::shared_ptr<MonsterLogic> hurtMostMonster() const;

  // ---- Card play
  // Starts playing a card of the hand, an elixir or a magic weapon. useImmediate is false when the
  // play waits for the player to aim.
  void useCardForFight(const std::shared_ptr<CardInstVo>& card, engine::Vector3 position, bool& useImmediate);
  bool isMPReady(const CardInstVo& card, std::int32_t& turnCostMp) const;
  bool isMPReady(const CardInstVo& card) const;
  // Starts the hits of the selected card.
  void attackEnemy();
  // The player aims the selected card at a monster (the pointer on its body, or the keys): a valid
  // target becomes the selected target and lights up ("AttackTargetSelTip" on). False when there is
  // no selected card or the monster may not be attacked.
  bool aimAt(const std::shared_ptr<MonsterLogic>& monster);
  // The aim leaves the monster: it is no longer the target and its light goes off; nothing while
  // the hits run or without a selected card.
  void dropAim(const std::shared_ptr<MonsterLogic>& monster);

  // ---- Pile moves
  void useTrunCard(std::size_t index);
  void dropTrunCard(std::size_t index);
  void dropTrunCards(std::int32_t count);
  // Discards cards already taken out of the hand, then empties the list.
  void dropTrunSelectedCards(CardList& list);
  void onDropCard(const std::shared_ptr<CardInstVo>& card);
  void comsumeTrunSelectedCards(CardList& list);
  // Inserts the cards into the draw pile at random places (pos < 0) or at pos × its size (0 = top,
  // 1 = bottom), then empties the list.
  void pushSelectedCardsToDrawList(CardList& list, float pos);

  // ---- Monsters on the field
  // The fight's monsters become those of the battle map's layout, left to right; a layout missing
  // from the table is reported and leaves the field empty.
  void bringInMonsters();
  // The monster joins the fight, at the end of the list, with its body in the scene.
  void joinFight(const std::shared_ptr<MonsterLogic>& monster);
  // The monster stands on the field in `body`: its body and place from now on, and its record's
  // behaviour graph running on the body.
  void standOnField(const std::shared_ptr<MonsterLogic>& monster, engine::GameObject& body);

  // ---- Hits
  // One hit of the selected card on the monster, when the card's skill strikes it (aimed at it, or
  // at all enemies) and it is a valid target: damageOverride or the hero's attack value, less its
  // defence. Adds the damage to thisAttackHurt and dispatches "OnRoleHurt" values (monster, damage
  // or -1 for a full defence) while a killed monster still counts as alive; then the monster dies.
  void resolveHit(const std::shared_ptr<MonsterLogic>& monster, std::int32_t damageOverride);
  // The monster dies: no HP, dead, its body gone after 0.5 s, "OnRoleHurt" values (monster, -2).
  void killMonster(const std::shared_ptr<MonsterLogic>& monster);

  // ---- Loot
  // Takes the entry that is `loot` itself from boots, with the chosen card record or none; nothing
  // when it is no longer there.
  void fetchLoot(const std::shared_ptr<LootVo>& loot, const CardBaseVo* card);
  // Takes the entry at that position: its slot empties, and an entry the run refuses goes back.
  void fetchLoot(std::size_t index, const CardBaseVo* card = nullptr);
  // Applies an entry to the run; false when the item was refused (no free elixir slot). Dispatches
  // "BootsChanged".
  bool fetchLootComm(const LootVo& loot, const CardBaseVo* card);
  // Removes the entry from boots, which shrinks, and dispatches "BootsChanged".
  void removeBoot(const std::shared_ptr<LootVo>& loot);

  // ---- Triggers
  // Fires one buff: an instance (its baseVo read again at every repetition) or a bare record, held
  // by buffOwnner. Returns the multi-hit result of the kinds that give one, else none.
  std::shared_ptr<BuffResultVo> tryTriggerBuff(std::int32_t triggerType, const std::shared_ptr<BuffVo>& buffVo,
                                               const BuffBaseVo* buff,
                                               const std::shared_ptr<BaseRoleLogic>& buffOwnner);
  // Fires the buffs of the living roles given, in order, with an optional card for card filters.
  void tryTriggerBuffForAllRoles(std::int32_t triggerType, const RoleList& roles, const CardInstVo* card);
  // The same for one role.
  void tryTriggerBuffForRole(std::int32_t triggerType, const std::shared_ptr<BaseRoleLogic>& role,
                             const CardInstVo* card);
  // The same for the hero (forHero) followed by every monster (forAllEnemy).
  void tryTriggerBuffForAllRoles(std::int32_t triggerType, const CardInstVo* card, bool forHero, bool forAllEnemy);
  // A trigger concerning one card: every role's buffs, then, with createCardBuff, the card's own
  // skill buffs for the hero.
  void tryTriggerBuffSpecilTriger(std::int32_t skillID, std::int32_t triggerType, const CardInstVo* card,
                                  bool createCardBuff);
  // "OnBuffAdded" values (role, buff): plays the added record's effect.
  void onBuffAdded(kestrel::basic::EventData& event);

  // ---- Roles
  // Heals (or hurts when hp < 0) a monster up to its max HP, or the run's HP for the hero or none.
  void addRoleHP(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t hp);
  // Every living monster recomputes its shown action value.
  void updateAllRolesNextSkill();

  // Takes away a battlefield still standing: a lost or abandoned fight leaves its scene behind,
  // which goes when the fight's screen closes or the next fight starts.
  void leaveBattlefield();

  // Plays a magic effect through the battle presentation when the ID is > 0.
  void playMagicCmd(const std::shared_ptr<BaseRoleLogic>& attacker, const std::shared_ptr<BaseRoleLogic>& target,
                    std::int32_t magicID) const;

 private:
  bool listening_ = false;

  void onUpdateHP(kestrel::basic::EventData&);
  void onMyTurnStart(kestrel::basic::EventData&);
  void tallyHurt(kestrel::basic::EventData& event);
  void onRoleHurt(kestrel::basic::EventData& event);
  // Decides the fight: LOOTING after a win, EXIT after a loss.
  void BattleFinish(kestrel::basic::EventData& event);
  // "AttackTarget": the hit on every monster on the field, in the order they joined the fight.
  void onAttackTarget(kestrel::basic::EventData& event);
  void onPanelInit(kestrel::basic::EventData&);
  void chooseBattleMap(std::int32_t group);
  void checkVictory(const std::shared_ptr<BaseRoleLogic>& role);
  // The cards drawn from the top of the draw pile, reshuffling first when it holds fewer.
  CardList takeFromDrawPile(std::int32_t count);
  void addToHand(const CardList& cards, bool createBuff);
  // Every card of the draw pile, hand and discard pile of that special cost.
  void forEachCardOfSpecialCost(std::int32_t specialCost, const std::function<void(CardInstVo&)>& change);

  static engine::Routine executeAttack();
  static engine::Routine enemyRealAttackOnce(std::int32_t hits, std::shared_ptr<MonsterLogic> monster,
                                             const SkillBaseVo* skill, bool useNextturnDefence);
  static engine::Routine attackEnemy_loop();
};

}  // namespace modules::battle
