#pragma once
// The app-wide scheduler of delayed and timed work. Modules, services and screens reach it through
// GlobalCoroutine::instance and start their routines on it.
#include <functional>
#include <unordered_map>

#include "platform/delegate.h"
#include "platform/routine.h"
#include "platform/scheduler.h"

namespace kestrel::basic {

class GlobalCoroutine {
 public:
  // A restartable action is identified by its target and method, like an event listener.
  using Action = engine::Delegate<void()>;

  static GlobalCoroutine* instance;

  std::unordered_map<Action, engine::Routine, Action::Hash> actionDic;

  explicit GlobalCoroutine(engine::Scheduler& scheduler);
  ~GlobalCoroutine();
  GlobalCoroutine(const GlobalCoroutine&) = delete;
  GlobalCoroutine& operator=(const GlobalCoroutine&) = delete;

  engine::Routine StartCoroutine(engine::Routine routine);
  void StopCoroutine(const engine::Routine& routine);
  // Routines of another owner on the same scheduler (OwnedRoutines): they end with that owner.
  engine::Scheduler::OwnerId newOwner() { return scheduler_.newOwner(); }
  engine::Routine StartCoroutine(engine::Routine routine, engine::Scheduler::OwnerId owner);
  void stopAll(engine::Scheduler::OwnerId owner) { scheduler_.stopAll(owner); }

  static engine::Routine delay(float time, std::function<void()> action);
  void delayApply(float time, std::function<void()> action);
  static engine::Routine delayEndofFrame(std::function<void()> action);
  void delayApplyEndofFrame(std::function<void()> action);
  // Calls action(elapsed seconds) on every frame after the start until lifeTime has passed; the
  // last call gets at least lifeTime. A lifeTime of 0 or less never calls it.
  static engine::Routine onTimer(float lifeTime, std::function<void(float)> action);
  void onTimerApply(float lifeTime, std::function<void(float)> action);
  // A pending call of the same action is dropped; only the newest runs.
  void resetAndDelayApply(float time, const Action& action);

 private:
  engine::Scheduler& scheduler_;
  engine::Scheduler::OwnerId owner_;
};

// A routine runner for per-scene work.
class SceneCoroutine {
 public:
  static SceneCoroutine* instance;

  explicit SceneCoroutine(engine::Scheduler& scheduler);
  ~SceneCoroutine();
  SceneCoroutine(const SceneCoroutine&) = delete;
  SceneCoroutine& operator=(const SceneCoroutine&) = delete;

  engine::Routine StartCoroutine(engine::Routine routine);

 private:
  engine::Scheduler& scheduler_;
  engine::Scheduler::OwnerId owner_;
};

}  // namespace kestrel::basic
