#pragma once
// Event nodes: each listens on the global dispatcher from the graph's load until it is cleared, and
// when its event concerns its monster runs a side chain from its yes successor; the main walk's
// pointer is put back afterwards. A walk reaching an event node ends there.
#include <string>

#include "battle/ai/fork_ai_monster_cmd.h"
#include "frame/event_data.h"

namespace forkAI::battle {

class AiEventCmd : public ForkAiMonsterCmd {
 public:
  AiEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node, std::string eventName, std::string logLine);
  ~AiEventCmd() override;
  AiEventCmd(const AiEventCmd&) = delete;
  AiEventCmd& operator=(const AiEventCmd&) = delete;

  void execute() override {}
  void clear() override;

 protected:
  // Whether this dispatch concerns the runner's monster.
  virtual bool applies(const kestrel::basic::EventData& event) const = 0;
  // Runs before the side chain.
  virtual void beforeChain() {}
  // The role the event names at that payload place, or none.
  static const void* roleIn(const kestrel::basic::EventData& event, std::size_t index);
  bool isOwnMonster(const void* role) const;
  // The monster has not died; a runner without a monster (a dry run) counts as living. A dead
  // monster's body stands a little longer, and its graph must not act for it meanwhile.
  bool monsterLives() const;

 private:
  std::string eventName_;
  std::string logLine_;
  bool listening_ = false;

  void onEvent(kestrel::basic::EventData& event);
};

// "BattleStartAfterRolesInit": the fight begins, just before the first player turn.
class OnBattleStartCmd : public AiEventCmd {
 public:
  OnBattleStartCmd(ForkAiMonster& ai, ForkAiNodeVo& node);

 protected:
  bool applies(const kestrel::basic::EventData&) const override { return monsterLives(); }
};

// "EnimyTurnStart": the player ended the turn; the monsters are about to act. A monster that died
// in the countdown just before (poison) does not act in that phase, so its chain does not run.
class OnTurnStartCmd : public AiEventCmd {
 public:
  OnTurnStartCmd(ForkAiMonster& ai, ForkAiNodeVo& node);

 protected:
  bool applies(const kestrel::basic::EventData&) const override { return monsterLives(); }
};

// "OnRoleHurt" of this monster while it lives.
class OnHurtEventCmd : public AiEventCmd {
 public:
  OnHurtEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node);

 protected:
  bool applies(const kestrel::basic::EventData& event) const override;
};

// "OnRoleHurt" of this monster once it is dead.
class OnDieEventCmd : public AiEventCmd {
 public:
  OnDieEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node);

 protected:
  bool applies(const kestrel::basic::EventData& event) const override;
};

// "CreateEnemy" of this monster: its callback for the next skill is set, so the chain can announce
// an opening skill before the first player turn.
class OnRoleInitedCmd : public AiEventCmd {
 public:
  OnRoleInitedCmd(ForkAiMonster& ai, ForkAiNodeVo& node);

 protected:
  bool applies(const kestrel::basic::EventData& event) const override;
  void beforeChain() override;
};

}  // namespace forkAI::battle
