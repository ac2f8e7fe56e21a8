// The championship's ChampRoundReward rows (several per ID; registered as Tables::ChampRoundReward), by the
// season in which they are valid (ChampRewardSeasons.h), each season's list made once.
//
//   const auto& rows = config::ChampRoundRewardTable::Instance().GetBySeason(seasonId);   // the same list next time
#pragma once

#include <cstdint>
#include <vector>

#include "config/ChampRewardSeasons.h"
#include "config/gen/ChampRoundRewardTableGen.h"

namespace config {

class ChampRoundRewardTable : public ChampRoundRewardTableGen {
 public:
  using ChampRoundRewardTableGen::Get;
  // The rows valid in the season, in table order; kept until the table loads again.
  const std::vector<const ChampRoundReward*>& GetBySeason(std::int32_t seasonId) const { return seasons_.Get(_data, seasonId); }

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  ChampRewardSeasons<ChampRoundReward> seasons_;
};

}  // namespace config
