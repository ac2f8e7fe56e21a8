// A keyed pool: one sub-pool per key, made on the key's first Get, Release or
// GetPool(key, true) and kept for the life of the mixed pool. The mixed pool
// is not registered itself; its sub-pools register and are trimmed one by one.
//
//   class IconPool : public core::MixedObjectPoolBase<std::string, std::shared_ptr<platform::GObject>> {
//     std::unique_ptr<core::IObjectPool<Element>> CreatePool(const std::string& key) override;
//   };
//   auto icon = pool.Get("ui://Common/Icon");
//   pool.Release("ui://Common/Icon", std::move(icon));
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/Exceptions.h"
#include "core/IObjectPool.h"
#include "core/TrimStat.h"

namespace core {

template <class KEY, class TElement>
class MixedObjectPoolBase : public virtual IObjectPool<void> {
 public:
  using Element = TElement;

  MixedObjectPoolBase() = default;
  ~MixedObjectPoolBase() override = default;
  MixedObjectPoolBase(const MixedObjectPoolBase&) = delete;
  MixedObjectPoolBase& operator=(const MixedObjectPoolBase&) = delete;

  // The key's sub-pool; when there is none, null unless `create`, in which case
  // it is made (CreatePool), given the mixed capacity and stored.
  IObjectPool<TElement>* GetPool(const KEY& key, bool create) {
    auto it = pools_.find(key);
    if (it != pools_.end()) return it->second.get();
    if (!create) return nullptr;
    std::unique_ptr<IObjectPool<TElement>> pool = CreatePool(key);
    if (!pool) return nullptr;
    pool->SetCapacity(capacity_);
    IObjectPool<TElement>* raw = pool.get();
    pools_.emplace(key, std::move(pool));
    return raw;
  }
  virtual TElement Get(const KEY& key) {
    IObjectPool<TElement>* pool = GetPool(key, true);
    return pool ? pool->Get() : TElement{};
  }
  // Releasing under a key without a sub-pool makes one.
  virtual void Release(const KEY& key, TElement obj) {
    if (IObjectPool<TElement>* pool = GetPool(key, true)) pool->Release(std::move(obj));
  }

  // Below 1 throws ArgumentException ("Max Size must be greater than 0") and
  // changes nothing; otherwise every existing and later sub-pool gets it.
  void SetCapacity(int value) override {
    if (value < 1) throw ArgumentException("Max Size must be greater than 0 (Parameter 'value')");
    capacity_ = value;
    for (auto& [key, pool] : pools_) pool->SetCapacity(value);
  }
  int Capacity() const { return capacity_; }
  PoolType GetPoolType() const final { return PoolType::None; }
  float TrimAccTime() const final { return trimAccTime_; }
  void SetTrimAccTime(float seconds) final { trimAccTime_ = seconds; }
  void TryClear() final {}
  // Empties every sub-pool; the sub-pools stay.
  void Clear() override {
    for (auto& [key, pool] : pools_) pool->Clear();
  }
  bool Trim(TrimStat& stat) override {
    bool any = false;
    for (auto& [key, pool] : pools_) any = pool->Trim(stat) || any;
    return any;
  }
  void TrimEnd(TrimStat& stat) override {
    const int before = stat.PoolEmptyCount();
    for (auto& [key, pool] : pools_) pool->TrimEnd(stat);
    if (stat.PoolEmptyCount() != before && !IsActive()) stat.AddEmptyRecord(GetPoolType());
  }
  bool IsActive() const final {
    for (const auto& [key, pool] : pools_) {
      if (pool->IsActive()) return true;
    }
    return false;
  }
  void Dispose() override { Clear(); }

  std::size_t PoolCount() const { return pools_.size(); }

 protected:
  virtual std::unique_ptr<IObjectPool<TElement>> CreatePool(const KEY& key) = 0;

  // Calls f(key, sub-pool) for every sub-pool, in key order.
  template <class F>
  void ForEachPool(F&& f) {
    for (auto& [key, pool] : pools_) f(key, *pool);
  }

  // Sub-pools are created with this capacity (-1: unbounded).
  int capacity_ = -1;

 private:
  std::map<KEY, std::unique_ptr<IObjectPool<TElement>>> pools_;
  float trimAccTime_ = 0.0f;  // kept for the interface; nothing advances it
};

// A keyed pool whose sub-pools are asked with the holder of the object.
template <class KEY, class TElement>
class MixedObjectPoolBaseEx : public MixedObjectPoolBase<KEY, TElement> {
 public:
  using MixedObjectPoolBase<KEY, TElement>::Get;
  // The key's sub-pool (which must take holders) asked with the holder.
  virtual TElement Get(const KEY& key, IObjHandle<TElement>* handle) {
    auto* pool = dynamic_cast<IObjectPoolEx<TElement>*>(this->GetPool(key, true));
    if (!pool) throw InvalidCastException("the sub-pool does not take holders");
    return pool->Get(handle);
  }
};

}  // namespace core
