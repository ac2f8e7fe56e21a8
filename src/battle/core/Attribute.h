// A unit's 64 attribute values (attack, maximum HP, radius, speed, ...) indexed
// by AttributeType, with the four ids that say where an attack came from: the
// tables' own record. Units take their attribute objects from AttributeHelper's pool and give them
// back when they are reset.
//
//   std::shared_ptr<battle::Attribute> a = battle::AttributeHelper::Alloc();
//   (*a)[battle::AttributeType::HPMax] = 1000;
//   battle::AttributeHelper::Release(a);   // back to the pool, `a` is empty
#pragma once

#include <cstdint>
#include <memory>

#include "config/Attribute.h"
#include "config/AttributeType.h"

namespace battle {

class StateDigest;

// The battle's units hold the tables' attribute record (config::Attribute), indexed by the
// tables' AttributeType.
using Attribute = config::Attribute;
using AttributeType = config::AttributeType;

// Feeds the source ids and the 64 slots into the digest.
void Digest(StateDigest& digest, const Attribute& attribute);

// The pool of attribute objects shared by every battle of the process (main thread only).
class AttributeHelper {
 public:
  // A cleared object from the pool, or a new one.
  static std::shared_ptr<Attribute> Alloc();
  // Gives the object back and empties `attribute`. An object still shared with
  // another holder is only let go, never pooled, so that nobody sees it reused.
  static void Release(std::shared_ptr<Attribute>& attribute);
  static std::size_t PooledCount();
};

}  // namespace battle
