/*
 * Keeps the started routines in a list, gives each a step attempt per Poll and drops those that
 * have ended. The step itself is Coroutine's work; an exception leaving it is turned into
 * completion here, so that one failing routine does not stop the others.
 */
#include "core/CoroutineScheduler.h"

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/ThrowHelper.h"

namespace core {

std::shared_ptr<Coroutine> CoroutineScheduler::Start(Routine routine) {
  if (!routine) return nullptr;
  return Start(std::make_unique<Routine>(std::move(routine)));
}

std::shared_ptr<Coroutine> CoroutineScheduler::Start(std::unique_ptr<IEnumerator> routine) {
  if (!routine) return nullptr;
  auto coroutine = std::make_shared<Coroutine>(std::move(routine));
  _coroutines.push_back(coroutine);
  return coroutine;
}

void CoroutineScheduler::Poll() {
  std::size_t i = 0;
  // The size is read again on each turn, so coroutines appended by a step are reached in this
  // pass.
  while (i < _coroutines.size()) {
    // Held here: a step may start coroutines, which moves the list.
    const std::shared_ptr<Coroutine> c = _coroutines[i];
    try {
      c->Poll();
    } catch (const std::exception& e) {
      // The routine has ended with its exception: it is not stepped again.
      c->_completed = true;
      ThrowHelper::Throw(std::string("[CoroutineScheduler] routine ended by its exception: ") + e.what());
    } catch (...) {
      c->_completed = true;
      ThrowHelper::Throw("[CoroutineScheduler] routine ended by an unknown exception");
    }
    if (c->IsCompleted()) {
      // The next coroutine moves into position i, so the index advances only past those that stay.
      _coroutines.erase(_coroutines.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

CoroutineScheduler& CoroutineScheduler::Default() { return Singleton::Get<CoroutineRunner>().scheduler; }

}  // namespace core
