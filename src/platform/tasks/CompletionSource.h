// A task completed by hand: the owner sets a result, an exception or a
// cancellation once; every task obtained from it resumes then, at once (inside
// the Try... call), with that outcome.
//
//   platform::CompletionSource<std::string> reply;
//   platform::Task<std::string> t = reply.GetTask();    // await it somewhere
//   reply.TrySetResult("ok");                            // t's awaiter runs now
#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

namespace detail {

template <class T>
using SourceValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct SourceState;

template <class T>
struct SourceAwaiter {
  std::shared_ptr<SourceState<T>> state;
  std::coroutine_handle<> handle;
  bool registered = false;

  explicit SourceAwaiter(std::shared_ptr<SourceState<T>> s) : state(std::move(s)) {}
  SourceAwaiter(const SourceAwaiter&) = delete;
  SourceAwaiter& operator=(const SourceAwaiter&) = delete;
  ~SourceAwaiter() {
    if (registered) std::erase(state->waiters, this);
  }
  bool await_ready() const noexcept { return state->status != TaskStatus::Pending; }
  void await_suspend(std::coroutine_handle<> h) {
    handle = h;
    state->waiters.push_back(this);
    registered = true;
  }
  T await_resume() {
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_copy_constructible_v<T>) {
        return *state->value;
      } else {
        return std::move(*state->value);
      }
    }
  }
};

template <class T>
struct SourceState {
  TaskStatus status = TaskStatus::Pending;
  std::optional<SourceValue<T>> value;
  std::exception_ptr error;
  std::vector<SourceAwaiter<T>*> waiters;

  void Wake() {
    // One at a time: a resumed awaiter may destroy others, which then leave the list.
    while (!waiters.empty()) {
      SourceAwaiter<T>* w = waiters.front();
      waiters.erase(waiters.begin());
      w->registered = false;
      w->handle.resume();
    }
  }
};

template <class T>
Task<T> AwaitSource(std::shared_ptr<SourceState<T>> state) {
  if constexpr (std::is_void_v<T>) {
    co_await SourceAwaiter<T>(std::move(state));
  } else {
    co_return co_await SourceAwaiter<T>(std::move(state));
  }
}

}  // namespace detail

template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : state_(std::make_shared<detail::SourceState<T>>()) {}

  // A task that ends with the source's outcome. Each call gives a new task;
  // all of them end together.
  Task<T> GetTask() const { return detail::AwaitSource<T>(state_); }
  TaskStatus Status() const { return state_->status; }

  // Each returns false when the source was completed already (and changes nothing).
  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) {
    if (state_->status != TaskStatus::Pending) return false;
    state_->value.emplace(std::move(value));
    return Finish(TaskStatus::Succeeded);
  }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() {
    if (state_->status != TaskStatus::Pending) return false;
    state_->value.emplace();
    return Finish(TaskStatus::Succeeded);
  }
  bool TrySetException(std::exception_ptr error) {
    if (state_->status != TaskStatus::Pending || !error) return false;
    state_->error = std::move(error);
    return Finish(TaskStatus::Faulted);
  }
  bool TrySetCanceled() {
    if (state_->status != TaskStatus::Pending) return false;
    state_->error = std::make_exception_ptr(OperationCanceledError());
    return Finish(TaskStatus::Canceled);
  }

 private:
  bool Finish(TaskStatus status) {
    auto keep = state_;  // an awaiter may destroy this source while it runs
    keep->status = status;
    keep->Wake();
    return true;
  }

  std::shared_ptr<detail::SourceState<T>> state_;
};

}  // namespace platform
