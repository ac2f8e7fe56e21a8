// The untyped enumerator that routines are made of, and the value a routine
// yields to say how long it waits before its next step: nothing (the next
// pass), a completion object or coroutine, a task of the task library, an
// engine operation (a scene load), a custom wait, or a nested routine.
//
//   core::Routine Download(WebRequest& request) {
//     co_yield request;                       // until request.IsCompleted()
//     co_yield nullptr;                       // one pass
//     co_yield Unpack(request);               // a nested routine, run in place
//     co_yield core::CustomWait{[&] { return !ready; }};
//   }
//
// A value given by reference must outlive the wait; one given by value or by
// shared pointer is kept alive by the yield itself.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/IAsyncOp.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/tasks/Task.h"

namespace core {

class IEnumerator;

// An engine-style custom wait: the routine waits while keepWaiting() is true.
struct CustomWait {
  std::function<bool()> keepWaiting;
};

class YieldValue {
 public:
  // No wait: a routine that yields nothing (or a number) goes on at the next pass.
  YieldValue() = default;
  YieldValue(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <class N>
  requires std::is_arithmetic_v<N> YieldValue(N) {}  // NOLINT(google-explicit-constructor)

  // A completion object or an enumerator (a coroutine is both), not owned.
  template <class T>
  requires std::derived_from<T, IAsyncOp> || std::derived_from<T, IEnumerator> YieldValue(
      T& object)  // NOLINT(google-explicit-constructor)
      : op_(Cast<IAsyncOp>(&object)), enumerator_(Cast<IEnumerator>(&object)) {}
  // The same, kept alive while it is the current value.
  template <class T>
  requires std::derived_from<T, IAsyncOp> || std::derived_from<T, IEnumerator> YieldValue(
      std::shared_ptr<T> object)  // NOLINT(google-explicit-constructor)
      : keepAlive_(object), op_(Cast<IAsyncOp>(object.get())), enumerator_(Cast<IEnumerator>(object.get())) {}
  // A nested routine given by value: owned by the yield.
  template <class E>
  requires std::derived_from<E, IEnumerator> &&(!std::is_lvalue_reference_v<E>)&&(!std::derived_from<E, IAsyncOp>)
      YieldValue(E&& nested)  // NOLINT(google-explicit-constructor)
      : YieldValue(std::make_shared<E>(std::move(nested))) {}

  // A task: waits until it has finished (an empty task is no wait).
  template <class T>
  YieldValue(const platform::Task<T>& task)  // NOLINT(google-explicit-constructor)
      : task_(&task), taskDone_(&TaskDone<T>) {}
  template <class T>
  YieldValue(platform::Task<T>&& task)  // NOLINT(google-explicit-constructor)
      : YieldValue(OwnTask(std::move(task))) {}

  // An engine operation (a scene load or unload): waits until it is done.
  YieldValue(std::shared_ptr<platform::AsyncOperation> op)  // NOLINT(google-explicit-constructor)
      : keepAlive_(op), engineOp_(op.get()) {}
  YieldValue(CustomWait wait) : keepWaiting_(std::move(wait.keepWaiting)) {}  // NOLINT(google-explicit-constructor)

  // What the value is, tested in this order by the scheduler.
  IAsyncOp* AsyncOp() const { return op_; }
  bool IsTask() const { return taskDone_ != nullptr; }
  bool TaskCompleted() const { return taskDone_ && taskDone_(task_); }
  platform::AsyncOperation* EngineOperation() const { return engineOp_; }
  bool IsCustomWait() const { return static_cast<bool>(keepWaiting_); }
  bool KeepWaiting() const { return keepWaiting_ && keepWaiting_(); }
  IEnumerator* Enumerator() const { return enumerator_; }

 private:
  template <class To, class From>
  static To* Cast(From* from) {
    if constexpr (std::is_convertible_v<From*, To*>) {
      return from;
    } else if constexpr (std::is_polymorphic_v<From>) {
      return dynamic_cast<To*>(from);
    } else {
      return nullptr;
    }
  }
  template <class T>
  static bool TaskDone(const void* task) {
    const auto& t = *static_cast<const platform::Task<T>*>(task);
    return !t.Valid() || t.IsCompleted();
  }
  template <class T>
  static YieldValue OwnTask(platform::Task<T>&& task) {
    auto owned = std::make_shared<platform::Task<T>>(std::move(task));
    YieldValue v(*owned);
    v.keepAlive_ = std::move(owned);
    return v;
  }

  std::shared_ptr<void> keepAlive_;
  IAsyncOp* op_ = nullptr;
  IEnumerator* enumerator_ = nullptr;
  const void* task_ = nullptr;
  bool (*taskDone_)(const void*) = nullptr;
  platform::AsyncOperation* engineOp_ = nullptr;
  std::function<bool()> keepWaiting_;
};

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // One step; false when the sequence has ended. A routine's exception passes.
  virtual bool MoveNext() = 0;
  // The value yielded by the last step (none before the first).
  virtual const YieldValue& Current() const = 0;
  virtual void Reset() = 0;
};

}  // namespace core
