// The season hub: static lookups over the seasons of ActivityTemplateData and their
// configuration (the ActivitySeason row, its nested tables and entry rows), and every time
// question about a season against the server clock. Lookups treat a missing season, row or
// table as absent and answer false, 0 or null; none caches, so a season that closes is reported
// closed by the next call.
//
//   if (!activity::ActivityTemplateHelper::IsOutTime(seasonId)) ShowCountdown(GetCurrentTime(seasonId));
//   std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(activityId);
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "config/ActivitySysTag.h"
#include "config/SystemUnlockID.h"
#include "net/messages/activity.pb.h"

namespace core {
class GameAgent;
}

namespace config {
class ActivitySeason;
class ActivityLoop;
class ActivitySystemUnlock;
}  // namespace config

namespace activity {

class ActivityTemplateData;

class ActivityTemplateHelper {
 public:
  static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

  // The default agent's season node; null without an agent.
  static ActivityTemplateData* Data();

  // ---- configuration and records ----
  static const config::ActivitySeason* GetSeasonConfig(std::int32_t seasonID);
  static const config::ActivityLoop* GetLoopConfig(std::int32_t seasonID);
  // The first record in list order with that season id / activity id.
  static const pbproto::ActivityLoopInfo* GetLoopInfo(std::int32_t id);
  static const pbproto::ActivityLoopInfo* GetLoopInfoByActivityID(std::int32_t activityId);
  // The ID of GetLoopInfoByActivityID, or 0.
  static std::int32_t FindSeasonId(std::int32_t activityId);
  // The entry row of unlock id `id` holds every bit of `sysTag` (0: any existing row).
  static bool IsHasSysTag(std::int32_t seasonID, config::SystemUnlockID id, config::ActivitySysTag sysTag);
  // The first entry row (of page group subID when 1 or more) sharing a bit with `sysTag`.
  static const config::ActivitySystemUnlock* GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                config::ActivitySysTag sysTag);
  // The first entry row (of page group subID when 1 or more) of unlock id `id`; id 0: the Main row.
  static const config::ActivitySystemUnlock* GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                config::SystemUnlockID id);
  static bool IsDraw(const pbproto::ActivityLoopInfo* loopInfo, std::int32_t rankType);
  // Value of the current season's record, or 0.
  static std::int32_t GetValue();
  // Value2 of the season's record (0: the current season), or 0.
  static std::int32_t GetValue2(std::int32_t SeasonId);
  // The season id of the last record of the season activity (client parameter SeasonActivityId)
  // not yet closed; 0 when none.
  static std::int32_t GetSeasonActivityId();
  // ActivityID * 1000000 + Turn * 1000 + 1 of that record, or 0.
  static std::int32_t GetSeasonBattlePassId();

  // ---- times (now is the server clock in whole seconds) ----
  static bool IsOutTime(std::int32_t id);
  // The current season; false and a warning when it has no record.
  static bool IsOutTime();
  static bool IsOutCloseTime(std::int32_t id);
  static std::int64_t GetStartTime(std::int32_t seasonId);
  static std::int64_t GetEndTime(std::int32_t seasonId);
  static std::int64_t GetOverTime(std::int32_t seasonID);
  static std::int64_t GetOverTime();
  // EndTime while now <= EndTime, then ClosedTime; 0 without record.
  static std::int64_t GetCurrentTime(std::int32_t seasonId);
  // EndTime of the activity's first record; the largest int64 without one.
  static std::int64_t GetEndTimeByActivityID(std::int32_t id);
  static std::int64_t GetBuyEndTime(std::int32_t activityID);
  static std::int32_t GetActivityLastTime();
  static std::int32_t GetActivityTimeLeftTime(std::int32_t seasonId);
  static std::int32_t GetCurrentActDay(std::int32_t seasonId);
  static bool IsDuringActivity(std::int32_t seasonId);
};

}  // namespace activity
