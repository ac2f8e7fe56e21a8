// Pooling, copying, summing and the wire list form of attribute vectors: the one pool of
// vectors ("AttributeHelper") that units, buffs and bullets of every battle take theirs from.
// A vector given back is cleared first, so Alloc always answers an all-zero vector. A vector
// that is still shared with another holder when it is given back is only let go, never
// pooled, so nobody ever sees a vector they hold handed out again. Main thread only.
//
//   std::shared_ptr<config::Attribute> a = config::AttributeHelper::Alloc();
//   config::AttributeHelper::AddFrom(a.get(), &heroBase);
//   config::AttributeHelper::Release(a);   // back to the pool, `a` is empty
//
// Null vectors are ignored where noted; SubstractFrom, CopyTo and GetBuffer expect theirs.
// A range bound outside 0 to 63 never raises: the call logs an error and changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/Attribute.h"

namespace pbproto {
class AttributeInfo;
}

namespace config {

class AttributeHelper {
 public:
  // A cleared vector from the pool, or a new one.
  static std::shared_ptr<Attribute> Alloc();
  // Gives the vector back and empties `a`; null is ignored. A vector still shared with another
  // holder is let go, not pooled; so is one that finds the pool full.
  static void Release(std::shared_ptr<Attribute>& a);
  // Idle vectors in the pool.
  static std::size_t PooledCount();

  // A new vector (not pooled) with the slots of `src` (all zero for null); origin stays 0.
  static std::shared_ptr<Attribute> Clone(const Attribute* src);
  // Zeroes the slots and the origin.
  static void Reset(Attribute* dest);
  // Copies the slots (not the origin).
  static void CopyFrom(Attribute* dest, const Attribute* src);
  // Copies the slots startIndex to endIndex inclusive. Nothing when endIndex is below
  // startIndex; a bound outside 0 to 63 is logged and nothing is copied.
  static void CopyFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex);
  static void AddFrom(Attribute* dest, const Attribute* src);
  // Adds over the inclusive range, with the bounds checked as by the ranged CopyFrom.
  static void AddFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex);
  static void SubstractFrom(Attribute& dest, const Attribute& src);
  // The origin of `dest`: the source's skill and caster when the source has a skill or no
  // skill is given, else the given ones; the wave always follows the source.
  static void CopySrcID(Attribute& dest, const Attribute& src, std::int32_t casterUID, std::int32_t skillID);

  // Sets the slot of every entry whose Type lies in 0 to 63, in list order. Entries of the
  // list-only types are passed over; entries whose Type is no attribute type are dropped with
  // a logged error.
  static void CopyFrom(Attribute* dest, const std::vector<pbproto::AttributeInfo>* src);
  // Replaces the list by 64 entries, one per slot in slot order (zeros included).
  static void CopyTo(const Attribute& src, std::vector<pbproto::AttributeInfo>& list);
  // The first min(count, 64) slots (none for a negative count).
  static std::vector<double> GetBuffer(const Attribute& src, std::int32_t count);
  // The Value of the first entry of that type; 0 when none or no list.
  static double GetValue(const std::vector<pbproto::AttributeInfo>* list, Attribute::Type type);
};

}  // namespace config
