// A pool of engine objects that remembers, for every object it handed out, a
// weak reference to its holder (IObjHandle). With a capacity it can take an
// object back from the oldest holder when too many are out and none is idle,
// and once no holder is left a trim that destroyed something drops every idle
// object and forgets the holders (OnClearReferences; the template pools then
// release their asset). Elements are platform::Ref handles.
//
//   class InstancePool : public core::WeakReferencePool<platform::GameObject> { ... };
//   core::GameObjectRef go = pool.Get(holder);   // remembers the holder
//   pool.Release(go);                           // forgets it
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/ObjectPoolBase.h"
#include "core/UnityObjectUtils.h"

namespace core {

template <class TObj>
class WeakReferencePool : public ObjectPoolBaseEx<platform::Ref<TObj>> {
 public:
  using Element = platform::Ref<TObj>;
  using Handle = IObjHandle<Element>;
  using Base = ObjectPoolBaseEx<Element>;

  WeakReferencePool(std::string name, std::string assetName)
      : ObjectPoolBaseEx<Element>(std::move(name)), assetName_(std::move(assetName)) {}

  const std::string& AssetName() const { return assetName_; }
  // Objects handed out and not yet returned.
  std::size_t AliveCount() const { return aliveQueue_.size(); }

  using Base::Get;
  // With a capacity above 0, more objects out than it and none idle: the oldest
  // holder that still exists and still shows this asset gives its object back
  // first (holders gone or showing something else are skipped). Then the base
  // Get, and the holder is remembered.
  Element Get(Handle* handle) override {
    const int capacity = this->Capacity();
    if (capacity > 0 && aliveQueue_.size() > static_cast<std::size_t>(capacity) && this->Count() == 0) {
      for (std::size_t i = 0; i < aliveQueue_.size(); ++i) {
        Handle* holder = aliveQueue_[i]->holder.Get();
        if (holder && holder->IsAlive(assetName_)) {
          holder->RecycleObj();  // comes back through Release: the queue changes, so stop here
          break;
        }
      }
    }
    Element obj = Base::Get(handle);
    CreateWeakReference(obj, handle);
    return obj;
  }

  void Release(Element obj) override {
    ReleaseWeakReference(obj);
    ObjectPoolBase<Element>::Release(std::move(obj));
  }

  // Remembers the holder of a handed-out object; nothing for an absent or
  // destroyed object. An object already recorded throws ArgumentException.
  void CreateWeakReference(const Element& obj, Handle* handle) {
    if (UnityObjectUtils::IsNullPtr(obj)) return;
    const int id = obj->GetInstanceID();
    if (aliveObjDic_.find(id) != aliveObjDic_.end()) {
      throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(id));
    }
    std::unique_ptr<Cell> cell;
    if (!weakRefPool_.empty()) {
      cell = std::move(weakRefPool_.back());
      weakRefPool_.pop_back();
    } else {
      cell = std::make_unique<Cell>();
    }
    cell->holder = WeakRef<Handle>(handle);
    aliveObjDic_.emplace(id, cell.get());
    aliveQueue_.push_back(std::move(cell));
  }
  // Forgets the holder of a returned object; nothing for an absent or destroyed object.
  void ReleaseWeakReference(const Element& obj) {
    if (UnityObjectUtils::IsNullPtr(obj)) return;
    auto it = aliveObjDic_.find(obj->GetInstanceID());
    if (it == aliveObjDic_.end()) return;
    Cell* cell = it->second;
    aliveObjDic_.erase(it);
    cell->holder.Reset();
    auto q = std::find_if(aliveQueue_.begin(), aliveQueue_.end(), [cell](const auto& c) { return c.get() == cell; });
    if (q != aliveQueue_.end()) {
      weakRefPool_.push_back(std::move(*q));
      aliveQueue_.erase(q);
    }
  }
  // Not hard: some object is out. Hard: some holder of an object out still exists.
  bool IsAnyReference(bool hard) const {
    if (!hard) return !aliveObjDic_.empty();
    for (const auto& cell : aliveQueue_) {
      if (cell->holder) return true;
    }
    return false;
  }
  // With no reference (of the kind asked): every idle object destroyed, the
  // holders forgotten, and true.
  bool TryClearReferences(bool hard) {
    if (IsAnyReference(hard)) return false;
    ObjectPoolBase<Element>::Clear();
    ClearReferences();
    return true;
  }
  void ClearReferences() {
    aliveObjDic_.clear();
    aliveQueue_.clear();
    OnClearReferences();
  }

  // A trim that destroyed something also clears everything once no holder is left.
  bool Trim(TrimStat& stat) override {
    const bool result = ObjectPoolBase<Element>::Trim(stat);
    if (result) TryClearReferences(true);
    return result;
  }
  void TryClear() override { TryClearReferences(true); }
  void Clear() override {
    ObjectPoolBase<Element>::Clear();
    ClearReferences();
  }
  bool IsActive() const override { return this->Count() > 0 || IsAnyReference(false); }
  void Dispose() override {
    ObjectPoolBase<Element>::Dispose();
    ClearReferences();
  }

 protected:
  // The engine object still exists.
  bool Verify(const Element& obj) override { return !UnityObjectUtils::IsNullPtr(obj); }
  // The holders were forgotten.
  virtual void OnClearReferences() = 0;

 private:
  struct Cell {
    WeakRef<Handle> holder;
  };
  std::vector<std::unique_ptr<Cell>> weakRefPool_;
  std::unordered_map<int, Cell*> aliveObjDic_;
  std::vector<std::unique_ptr<Cell>> aliveQueue_;
  std::string assetName_;
};

}  // namespace core
