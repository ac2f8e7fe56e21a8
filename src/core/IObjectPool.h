// The pool interfaces: what the pool manager, the trim pass and the holders of
// pooled objects see of a pool. Elements are handle-like values (a raw or
// smart pointer, or platform::Ref for engine objects); an empty one is null.
//
//   core::IObjectPool<std::unique_ptr<Bullet>>& pool = ...;
//   auto bullet = pool.Get();
//   pool.Release(std::move(bullet));
#pragma once

#include <cstdint>
#include <string_view>

#include "core/WeakRef.h"
#include "platform/engine/GameObject.h"

namespace core {

class TrimStat;

// Selects the rounding of the trim count and the statistics a trim updates.
enum class PoolType : std::int32_t { None = 0, ModelObject = 1, GUIObject = 2 };

template <class T = void>
class IObjectPool;

// The untyped side of every pool.
template <>
class IObjectPool<void> {
 public:
  virtual ~IObjectPool() = default;
  virtual void SetCapacity(int capacity) = 0;
  virtual PoolType GetPoolType() const = 0;
  // Seconds accumulated towards the next trim.
  virtual float TrimAccTime() const = 0;
  virtual void SetTrimAccTime(float seconds) = 0;
  virtual void TryClear() = 0;
  virtual void Clear() = 0;
  // True when the trim destroyed at least one object.
  virtual bool Trim(TrimStat& stat) = 0;
  virtual void TrimEnd(TrimStat& stat) = 0;
  // The pool holds something (the manager keeps only active pools).
  virtual bool IsActive() const = 0;
  virtual void Dispose() = 0;
};

template <class T>
class IObjectPool : public virtual IObjectPool<void> {
 public:
  // An idle object or a new one; null when none can be made.
  virtual T Get() = 0;
  // Gives an object back (null is ignored).
  virtual void Release(T obj) = 0;
};

// The holder of a pooled object: a display object showing a model instance.
// Weak-reference pools remember holders weakly (WeakReferenceable) and may ask
// the oldest one to give its object back.
template <class T>
class IObjHandle : public WeakReferenceable {
 public:
  virtual ~IObjHandle() = default;
  // The holder still shows an object of that raw resource.
  virtual bool IsAlive(std::string_view rawRes) = 0;
  // The holder gives its object back to the pool.
  virtual void RecycleObj() = 0;
};

// A pool whose objects are asked for by their holder.
template <class T>
class IObjectPoolEx : public virtual IObjectPool<void> {
 public:
  virtual T Get(IObjHandle<T>* handle) = 0;
};

// A pool that registers itself with ObjectPoolMgr.
class IInternalObjectPool : public virtual IObjectPool<void> {
 public:
  // The pool is in the manager's registry.
  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
};

class ITrimPolicy {
 public:
  virtual ~ITrimPolicy() = default;
  // How many of `canTrimCount` never-needed idle objects to destroy now.
  virtual int CalTrimCount(IObjectPool<>& pool, int canTrimCount) = 0;
};

// The element of pools of engine objects.
using GameObjectRef = platform::Ref<platform::GameObject>;

}  // namespace core
