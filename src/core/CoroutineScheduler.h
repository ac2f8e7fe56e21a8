// Steps routines once per pass until they end. The default scheduler belongs to
// the single CoroutineRunner (an engine object of that name, kept across scene
// loads), which polls it in the engine's late update every frame.
//
//   auto c = core::CoroutineScheduler::Default().Start(Download(url));
//   ...                                      // stepped from the next late update on
//   if (c->IsCompleted()) ...
//
// A routine whose step throws is ended (its coroutine reads as completed) and
// the exception is logged at level Error; the routines after it are still
// stepped in that pass.
#pragma once

#include <memory>
#include <vector>

#include "core/Coroutine.h"
#include "platform/engine/Component.h"

namespace core {

class CoroutineScheduler final {
 public:
  class CoroutineRunner;

  CoroutineScheduler() { _coroutines.reserve(128); }

  // None for a missing routine; otherwise a new coroutine appended to the
  // list. Its first step runs at the next Poll, not here.
  std::shared_ptr<Coroutine> Start(Routine routine);
  std::shared_ptr<Coroutine> Start(std::unique_ptr<IEnumerator> routine);

  // One pass: each scheduled coroutine in start order gets one step attempt;
  // finished ones leave the list. Coroutines started during the pass are
  // stepped in the same pass.
  void Poll();

  std::size_t Count() const { return _coroutines.size(); }

  // The scheduler of the single CoroutineRunner, made on first request
  // (through Singleton); needs a running engine.
  static CoroutineScheduler& Default();

 private:
  std::vector<std::shared_ptr<Coroutine>> _coroutines;
};

class CoroutineScheduler::CoroutineRunner : public platform::Component {
 public:
  CoroutineScheduler scheduler;

 protected:
  void LateUpdate() override { scheduler.Poll(); }
};

}  // namespace core
