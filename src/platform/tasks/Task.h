// Awaitable tasks on the engine's frame loop (C++20 coroutines), single-threaded.
// A coroutine returning Task<T> starts at once and runs until its first wait;
// awaiting a Task resumes the awaiting coroutine when it ends, with its value
// or its exception. Frame waits (Yield, Delay, WaitUntil: Delay.h) resume in
// the per-frame phase, before the components' Update.
//
//   platform::Task<int> LoadCount() {
//     co_await platform::Delay(0.5);
//     co_return 3;
//   }
//   platform::Task<> Boot() {
//     int n = co_await LoadCount();     // an exception in LoadCount is thrown here
//     ...
//   }
//   Boot().Forget();                    // runs on; an exception it ends with is logged
//
// Destroying a Task that has not finished destroys its coroutine there and then
// (its locals are destroyed, nothing after its current wait runs); a coroutine
// awaiting it then waits for ever. Never destroy a Task from inside its own
// coroutine. A Player's teardown destroys every forgotten task still pending.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// A wait given up because its cancellation token was cancelled, or a
// completion source cancelled. Forgotten tasks ending with it are not logged.
class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
  using std::runtime_error::runtime_error;
};

// Thrown by Timeout when the inner task takes longer than allowed.
class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The operation has timed out.") {}
  using std::runtime_error::runtime_error;
};

template <class T = void>
class Task;

namespace detail {

class DetachedTasks;

class PromiseBase {
 public:
  PromiseBase();
  ~PromiseBase();
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    PromiseBase* promise;
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception() noexcept;

  bool Done() const { return self_ && self_.done(); }
  TaskStatus Status() const { return status_; }
  // Rethrows the task's exception, if any; either way it counts as seen.
  void RethrowIfFailed();
  // The task ends on its own: its frame destroys itself when it finishes.
  // Quiet: its exception is dropped instead of logged.
  void Detach(bool quiet);
  // The owning Task goes: a finished frame is destroyed (an exception nobody
  // looked at is logged), a pending one is destroyed where it waits.
  void Release();

  std::coroutine_handle<> continuation_;
  // The `registered` flag of the awaiter in continuation_, cleared when this
  // frame goes first, so that the awaiter never reaches back into freed memory.
  bool* awaiterLink_ = nullptr;
  std::exception_ptr exception_;
  TaskStatus status_ = TaskStatus::Pending;
  std::coroutine_handle<> self_;

 private:
  friend class DetachedTasks;
  void LogIfFailed(const char* where);

  bool observed_ = false;
  bool detached_ = false;
  bool quiet_ = false;
  DetachedTasks* registry_ = nullptr;
  PromiseBase* prev_ = nullptr;
  PromiseBase* next_ = nullptr;
};

// The forgotten tasks still pending, destroyed together when their engine goes.
class DetachedTasks {
 public:
  DetachedTasks() = default;
  ~DetachedTasks() { DestroyAll(); }
  DetachedTasks(const DetachedTasks&) = delete;
  DetachedTasks& operator=(const DetachedTasks&) = delete;

  void Add(PromiseBase& p);
  void Remove(PromiseBase& p);
  void DestroyAll();
  std::size_t Count() const { return count_; }

 private:
  PromiseBase* head_ = nullptr;
  std::size_t count_ = 0;
};

// Where a task forgotten now is kept: the running engine's scheduler, or a
// process-wide list when no engine runs.
DetachedTasks& CurrentDetachedTasks();

// Coroutine frames of tasks alive in the process (tests check for leaks with it).
std::size_t LiveTaskFrames();

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object() noexcept;
  template <class U>
  requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
    status_ = TaskStatus::Succeeded;
  }
  std::optional<T> value_;
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept { status_ = TaskStatus::Succeeded; }
};

struct TaskAccess {
  template <class T>
  static PromiseBase* Of(const Task<T>& task) {
    return task.handle_ ? &task.handle_.promise() : nullptr;
  }
  // As Forget, with the exception dropped instead of logged (the losers of a race).
  template <class T>
  static void ForgetQuietly(Task<T>& task) {
    if (task.handle_) std::exchange(task.handle_, {}).promise().Detach(true);
  }
};

template <class T, bool MoveResult>
struct TaskAwaiter {
  std::coroutine_handle<Promise<T>> handle;
  bool registered = false;

  TaskAwaiter(std::coroutine_handle<Promise<T>> h) : handle(h) {}
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;
  ~TaskAwaiter() {
    // The awaiting coroutine is destroyed while it waits: the task must not resume it.
    if (registered) {
      handle.promise().continuation_ = nullptr;
      handle.promise().awaiterLink_ = nullptr;
    }
  }

  bool await_ready() const noexcept { return !handle || handle.done(); }
  void await_suspend(std::coroutine_handle<> awaiting) {
    if (handle.promise().continuation_) throw std::logic_error("a task can be awaited by one coroutine at a time");
    handle.promise().continuation_ = awaiting;
    handle.promise().awaiterLink_ = &registered;
    registered = true;
  }
  T await_resume() {
    if (!handle) throw std::logic_error("awaiting an empty task");
    Promise<T>& p = handle.promise();
    if (registered) p.awaiterLink_ = nullptr;
    registered = false;
    p.RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (MoveResult) {
        return std::move(*p.value_);
      } else {
        return *p.value_;
      }
    }
  }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  // An empty task: not valid, awaiting it throws.
  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  TaskStatus Status() const { return handle_ ? handle_.promise().status_ : TaskStatus::Pending; }
  // Finished: succeeded, faulted or cancelled.
  bool IsCompleted() const { return handle_ && handle_.done(); }

  // The value of a finished task; rethrows its exception. Throws
  // std::logic_error for a task that has not finished.
  decltype(auto) Result() & {
    CheckFinished();
    handle_.promise().RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return static_cast<T&>(*handle_.promise().value_);
  }
  decltype(auto) Result() && {
    CheckFinished();
    handle_.promise().RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return T(std::move(*handle_.promise().value_));
  }

  // Lets the task run on by itself: it is destroyed when it ends, and an
  // exception it ends with (other than a cancellation) is logged as an
  // Exception. The Task is empty afterwards.
  void Forget() {
    if (handle_) std::exchange(handle_, {}).promise().Detach(false);
  }

  detail::TaskAwaiter<T, false> operator co_await() & noexcept { return {handle_}; }
  detail::TaskAwaiter<T, true> operator co_await() && noexcept { return {handle_}; }

 private:
  friend struct detail::Promise<T>;
  friend struct detail::TaskAccess;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Release() {
    if (handle_) std::exchange(handle_, {}).promise().Release();
  }
  void CheckFinished() const {
    if (!handle_ || !handle_.done()) throw std::logic_error("the task has not finished");
  }

  std::coroutine_handle<promise_type> handle_;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  auto h = std::coroutine_handle<Promise<T>>::from_promise(*this);
  self_ = h;
  return Task<T>(h);
}

inline Task<void> Promise<void>::get_return_object() noexcept {
  auto h = std::coroutine_handle<Promise<void>>::from_promise(*this);
  self_ = h;
  return Task<void>(h);
}

}  // namespace detail

}  // namespace platform
