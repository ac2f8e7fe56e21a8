// The butterfly draw's qualities (ActivityButterfly rows by QualifyID; nested in each
// ActivitySeason row), with the item ids each quality can drop.
//
//   const std::vector<std::int32_t>& items = table->QuaItems.at(qualifyId);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/gen/ActivityButterflyTableGen.h"

namespace config {

class ActivityButterflyTable : public ActivityButterflyTableGen {
 public:
  // Rebuilds QuaItems from the rows: the first entry of each whole (id, count, weight)
  // triple of Drops, per QualifyID in table order. Does nothing for a table without rows.
  void SetItemQua();

  std::unordered_map<std::int32_t, std::vector<std::int32_t>> QuaItems;

 protected:
  void OnLoaded() override;
};

}  // namespace config
