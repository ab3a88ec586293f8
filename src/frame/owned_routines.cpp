#include "frame/owned_routines.h"

#include <stdexcept>

namespace kestrel::basic {

engine::Routine OwnedRoutines::start(engine::Routine routine) {
  GlobalCoroutine* runner = GlobalCoroutine::instance;
  if (!runner) throw std::logic_error("a routine was started before the app-wide runner exists");
  if (runner != runner_) {  // the first routine, or a runner made anew since (tests make apps in turn)
    runner_ = runner;
    owner_ = runner->newOwner();
  }
  return runner->StartCoroutine(std::move(routine), owner_);
}

void OwnedRoutines::delayApply(float seconds, std::function<void()> action) {
  start(GlobalCoroutine::delay(seconds, std::move(action)));
}

void OwnedRoutines::stopAll() {
  // A runner that has gone took its routines with it; only the current one can still hold ours.
  if (runner_ && runner_ == GlobalCoroutine::instance) runner_->stopAll(owner_);
}

}  // namespace kestrel::basic
