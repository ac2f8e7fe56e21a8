// Buffers the members of a group that arrived, changed or left (by the event
// kinds given) until its owner, a system, has acted on them and calls Clear.
// A collected entity is held once, however often it changed, so a destroyed
// one is not reused before Clear. The owner clears the collector before it
// disposes of it.
//
//   replay::Collector<UnitEntity> changed(group, replay::GroupEventType::Added | replay::GroupEventType::Updated);
//   changed.ForEach([](UnitEntity* u) { Redraw(*u); });
//   changed.Clear();
#pragma once

#include <cstddef>
#include <vector>

#include "replay/core/Group.h"

namespace replay {

class ICollector {
 public:
  virtual ~ICollector() = default;
  virtual int Count() const = 0;
  virtual void Dispose() = 0;
  virtual void Clear() = 0;
};

template <class T>
class Collector final : public ICollector {
 public:
  // Watches the group from now on; its present members are not collected.
  Collector(Group<T>& group, GroupEventType eventType) : _group(&group), _eventType(eventType) {
    auto handler = [this](Group<T>& g, T* entity) { OnEntityCache(g, entity); };
    if (HasFlag(eventType, GroupEventType::Added)) _addedId = group.OnEntityAdded.Add(handler);
    if (HasFlag(eventType, GroupEventType::Updated)) _updatedId = group.OnEntityUpdated.Add(handler);
    if (HasFlag(eventType, GroupEventType::Removed)) _removedId = group.OnEntityRemoved.Add(handler);
  }
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  // Lets go of the group and of every collected entity.
  ~Collector() override {
    Clear();
    Dispose();
  }

  int Count() const override { return static_cast<int>(_collectedEntities.Size()); }
  bool Contains(const T* entity) const { return _collectedEntities.Contains(entity); }
  // Calls `f` for every collected entity, in no defined order; `f` may change
  // the world (the walk goes over a copy).
  template <class F>
  void ForEach(F&& f) {
    _walk.clear();
    _collectedEntities.AppendTo(_walk);
    std::vector<T*> walk;
    walk.swap(_walk);
    for (T* e : walk) f(e);
    walk.clear();
    if (_walk.capacity() < walk.capacity()) _walk.swap(walk);
  }
  void CopyTo(std::vector<T*>& buffer) const {
    buffer.clear();
    _collectedEntities.AppendTo(buffer);
  }
  // Releases every collected entity (a destroyed one returns to its pool now).
  void Clear() override {
    if (_collectedEntities.Empty()) return;
    _walk.clear();
    _collectedEntities.AppendTo(_walk);
    _collectedEntities.Clear();
    for (T* e : _walk) e->Release(this);
    _walk.clear();
  }
  // Detaches from the group's three events; collected entities stay held.
  void Dispose() override {
    if (!_group) return;
    _group->OnEntityAdded.Remove(_addedId);
    _group->OnEntityUpdated.Remove(_updatedId);
    _group->OnEntityRemoved.Remove(_removedId);
    _group = nullptr;
  }
  GroupEventType EventType() const { return _eventType; }

  void OnEntityCache(Group<T>&, T* entity) {
    if (_collectedEntities.Insert(entity)) entity->Retain(this);
  }

 private:
  FlatPtrSet<T, HashByCreationIndex> _collectedEntities;
  Group<T>* _group;
  GroupEventType _eventType;
  int _addedId = 0, _updatedId = 0, _removedId = 0;
  std::vector<T*> _walk;
};

}  // namespace replay
