/*
 * Guards a component's lifecycle hooks and ties its routines to the scheduler of its object's
 * stage. enabled_ holds the setting, while enabledNow_ records that OnEnable has run without a
 * later OnDisable, so the two hooks alternate however often the run functions are called.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !isDestroyed(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The setting is already stored, so on an inactive object it takes effect when runEnable() is
  // next called.
  if (!owner_ || !owner_->activeInHierarchy() || isDestroyed()) return;
  if (enabled)
    runEnable();
  else
    runDisable();
}

void Component::runAwake() {
  if (awoken_) return;
  // Set before the hook, so a nested call from inside Awake() does not run it again.
  awoken_ = true;
  Awake();
}

void Component::runEnable() {
  if (enabledNow_ || !enabled_ || isDestroyed()) return;
  enabledNow_ = true;
  OnEnable();
}

void Component::runDisable() {
  if (!enabledNow_) return;
  enabledNow_ = false;
  OnDisable();
}

void Component::runDestroy() {
  runDisable();
  StopAllCoroutines();
  // A component that never woke gets no OnDestroy.
  if (awoken_) OnDestroy();
  messages_.clear();
}

Routine Component::StartCoroutine(Routine routine) {
  if (!owner_->activeInHierarchy() || isDestroyed()) {
    // Like deactivation, which ends an object's routines, an inactive object cannot start one.
    Log::error("routine not started: object '" + owner_->name + "' is inactive");
    return routine;
  }
  Scheduler& s = owner_->stage().scheduler();
  // The owner id is taken with the first routine; until then StopAllCoroutines() has nothing to
  // stop.
  if (routineOwner_ == Scheduler::kNoOwner) routineOwner_ = s.newOwner();
  return s.start(std::move(routine), routineOwner_);
}

void Component::StopCoroutine(const Routine& routine) { owner_->stage().scheduler().stop(routine); }

void Component::StopAllCoroutines() {
  if (routineOwner_ != Scheduler::kNoOwner) owner_->stage().scheduler().stopAll(routineOwner_);
}

// Registering a name again replaces its earlier handler.
void Component::onMessage(std::string name, std::function<void()> handler) { messages_[std::move(name)] = std::move(handler); }

}  // namespace engine
