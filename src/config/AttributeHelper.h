// Pooling, copying, summing and the wire list form of attribute vectors. Battle code takes
// vectors from the pool ("AttributeHelper") instead of allocating; a vector given back is
// cleared first, so Alloc always answers an all-zero vector.
//
//   std::unique_ptr<config::Attribute> a = config::AttributeHelper::Alloc();
//   config::AttributeHelper::AddFrom(a.get(), &heroBase);
//   config::AttributeHelper::Release(std::move(a));
//
// Null vectors are ignored where noted; SubstractFrom, CopyTo and GetBuffer expect theirs.
#pragma once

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
  static std::unique_ptr<Attribute> Alloc();
  static void Release(std::unique_ptr<Attribute> a);

  // A new vector (not pooled) with the slots of `src` (all zero for null); origin stays 0.
  static std::unique_ptr<Attribute> Clone(const Attribute* src);
  // Zeroes the slots and the origin.
  static void Reset(Attribute* dest);
  // Copies the slots (not the origin).
  static void CopyFrom(Attribute* dest, const Attribute* src);
  // Copies the slots startIndex to endIndex inclusive; both must lie in 0 to 63
  // (std::out_of_range otherwise). Nothing when endIndex is below startIndex.
  static void CopyFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex);
  static void AddFrom(Attribute* dest, const Attribute* src);
  static void AddFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex);
  static void SubstractFrom(Attribute& dest, const Attribute& src);
  // The origin of `dest`: the source's skill and caster when the source has a skill or no
  // skill is given, else the given ones; the wave always follows the source.
  static void CopySrcID(Attribute& dest, const Attribute& src, std::int32_t casterUID, std::int32_t skillID);

  // Sets the slot of every entry whose Type lies in 0 to 63, in list order.
  static void CopyFrom(Attribute* dest, const std::vector<pbproto::AttributeInfo>* src);
  // Replaces the list by 64 entries, one per slot in slot order (zeros included).
  static void CopyTo(const Attribute& src, std::vector<pbproto::AttributeInfo>& list);
  // The first min(count, 64) slots.
  static std::vector<double> GetBuffer(const Attribute& src, std::int32_t count);
  // The Value of the first entry of that type; 0 when none or no list.
  static double GetValue(const std::vector<pbproto::AttributeInfo>* list, Attribute::Type type);
};

}  // namespace config
