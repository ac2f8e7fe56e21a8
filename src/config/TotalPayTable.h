// The recharge rewards (TotalPay rows by ID; registered as Tables::TotalPay), by reward type and,
// for season rows (PayTotalSeason), by season; the rows are kept sorted by ID.
//
//   const std::vector<std::int32_t>* ids = config::TotalPayTable::Instance().GetIdsBySeason(5);   // null when none
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/gen/TotalPayTableGen.h"

namespace config {

class TotalPayTable : public TotalPayTableGen {
 public:
  // The ids of the rows of the type, in table order; null when none.
  const std::vector<std::int32_t>* GetIdsByKey(std::int32_t type) const;
  const std::vector<std::int32_t>* GetIdsBySeason(std::int32_t id) const;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _typeByKey;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _seasonByKey;
};

}  // namespace config
