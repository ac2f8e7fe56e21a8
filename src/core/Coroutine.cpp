/*
 * Advances a routine only once what it last yielded is no longer pending: Poll asks DoPoll, which
 * tests the wait and then hands over to DoMoveNext.
 */
#include "core/Coroutine.h"

namespace core {

// `_completed` reads the member, not the moved-from parameter, so `_routine` must stay declared
// before it.
Coroutine::Coroutine(std::unique_ptr<IEnumerator> routine) : _routine(std::move(routine)), _completed(_routine == nullptr) {}

Coroutine::Coroutine(Routine routine) : Coroutine(routine ? std::make_unique<Routine>(std::move(routine)) : nullptr) {}

void Coroutine::Poll() {
  if (!_completed && _routine && !DoPoll(*_routine)) _completed = true;
}

bool Coroutine::DoPoll(IEnumerator& routine) {
  const YieldValue& w = routine.Current();
  if (IAsyncOp* op = w.AsyncOp()) {
    if (!op->IsCompleted()) return true;
  } else if (w.IsTask()) {
    if (!w.TaskCompleted()) return true;
  } else if (platform::AsyncOperation* engineOp = w.EngineOperation()) {
    if (!engineOp->IsDone()) return true;
  } else if (w.IsCustomWait()) {
    if (w.KeepWaiting()) return true;
  } else if (IEnumerator* nested = w.Enumerator()) {
    if (DoPoll(*nested)) return true;
  }
  return DoMoveNext(routine);
}

bool Coroutine::DoMoveNext(IEnumerator& routine) {
  if (!routine.MoveNext()) return false;
  IEnumerator* x = routine.Current().Enumerator();
  // Nested routines take their first step at once; if one ends immediately, its parent resumes at
  // the next Poll.
  while (x) {
    if (!x->MoveNext()) break;
    x = x->Current().Enumerator();
  }
  return true;
}

}  // namespace core
