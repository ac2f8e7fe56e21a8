// One event of the glacier expedition's board (GlacierEvent rows by ID), with its Award pairs
// read once.
//
//   for (const config::ItemEntity& item : event->GetAwards()) { ... }
#pragma once

#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/GlacierEventGen.h"

namespace config {

class GlacierEvent : public GlacierEventGen {
 public:
  const std::vector<ItemEntity>& GetAwards() const { return awards_.Get(Award); }

 private:
  CachedItemPairs awards_;
};

}  // namespace config
