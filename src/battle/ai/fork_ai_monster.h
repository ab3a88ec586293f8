#pragma once
// The AI runner of one monster in a fight: the graph runner with the table of every command kind,
// bound to the monster's combat logic. The battle asks it for the monster's next skill at the start
// of every player turn; its event nodes react to the fight in between.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ai/base_fork_ai.h"
#include "data/records/battle/skill_base_vo.h"
#include "frame/event_data.h"
#include "platform/scene/game_object.h"

namespace modules::battle {
class MonsterLogic;
}

namespace forkAI::battle {

class ForkAiMonster : public BaseForkAi {
 public:
  using SkillCallback = std::function<void(const SkillBaseVo*)>;

  std::shared_ptr<modules::battle::MonsterLogic> gameRole;  // none in a dry run
  SkillCallback skillCallback;                              // receives the announced next skill
  bool debugMode = false;                                   // a dry run placed by hand
  std::string debugRes;                                     // the graph of the dry run
  float debugSpeed = 1;                                     // walks of the dry run per 0.1 s

  // Enters every command kind; a runner the battle makes switches dry-run mode off.
  ForkAiMonster();
  ~ForkAiMonster() override;

  // Binds the runner to the monster and loads the graph. A runner with a monster ends with its
  // fight: on "ExitBattle" after a won fight, or on the "BattleStart" of the next one (a lost fight
  // sends no "ExitBattle"), so that a monster still standing never hears another fight's events.
  void init(std::shared_ptr<modules::battle::MonsterLogic> monster, const std::string& aiResName);
  // Stores the callback and walks from the current node.
  void executeForCalSkill(SkillCallback callback);
  // The node of that id, or none.
  ForkAiNodeVo* getAiNode(std::int32_t aiID);
  // Commands leave the fight alone: dry-run mode, or a runner without a monster.
  bool skipsGameLogic() const { return skipGameLogic || !gameRole; }

  // Adds a runner of the graph to a monster's body. Empty, with an error naming the graph and what
  // is wrong, when the graph cannot be loaded: the monster then acts as one without a graph.
  static engine::Ref<ForkAiMonster> attach(engine::GameObject& body,
                                           const std::shared_ptr<modules::battle::MonsterLogic>& monster,
                                           const std::string& aiResName);
  // A dry run of the graph on an object of its own, once the tables are loaded: a walk every
  // 0.1 / speed seconds with every command in dry-run mode, for a designer to read its log lines.
  static engine::Ref<ForkAiMonster> startDryRun(const std::string& aiResName, float speed = 1);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool hearsFightEnd_ = false;
  void onFightEnd(kestrel::basic::EventData&);
  void stopHearingFightEnd();
};

}  // namespace forkAI::battle
