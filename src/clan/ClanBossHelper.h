// Clan-boss rules the screens ask of the clan facts.
//
//   if (clan::ClanBossHelper::IsDailyPersonalRankEnable()) ShowTodayRank();
#pragma once

namespace clan {

class ClanBossHelper {
 public:
  // The daily personal rank is shown: switched on by the client parameter
  // ClanBossDailyPersonalRankEnable, and the player's season is above the first.
  static bool IsDailyPersonalRankEnable();
};

}  // namespace clan
