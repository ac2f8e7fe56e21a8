// A dirty flag with a change event, the base of the entity-component core's
// entities and components, of battle skill data and of battle event
// containers; MutableDirtyData<T> holds a value and turns dirty when it changes.
//
//   core::MutableDirtyData<int> level;
//   int id = level.AddOnDirty([](core::IDirtyData& d) { ... });
//   level.SetValue(5);      // true: dirty, handlers called
//   level.SetValue(5);      // false: equal, nothing happens
//   level.RemoveOnDirty(id);
//
// A handler removed while the event is raised (its owner destroyed by an
// earlier handler) is not called; one added during a raise is called from the
// next raise on. A raise calls the handlers in place, without copying them:
// during a raise the list neither grows nor drops an entry (additions wait
// beside it, removals only mark theirs), so a running handler may remove
// itself and go on.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace core {

class IDirtyData;

// Called with the object that became dirty.
using DirtyEvent = std::function<void(IDirtyData&)>;

class IDirtyData {
 public:
  virtual ~IDirtyData() = default;
  virtual bool isDirty() const = 0;
  virtual void ClearDirty() = 0;
  virtual void SetDirty() = 0;
  virtual void SetDirtySilently() = 0;
  // Returns an id for RemoveOnDirty; an empty handler is ignored (id 0).
  virtual int AddOnDirty(DirtyEvent handler) = 0;
  virtual void RemoveOnDirty(int id) = 0;
};

template <class T>
class IReadonlyDirtyData {
 public:
  virtual ~IReadonlyDirtyData() = default;
  virtual const T& Value() const = 0;
};

class DirtyData : public IDirtyData {
 public:
  bool isDirty() const override { return _isDirty; }
  void ClearDirty() override { _isDirty = false; }
  // Dirty, then every handler is called with this object, also when it was dirty already.
  void SetDirty() override;
  void SetDirtySilently() override { _isDirty = true; }
  int AddOnDirty(DirtyEvent handler) override;
  void RemoveOnDirty(int id) override;

 private:
  struct Handler {
    int id;  // 0: removed during a raise, dropped after it
    DirtyEvent call;
  };
  // After the outermost raise: the marked entries go and the waiting additions join.
  void EndRaise();

  std::vector<Handler> OnDirty;
  std::vector<Handler> _added;  // added during a raise
  int _nextId = 1;
  bool _isDirty = false;
  bool _removed = false;  // an entry of OnDirty was marked removed during a raise
  int _raising = 0;       // nesting depth of SetDirty's walks
};

template <class T>
class MutableDirtyData : public DirtyData, public IReadonlyDirtyData<T> {
 public:
  using Comparer = std::function<bool(const T&, const T&)>;

  // With T's own equality unless a comparer is given; starts at T's default, clean.
  explicit MutableDirtyData(Comparer comparer = nullptr)
      : _comparer(comparer ? std::move(comparer) : Comparer(std::equal_to<T>())), _value() {}

  const T& Value() const override { return _value; }
  // False, and nothing else, when the value equals the held one; otherwise
  // stores it, runs SetDirty (handlers called) and answers true.
  bool SetValue(T value) {
    if (_comparer(value, _value)) return false;
    _value = std::move(value);
    SetDirty();
    return true;
  }
  // Back to T's default; the dirty flag does not change.
  virtual void Clear() { _value = T(); }

 private:
  Comparer _comparer;
  T _value;
};

}  // namespace core
