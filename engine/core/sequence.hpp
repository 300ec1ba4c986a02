#pragma once
// Timed sequences: coroutines run by a behaviour and resumed by the frame loop after what they wait for.
//   Sequence Door::Open() { co_await Wait::Seconds(0.5f); ...; co_await Wait::NextFrame(); }
// A sequence may also wait for another to end: co_await handle, or co_await Child() (started at once on the
// same behaviour).
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/wait.hpp"

namespace eng {

class Sequence;

namespace detail {
struct SequenceState;
}  // namespace detail

// A started sequence. Null when starting failed.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsNull() const noexcept { return !state_; }
  // Started and neither finished nor stopped.
  bool IsRunning() const noexcept;

  friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;

 private:
  friend struct SequenceAccess;
  explicit SequenceHandle(std::shared_ptr<detail::SequenceState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::SequenceState> state_;
};

namespace detail {

struct WaitAwaiter {
  SequenceState* self;
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept;
  void await_resume() const noexcept {}
};

struct SequenceAwaiter {
  SequenceState* self;
  std::shared_ptr<SequenceState> other;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<>) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace detail

class Sequence {
 public:
  struct promise_type {
    detail::SequenceState* state = nullptr;
    std::exception_ptr error;

    Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(const Wait& wait) const noexcept { return {state, wait}; }
    detail::SequenceAwaiter await_transform(const SequenceHandle& other) const;
    detail::SequenceAwaiter await_transform(Sequence&& child) const;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  // A sequence never started is simply discarded.
  ~Sequence();

  // The coroutine, handed over to the scheduler.
  Handle Release() noexcept { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle handle) noexcept : handle_(handle) {}
  Handle handle_;
};

}  // namespace eng
