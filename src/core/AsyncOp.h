// A completion object: its owner completes it, others poll IsCompleted once
// per frame or yield it from a routine (it is an enumerator that goes on while
// the operation runs). AsyncOp<T> adds a result. The web loader's requests and
// the protocol's connect results and reply waits derive from these.
//
//   class ConnectResult : public core::AsyncOp<bool> {
//    public:
//     bool IsCompleted() const override { return done_; }
//     bool Result() const override { return ok_; }
//     ...
//   };
//   co_yield connectResult;                      // inside a routine: waits until done
//   core::AsyncOp<>& done = core::AsyncOp<>::Default();   // always completed
#pragma once

#include "core/IAsyncOp.h"
#include "core/IEnumerator.h"

namespace core {

template <class T = void>
class AsyncOp;

template <>
class AsyncOp<void> : public IAsyncOp, public IEnumerator {
 public:
  bool IsCompleted() const override = 0;
  // Goes on while the operation runs, so that a routine keeps waiting on it.
  bool MoveNext() override { return !IsCompleted(); }
  // Always none.
  const YieldValue& Current() const override {
    static const YieldValue none;
    return none;
  }
  void Reset() override {}

  // A shared instance that is always completed.
  static AsyncOp& Default();
};

template <class T>
class AsyncOp : public AsyncOp<void> {
 public:
  virtual T Result() const = 0;

  // A shared, always-completed instance whose result is T's default.
  static AsyncOp& Default();

 private:
  class DummyClass;
};

template <class T>
class AsyncOp<T>::DummyClass final : public AsyncOp<T> {
 public:
  T Result() const override { return T{}; }
  bool IsCompleted() const override { return true; }
};

template <class T>
AsyncOp<T>& AsyncOp<T>::Default() {
  static DummyClass instance;
  return instance;
}

inline AsyncOp<void>& AsyncOp<void>::Default() {
  class DummyClass final : public AsyncOp<void> {
   public:
    bool IsCompleted() const override { return true; }
  };
  static DummyClass instance;
  return instance;
}

}  // namespace core
