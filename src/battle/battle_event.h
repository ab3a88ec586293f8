#pragma once
// The names of the battle's events on the global dispatcher. Payload types: roles travel as
// std::shared_ptr<BaseRoleLogic>, monsters as std::shared_ptr<MonsterLogic>, cards as
// std::shared_ptr<CardInstVo> (lists as std::vector of them), buffs as std::shared_ptr<BuffVo>.
namespace modules::battle {

struct BattleEvent {
  static constexpr const char* BattleStart = "BattleStart";                              // none
  static constexpr const char* BattleStartAfterRolesInit = "BattleStartAfterRolesInit";  // none
  static constexpr const char* MyTurnStart = "MyTurnStart";                              // none
  static constexpr const char* EnimyTurnStart = "EnimyTurnStart";                        // none
  static constexpr const char* AddMyTurnCards = "AddMyTurnCards";  // values (list of the added cards)
  static constexpr const char* CreateEnemy = "CreateEnemy";        // values (scene object, monster)
  // values (role, int: damage dealt, -1 all absorbed by defence, -2 the role died)
  static constexpr const char* OnRoleHurt = "OnRoleHurt";
  static constexpr const char* UseCard = "UseCard";                  // int: hand index of the played or consumed card
  static constexpr const char* DropCard = "DropCard";                // int: hand index of the discarded card
  static constexpr const char* MpHpUpdate = "MpHpUpdate";            // values (role), or none for the hero
  static constexpr const char* BattleFinish = "BattleFinish";        // values (bool: won)
  static constexpr const char* ExitBattle = "ExitBattle";            // none; sent by the loot screen
  static constexpr const char* FinishLevelNode = "FinishLevelNode";  // none; sent by the map
  static constexpr const char* BootsChanged = "BootsChanged";        // none
  static constexpr const char* AttackTargetSelTip = "AttackTargetSelTip";  // values (role, bool highlighted)
  static constexpr const char* AttackTarget = "AttackTarget";        // int: damage of each struck monster, 0 = computed
  static constexpr const char* UpdateNextSkill = "UpdateNextSkill";  // values (monster)
  static constexpr const char* RoleActStart = "RoleActStart";        // values (monster)
  static constexpr const char* OnTargetArrowSelected = "OnTargetArrowSelected";      // none
  static constexpr const char* OnTargetArrowUseSuccess = "OnTargetArrowUseSuccess";  // int 1 started, 0 not
  // values (int count, bool upToCount, callback(list of cards), bool returnCards, int BuffParamType)
  static constexpr const char* StartSelectDropCard = "StartSelectDropCard";
  static constexpr const char* UpdateTurnCards = "UpdateTurnCards";        // none
  static constexpr const char* OnBuffAdded = "OnBuffAdded";                // values (role, buff)
  static constexpr const char* OnBuffRemoved = "OnBuffRemoved";            // values (role, buff)
  static constexpr const char* ShowHeroTip = "ShowHeroTip";                // text
  static constexpr const char* ShowMonsterTalkTip = "ShowMonsterTalkTip";  // values (monster, const MagicBaseVo*)
  // values (list of cards, int count, callback(set of cards))
  static constexpr const char* ShowStandardCardView = "ShowStandardCardView";
};

}  // namespace modules::battle
