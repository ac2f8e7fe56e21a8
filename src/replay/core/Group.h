// Groups: the live sets of entities that systems read instead of scanning the
// context. A type group holds every live entity of a class or interface from
// its first SetDirty (or from the group's making) to its destruction; a matcher
// group (DynamicGroup) holds the active entities its matcher accepts and tests
// an entity again at every dirt of it or of one of its components (of the
// classes the matcher reads, when it names them: Matcher.h). Members
// arrive, change and leave with the events OnEntityAdded, OnEntityUpdated and
// OnEntityRemoved, raised synchronously inside the change. A group holds each
// member once (its retain count).
//
//   replay::Group<IHud>& huds = context.GetGroup<IHud>();
//   for (IHud* h : huds.GetEntities()) Draw(*h);
//   huds.OnEntityAdded.Add([](replay::Group<IHud>&, IHud* h) { ... });
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "replay/core/Entity.h"
#include "replay/core/FlatSet.h"
#include "replay/core/HandlerList.h"
#include "replay/core/Matcher.h"

namespace replay {

enum class GroupEventType : std::uint8_t { Added = 1, Updated = 2, Removed = 4 };
constexpr GroupEventType operator|(GroupEventType a, GroupEventType b) {
  return static_cast<GroupEventType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(GroupEventType set, GroupEventType flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// What the context asks of every group.
class IInternalGroup {
 public:
  virtual ~IInternalGroup() = default;
  virtual void HandleEntity(Entity& entity) = 0;
  virtual void RemoveEntity(Entity& entity) = 0;
  // Whether a dirt of a component of that class may change the group's membership: a matcher
  // group that names the classes its matcher reads says no to the others.
  virtual bool ReadsComponent(const std::type_info& /*component*/) const { return true; }
};

struct HashByCreationIndex {
  std::size_t operator()(const IEntity* e) const { return e->CreationIndex(); }
};

template <class T>
class Group : public IInternalGroup {
 public:
  using GroupEvent = HandlerList<Group<T>&, T*>;

  Group() = default;
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

  GroupEvent OnEntityAdded;
  GroupEvent OnEntityRemoved;
  GroupEvent OnEntityUpdated;

  int Count() const { return static_cast<int>(_entities.Size()); }
  // The members as an array, made once and shared until membership changes.
  // The array a caller walks stays intact when members change during the walk
  // (it is rebuilt in a second buffer at the next call after a change).
  const std::vector<T*>& GetEntities() {
    if (!_cacheValid) {
      _spare.clear();
      _entities.AppendTo(_spare);
      _cache.swap(_spare);
      _cacheValid = true;
    }
    return _cache;
  }
  void CopyTo(std::vector<T*>& buffer) const {
    buffer.clear();
    _entities.AppendTo(buffer);
  }
  void CopyTo(std::vector<IEntity*>& buffer) const {
    buffer.clear();
    _entities.ForEach([&](T* e) { buffer.push_back(e); });
  }
  // One member (the same until membership changes), or null; it does not
  // check that there is only one.
  T* GetSingleEntity() {
    if (_entities.Empty()) return nullptr;
    if (!_single) _single = _entities.First();
    return _single;
  }
  bool Contains(const T* entity) const { return _entities.Contains(entity); }
  typename std::vector<T*>::const_iterator begin() { return GetEntities().cbegin(); }
  typename std::vector<T*>::const_iterator end() { return GetEntities().cend(); }

  void HandleEntity(Entity& entity) final {
    if (T* t = Cast(entity)) HandleEntity(t);
  }
  void RemoveEntity(Entity& entity) final {
    if (T* t = Cast(entity)) RemoveEntity(t);
  }

 protected:
  virtual void HandleEntity(T* entity) { HandleEntityAdded(entity); }
  virtual void RemoveEntity(T* entity) { HandleEntityRemoved(entity); }

  // Added (and held) when new, updated when already a member.
  void HandleEntityAdded(T* entity) {
    if (_entities.Insert(entity)) {
      Drop();
      entity->Retain(this);
      OnEntityAdded.Invoke(*this, entity);
    } else {
      OnEntityUpdated.Invoke(*this, entity);
    }
  }
  // The hold is let go before the event; the context still holds an entity
  // that it removes, so handlers see its components intact.
  void HandleEntityRemoved(T* entity) {
    if (!_entities.Erase(entity)) return;
    Drop();
    entity->Release(this);
    OnEntityRemoved.Invoke(*this, entity);
  }

 private:
  void Drop() {
    _cacheValid = false;
    _single = nullptr;
  }

  // The entity as T. Every change of every entity is offered to the groups, and a
  // cast through the entities' virtual interface bases costs a name comparison per
  // mismatching class; objects of one complete class share one layout, so the
  // answer of the last few classes seen (where T lies from the Entity part, or
  // that it is none) is kept. An object still being built or torn down (its
  // dynamic class a base of the final one) is cast the slow way.
  T* Cast(Entity& entity) {
    if (!entity.Alive()) return dynamic_cast<T*>(&entity);
    const std::type_info* type = &typeid(entity);
    for (const CastEntry& e : _casts) {
      if (e.type != type) continue;
      if (!e.isT) return nullptr;
      return reinterpret_cast<T*>(reinterpret_cast<char*>(&entity) + e.offset);
    }
    T* t = dynamic_cast<T*>(&entity);
    CastEntry& slot = _casts[_nextCast];
    _nextCast = (_nextCast + 1) % _casts.size();
    slot.type = type;
    slot.isT = t != nullptr;
    slot.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&entity) : 0;
    return t;
  }
  struct CastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool isT = false;
  };
  std::array<CastEntry, 4> _casts{};
  std::size_t _nextCast = 0;

  FlatPtrSet<T, HashByCreationIndex> _entities;
  std::vector<T*> _cache, _spare;
  bool _cacheValid = false;
  T* _single = nullptr;
};

template <class T>
using IGroup = Group<T>;

template <class T>
class DynamicGroup final : public Group<T> {
 public:
  explicit DynamicGroup(std::shared_ptr<const IMatcher<T>> matcher) : _matcher(std::move(matcher)) {}

  bool ReadsComponent(const std::type_info& component) const override { return !_matcher || _matcher->Reads(component); }

 protected:
  void HandleEntity(T* entity) override {
    if (_matcher && _matcher->Matches(*entity)) {
      this->HandleEntityAdded(entity);
    } else {
      this->RemoveEntity(entity);
    }
  }

 private:
  std::shared_ptr<const IMatcher<T>> _matcher;
};

}  // namespace replay
