/*
 * Subscribes to the buff events on the global dispatcher and passes on to the subclass only those
 * about its own role. Both handlers end in `hear`, so `onBuffChanged` gets a buff that exists and
 * has its record.
 */
#include "screens/battle/buff_event_listener.h"

#include <any>

#include "battle/battle_event.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
}  // namespace

void BuffEventListener::Awake() {
  events().AddEventListener(BattleEvent::OnBuffAdded, kestrel::basic::Listener::of(this, &BuffEventListener::onAdded));
  events().AddEventListener(BattleEvent::OnBuffRemoved, kestrel::basic::Listener::of(this, &BuffEventListener::onRemoved));
}

void BuffEventListener::OnDestroy() {
  events().RemoveEventListener(BattleEvent::OnBuffAdded, kestrel::basic::Listener::of(this, &BuffEventListener::onAdded));
  events().RemoveEventListener(BattleEvent::OnBuffRemoved,
                               kestrel::basic::Listener::of(this, &BuffEventListener::onRemoved));
}

void BuffEventListener::hear(const kestrel::basic::EventData& e, bool added) {
  const std::shared_ptr<BaseRoleLogic> role = roleLogic.lock();
  // The role is held weakly: once it is gone, events are dropped here, as are those with fewer
  // than two values.
  if (!role || e.aryVal.size() < 2) return;
  const auto* who = std::any_cast<std::shared_ptr<BaseRoleLogic>>(&e.aryVal[0]);
  const auto* buff = std::any_cast<std::shared_ptr<BuffVo>>(&e.aryVal[1]);
  // A value of another type casts to null, so it is ignored without an exception.
  if (who && *who == role && buff && *buff && (*buff)->baseVo) onBuffChanged(**buff, added);
}

}  // namespace modules::battle
