// One page of a ranking-reward screen: the page button's title, the ranking it rewards, whether
// its rewards are daily or weekly, when the ranking closes and the season the page shows.
//
//   std::vector<clan::RankRewardPageSetting> pages{
//       {"ChampRankAward", pbproto::RankType::RankChampScore, pbproto::RankAwardTimeType::RankAwardTimeDaily, end, season}};
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/enums.pb.h"

namespace clan {

struct RankRewardPageSetting {
  std::string BtnTitle;
  pbproto::RankType RankType = pbproto::RankType::RankNone;
  pbproto::RankAwardTimeType TimeType = pbproto::RankAwardTimeType::RankAwardTimeDaily;
  // Unix seconds of the server clock.
  std::int64_t EndTime = 0;
  std::int32_t ShowSeason = 0;
};

}  // namespace clan
