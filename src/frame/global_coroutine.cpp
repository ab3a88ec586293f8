/*
 * Runs coroutines on a shared scheduler, each runner tagging its own with an owner id so that its
 * destructor can stop them together. The static functions only build a routine that waits and then
 * calls the action; the matching Apply methods start it under the runner's owner.
 */
#include "frame/global_coroutine.h"

#include "platform/time.h"

namespace kestrel::basic {

using engine::Routine;

GlobalCoroutine* GlobalCoroutine::instance = nullptr;
SceneCoroutine* SceneCoroutine::instance = nullptr;

GlobalCoroutine::GlobalCoroutine(engine::Scheduler& scheduler) : scheduler_(scheduler), owner_(scheduler.newOwner()) {
  instance = this;
}

GlobalCoroutine::~GlobalCoroutine() {
  scheduler_.stopAll(owner_);
  // A runner created later may already have taken the pointer, and it must keep it.
  if (instance == this) instance = nullptr;
}

Routine GlobalCoroutine::StartCoroutine(Routine routine) { return scheduler_.start(std::move(routine), owner_); }

Routine GlobalCoroutine::StartCoroutine(Routine routine, engine::Scheduler::OwnerId owner) {
  return scheduler_.start(std::move(routine), owner);
}

void GlobalCoroutine::StopCoroutine(const Routine& routine) { scheduler_.stop(routine); }

// The action is taken by value so that it lives in the coroutine through the wait.
Routine GlobalCoroutine::delay(float time, std::function<void()> action) {
  co_await engine::WaitForSeconds{time};
  action();
}

void GlobalCoroutine::delayApply(float time, std::function<void()> action) {
  StartCoroutine(delay(time, std::move(action)));
}

Routine GlobalCoroutine::delayEndofFrame(std::function<void()> action) {
  co_await engine::WaitForEndOfFrame{};
  action();
}

void GlobalCoroutine::delayApplyEndofFrame(std::function<void()> action) {
  StartCoroutine(delayEndofFrame(std::move(action)));
}

// With lifeTime 1 and frames 0.4 seconds apart, action gets about 0.4, 0.8 and 1.2, then the loop
// ends.
Routine GlobalCoroutine::onTimer(float lifeTime, std::function<void(float)> action) {
  const double start = engine::Time::time();
  const double endTime = start + lifeTime;
  double now = start;
  if (endTime <= now) co_return;
  do {
    co_await engine::NextFrame{};
    now = engine::Time::time();
    action(static_cast<float>(now - start));
  } while (endTime > now);
}

void GlobalCoroutine::onTimerApply(float lifeTime, std::function<void(float)> action) {
  StartCoroutine(onTimer(lifeTime, std::move(action)));
}

// An entry stays in the map after its routine has run, until the same action is scheduled again.
// The old one must be erased first, since emplace would leave an existing entry unchanged.
void GlobalCoroutine::resetAndDelayApply(float time, const Action& action) {
  if (auto it = actionDic.find(action); it != actionDic.end()) {
    StopCoroutine(it->second);
    actionDic.erase(it);
  }
  actionDic.emplace(action, StartCoroutine(delay(time, action)));
}

SceneCoroutine::SceneCoroutine(engine::Scheduler& scheduler) : scheduler_(scheduler), owner_(scheduler.newOwner()) {
  instance = this;
}

SceneCoroutine::~SceneCoroutine() {
  scheduler_.stopAll(owner_);
  if (instance == this) instance = nullptr;
}

Routine SceneCoroutine::StartCoroutine(Routine routine) { return scheduler_.start(std::move(routine), owner_); }

}  // namespace kestrel::basic
