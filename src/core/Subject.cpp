/*
 * Stamps each subscription with the subject's version and later uses that stamp to decide who is
 * due. Publish raises the version and queues the subject; the dispatcher then calls
 * CollectObservers, which fills the pass's ObserverSet. Observers are not invoked here.
 */
#include "core/Subject.h"

#include <algorithm>

#include "core/SubjectDispatcher.h"
#include "platform/engine/Engine.h"

namespace core {

bool ObserverSet::Add(const Observer& observer) {
  // The key set detects repeats and the list keeps the order, so both must change together.
  if (!keys_.emplace(observer.Target(), observer.Method()).second) return false;
  list_.push_back(observer);
  return true;
}

void ObserverSet::Clear() {
  list_.clear();
  keys_.clear();
}

bool Subject::Subscribe(const Observer& observer) {
  if (!observer) return false;
  auto it = std::find_if(observers_.begin(), observers_.end(),
                         [&observer](const ObserverWrapper& w) { return w.observer == observer; });
  if (it == observers_.end()) {
    observers_.emplace_back(observer, version_);
    return true;
  }
  // An equal entry whose target is gone was a different object at the same address.
  const bool wasDead = !it->observer.IsAlive();
  *it = ObserverWrapper(observer, version_);
  return wasDead;
}

bool Subject::UnSubscribe(const Observer& observer) {
  if (!observer || observers_.empty()) return false;
  auto it = std::find_if(observers_.begin(), observers_.end(),
                         [&observer](const ObserverWrapper& w) { return w.observer == observer; });
  if (it == observers_.end()) return false;
  observers_.erase(it);
  // Erasing leaves the vector's capacity, which HasTable reads, so the table is released
  // explicitly.
  if (observers_.empty()) FreeTable();
  return true;
}

void Subject::ClearObservers() {
  if (HasTable()) FreeTable();
}

void Subject::Publish() {
  ++version_;
  platform::Engine* engine = platform::Engine::CurrentOrNull();
  if (!engine || engine->IsShutDown()) return;
  // shared_from_this needs a subject owned by a shared_ptr; the queue then shares that ownership
  // until the pass.
  SubjectDispatcher::Instance().AddSubject(shared_from_this());
}

void Subject::CollectObservers(ObserverSet& set) {
  if (observers_.empty()) return;
  bool pruned = false;
  for (const ObserverWrapper& w : observers_) {
    if (!w.observer.IsAlive()) {
      pruned = true;
      continue;
    }
    // Subscribed at version 3 and published to 4, an observer is due (3 < 4); one subscribed at 4
    // is not.
    if (w.version < version_) set.Add(w.observer);
  }
  if (pruned) {
    std::erase_if(observers_, [](const ObserverWrapper& w) { return !w.observer.IsAlive(); });
    if (observers_.empty()) FreeTable();
  }
}

}  // namespace core
