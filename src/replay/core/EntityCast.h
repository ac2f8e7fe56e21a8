// EntityCast: a cast between the interfaces of a live entity, answered from a
// small per-target cache instead of a dynamic_cast.
//
// The entity interfaces derive virtually from one another, so a dynamic_cast
// across them walks the class hierarchy and compares class names at every
// mismatching step; the replay casts the unit of every event and every moving
// unit each frame. A live entity is a complete object, so where a target lies
// from its most derived part is fixed by its class: the cache keeps that
// offset (or that it has none) for the last classes seen. Entities not alive
// (still being built, torn down, or pooled) take the plain dynamic_cast.
//
//   IMovable* m = replay::EntityCast<IMovable>(world.UidEntityIndex().GetEntity(uid));
#pragma once

#include <array>
#include <cstddef>
#include <typeinfo>

#include "replay/core/Entity.h"

namespace replay {
namespace detail_EntityCast {

struct Entry {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
  bool isTarget = false;
};

// The cache of one target class; a handful of entity classes cast to each.
template <class T>
struct Cache {
  std::array<Entry, 8> entries{};
  std::size_t next = 0;
};

}  // namespace detail_EntityCast

template <class T, class From>
T* EntityCast(From* from) {
  if (from == nullptr) return nullptr;
  const IEntity& entity = *from;
  if (!entity.Alive()) return dynamic_cast<T*>(from);
  const std::type_info* type = &typeid(*from);
  char* complete = static_cast<char*>(dynamic_cast<void*>(from));
  thread_local detail_EntityCast::Cache<T> cache;
  for (const detail_EntityCast::Entry& e : cache.entries) {
    if (e.type != type) continue;
    return e.isTarget ? reinterpret_cast<T*>(complete + e.offset) : nullptr;
  }
  T* target = dynamic_cast<T*>(from);
  detail_EntityCast::Entry& slot = cache.entries[cache.next];
  cache.next = (cache.next + 1) % cache.entries.size();
  slot.type = type;
  slot.isTarget = target != nullptr;
  slot.offset = target ? reinterpret_cast<char*>(target) - complete : 0;
  return target;
}

template <class T, class From>
T* EntityCast(From& from) {
  return EntityCast<T>(&from);
}

}  // namespace replay
