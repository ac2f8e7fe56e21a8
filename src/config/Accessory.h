// One accessory (Accessory rows by ID, block form), with its shown attributes summed by type:
// BaseShowDesc and AdvanceShowDesc are (attribute type, value) pairs.
//
//   std::map<double, double> base = accessory->GetAttrBaseMaps();   // [1, 100, 0, 20, 1, 50] -> {0: 20, 1: 150}
#pragma once

#include <map>

#include "config/gen/AccessoryGen.h"

namespace config {

class Accessory : public AccessoryGen {
 public:
  // A new map on every call; an odd last entry (a type without value) is left out.
  std::map<double, double> GetAttrBaseMaps() const;
  std::map<double, double> GetAttrAdvanceMaps() const;
};

}  // namespace config
