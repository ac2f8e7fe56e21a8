// A unique index over a group: the one member whose key (computed from the
// entity when it joins) is a given value. A second member with a taken key is
// refused with a logged error; the first stays indexed. Keys must not change
// while an entity is a member. The index holds each stored entity once.
//
//   replay::EntityIndex<TileEntity, int> tiles(context.GetGroup<TileEntity>(), [](TileEntity& t) { return t.TileIndex; });
//   TileEntity* t = tiles.GetEntity(index);   // null when none
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "core/ThrowHelper.h"
#include "replay/core/FlatSet.h"
#include "replay/core/Group.h"

namespace replay {

template <class TEntity, class TKey>
class EntityIndex {
 public:
  using GetKey = std::function<TKey(TEntity&)>;

  // Indexes the group's present members at once.
  EntityIndex(Group<TEntity>& group, GetKey getKey) : _group(&group), _getKey(std::move(getKey)) {
    _addedId = group.OnEntityAdded.Add([this](Group<TEntity>&, TEntity* e) { OnEntityAdded(e); });
    _removedId = group.OnEntityRemoved.Add([this](Group<TEntity>&, TEntity* e) { OnEntityRemoved(e); });
    for (TEntity* e : group.GetEntities()) OnEntityAdded(e);
  }
  EntityIndex(const EntityIndex&) = delete;
  EntityIndex& operator=(const EntityIndex&) = delete;
  ~EntityIndex() { Dispose(); }

  TEntity* GetEntity(const TKey& key) const { return _entities.Find(key); }
  bool Contains(const TKey& key) const { return _entities.Find(key) != nullptr; }
  int Count() const { return static_cast<int>(_entities.Size()); }
  // Detaches from the group and lets go of every stored entity.
  void Dispose() {
    if (_group) {
      _group->OnEntityAdded.Remove(_addedId);
      _group->OnEntityRemoved.Remove(_removedId);
      _group = nullptr;
    }
    Clear();
  }

 private:
  void OnEntityAdded(TEntity* entity) { AddEntity(_getKey(*entity), entity); }
  void OnEntityRemoved(TEntity* entity) { RemoveEntity(_getKey(*entity)); }
  void AddEntity(const TKey& key, TEntity* entity) {
    if (!_entities.Insert(key, entity)) {
      core::ThrowHelper::Throw("Entity for key '" + KeyText(key) +
                               "' already exists! Only one entity for a primary key is allowed.");
      return;
    }
    entity->Retain(this);
  }
  void RemoveEntity(const TKey& key) {
    if (TEntity* entity = _entities.Erase(key)) entity->Release(this);
  }
  // Emptied first: a release may reach the index.
  void Clear() {
    for (TEntity* e : _entities.TakeAll()) e->Release(this);
  }
  static std::string KeyText(const TKey& key) {
    if constexpr (std::is_convertible_v<const TKey&, std::string>) {
      return std::string(key);
    } else {
      std::ostringstream out;
      out << key;
      return out.str();
    }
  }

  Group<TEntity>* _group;
  GetKey _getKey;
  int _addedId = 0, _removedId = 0;
  FlatKeyMap<TKey, TEntity> _entities;
};

}  // namespace replay
