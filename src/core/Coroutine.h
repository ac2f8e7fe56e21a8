// One scheduled routine: stepped by its scheduler once per pass while what it
// yielded last is still pending; a completion object itself, so another
// routine can wait for it by yielding it.
//
//   std::shared_ptr<core::Coroutine> c = scheduler.Start(LoadAll());
//   co_yield c;                          // in another routine: until LoadAll has ended
#pragma once

#include <memory>

#include "core/AsyncOp.h"
#include "core/Routine.h"

namespace core {

class Coroutine final : public AsyncOp<> {
 public:
  // Without a routine the coroutine is completed from the start.
  explicit Coroutine(std::unique_ptr<IEnumerator> routine);
  explicit Coroutine(Routine routine);

  bool IsCompleted() const override { return _completed; }
  // One step attempt: marks the coroutine completed when its routine ends.
  // A routine's exception passes (the scheduler ends the routine and logs it).
  void Poll();

  // The waiting test and step of one routine; true while it goes on. It waits,
  // without a step, while what it yielded is a pending completion object, an
  // unfinished task, an engine operation not done, a custom wait that keeps
  // waiting, or a nested routine that goes on (stepped here in place).
  static bool DoPoll(IEnumerator& routine);
  // One step, descending into nested routines yielded by that step; false when
  // the routine has ended.
  static bool DoMoveNext(IEnumerator& routine);

 private:
  friend class CoroutineScheduler;

  std::unique_ptr<IEnumerator> _routine;
  bool _completed;
};

}  // namespace core
