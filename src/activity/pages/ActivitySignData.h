// The day sign-in's state: ActivitySignData holds the claimed days and the unlocked lines per
// season (key activity * 1000 + turn) as the server pushes them; ActivitySignInHelper sends the
// claims and answers the lookups and the red dot. The page is ActivitySignInDialog
// (ActivitySignIn.h).
//
//   activity::ActivitySignInHelper::SendSignInRequest(seasonId, 0, "0");   // every claimable day
//   bool dot = activity::ActivitySignInHelper::CheckSignHighInRedDot(seasonId, {"0", "p1"});
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/daysignin.pb.h"

namespace config {
class ActivityDaySignInTable;
class ActivitySeason;
}  // namespace config

namespace activity {

// A season's state key: its activity id and turn.
using SignInKey = std::pair<std::int32_t, std::int32_t>;

class ActivitySignData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Key -> the line records of that season.
  std::map<SignInKey, std::vector<pbproto::ActivityDaySignInInfo>> DaySignInInfos;
  // Key -> the line ids the player may use.
  std::map<SignInKey, std::vector<std::string>> DaySignInInfosUnlock;

  // isInit replaces both lists of the season's key; otherwise a line's record replaces the one
  // with the same PayID and new lines (and unlock ids) are added.
  void OnActivityDaySignInNotify(const pbproto::ActivityDaySignInNotify& notify);
  // Before a game login: state 0 and both maps emptied (the records belong to the last account).
  void OnReset() override;
};

class ActivitySignInHelper {
 public:
  // The pair itself: a folded number (turn + activity x 1000) would merge two seasons once a turn
  // reaches 1000 (activity 7 turn 1000 and activity 8 turn 0).
  static SignInKey ActivityIdTurnKey(std::int32_t activityId, std::int32_t turn) { return {activityId, turn}; }
  // day: a day number (from 1), 0 every claimable day of the line, -1 the line's gift. Nothing
  // is sent without the season row.
  static void SendSignInRequest(std::int32_t seasonId, std::int32_t day, const std::string& payId);
  // The season's record of the line; null without season row, list or record.
  static const pbproto::ActivityDaySignInInfo* GetActivityDaySignInInfo(std::int32_t seasonId, const std::string& payId);
  static bool IsActivitySignInUnlock(std::int32_t seasonId, const std::string& goodId);
  // A paid line whose gift is not taken, or a usable line with a reached, unclaimed day.
  static bool CheckSignHighInRedDot(std::int32_t seasonId, std::span<const std::string> payIds);
  // The season's sign-in rows; null without the season or its loaded table.
  static const config::ActivityDaySignInTable* SignInTable(const config::ActivitySeason* season);
  // Day `index + 1` of a line started at `start` (server seconds, 0: no season record) has begun.
  static bool DayBegun(std::uint32_t start, std::size_t index);
  // The day (or -1, the line's gift) is among the claimed ones.
  static bool Claimed(const std::vector<std::int32_t>& claimed, std::int32_t day);
};

}  // namespace activity
