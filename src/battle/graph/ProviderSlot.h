// One process-wide provider of a service behind a lock: the graph facades (`GraphLoader`,
// the serializer's JSON system, `OwnerFinder`) each hold one.
//
//   static battle::graph::ProviderSlot<IGraphLoader> slot;
//   slot.Set(std::make_shared<BundleGraphLoader>(files));
//   if (auto loader = slot.Get()) loader->Contains(name);
#pragma once

#include <memory>
#include <mutex>

namespace battle::graph {

template <class T>
class ProviderSlot {
 public:
  void Set(std::shared_ptr<T> provider) {
    std::lock_guard guard(lock_);
    provider_ = std::move(provider);
  }
  // The provider (null when none is set); callers keep their own hold while they use it.
  std::shared_ptr<T> Get() const {
    std::lock_guard guard(lock_);
    return provider_;
  }

 private:
  mutable std::mutex lock_;
  std::shared_ptr<T> provider_;
};

}  // namespace battle::graph
