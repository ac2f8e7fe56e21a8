// A routine: a C++ coroutine that yields how long it waits before its next
// step (see IEnumerator.h), stepped by a CoroutineScheduler once per pass.
// Its first step runs at the first MoveNext, not when it is made.
//
//   core::Routine Blink(Lamp& lamp) {
//     for (int i = 0; i < 3; ++i) {
//       lamp.Toggle();
//       co_yield nullptr;            // next pass
//     }
//   }
//   core::CoroutineScheduler::Default().Start(Blink(lamp));
//
// An exception thrown by a step leaves MoveNext; the routine has then ended.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "core/IEnumerator.h"

namespace core {

class Routine final : public IEnumerator {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(YieldValue value) {
      current = std::move(value);
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };

  // No routine: Start refuses it.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() override {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  bool MoveNext() override {
    if (Done()) return false;
    handle_.resume();
    if (handle_.done()) {
      promise_type& p = handle_.promise();
      p.current = YieldValue();  // what it waited on last is no longer needed
      if (p.exception) std::rethrow_exception(std::exchange(p.exception, nullptr));
      return false;
    }
    return true;
  }
  const YieldValue& Current() const override {
    static const YieldValue none;
    return handle_ ? handle_.promise().current : none;
  }
  // Routines cannot start over; does nothing.
  void Reset() override {}

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace core
