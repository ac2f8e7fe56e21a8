// The pool core: a first-in first-out queue of idle objects with a capacity
// (-1 unbounded), the use depth (the smallest idle count a Get saw since the
// last trim, i.e. how many idle objects nobody needed) and the trim step that
// destroys the oldest of those. An object implementing IClear is cleared when
// handed out and when it comes back. A concrete pool supplies OnCreate,
// OnRelease, OnDestroy and Verify. Main thread only.
//
//   class BulletPool : public core::ObjectPoolBase<std::unique_ptr<Bullet>> { ... };
//   auto bullet = pool.Get();          // idle or new, cleared
//   pool.Release(std::move(bullet));   // idle again (or destroyed when the pool is full)
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/IClear.h"
#include "core/IObjectPool.h"
#include "core/ObjectPoolMgr.h"
#include "core/TrimStat.h"

namespace core {

namespace detail_ObjectPoolBase {
// The object a pool element points at (raw pointer, smart pointer or engine handle).
template <class T>
auto* Pointee(const T& obj) {
  if constexpr (std::is_pointer_v<T>) {
    return obj;
  } else {
    return obj.get();  // smart pointers
  }
}
template <class U>
U* Pointee(const platform::Ref<U>& obj) {
  return obj.Get();
}

// The object's IClear, when it implements it.
template <class T>
IClear* AsClear(const T& obj) {
  auto* p = Pointee(obj);
  using P = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
  if (!p) return nullptr;
  if constexpr (std::is_base_of_v<IClear, P>) {
    return const_cast<IClear*>(static_cast<const IClear*>(p));
  } else if constexpr (std::is_polymorphic_v<P>) {
    return dynamic_cast<IClear*>(const_cast<P*>(p));
  } else {
    return nullptr;
  }
}

// A first-in first-out ring of values that allocates only when it grows.
template <class T>
class RingQueue {
 public:
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  void Push(T value) {
    if (count_ == static_cast<int>(slots_.size())) Grow();
    slots_[(head_ + static_cast<std::size_t>(count_)) % slots_.size()] = std::move(value);
    ++count_;
  }
  T& Back() { return slots_[(head_ + static_cast<std::size_t>(count_) - 1) % slots_.size()]; }
  const T& At(int i) const { return slots_[(head_ + static_cast<std::size_t>(i)) % slots_.size()]; }
  T Pop() {
    T value = std::move(slots_[head_]);
    slots_[head_] = T{};
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return value;
  }

 private:
  void Grow() {
    std::vector<T> grown(slots_.empty() ? 8 : slots_.size() * 2);
    for (int i = 0; i < count_; ++i)
      grown[static_cast<std::size_t>(i)] = std::move(slots_[(head_ + static_cast<std::size_t>(i)) % slots_.size()]);
    slots_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  int count_ = 0;
};
}  // namespace detail_ObjectPoolBase

template <class T>
class ObjectPoolBase : public IObjectPool<T>, public IInternalObjectPool {
 public:
  explicit ObjectPoolBase(std::string name = {}) : Name(std::move(name)) {}
  ~ObjectPoolBase() override { ObjectPoolMgr::OnObjectPoolDestroyed(this); }
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  std::string Name;
  const std::string& ToString() const { return Name; }

  // Idle objects.
  virtual std::int32_t Count() const { return queue_.Count(); }
  PoolType GetPoolType() const override { return PoolType::None; }
  virtual int Capacity() const { return capacity_; }
  // Stored as given; a lower value does not shrink the idle queue at once.
  void SetCapacity(int capacity) final { capacity_ = capacity; }
  float TrimAccTime() const final { return trimAccTime_; }
  void SetTrimAccTime(float seconds) final { trimAccTime_ = seconds; }
  bool Active() const final { return active_; }
  void SetActive(bool active) final { active_ = active; }
  std::int32_t UseDepth() const { return useDepth_; }

  // The oldest idle object that passes Verify (failing ones are dropped
  // without OnDestroy), or a new one; cleared when it implements IClear.
  T Get() override {
    T obj{};
    if (!Pop(obj)) obj = OnCreate();
    useDepth_ = std::min(useDepth_, Count());
    if (IClear* c = detail_ObjectPoolBase::AsClear(obj)) c->Clear();
    return obj;
  }

  // Null is ignored. The object is cleared, then kept (at the back of the
  // queue) while the pool has room, destroyed otherwise. The pool does not look
  // for the object among the idle ones: callers release an object once per
  // hand-out (Contains tells whether it is idle).
  void Release(T obj) override {
    if (obj == nullptr) return;
    if (IClear* c = detail_ObjectPoolBase::AsClear(obj)) c->Clear();
    if (capacity_ < 0 || Count() < capacity_) {
      Push(std::move(obj));
    } else {
      OnDestroy(std::move(obj));
    }
    if (Count() > 0) Activate();
  }

  virtual bool Contains(const T& obj) const {
    for (int i = 0; i < queue_.Count(); ++i) {
      if (detail_ObjectPoolBase::Pointee(queue_.At(i)) == detail_ObjectPoolBase::Pointee(obj)) return true;
    }
    return false;
  }

  void TryClear() override {}
  // Every idle object, oldest first, to OnDestroy.
  void Clear() override {
    while (!queue_.Empty()) OnDestroy(queue_.Pop());
  }

  // Destroys the oldest of the idle objects that no Get reached since the last
  // trim (the use depth), as many as the policy says (or, without a policy,
  // max(2, ceil(20 %))). The accumulated time starts again when something was
  // destroyed or nothing was spare.
  bool Trim(TrimStat& stat) override {
    const int canTrimCount = useDepth_;
    int destroyed = 0;
    bool result = false;
    if (canTrimCount >= 1) {
      int count;
      bool proceed = true;
      if (const auto& policy = stat.TrimPolicy()) {
        count = policy->CalTrimCount(*this, canTrimCount);
        proceed = count >= 1;
      } else {
        count = std::max(2, static_cast<int>(std::ceil(static_cast<float>(canTrimCount) * 0.2f)));
      }
      if (proceed) {
        while (!queue_.Empty()) {
          OnDestroy(queue_.Pop());
          if (++destroyed == count) break;
        }
        if (destroyed > 0) {
          trimAccTime_ = 0.0f;
          result = true;
        }
      }
    } else if (canTrimCount == 0) {
      trimAccTime_ = 0.0f;
    }
    stat.AddRecord(GetPoolType(), destroyed);
    useDepth_ = Count();
    return result;
  }

  // After a trim that destroyed something, a pool left empty counts as emptied.
  void TrimEnd(TrimStat& stat) override {
    if (stat.TrimTriggered && !IsActive()) stat.AddEmptyRecord(GetPoolType());
  }

  bool IsActive() const override { return Count() > 0; }
  void Dispose() override { Clear(); }

 protected:
  // Registers the pool with the manager unless it is registered.
  void Activate() {
    if (!active_) ObjectPoolMgr::OnObjectPoolActive(this);
  }
  // The oldest idle object that passes Verify; false when none is left.
  bool Pop(T& out) {
    while (!queue_.Empty()) {
      T obj = queue_.Pop();
      if (Verify(obj)) {
        out = std::move(obj);
        return true;
      }
    }
    return false;
  }
  // Appends to the back of the queue, then OnRelease.
  void Push(T obj) {
    queue_.Push(std::move(obj));
    OnRelease(queue_.Back());
  }

  // Makes a new object (null when none can be made).
  virtual T OnCreate() = 0;
  // The object has become idle.
  virtual void OnRelease(T& obj) = 0;
  // Disposes of the object for good.
  virtual void OnDestroy(T obj) = 0;
  // May this idle object be handed out.
  virtual bool Verify(const T& obj) = 0;

 private:
  detail_ObjectPoolBase::RingQueue<T> queue_;
  int capacity_ = -1;
  std::int32_t useDepth_ = INT_MAX;
  float trimAccTime_ = 0.0f;
  bool active_ = false;
};

// A pool whose objects are always asked for with their holder.
template <class T>
class ObjectPoolBaseEx : public ObjectPoolBase<T>, public IObjectPoolEx<T> {
 public:
  using ObjectPoolBase<T>::ObjectPoolBase;

  // Not offered: throws NotImplementedException.
  T Get() override { throw NotImplementedException(); }
  // The base Get; the holder is not used at this level.
  T Get(IObjHandle<T>* handle) override { return ObjectPoolBase<T>::Get(); }
};

}  // namespace core
