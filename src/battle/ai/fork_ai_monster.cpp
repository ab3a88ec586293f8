/*
 * Fills the runner's command table, ties the runner's life to one fight and makes runners in two
 * ways. attach binds a monster and loads its graph at once; startDryRun only sets the debug
 * fields, and Start later launches a coroutine that loads the graph and walks it on a timer. The
 * skipGameLogic flag is shared by all runners, so the one made last decides its value.
 */
#include "battle/ai/fork_ai_monster.h"

#include <exception>
#include <utility>

#include "ai/flow_node_cmds.h"
#include "ai/fork_ai_kinds.h"
#include "ai/int_var_node_cmds.h"
#include "ai/switch_node_cmds.h"
#include "battle/ai/ai_event_cmds.h"
#include "battle/ai/fight_check_cmds.h"
#include "battle/ai/role_check_cmds.h"
#include "battle/ai/skill_cmds.h"
#include "battle/battle_event.h"
#include "battle/roles/monster_logic.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "platform/log.h"
#include "platform/routine.h"

namespace forkAI::battle {

namespace {

// Seconds between two walks at speed 1; speed 2 gives 0.1 / 2 = 0.05.
constexpr double kDryRunPeriod = 0.1;

// Events after which no monster of the fight that made a runner is still fighting: the fight was
// left, or a new one begins (its monsters are made after it).
constexpr const char* kFightEnds[] = {modules::battle::BattleEvent::ExitBattle,
                                      modules::battle::BattleEvent::BattleStart};

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// Holds the runner by Ref and asks for it again after each wait, because it may be destroyed while
// the routine sleeps; an empty Ref ends the loop.
engine::Routine dryRunWalks(engine::Ref<ForkAiMonster> ai) {
  // Skill nodes name their skills from the tables.
  co_await engine::WaitUntil{[] { return BaseData::isInit; }};
  if (ForkAiMonster* runner = ai.get()) {
    try {
      // Without a monster, init registers no fight listeners, and skipsGameLogic stays true even
      // when a later runner clears the shared flag.
      runner->init(nullptr, runner->debugRes);
    } catch (const std::exception& e) {
      engine::Log::error(std::string("AI dry run: ") + e.what());
      co_return;
    }
  }
  while (ForkAiMonster* runner = ai.get()) {
    // Computed anew each round, so a changed debugSpeed counts from the next wait.
    const double period = kDryRunPeriod / runner->debugSpeed;
    co_await engine::WaitForSeconds{period};
    if (ForkAiMonster* walker = ai.get()) walker->executeCurrent();
  }
}

}  // namespace

ForkAiMonster::ForkAiMonster() {
  addNodeCmd<EmptyNodeCmd>(ForkAiKind::Empty);
  addNodeCmd<OnHurtEventCmd>(ForkAiKind::OnHurtEvent);
  addNodeCmd<ExeLimitTimeNodeCmd>(ForkAiKind::ExeLimitTime);
  addNodeCmd<PrintNodeCmd>(ForkAiKind::Print);
  addNodeCmd<UseSkillCmd>(ForkAiKind::UseSkill);
  addNodeCmd<HPRangeCheckCmd>(ForkAiKind::HPRangeCheck);
  addNodeCmd<CalculateNextSkillCmd>(ForkAiKind::CalculateNextSkill);
  addNodeCmd<RandomSwitchNodeCmd>(ForkAiKind::RandomSwitch);
  addNodeCmd<OnDieEventCmd>(ForkAiKind::OnDieEvent);
  addNodeCmd<OnBattleStartCmd>(ForkAiKind::OnBattleStart);
  addNodeCmd<ExeOnceEveryXNodeCmd>(ForkAiKind::ExeOnceEveryX);
  addNodeCmd<MonsterRemianCountCmd>(ForkAiKind::MonsterRemianCount);
  addNodeCmd<ComplexSwitchNodeCmd>(ForkAiKind::ComplexSwitch);
  addNodeCmd<BuffCheckCmd>(ForkAiKind::BuffCheck);
  addNodeCmd<IntVarSetNodeCmd>(ForkAiKind::IntVarSet);
  addNodeCmd<IntVarCheckNodeCmd>(ForkAiKind::IntVarCheck);
  addNodeCmd<OnTurnStartCmd>(ForkAiKind::OnTurnStart);
  addNodeCmd<SetMainLogicCurrentNodeCmd>(ForkAiKind::SetMainLogicCurrentNode);
  addNodeCmd<HurtMostCheckCmd>(ForkAiKind::HurtMostCheck);
  addNodeCmd<AnyMonsterHPCheckCmd>(ForkAiKind::AnyMonsterHPCheck);
  addNodeCmd<ClearBuffCmd>(ForkAiKind::ClearBuff);
  addNodeCmd<OnRoleInitedCmd>(ForkAiKind::OnRoleInited);
  // debugMode still has its initial false here, so making a runner always clears the shared flag;
  // startDryRun has to set it again afterwards.
  skipGameLogic = debugMode;
}

ForkAiMonster::~ForkAiMonster() { stopHearingFightEnd(); }

void ForkAiMonster::init(std::shared_ptr<modules::battle::MonsterLogic> monster, const std::string& aiResName) {
  gameRole = std::move(monster);
  // The flag keeps a second init from registering the same listeners twice.
  if (gameRole && !hearsFightEnd_) {
    for (const char* event : kFightEnds)
      events().AddEventListener(event, kestrel::basic::Listener::of(this, &ForkAiMonster::onFightEnd));
    // Set before the graph loads: if loading throws, the listeners are still known and get removed
    // when the runner goes.
    hearsFightEnd_ = true;
  }
  BaseForkAi::init(aiResName);
}

// Stops listening first, so the other fight-end event cannot reach a runner that is already on its
// way out.
void ForkAiMonster::onFightEnd(kestrel::basic::EventData&) {
  stopHearingFightEnd();
  clearAI();
  engine::Destroy(this);
}

// Reached from onFightEnd, OnDestroy and the destructor; calls after the first return at once.
void ForkAiMonster::stopHearingFightEnd() {
  if (!hearsFightEnd_) return;
  for (const char* event : kFightEnds)
    events().RemoveEventListener(event, kestrel::basic::Listener::of(this, &ForkAiMonster::onFightEnd));
  hearsFightEnd_ = false;
}

void ForkAiMonster::OnDestroy() {
  stopHearingFightEnd();
  BaseForkAi::OnDestroy();
}

void ForkAiMonster::executeForCalSkill(SkillCallback callback) {
  // Stored before the walk, since a CalculateNextSkillCmd met on the way calls it during
  // executeCurrent.
  skillCallback = std::move(callback);
  executeCurrent();
}

ForkAiNodeVo* ForkAiMonster::getAiNode(std::int32_t aiID) {
  const auto found = aiNodeMap.find(aiID);
  // Points into aiNodeMap, so it must not be kept longer than the entry.
  return found == aiNodeMap.end() ? nullptr : &found->second;
}

engine::Ref<ForkAiMonster> ForkAiMonster::attach(engine::GameObject& body,
                                                 const std::shared_ptr<modules::battle::MonsterLogic>& monster,
                                                 const std::string& aiResName) {
  auto* ai = body.AddComponent<ForkAiMonster>();
  try {
    ai->init(monster, aiResName);
    return ai;
  } catch (const std::exception& e) {
    engine::Log::error(std::string(e.what()) + "; monster " + std::to_string(monster ? monster->monsterID : 0) +
                       " acts without its AI graph");
    // Dropping the monster makes skipsGameLogic true, so the failed runner leaves the fight alone
    // even if something still reaches it.
    ai->gameRole = nullptr;
    engine::Destroy(ai);
    return {};
  }
}

engine::Ref<ForkAiMonster> ForkAiMonster::startDryRun(const std::string& aiResName, float speed) {
  auto* ai = engine::GameObject::create("AI dry run " + aiResName)->AddComponent<ForkAiMonster>();
  ai->debugMode = true;
  ai->debugRes = aiResName;
  // Zero, negative and NaN speeds fail this test and leave debugSpeed at 1; it divides the walk
  // period, so it must stay above 0.
  if (speed > 0) {
    ai->debugSpeed = speed;
  } else {
    engine::Log::error("AI dry run: speed " + std::to_string(speed) + " is not above 0; running at 1");
  }
  // Has to follow AddComponent, whose constructor call clears the flag.
  skipGameLogic = true;
  return ai;
}

void ForkAiMonster::Start() {
  // Relies on running after startDryRun has set debugMode, which happens only once AddComponent
  // has returned.
  if (debugMode) StartCoroutine(dryRunWalks(this));
}

}  // namespace forkAI::battle
