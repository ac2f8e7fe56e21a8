// The publication record of one observable: its subscriptions and a version
// raised by every Publish. Publishing calls nobody; it hands the subject to the
// SubjectDispatcher, whose next pass calls each observer that subscribed before
// the latest publish. A LiveData makes its subject on the first subscription.
//
//   auto subject = std::make_shared<core::Subject>();
//   subject->Subscribe(observer);
//   subject->Publish();        // the observer is called in the dispatcher's next pass
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/IObservable.h"

namespace core {

// The observers of one dispatch pass: each once, in order of first insertion.
class ObserverSet {
 public:
  // False when the observer is already in the set.
  bool Add(const Observer& observer);
  void Clear();
  std::size_t Count() const { return list_.size(); }
  bool Empty() const { return list_.empty(); }
  const Observer& operator[](std::size_t i) const { return list_[i]; }

 private:
  struct KeyHash {
    std::size_t operator()(const std::pair<const void*, const void*>& k) const noexcept {
      return std::hash<const void*>{}(k.first) * 31u ^ std::hash<const void*>{}(k.second);
    }
  };
  std::vector<Observer> list_;
  std::unordered_set<std::pair<const void*, const void*>, KeyHash> keys_;
};

class Subject final : public IObservable, public std::enable_shared_from_this<Subject> {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  std::int32_t version() const { return version_; }

  // A repeated subscription keeps its one entry and moves its version up to
  // the current one (so a publish already pending is not delivered to it).
  bool Subscribe(const Observer& observer) override;
  // The last observer leaving frees the table.
  bool UnSubscribe(const Observer& observer) override;
  // Drops every subscription; the subject and its version remain.
  void ClearObservers();
  // Raises the version and hands the subject to the dispatcher of the running
  // engine. With no engine running (or one shut down) nobody will be told.
  void Publish();

  // Adds to `set`, in table order, the observers subscribed before the latest
  // publish whose targets still exist; entries of targets that are gone are dropped.
  void CollectObservers(ObserverSet& set);

  std::size_t ObserverCount() const { return observers_.size(); }
  // Whether the subscription table exists (it is freed when emptied).
  bool HasTable() const { return observers_.capacity() > 0; }

 private:
  friend class SubjectDispatcher;

  void FreeTable() { std::vector<ObserverWrapper>().swap(observers_); }

  std::int32_t version_ = 0;
  std::vector<ObserverWrapper> observers_;
  bool pending_ = false;  // in the dispatcher's pending list
};

}  // namespace core
