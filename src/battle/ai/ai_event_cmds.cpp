/*
 * Runs side chains of a monster's AI graph in answer to battle events. The base class subscribes
 * in its constructor and unsubscribes in clear; for each dispatch, onEvent asks the subclass's
 * applies, calls beforeChain, then hands the node to the runner. Subclasses supply the event name,
 * the log line and the test. Roles are matched by address, so payload and runner must refer to the
 * same object.
 */
#include "battle/ai/ai_event_cmds.h"

#include <any>
#include <memory>
#include <utility>

#include "battle/battle_event.h"
#include "battle/roles/base_role_logic.h"
#include "frame/event_dispatcher.h"

namespace forkAI::battle {

namespace {

using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;
using modules::battle::MonsterLogic;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

}  // namespace

AiEventCmd::AiEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node, std::string eventName, std::string logLine)
    : ForkAiMonsterCmd(ai, node), eventName_(std::move(eventName)), logLine_(std::move(logLine)) {
  events().AddEventListener(eventName_, kestrel::basic::Listener::of(this, &AiEventCmd::onEvent));
  listening_ = true;
}

// The subclass part is already gone here, so this call reaches the clear of this class.
AiEventCmd::~AiEventCmd() { clear(); }

void AiEventCmd::clear() {
  // Makes a repeated call harmless, such as the destructor's after an explicit clear.
  if (!listening_) return;
  events().RemoveEventListener(eventName_, kestrel::basic::Listener::of(this, &AiEventCmd::onEvent));
  listening_ = false;
}

void AiEventCmd::onEvent(kestrel::basic::EventData& event) {
  if (!applies(event)) return;
  beforeChain();
  forkAiMonster.runSideChain(forkAiNodeVo, logLine_);
}

// std::any_cast matches only the exact stored type, so a role held as a MonsterLogic pointer needs
// its own attempt. A short payload or another type gives null, which isOwnMonster rejects.
const void* AiEventCmd::roleIn(const kestrel::basic::EventData& event, std::size_t index) {
  if (index >= event.aryVal.size()) return nullptr;
  const std::any& value = event.aryVal[index];
  if (const auto* role = std::any_cast<std::shared_ptr<BaseRoleLogic>>(&value)) return role->get();
  // Converted to the base before it becomes a void pointer, because a base part may have a
  // different address from the whole object; isOwnMonster converts the same way, so the two
  // compare equal.
  if (const auto* monster = std::any_cast<std::shared_ptr<MonsterLogic>>(&value))
    return static_cast<const BaseRoleLogic*>(monster->get());
  return nullptr;
}

// False for a runner without a monster, so in a dry run the hurt, die and init chains do not start
// from events.
bool AiEventCmd::isOwnMonster(const void* role) const {
  return role && forkAiMonster.gameRole && role == static_cast<const BaseRoleLogic*>(forkAiMonster.gameRole.get());
}

bool AiEventCmd::monsterLives() const { return !forkAiMonster.gameRole || !forkAiMonster.gameRole->isDead; }

OnBattleStartCmd::OnBattleStartCmd(ForkAiMonster& ai, ForkAiNodeVo& node)
    : AiEventCmd(ai, node, BattleEvent::BattleStartAfterRolesInit, "AI 战斗开始事件:") {}

OnTurnStartCmd::OnTurnStartCmd(ForkAiMonster& ai, ForkAiNodeVo& node)
    : AiEventCmd(ai, node, BattleEvent::EnimyTurnStart, "AI 回合开始事件:") {}

OnHurtEventCmd::OnHurtEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node)
    : AiEventCmd(ai, node, BattleEvent::OnRoleHurt, "AI受伤事件:") {}

bool OnHurtEventCmd::applies(const kestrel::basic::EventData& event) const {
  return isOwnMonster(roleIn(event, 0)) && monsterLives();
}

// Shares its event with OnHurtEventCmd; isDead at the time of the dispatch decides between them,
// so a blow that has already set it runs this chain and not the hurt one.
OnDieEventCmd::OnDieEventCmd(ForkAiMonster& ai, ForkAiNodeVo& node)
    : AiEventCmd(ai, node, BattleEvent::OnRoleHurt, "AI死亡事件:") {}

bool OnDieEventCmd::applies(const kestrel::basic::EventData& event) const {
  // gameRole can be dereferenced here because isOwnMonster is false when it is null.
  return isOwnMonster(roleIn(event, 0)) && forkAiMonster.gameRole->isDead;
}

OnRoleInitedCmd::OnRoleInitedCmd(ForkAiMonster& ai, ForkAiNodeVo& node)
    : AiEventCmd(ai, node, BattleEvent::CreateEnemy, "AI 角色初始化事件:") {}

// This event is read for the role in its second payload place, unlike the hurt event, which is
// read at the first.
bool OnRoleInitedCmd::applies(const kestrel::basic::EventData& event) const { return isOwnMonster(roleIn(event, 1)); }

// Set before the chain runs, so that its nodes find the callback in place.
void OnRoleInitedCmd::beforeChain() { forkAiMonster.skillCallback = monster().nextSkillCallback(); }

}  // namespace forkAI::battle
