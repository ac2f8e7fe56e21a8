// A random shop of a season (ActivityRandomShop rows by ID; nested in each ActivitySeason
// row) with its cyclic refresh prices: RefreshCost holds (item id, count, refreshes at that
// price) triples, and the prices repeat after the refreshes of one whole cycle.
//
//   std::array<std::int32_t, 2> price = shop->GetCost(refreshesSoFar);   // {item id, count}
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "config/gen/ActivityRandomShopGen.h"

namespace config {

class ActivityRandomShop : public ActivityRandomShopGen {
 public:
  // The price of refresh number `refreshNum` (from 0); (0, 0) when there is none (no whole
  // triple, or a negative number).
  std::array<std::int32_t, 2> GetCost(std::int32_t refreshNum) const;
  // Empties the parsed schedule (it is not parsed again).
  void Reset() const;

  mutable bool _isInit = false;
  mutable std::vector<std::array<std::int32_t, 2>> _cost;
  mutable std::vector<std::int32_t> _refreshNum;
  mutable std::int32_t _totalNum = 0;
};

}  // namespace config
