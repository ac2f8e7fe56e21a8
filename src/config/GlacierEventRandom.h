// A random event of the glacier expedition (GlacierEventRandom rows by ID) and what it costs:
// the item Cost[0] in the count Cost[1], each 0 when the list is shorter.
//
//   config::ItemEntity cost = random->GetCost();
#pragma once

#include "config/ItemEntity.h"
#include "config/gen/GlacierEventRandomGen.h"

namespace config {

class GlacierEventRandom : public GlacierEventRandomGen {
 public:
  ItemEntity GetCost() const { return {Cost.size() > 0 ? Cost[0] : 0, Cost.size() > 1 ? Cost[1] : 0}; }
};

}  // namespace config
