// One pool for plain objects of many classes: a sub-pool per class, each
// making new objects with the class's parameterless constructor. An object
// goes back to the sub-pool of its exact run-time class. The battle, the
// combat replay and the display objects keep such pools.
//
//   core::ClassPool pool("BattleClassPool", 30);
//   std::unique_ptr<DamageEvent> e = pool.Get<DamageEvent>();
//   pool.Release(std::move(e));
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/TypeName.h"

namespace core {

class ClassPool : public virtual IObjectPool<void> {
 public:
  // `capacity` goes to every sub-pool (-1: unbounded).
  ClassPool(std::string name, int capacity) : Name(std::move(name)), capacity_(capacity) {}
  ClassPool(const ClassPool&) = delete;
  ClassPool& operator=(const ClassPool&) = delete;

  std::string Name;

  // An idle or new T, cleared when it implements IClear.
  template <class T>
  std::unique_ptr<T> Get() {
    return SubPool<T>().Get();
  }
  // Null is ignored. The object goes to the sub-pool of its run-time class; an
  // object of a derived class released through a base pointer finds its
  // class's sub-pool when a Get or Release of that class made one, and is
  // otherwise deleted with a logged warning (no class is made from its name here).
  template <class T>
  void Release(std::unique_ptr<T> obj) {
    if (!obj) return;
    if constexpr (std::is_polymorphic_v<T>) {
      const std::type_index dynamicType(typeid(*obj));
      if (dynamicType != std::type_index(typeid(T))) {
        auto it = pools_.find(dynamicType);
        if (it == pools_.end()) {
          Log::Warn("[" + Name + "] no pool of " + TypeShortName(typeid(*obj)) + "; the object is deleted");
          return;
        }
        it->second.releaseErased(it->second, dynamic_cast<void*>(obj.release()));
        return;
      }
    }
    SubPool<T>().Release(std::move(obj));
  }

  // The sub-pool of T, null when none was made.
  template <class T>
  ObjectPool<std::unique_ptr<T>>* FindPool() const {
    auto it = pools_.find(std::type_index(typeid(T)));
    return it == pools_.end() ? nullptr : static_cast<ObjectPool<std::unique_ptr<T>>*>(it->second.typed);
  }

  // Below 1 throws ArgumentException ("Max Size must be greater than 0").
  void SetCapacity(int value) override;
  int Capacity() const { return capacity_; }
  PoolType GetPoolType() const override { return PoolType::None; }
  float TrimAccTime() const override { return trimAccTime_; }
  void SetTrimAccTime(float seconds) override { trimAccTime_ = seconds; }
  void TryClear() override {}
  void Clear() override;
  bool Trim(TrimStat& stat) override;
  void TrimEnd(TrimStat& stat) override;
  bool IsActive() const override;
  void Dispose() override { Clear(); }

 private:
  struct Entry {
    std::unique_ptr<IObjectPool<>> pool;
    void* typed = nullptr;  // the ObjectPool<std::unique_ptr<T>> of the class
    void (*releaseErased)(Entry& entry, void* mostDerived) = nullptr;
  };

  template <class T>
  ObjectPool<std::unique_ptr<T>>& SubPool() {
    static_assert(std::is_default_constructible_v<T>, "pooled classes have a parameterless constructor");
    if (auto* found = FindPool<T>()) return *found;
    auto pool = std::make_unique<ObjectPool<std::unique_ptr<T>>>(Name + "-" + TypeShortName(typeid(T)),
                                                                 [] { return std::make_unique<T>(); });
    pool->SetCapacity(capacity_);
    auto* typed = pool.get();
    Entry entry;
    entry.typed = typed;
    entry.releaseErased = [](Entry& e, void* mostDerived) {
      static_cast<ObjectPool<std::unique_ptr<T>>*>(e.typed)->Release(std::unique_ptr<T>(static_cast<T*>(mostDerived)));
    };
    entry.pool = std::move(pool);
    pools_.emplace(std::type_index(typeid(T)), std::move(entry));
    return *typed;
  }

  std::map<std::type_index, Entry> pools_;
  int capacity_;
  float trimAccTime_ = 0.0f;
};

}  // namespace core
