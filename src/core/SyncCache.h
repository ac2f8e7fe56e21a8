// A get-or-create cache that several threads may share: the value of a key is
// made once, by the first caller, under the write lock; others get that value.
// The lock allows recursion, so a creator may ask the same cache for another key.
//
//   core::SyncCache<std::type_index, std::shared_ptr<void>> instances;
//   auto dialogs = instances.GetOrAdd(typeid(DialogManager), [](auto) { return std::make_shared<DialogManager>(); });
//
// A creator that throws stores nothing; the exception passes to the caller and the
// locks are released. Values are returned by copy (hold shared pointers for objects).
#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/threading/ReaderWriterLock.h"

namespace core {

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SyncCache {
 public:
  template <class Creator>
  TValue GetOrAdd(const TKey& key, Creator&& creator) {
    // Upgradeable reads are taken one thread at a time, so callers are serialised.
    platform::UpgradeableReadLockGuard read(_lock);
    if (const auto it = _dict.find(key); it != _dict.end()) return it->second;
    platform::WriteLockGuard write(_lock);
    // Looked up again: a recursive creator may have added the key meanwhile.
    if (const auto it = _dict.find(key); it != _dict.end()) return it->second;
    TValue value = creator(key);
    return _dict.emplace(key, std::move(value)).first->second;
  }

  // Under the write lock: removes the key's entry when pred(value) holds
  // (a cached object found gone). True when an entry was removed.
  template <class Pred>
  bool RemoveIf(const TKey& key, Pred&& pred) {
    platform::WriteLockGuard write(_lock);
    const auto it = _dict.find(key);
    if (it == _dict.end() || !pred(it->second)) return false;
    _dict.erase(it);
    return true;
  }

  // Under the write lock: empties the cache.
  void Clear() {
    platform::WriteLockGuard write(_lock);
    _dict.clear();
  }

  // Under the write lock: calls disposer(key, value) for every entry, then empties the cache.
  template <class Disposer>
  void Clear(Disposer&& disposer) {
    platform::WriteLockGuard write(_lock);
    for (auto& [key, value] : _dict) disposer(key, value);
    _dict.clear();
  }

 private:
  std::unordered_map<TKey, TValue, Hash> _dict;
  platform::ReaderWriterLock _lock;
};

}  // namespace core
