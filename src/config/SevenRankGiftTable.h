// The seven-day ranking gifts (SevenRankGift rows by ID, block form; registered as
// Tables::SevenRankGift), by rank type; the groups are built with the table file and stored in it.
//
//   auto gifts = config::SevenRankGiftTable::Instance().GetRankTypeData(3);   // nullopt when none
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/gen/SevenRankGiftTableGen.h"

namespace config {

class SevenRankGiftTable : public SevenRankGiftTableGen {
 public:
  std::optional<std::vector<const SevenRankGift*>> GetRankTypeData(std::int32_t RankType) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
