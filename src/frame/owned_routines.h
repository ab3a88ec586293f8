#pragma once
// Routines of one owner on the app-wide runner (a service, a module): they end when their owner goes,
// so none of them resumes after a wait into a model or a service that no longer exists.
#include <functional>

#include "frame/global_coroutine.h"

namespace kestrel::basic {

class OwnedRoutines {
 public:
  OwnedRoutines() = default;
  ~OwnedRoutines() { stopAll(); }
  OwnedRoutines(const OwnedRoutines&) = delete;
  OwnedRoutines& operator=(const OwnedRoutines&) = delete;

  // Starts the routine on GlobalCoroutine::instance (which must exist) under this owner.
  engine::Routine start(engine::Routine routine);
  // Calls action once `seconds` of game time have passed, unless the owner has gone by then.
  void delayApply(float seconds, std::function<void()> action);
  void stopAll();

 private:
  GlobalCoroutine* runner_ = nullptr;
  engine::Scheduler::OwnerId owner_ = engine::Scheduler::kNoOwner;
};

}  // namespace kestrel::basic
