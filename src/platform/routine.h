#pragma once
// Routines: C++20 coroutines resumed by the scheduler once per frame when their wait is over.
// Starting a routine runs it at once, on the caller's stack, until its first wait; the rules count on
// that (a card's first hit lands in the call that plays it). Waits: NextFrame, WaitForSeconds, WaitForEndOfFrame, WaitUntil, another Routine, a load
// (AsyncOperation).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scheduler;

namespace detail {
struct RoutineState;

// A routine waiting on something; stale once the routine was resumed or stopped since.
struct WaitRef {
  std::shared_ptr<RoutineState> routine;
  std::uint64_t token = 0;
  bool current() const;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  enum class Status { Created, Running, Finished, Stopped };

  std::coroutine_handle<> frame;  // owned; destroyed when the routine ends
  Status status = Status::Created;
  Scheduler* scheduler = nullptr;
  std::uint64_t owner = 0;
  std::uint64_t waitToken = 0;  // bumped whenever the current wait ends
  bool executing = false;
  bool stopRequested = false;
  std::exception_ptr error;
  bool errorSeen = false;                // rethrown into a routine that awaited this one
  std::vector<WaitRef> waiters;          // routines awaiting this one
  std::shared_ptr<RoutineState> nested;  // started by awaiting it: stops with this one

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState();
};
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;

  bool valid() const { return state_ != nullptr; }
  bool started() const;
  bool running() const;
  // Ran to its end, failed with an exception or was stopped.
  bool finished() const;
  // The exception that ended the routine, if any.
  std::exception_ptr error() const;

  struct Awaiter {
    std::shared_ptr<detail::RoutineState> child;
    bool await_ready() const noexcept;
    bool await_suspend(Handle awaiting);
    void await_resume() const;
  };
  // Awaiting a routine that was not started yet starts it, owned like the awaiting routine, and
  // stops it when the awaiting routine is stopped. Its exception is rethrown in the awaiting one.
  Awaiter operator co_await() const { return Awaiter{state_}; }

  friend bool operator==(const Routine& a, const Routine& b) { return a.state_ == b.state_; }

 private:
  friend class Scheduler;
  explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::RoutineState> state_;
};

struct Routine::promise_type {
  detail::RoutineState* state = nullptr;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once this much game time has passed (at the earliest on the next frame).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after it was drawn.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, else on the first frame in which it holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// A load or download in progress that routines can wait for.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void setProgress(float p) { progress_ = p; }
  void complete() { done_ = true; }

  struct Awaiter {
    std::shared_ptr<const AsyncOperation> op;
    bool await_ready() const noexcept { return op->isDone(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{shared_from_this()}; }

 private:
  bool done_ = false;
  float progress_ = 0;
};

}  // namespace engine
