/*
 * Runs the daily rank rule over switch and season pairs, pushing a profile for each. The rule
 * takes no agent argument, so it answers from the default one.
 */
#include "clan/ClanBossHelper.h"

#include <gtest/gtest.h>

#include "data/params/Clan.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

TEST(ClanBossHelperTest, TheDailyRankNeedsTheSwitchAndASeasonAboveTheFirst) {
  player::PlayerTestBed bed;
  bed.LogIn("t-ann");
  // The switch is a process-wide parameter, so its value is saved here and put back after the loop
  // for other tests.
  const bool saved = config::ClientParameterTable::ClanBossDailyPersonalRankEnable;
  const struct {
    bool enabled;
    int season;
    bool shown;
  } cases[] = {{true, 2, true}, {true, 1, false}, {false, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    config::ClientParameterTable::ClanBossDailyPersonalRankEnable = c.enabled;
    bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": )" + std::to_string(c.season) + "}}");
    EXPECT_EQ(ClanBossHelper::IsDailyPersonalRankEnable(), c.shown);
  }
  config::ClientParameterTable::ClanBossDailyPersonalRankEnable = saved;
}

}  // namespace
}  // namespace clan
