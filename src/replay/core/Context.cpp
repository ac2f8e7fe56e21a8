/*
 * Carries an entity through its life: created or taken from a pool, activated by its first
 * SetDirty, destroyed, and pooled again at the last Release. The entity half turns dirt and retain
 * counts into calls on its context; the context half passes them on to the groups. Type groups
 * hear of activation and destruction, matcher groups also of later changes. The flags _onActive,
 * _onChange, _onDestroy and _onRelease decide which of these calls get through. Dirty entities
 * also collect in one list, which Context::ClearDirty empties at the frame end.
 */
#include "replay/core/Context.h"

#include <bit>
#include <string>

#include "core/ThrowHelper.h"

namespace replay {

namespace detail_Context {
// Every component of an entity turned dirty.
constexpr std::uint64_t kAllParts = ~std::uint64_t{0};
}  // namespace detail_Context

// ---- Entity ----

void Entity::Initialize(std::unique_ptr<IAERC> aerc) {
  _aerc = aerc ? std::move(aerc) : std::make_unique<UnsafeAERC>();
  _components = InitComponents();
  // The handler holds two words, which std::function keeps without an allocation.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    // Added once per object, since a pooled entity goes through Reuse and not through here again.
    // The captured position is also the component's bit in _dirtyParts.
    _components[i]->AddOnDirty([this, i](core::IDirtyData&) { OnComponentDirty(i); });
  }
}

void Entity::Reuse(std::uint32_t creationIndex) {
  _creationIndex = creationIndex;
  _alive = true;
  _active = false;
  Clear();
  // A flag a destroyed entity kept is cleared at the next frame end, as a live entity's.
  if (isDirty()) {
    // The full mask makes ClearDirtyParts sweep all components instead of relying on bits from the
    // former life.
    _dirtyParts = detail_Context::kAllParts;
    NoteDirty();
  }
}

void Entity::NoteDirty() {
  if (_dirtyNoted || !_context) return;
  _dirtyNoted = true;
  _context->_dirty.push_back(this);
}

// _onRelease stays on, so the last holder's Release can still send the entity to its pool.
void Entity::InternalDestroy() {
  _alive = false;
  _onDestroy = _onChange = _onActive = false;
}

void Entity::Destroy() {
  if (!_alive) {
    core::ThrowHelper::Throw("Entity is already destroyed");
    return;
  }
  // _alive drops only after the groups have let go, so a nested Destroy from a removal handler
  // gets this far and is stopped by the failed Erase in OnDestroyEntity.
  if (_onDestroy && _context) _context->OnDestroyEntity(*this);
}

void Entity::Retain(const void* owner) { _aerc->Retain(owner); }

void Entity::Release(const void* owner) {
  _aerc->Release(owner);
  if (_aerc->RetainCount() == 0 && _onRelease && _context) _context->OnReleaseEntity(*this);
}

void Entity::SetDirty() {
  if (!_alive) return;
  for (IComponent* c : _components) c->SetDirtySilently();
  _dirtyParts = detail_Context::kAllParts;
  DirtyData::SetDirty();
  NoteDirty();
  if (!_context) return;
  if (_active) {
    if (_onChange) _context->OnChangeEntity(*this);
  } else {
    // Set before the handlers run, so a SetDirty made inside one counts as a change and not as a
    // second activation.
    _active = true;
    if (_onActive) _context->OnActiveEntity(*this);
  }
}

void Entity::ClearDirty() {
  DirtyData::ClearDirty();
  for (IComponent* c : _components) c->ClearDirty();
  _dirtyParts = 0;
}

void Entity::ClearDirtyParts() {
  // The full mask may have bits beyond the last component, so it must not reach the loop below,
  // which uses bit positions as indexes.
  if (_dirtyParts == detail_Context::kAllParts) {
    Entity::ClearDirty();
    return;
  }
  DirtyData::ClearDirty();
  // Takes the lowest set bit each round: mask 5 clears component 0, becomes 4, clears component 2,
  // becomes 0.
  for (std::uint64_t parts = _dirtyParts; parts != 0; parts &= parts - 1) {
    _components[static_cast<std::size_t>(std::countr_zero(parts))]->ClearDirty();
  }
  _dirtyParts = 0;
}

void Entity::SetDirtySilently() {
  DirtyData::SetDirtySilently();
  // No part bit is set here, so a flag raised this way alone costs no component a ClearDirty.
  NoteDirty();
}

void Entity::Clear() {
  for (IComponent* c : _components) c->Clear();
}

void Entity::OnComponentDirty(std::size_t index) {
  if (!_active || !_alive) return;
  // Index 1 sets mask 2. From 64 on there is no bit to set, and such a shift would be undefined,
  // so all parts are marked.
  _dirtyParts |= index < 64 ? std::uint64_t{1} << index : detail_Context::kAllParts;
  DirtyData::SetDirty();
  NoteDirty();
  if (_onChange && _context) _context->OnChangeComponent(*this, index);
}

// ---- Context ----

Context::Context(AercFactory aercFactory) : _aercFactory(std::move(aercFactory)) {}

Context::~Context() {
  // Groups go first: nothing may call back into them while the objects go.
  _dynamicGroups.clear();
  _groups.clear();
}

Entity* Context::AcquireEntity(std::type_index type, std::unique_ptr<Entity> (*make)()) {
  Entity* entity = nullptr;
  auto pool = _entityPools.find(type);
  if (pool != _entityPools.end() && pool->second.Size() > 0) {
    entity = pool->second.Pop();
  } else {
    std::unique_ptr<Entity> made = make();
    entity = made.get();
    _objects.push_back(std::move(made));
    entity->_context = this;
    entity->Initialize(_aercFactory ? _aercFactory(*entity) : nullptr);
  }
  entity->_onRelease = true;
  entity->Reuse(++_creationIndex);
  // Must follow Reuse: the set hashes by creation index, which Reuse has just assigned.
  _entities.Insert(entity);
  entity->Retain(this);
  _cacheValid = false;
  entity->_onDestroy = entity->_onChange = entity->_onActive = true;
  return entity;
}

void Context::RecycleEntity(Entity& entity) {
  // Turned off first, so a count that reaches 0 again cannot push the same object into the pool
  // twice.
  entity._onRelease = false;
  entity.Clear();
  _entityPools[std::type_index(typeid(entity))].Push(&entity);
}

void Context::OnDestroyEntity(Entity& entity) {
  if (!_entities.Erase(&entity)) {
    core::ThrowHelper::Throw("Cannot destroy entity(" + std::to_string(entity.CreationIndex()) +
                             "), because it is not in the context.");
    return;
  }
  // Handlers run here while the components still hold their values; Clear comes afterwards.
  // Walking by index stays valid if a handler adds a group.
  for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i]->RemoveEntity(entity);
  for (std::size_t i = 0; i < _dynamicGroups.size(); ++i) _dynamicGroups[i]->RemoveEntity(entity);
  _cacheValid = false;
  entity.InternalDestroy();
  entity.Clear();
  // Last, because it may pool the entity at once. With a collector still holding it, the count
  // stays above 0 and pooling waits for that Release.
  entity.Release(this);
}

void Context::OnReleaseEntity(Entity& entity) { RecycleEntity(entity); }

void Context::OnChangeEntity(Entity& entity) {
  // A handler may destroy the entity: the groups after that one do not see it.
  for (std::size_t i = 0; i < _dynamicGroups.size() && entity.Alive(); ++i) _dynamicGroups[i]->HandleEntity(entity);
}

void Context::OnChangeComponent(Entity& entity, std::size_t index) {
  if (_dynamicGroups.empty()) return;
  // The stored answers are bits over the matcher groups, so they are rebuilt once a group has been
  // added since they were made.
  if (entity._readersGeneration != _readersGeneration) {
    entity._readers.resize(entity._components.size());
    for (std::size_t i = 0; i < entity._components.size(); ++i) {
      entity._readers[i] = ReadersOf(typeid(*entity._components[i]));
    }
    entity._readersGeneration = _readersGeneration;
  }
  const std::uint64_t readers = entity._readers[index];
  if (readers == 0) return;
  for (std::size_t i = 0; i < _dynamicGroups.size() && entity.Alive(); ++i) {
    if (i < 64 && (readers & (std::uint64_t{1} << i)) == 0) continue;
    _dynamicGroups[i]->HandleEntity(entity);
  }
}

std::uint64_t Context::ReadersOf(const std::type_info& component) {
  for (const Readers& r : _readers) {
    if (r.component == &component) return r.groups;
  }
  std::uint64_t groups = 0;
  for (std::size_t i = 0; i < _dynamicGroups.size() && i < 64; ++i) {
    // If groups 0 and 3 read the component, the result is 1 + 8 = 9.
    if (_dynamicGroups[i]->ReadsComponent(component)) groups |= std::uint64_t{1} << i;
  }
  _readers.push_back(Readers{&component, groups});
  return groups;
}

void Context::OnActiveEntity(Entity& entity) {
  // A handler may destroy the entity: the groups after that one do not see it.
  for (std::size_t i = 0; i < _groups.size() && entity.Alive(); ++i) _groups[i]->HandleEntity(entity);
  for (std::size_t i = 0; i < _dynamicGroups.size() && entity.Alive(); ++i) _dynamicGroups[i]->HandleEntity(entity);
}

void Context::OfferAll(IInternalGroup& group) {
  // A copy, because handlers may create or destroy entities and cause the cached array to be
  // rebuilt during the walk.
  std::vector<Entity*> current = GetEntities();
  for (Entity* e : current) {
    if (e->Alive()) group.HandleEntity(*e);
  }
}

const std::vector<Entity*>& Context::GetEntities() {
  if (!_cacheValid) {
    _entitiesSpare.clear();
    _entities.AppendTo(_entitiesSpare);
    _entitiesCache.swap(_entitiesSpare);
    _cacheValid = true;
  }
  return _entitiesCache;
}

void Context::GetEntities(std::vector<Entity*>& buffer) const {
  buffer.clear();
  _entities.AppendTo(buffer);
}

Entity* Context::GetEntity(std::uint32_t creationIndex) const {
  return _entities.Find(creationIndex, [&](Entity* e) { return e->CreationIndex() == creationIndex; });
}

void Context::DestroyAllEntities() {
  // Entities that handlers create meanwhile are not in this copy; they survive and lead to the
  // report below.
  std::vector<Entity*> snapshot = GetEntities();
  for (Entity* e : snapshot) e->Destroy();
  if (!_entities.Empty()) {
    core::ThrowHelper::Throw("After all entities are destroyed, there are still entities in the context.");
  }
}

void Context::Reset() {
  DestroyAllEntities();
  if (_entities.Empty()) _creationIndex = 0;
}

void Context::ClearDirty() {
  // By index: an entity noted while the list is walked is appended and cleared in this walk.
  for (std::size_t i = 0; i < _dirty.size(); ++i) {
    Entity* e = _dirty[i];
    // Reset before the flags are cleared, so an entity that turns dirty again during the walk can
    // be appended. A dead one leaves the list with its flags still set, and Reuse notes it again.
    e->_dirtyNoted = false;
    if (e->Alive() && e->isDirty()) e->ClearDirtyParts();
  }
  _dirty.clear();
}

}  // namespace replay
