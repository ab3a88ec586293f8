/*
 * Drives coroutines from wait to wait on a single call stack. A started routine runs at once to
 * its first suspension, where the awaitable records a wait in pending_ or endOfFrame_.
 * resumeFrame() then admits the waits of earlier frames, gathers those that are over and resumes
 * them by sequence number, while resumeEndOfFrame() serves its own list and logs failures nobody
 * awaited. Waits are never removed when a routine moves on or stops: its raised waitToken makes
 * them stale, so each WaitRef is checked with current() before it resumes anything.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log.h"

namespace engine {

using detail::RoutineState;
using Status = detail::RoutineState::Status;

namespace {
// Game time is a sum of frame steps; a deadline within this of the clock counts as reached.
constexpr double kTimeEpsilon = 1e-6;

// Needs a non-null pointer, since rethrowing a null one is undefined; finish() queues only
// routines that have an error.
std::string describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

// The promise holds a plain pointer because the state owns the frame, and the promise lives inside
// that frame.
RoutineState& stateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

// A wait counts only for the suspension that made it. One recorded with token 3 is dead once
// resume() or finish() raises the token to 4, even if the routine is still running.
bool detail::WaitRef::current() const {
  return routine && routine->status == Status::Running && routine->waitToken == token;
}

// Frees the frame of a routine that was never started; finish() and ~Scheduler() empty `frame`
// before destroying it, so it is not destroyed twice here.
detail::RoutineState::~RoutineState() {
  if (frame) frame.destroy();
}

Routine Routine::promise_type::get_return_object() {
  auto s = std::make_shared<RoutineState>();
  s->frame = Handle::from_promise(*this);
  state = s.get();
  return Routine(std::move(s));
}

bool Routine::started() const { return state_ && state_->status != Status::Created; }
bool Routine::running() const { return state_ && state_->status == Status::Running; }
bool Routine::finished() const {
  return state_ && (state_->status == Status::Finished || state_->status == Status::Stopped);
}
std::exception_ptr Routine::error() const { return state_ ? state_->error : nullptr; }

// An empty or already ended child does not suspend the awaiting routine; a kept error still
// surfaces in await_resume().
bool Routine::Awaiter::await_ready() const noexcept {
  return !child || child->status == Status::Finished || child->status == Status::Stopped;
}

bool Routine::Awaiter::await_suspend(Handle awaiting) {
  RoutineState& parent = stateOf(awaiting);
  return parent.scheduler->startAwaited(parent, child);
}

// Rethrows the child's failure inside the awaiting routine and marks it as seen, which keeps it
// out of the log. A stopped child without an error simply lets the parent go on.
void Routine::Awaiter::await_resume() const {
  if (!child || !child->error) return;
  child->errorSeen = true;
  std::rethrow_exception(child->error);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState& r = stateOf(h);
  r.scheduler->waitNextFrame(r);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& r = stateOf(h);
  r.scheduler->waitSeconds(r, seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineState& r = stateOf(h);
  r.scheduler->waitEndOfFrame(r);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineState& r = stateOf(h);
  r.scheduler->waitUntil(r, condition);
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
  RoutineState& r = stateOf(h);
  // Completion is polled like any other condition, so the routine resumes in resumeFrame(), not at
  // the moment the operation ends.
  r.scheduler->waitUntil(r, [op = op] { return op->isDone(); });
}

Scheduler::~Scheduler() {
  // Tear down without running anything: waiters are not resumed and failures are not reported.
  shuttingDown_ = true;
  // The copies keep every state alive while frames are destroyed, as destructors of a frame's
  // locals may drop handles or stop other routines. A finish() reached that way returns early
  // because of shuttingDown_.
  std::vector<std::shared_ptr<RoutineState>> all;
  all.reserve(live_.size());
  for (auto& [ptr, s] : live_) all.push_back(s);
  for (auto& s : all) {
    s->status = Status::Stopped;
    s->waiters.clear();
    s->nested.reset();
    if (s->frame) std::exchange(s->frame, {}).destroy();
  }
  live_.clear();
}

Routine Scheduler::start(Routine r, OwnerId owner) {
  const auto& s = r.state_;
  if (!s) throw std::logic_error("cannot start an empty routine");
  if (s->status != Status::Created) throw std::logic_error("a routine can be started only once");
  s->status = Status::Running;
  s->scheduler = this;
  s->owner = owner;
  live_.emplace(s.get(), s);
  rememberOwner(s);
  // Must come last: the body may finish, stop itself or start others during this call, so status,
  // scheduler, owner and live_ have to be in place.
  resume(s);
  return r;
}

void Scheduler::rememberOwner(const std::shared_ptr<RoutineState>& r) {
  if (r->owner == kNoOwner) return;
  OwnedList& list = owned_[r->owner];
  list.routines.push_back(r);
  // Ended routines are swept out only when the list reaches its limit, which keeps the cost per
  // start low. With 50 of 64 still running the next sweep comes at 100; with 10 running it stays
  // at 64.
  if (list.routines.size() >= list.compactAt) {
    std::erase_if(list.routines, [](const std::weak_ptr<RoutineState>& w) {
      auto s = w.lock();
      return !s || s->status != Status::Running;
    });
    list.compactAt = std::max<std::size_t>(64, list.routines.size() * 2);
  }
}

void Scheduler::stop(const Routine& r) {
  const auto& s = r.state_;
  if (!s || s->status != Status::Running) return;
  if (s->executing) {
    // It is on the call stack: end it when it next suspends.
    s->stopRequested = true;
    return;
  }
  finish(s, Status::Stopped);
}

void Scheduler::stopAll(OwnerId owner) {
  auto it = owned_.find(owner);
  if (it == owned_.end()) return;
  // The list is taken out of owned_ first, because stopping a routine resumes its waiters, and
  // these may start routines that change owned_.
  auto routines = std::move(it->second.routines);
  owned_.erase(it);
  for (auto& w : routines)
    if (auto s = w.lock()) stop(Routine(s));
}

bool Scheduler::waitsOnlyForTime() const {
  if (!nextFrame_.empty() || !conditions_.empty() || !endOfFrame_.empty() || !due_.empty()) return false;
  return std::ranges::all_of(pending_, [](const Pending& p) { return p.kind == WaitKind::Seconds; });
}

std::optional<double> Scheduler::nextDeadlineWhenIdle() const {
  if (!waitsOnlyForTime()) return std::nullopt;
  std::optional<double> earliest;
  // The queue's top has its smallest deadline, but pending_ is in order of arrival and has to be
  // searched in full.
  if (!timed_.empty()) earliest = timed_.top().deadline;
  for (const Pending& p : pending_)
    if (!earliest || p.deadline < *earliest) earliest = p.deadline;
  return earliest;
}

void Scheduler::enqueue(RoutineState& r, WaitKind kind, double deadline, std::function<bool()> condition) {
  pending_.push_back(
      Pending{clock_.frameCount(), kind, deadline, std::move(condition), {r.shared_from_this(), r.waitToken}, ++seq_});
}

void Scheduler::waitNextFrame(RoutineState& r) { enqueue(r, WaitKind::NextFrame, 0, {}); }

void Scheduler::waitSeconds(RoutineState& r, double seconds) {
  // The deadline counts from the moment the wait begins, not from its admission a frame later.
  // Zero seconds still waits for the next frame.
  enqueue(r, WaitKind::Seconds, clock_.time() + seconds, {});
}

void Scheduler::waitUntil(RoutineState& r, std::function<bool()> condition) {
  enqueue(r, WaitKind::Condition, 0, std::move(condition));
}

void Scheduler::waitEndOfFrame(RoutineState& r) { endOfFrame_.push_back({r.shared_from_this(), r.waitToken}); }

// Returns whether the parent has to suspend. A child not yet started runs now under the parent's
// owner and becomes its `nested`, so stopping the parent stops it too; a child that was already
// running only gains a waiter and outlives the parent.
bool Scheduler::startAwaited(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
  if (child->status == Status::Created) {
    start(Routine(child), parent.owner);
    if (child->status != Status::Running) return false;  // ended synchronously: go on at once
    parent.nested = child;
  }
  child->waiters.push_back({parent.shared_from_this(), parent.waitToken});
  return true;
}

void Scheduler::admitPending() {
  // Waits begun in this frame (by the updates before this phase) wait for the next one.
  const std::int64_t frame = clock_.frameCount();
  // Entries are appended as the frame count grows, so those of earlier frames form a prefix. A
  // wait begun in frame 7 is admitted in frame 8.
  auto firstOfThisFrame =
      std::find_if(pending_.begin(), pending_.end(), [frame](const Pending& p) { return p.frame >= frame; });
  for (auto it = pending_.begin(); it != firstOfThisFrame; ++it) {
    switch (it->kind) {
      case WaitKind::NextFrame:
        due_.push_back({it->seq, std::move(it->ref)});
        break;
      case WaitKind::Seconds:
        timed_.push({it->deadline, it->seq, std::move(it->ref)});
        break;
      case WaitKind::Condition:
        conditions_.push_back({it->seq, std::move(it->condition), std::move(it->ref)});
        break;
    }
  }
  pending_.erase(pending_.begin(), firstOfThisFrame);
}

void Scheduler::collectDue() {
  const double now = clock_.time();
  // A deadline of 2.5 is reached when the clock's sum shows 2.4999995, so rounding does not cost
  // another frame.
  while (!timed_.empty() && timed_.top().deadline <= now + kTimeEpsilon) {
    due_.push_back({timed_.top().seq, timed_.top().ref});
    timed_.pop();
  }
  std::erase_if(conditions_, [this](Condition& c) {
    if (!c.ref.current()) return true;
    bool holds = false;
    try {
      holds = c.test();
    } catch (...) {
      // A throwing condition fails the routine that waits on it. finish() may resume its waiters
      // right here, but their new waits go to pending_, so conditions_ does not grow during the
      // erase.
      c.ref.routine->error = std::current_exception();
      finish(c.ref.routine, Status::Finished);
      return true;
    }
    if (holds) due_.push_back({c.seq, std::move(c.ref)});
    return holds;
  });
}

void Scheduler::resumeFrame() {
  due_.clear();
  admitPending();
  collectDue();
  // Timed, conditional and next-frame waits arrive here in separate groups; sorting by seq
  // restores the order in which they began.
  std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });
  // Resumed routines put their new waits into pending_, never into due_.
  for (auto& d : due_)
    if (d.ref.current()) resume(d.ref.routine);
  due_.clear();
}

void Scheduler::resumeEndOfFrame() {
  // Taken out first, so a routine that waits for the end of the frame again during this loop is
  // resumed next time, not in the same pass.
  auto waiting = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& w : waiting)
    if (w.current()) resume(w.routine);
  reportUnobservedFailures();
}

void Scheduler::reportUnobservedFailures() {
  auto failed = std::move(unobservedFailures_);
  unobservedFailures_.clear();
  for (const auto& r : failed)
    if (!r->errorSeen) Log::error("routine failed: " + describe(r->error));
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& r) {
  // Raised before the body runs, so the old wait is stale and the waits the body makes carry the
  // new token.
  ++r->waitToken;
  r->nested.reset();
  r->executing = true;
  r->frame.resume();
  r->executing = false;
  if (r->frame.done())
    finish(r, Status::Finished);
  else if (r->stopRequested)
    finish(r, Status::Stopped);
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& r, Status status) {
  // The steps below depend on their order: status and token change first so that nothing can
  // resume the routine, then the frame goes, and waiters run last because they may start, stop or
  // await other routines.
  std::shared_ptr<RoutineState> keep = r;  // `r` may refer to the entry erased below
  keep->status = status;
  ++keep->waitToken;
  if (keep->frame) std::exchange(keep->frame, {}).destroy();
  // The stopped parent is among the child's waiters, but its token has already changed, so ending
  // the child does not resume it.
  if (auto nested = std::move(keep->nested); nested && status == Status::Stopped) stop(Routine(nested));
  live_.erase(keep.get());
  if (shuttingDown_) return;

  auto waiters = std::move(keep->waiters);
  bool observed = false;
  for (auto& w : waiters) {
    if (!w.current()) continue;
    observed = true;
    resume(w.routine);
  }
  // A routine may fail while it is being started, before its caller had the chance to await it:
  // it counts as unobserved only if nobody awaited it by the end of the frame.
  if (keep->error && !observed) unobservedFailures_.push_back(keep);
}

}  // namespace engine
