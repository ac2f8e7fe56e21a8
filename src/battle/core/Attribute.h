// A unit's 64 attribute values (attack, maximum HP, radius, speed, ...) indexed
// by AttributeType, with the four ids that say where an attack came from: the
// tables' own record. Units take their attribute objects from the tables' AttributeHelper pool and
// give them back when they are reset.
//
//   std::shared_ptr<battle::Attribute> a = battle::AttributeHelper::Alloc();
//   (*a)[battle::AttributeType::HPMax] = 1000;
//   battle::AttributeHelper::Release(a);   // back to the pool, `a` is empty
#pragma once

#include <cstdint>
#include <memory>

#include "config/Attribute.h"
#include "config/AttributeHelper.h"
#include "config/AttributeType.h"

namespace battle {

class StateDigest;

// The battle's units hold the tables' attribute record (config::Attribute), indexed by the
// tables' AttributeType.
using Attribute = config::Attribute;
using AttributeType = config::AttributeType;

// Feeds the source ids and the 64 slots into the digest.
void Digest(StateDigest& digest, const Attribute& attribute);

// The pool and the copy, sum and origin helpers are the tables' own (one pool per process).
using AttributeHelper = config::AttributeHelper;

}  // namespace battle
