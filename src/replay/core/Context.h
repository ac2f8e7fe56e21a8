// The owner of one world's entities: it makes them (from its per-class pools
// when it can), numbers them from 1, keeps the live ones, and keeps the
// world's groups, which it tells of every activation, change and destruction.
// The host asks for its groups while building its systems, calls ClearDirty
// once per frame after the cleanup phase, and DestroyAllEntities or Reset when
// it takes the world down. Collectors and indexes over its groups must be
// disposed of before the context goes.
//
//   replay::Context context;                                  // every entity counts its holders plainly
//   auto& units = context.GetGroup<UnitEntity>();
//   UnitEntity* u = context.CreateEntity<UnitEntity>();     // alive, inactive, creation index 1
//   u->SetDirty();                                            // now in `units`
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "replay/core/Entity.h"
#include "replay/core/FlatSet.h"
#include "replay/core/Group.h"
#include "replay/core/Matcher.h"

namespace replay {

class Context {
 public:
  // Makes the retain counter of a new entity object; null: a plain counter.
  using AercFactory = std::function<std::unique_ptr<IAERC>(Entity& entity)>;

  explicit Context(AercFactory aercFactory = nullptr);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  // An alive, inactive entity of class T: the oldest pooled object of the class,
  // or a new one. It is in no group yet, except groups made after this call.
  template <class T>
  T* CreateEntity() {
    static_assert(std::is_base_of_v<Entity, T>, "entities derive from replay::Entity");
    Entity* entity = AcquireEntity(std::type_index(typeid(T)), [] { return std::unique_ptr<Entity>(new T()); });
    return static_cast<T*>(entity);
  }

  // A snapshot of the live entities, the same array until the next creation or
  // destruction (rebuilt then in a second buffer, so a walk over it is safe).
  const std::vector<Entity*>& GetEntities();
  void GetEntities(std::vector<Entity*>& buffer) const;
  Entity* GetEntity(std::uint32_t creationIndex) const;
  int Count() const { return static_cast<int>(_entities.Size()); }
  // How many released objects of class T wait for reuse.
  template <class T>
  int PooledCount() const {
    auto it = _entityPools.find(std::type_index(typeid(T)));
    return it == _entityPools.end() ? 0 : static_cast<int>(it->second.Size());
  }

  // Destroys every entity of the snapshot in order.
  void DestroyAllEntities();
  // DestroyAllEntities, then numbering restarts at 1 unless an entity survived
  // (one made by a handler during the destruction keeps its index in use).
  void Reset();
  // Clears the flags of every dirty live entity and of its components. It walks the entities that
  // turned dirty since the last call, not every live one: most stand still in most frames.
  void ClearDirty();

  // The type group of T (a class or an interface of entities), made on first
  // request and offered every live entity.
  template <class T>
  Group<T>& GetGroup() {
    const std::type_index key(typeid(T));
    auto it = _groupIndex.find(key);
    if (it != _groupIndex.end()) return *static_cast<Group<T>*>(it->second);
    auto group = std::make_unique<Group<T>>();
    Group<T>& ref = *group;
    OfferAll(ref);
    _groupIndex.emplace(key, &ref);
    _groups.push_back(std::move(group));
    return ref;
  }
  // The matcher group of that matcher object (two matcher objects: two groups).
  template <class T>
  Group<T>& GetGroup(const std::shared_ptr<const IMatcher<T>>& matcher) {
    const void* key = matcher.get();
    auto it = _dynamicIndex.find(key);
    if (it != _dynamicIndex.end()) return *static_cast<Group<T>*>(it->second);
    auto group = std::make_unique<DynamicGroup<T>>(matcher);
    Group<T>& ref = *group;
    OfferAll(ref);
    _dynamicIndex.emplace(key, &ref);
    _dynamicGroups.push_back(std::move(group));
    _readers.clear();
    ++_readersGeneration;
    return ref;
  }
  template <class T>
  Group<T>& GetGroup(const std::shared_ptr<const Matcher<T>>& matcher) {
    return GetGroup<T>(std::shared_ptr<const IMatcher<T>>(matcher));
  }

 private:
  friend class Entity;

  Entity* AcquireEntity(std::type_index type, std::unique_ptr<Entity> (*make)());
  void RecycleEntity(Entity& entity);
  void OnDestroyEntity(Entity& entity);
  void OnReleaseEntity(Entity& entity);
  // The entity itself turned dirty: every matcher group tests it again.
  void OnChangeEntity(Entity& entity);
  // Its component at `index` did: the matcher groups that read the component's class do.
  void OnChangeComponent(Entity& entity, std::size_t index);
  // The matcher groups that read components of that class, as bits over `_dynamicGroups`.
  std::uint64_t ReadersOf(const std::type_info& component);
  void OnActiveEntity(Entity& entity);
  void OfferAll(IInternalGroup& group);

  std::uint32_t _creationIndex = 0;
  AercFactory _aercFactory;
  // Every entity object ever made, alive or pooled; they live as long as the context.
  std::vector<std::unique_ptr<Entity>> _objects;
  FlatPtrSet<Entity, HashByCreationIndex> _entities;
  std::unordered_map<std::type_index, RingQueue<Entity*>> _entityPools;
  std::vector<Entity*> _entitiesCache, _entitiesSpare;
  bool _cacheValid = false;
  // Entities that turned dirty since the last ClearDirty (Entity::NoteDirty), each once; objects
  // of `_objects`, so a destroyed one is still there to skip.
  std::vector<Entity*> _dirty;
  // Groups in creation order, with their lookups.
  std::vector<std::unique_ptr<IInternalGroup>> _groups;
  std::unordered_map<std::type_index, IInternalGroup*> _groupIndex;
  std::vector<std::unique_ptr<IInternalGroup>> _dynamicGroups;
  std::unordered_map<const void*, IInternalGroup*> _dynamicIndex;
  // ReadersOf's answers by component class (type identity), made again when a matcher group is
  // added. Every component dirt of every active entity asks, and a world has a few dozen classes.
  struct Readers {
    const std::type_info* component;
    std::uint64_t groups;
  };
  std::vector<Readers> _readers;
  // Counts the changes of the matcher groups; an entity's own answers per component
  // (Entity::_readers) hold while it is the one they were made under.
  std::uint32_t _readersGeneration = 1;
};

}  // namespace replay
