// The championship's ChampDegreeReward rows (several per ID; registered as Tables::ChampDegreeReward), by the
// season in which they are valid (ChampRewardSeasons.h), each season's list made once.
//
//   const auto& rows = config::ChampDegreeRewardTable::Instance().GetBySeason(seasonId);   // the same list next time
#pragma once

#include <cstdint>
#include <vector>

#include "config/ChampRewardSeasons.h"
#include "config/gen/ChampDegreeRewardTableGen.h"

namespace config {

class ChampDegreeRewardTable : public ChampDegreeRewardTableGen {
 public:
  using ChampDegreeRewardTableGen::Get;
  // The rows valid in the season, in table order; kept until the table loads again.
  const std::vector<const ChampDegreeReward*>& GetBySeason(std::int32_t seasonId) const { return seasons_.Get(_data, seasonId); }
  // The first row of key `id` valid in the season; null when none.
  const ChampDegreeReward* GetBySeason(std::int32_t id, std::int32_t seasonId) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  ChampRewardSeasons<ChampDegreeReward> seasons_;
};

}  // namespace config
