#pragma once
// Runs routines: starts them, resumes them when their waits are over, stops them alone or by owner.
// The app loop calls resumeFrame() after the frame's updates and resumeEndOfFrame() after drawing.
// Waits begun during frame N are resumed in frame N + 1 at the earliest (end-of-frame waits: at the
// end of frame N). Routines due in one frame resume in the order in which they began waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/routine.h"
#include "platform/time.h"

namespace engine {

class Scheduler {
 public:
  using OwnerId = std::uint64_t;
  static constexpr OwnerId kNoOwner = 0;

  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  const Clock& clock() const { return clock_; }
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A fresh owner identity for a behaviour whose routines must end with it.
  OwnerId newOwner() { return ++lastOwner_; }

  // Runs `r` until its first wait. Throws std::logic_error when `r` is empty or was started before.
  Routine start(Routine r, OwnerId owner = kNoOwner);
  // Ends a running routine: its frame and locals are destroyed, its waiters go on.
  void stop(const Routine& r);
  void stopAll(OwnerId owner);

  void resumeFrame();
  void resumeEndOfFrame();

  std::size_t liveCount() const { return live_.size(); }
  // When every waiting routine waits for time: the earliest of their deadlines. None while one
  // waits for the next frame, a condition or the end of the frame, or when nothing waits.
  std::optional<double> nextDeadlineWhenIdle() const;
  // Whether no routine needs the next frame: each waits for time, or none waits at all.
  bool waitsOnlyForTime() const;

  // Used by the awaitables.
  void waitNextFrame(detail::RoutineState& r);
  void waitSeconds(detail::RoutineState& r, double seconds);
  void waitUntil(detail::RoutineState& r, std::function<bool()> condition);
  void waitEndOfFrame(detail::RoutineState& r);
  bool startAwaited(detail::RoutineState& parent, const std::shared_ptr<detail::RoutineState>& child);

 private:
  enum class WaitKind { NextFrame, Seconds, Condition };
  struct Pending {
    std::int64_t frame;
    WaitKind kind;
    double deadline;
    std::function<bool()> condition;
    detail::WaitRef ref;
    std::uint64_t seq;
  };
  struct Timed {
    double deadline;
    std::uint64_t seq;
    detail::WaitRef ref;
    bool operator>(const Timed& o) const { return deadline != o.deadline ? deadline > o.deadline : seq > o.seq; }
  };
  struct Condition {
    std::uint64_t seq;
    std::function<bool()> test;
    detail::WaitRef ref;
  };
  struct Due {
    std::uint64_t seq;
    detail::WaitRef ref;
  };

  void enqueue(detail::RoutineState& r, WaitKind kind, double deadline, std::function<bool()> condition);
  void admitPending();
  void collectDue();
  void resume(const std::shared_ptr<detail::RoutineState>& r);
  void finish(const std::shared_ptr<detail::RoutineState>& r, detail::RoutineState::Status status);
  void rememberOwner(const std::shared_ptr<detail::RoutineState>& r);
  void reportUnobservedFailures();

  const Clock& clock_;
  OwnerId lastOwner_ = kNoOwner;
  std::uint64_t seq_ = 0;
  bool shuttingDown_ = false;

  std::unordered_map<detail::RoutineState*, std::shared_ptr<detail::RoutineState>> live_;
  struct OwnedList {
    std::vector<std::weak_ptr<detail::RoutineState>> routines;
    std::size_t compactAt = 64;
  };
  std::unordered_map<OwnerId, OwnedList> owned_;

  std::vector<Pending> pending_;
  std::vector<detail::WaitRef> nextFrame_;
  std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timed_;
  std::vector<Condition> conditions_;
  std::vector<detail::WaitRef> endOfFrame_;
  std::vector<Due> due_;
  std::vector<std::shared_ptr<detail::RoutineState>> unobservedFailures_;  // reported at the end of the frame
};

}  // namespace engine
