// One accessory (Accessory rows by ID, block form), with its shown attributes summed by type:
// BaseShowDesc and AdvanceShowDesc are (attribute type, value) pairs; the sums keep the types in
// the order they first appear in the pairs, the order the part screens list them in.
//
//   config::Accessory::AttrPairs base = accessory->GetAttrBaseMaps();   // [1, 100, 0, 20, 1, 50] -> {1: 150, 0: 20}
#pragma once

#include <utility>
#include <vector>

#include "config/gen/AccessoryGen.h"

namespace config {

class Accessory : public AccessoryGen {
 public:
  // Attribute type to summed value, types in order of first appearance.
  using AttrPairs = std::vector<std::pair<double, double>>;

  // A new list on every call; an odd last entry (a type without value) is left out.
  AttrPairs GetAttrBaseMaps() const;
  AttrPairs GetAttrAdvanceMaps() const;
  // Adds `value` to the entry of `type`, appending the type when it is new.
  static void AddAttr(AttrPairs& pairs, double type, double value);
};

}  // namespace config
