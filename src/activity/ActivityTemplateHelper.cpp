/*
 * Answers questions about a season by joining two sources on each call: the live records pushed by
 * the server and the static configuration tables. The record lookups feed the time, value and id
 * questions, while the season row leads to the nested tables used for entry rows and tags.
 * Overloads without a season argument read the shared ActivitySeasonId, so that must be set before
 * they are called. Times are compared in whole seconds, except for the day counts, which round up.
 */
#include "activity/ActivityTemplateHelper.h"

#include <cmath>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/MissingSeasonLoops.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/Activity.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"

namespace activity {

namespace {

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

std::int32_t Bits(config::ActivitySysTag tag) { return static_cast<std::int32_t>(tag); }

// The ceiling of the days from a to b as an int32, as the season day counts take it.
std::int32_t CeilDays(std::int64_t a, std::int64_t b) {
  // Rounds a started day up to a full one: 36 hours count as 2 days. A result that does not fit an
  // int32 becomes 0.
  return core::ServerNumber::Or<std::int32_t>(std::ceil(net::TimeHelper::GetTwoTimeDiffDays(a, b)), 0, "season days");
}

}  // namespace

// Each record lookup goes through here, so before an agent exists they all behave as if no season
// were held.
ActivityTemplateData* ActivityTemplateHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ActivityTemplateData>() : nullptr;
}

const config::ActivitySeason* ActivityTemplateHelper::GetSeasonConfig(std::int32_t seasonID) {
  const config::ActivitySeasonTable& table = config::ActivitySeasonTable::Instance();
  // Until the table is loaded each season looks unconfigured, so a null here can be temporary and
  // should not be remembered by callers.
  if (!table.IsLoaded()) return nullptr;
  return table.Get(seasonID);
}

const config::ActivityLoop* ActivityTemplateHelper::GetLoopConfig(std::int32_t seasonID) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season || !season->ActivityLoopTable()) return nullptr;
  // The nested table is keyed by the activity, not by the season: the season row supplies both the
  // table and the key.
  return season->ActivityLoopTable()->Get(season->ActivityID);
}

// The pointer refers to an element of the node's vector. A season push can erase, replace or move
// elements, so use it at once and look it up again later.
const pbproto::ActivityLoopInfo* ActivityTemplateHelper::GetLoopInfo(std::int32_t id) {
  const ActivityTemplateData* data = Data();
  if (!data) return nullptr;
  for (const pbproto::ActivityLoopInfo& info : data->ActivityLoopInfos) {
    if (info.ID == id) return &info;
  }
  return nullptr;
}

// Several seasons can share an activity id; the one earliest in the list wins, unlike MainSeason,
// which takes the last. The pointer is as short-lived as that of GetLoopInfo.
const pbproto::ActivityLoopInfo* ActivityTemplateHelper::GetLoopInfoByActivityID(std::int32_t activityId) {
  const ActivityTemplateData* data = Data();
  if (!data) return nullptr;
  for (const pbproto::ActivityLoopInfo& info : data->ActivityLoopInfos) {
    if (info.ActivityID == activityId) return &info;
  }
  return nullptr;
}

std::int32_t ActivityTemplateHelper::FindSeasonId(std::int32_t activityId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfoByActivityID(activityId);
  return info ? info->ID : 0;
}

bool ActivityTemplateHelper::IsHasSysTag(std::int32_t seasonID, config::SystemUnlockID id, config::ActivitySysTag sysTag) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return false;
  const config::ActivitySystemUnlock* row = season->ActivitySystemUnlockTable()->GetByUnlockID(id, 0);
  if (!row) return false;
  // All requested bits must be present: a row with tags 0b011 passes for 0b001 and fails for
  // 0b101.
  return (Bits(row->Tags()) & Bits(sysTag)) == Bits(sysTag);
}

const config::ActivitySystemUnlock* ActivityTemplateHelper::GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                               config::ActivitySysTag sysTag) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return nullptr;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    if (subID >= 1 && row.SubID != subID) continue;
    // One shared bit is enough here, unlike in IsHasSysTag: tags 0b011 match a request for 0b101.
    // A sysTag of 0 shares no bit and so finds no row.
    if ((Bits(row.Tags()) & Bits(sysTag)) != 0) return &row;
  }
  return nullptr;
}

const config::ActivitySystemUnlock* ActivityTemplateHelper::GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                               config::SystemUnlockID id) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return nullptr;
  const std::int32_t main = Bits(config::ActivitySysTag::Main);
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    // Id 0 asks for the main page. This branch comes before the page-group filter, so subID has no
    // effect on it.
    if (static_cast<std::int32_t>(id) == 0) {
      if ((Bits(row.Tags()) & main) == main) return &row;
      continue;
    }
    // A subID of 0 or less switches the group filter off, and the first row with the id is taken
    // from any group.
    if (subID >= 1 && row.SubID != subID) continue;
    if (row.ID() == id) return &row;
  }
  return nullptr;
}

bool ActivityTemplateHelper::IsDraw(const pbproto::ActivityLoopInfo* loopInfo, std::int32_t rankType) {
  if (!loopInfo) return false;
  for (std::int32_t t : loopInfo->DrawList) {
    if (t == rankType) return true;
  }
  return false;
}

std::int32_t ActivityTemplateHelper::GetValue() {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(ActivityTemplateData::ActivitySeasonId);
  return info ? info->Value : 0;
}

std::int32_t ActivityTemplateHelper::GetValue2(std::int32_t SeasonId) {
  // Zero is replaced before the lookup, so it can never select a record whose own ID is 0.
  if (SeasonId == 0) SeasonId = ActivityTemplateData::ActivitySeasonId;
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(SeasonId);
  return info ? info->Value2 : 0;
}

namespace {

// Runs through the whole list without stopping, so the last matching record wins when turns
// overlap. A season still counts in the very second it closes: ClosedTime 9000 passes at 9000 and
// fails at 9001.
const pbproto::ActivityLoopInfo* MainSeason() {
  const ActivityTemplateData* data = ActivityTemplateHelper::Data();
  if (!data) return nullptr;
  const std::int64_t now = Now();
  const pbproto::ActivityLoopInfo* chosen = nullptr;
  for (const pbproto::ActivityLoopInfo& info : data->ActivityLoopInfos) {
    if (info.ActivityID == config::ClientParameterTable::SeasonActivityId && static_cast<std::int64_t>(info.ClosedTime) >= now) {
      chosen = &info;
    }
  }
  return chosen;
}

}  // namespace

std::int32_t ActivityTemplateHelper::GetSeasonActivityId() {
  const pbproto::ActivityLoopInfo* info = MainSeason();
  return info ? info->ID : 0;
}

std::int32_t ActivityTemplateHelper::GetSeasonBattlePassId() {
  const pbproto::ActivityLoopInfo* info = MainSeason();
  if (!info) return 0;
  // The id in 64 bits: a season whose id would leave the int range has none (refused).
  return core::ServerNumber::Or<std::int32_t>(std::int64_t{info->ActivityID} * 1000000 + std::int64_t{info->Turn} * 1000 + 1, 0,
                                              "season battle pass id");
}

// False means either still running or no record held; a caller that must tell these apart has to
// check GetLoopInfo. The end second itself counts as over.
bool ActivityTemplateHelper::IsOutTime(std::int32_t id) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(id);
  return info && Now() >= static_cast<std::int64_t>(info->EndTime);
}

bool ActivityTemplateHelper::IsOutTime() {
  const std::int32_t id = ActivityTemplateData::ActivitySeasonId;
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(id);
  if (!info) {
    // The pages and entries ask every frame: the warning comes once per id and login.
    if (MissingSeasonLoops::First(id)) core::Log::Warn("获取不到服务器数据 活动id为" + std::to_string(id));
    // A missing record counts as not over, the same answer the overload with an id gives.
    return false;
  }
  return Now() >= static_cast<std::int64_t>(info->EndTime);
}

// Tests the later limit: between EndTime and ClosedTime, IsOutTime is already true while this is
// still false.
bool ActivityTemplateHelper::IsOutCloseTime(std::int32_t id) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(id);
  return info && Now() >= static_cast<std::int64_t>(info->ClosedTime);
}

std::int64_t ActivityTemplateHelper::GetStartTime(std::int32_t seasonId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  return info ? info->StartTime : 0;
}

std::int64_t ActivityTemplateHelper::GetEndTime(std::int32_t seasonId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  return info ? info->EndTime : 0;
}

std::int64_t ActivityTemplateHelper::GetOverTime(std::int32_t seasonID) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonID);
  return info ? info->ClosedTime : 0;
}

std::int64_t ActivityTemplateHelper::GetOverTime() { return GetOverTime(ActivityTemplateData::ActivitySeasonId); }

// Picks the next limit to count down to. With EndTime 5000 and ClosedTime 9000 it gives 5000 up to
// and including second 5000, then 9000, and it stays at 9000 after closing.
std::int64_t ActivityTemplateHelper::GetCurrentTime(std::int32_t seasonId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  if (!info) return 0;
  return Now() <= static_cast<std::int64_t>(info->EndTime) ? info->EndTime : info->ClosedTime;
}

std::int64_t ActivityTemplateHelper::GetEndTimeByActivityID(std::int32_t id) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfoByActivityID(id);
  // kNoEnd lies beyond any clock value, so an activity without a record compares as never ending
  // instead of long over, as 0 would.
  return info ? static_cast<std::int64_t>(info->EndTime) : kNoEnd;
}

std::int64_t ActivityTemplateHelper::GetBuyEndTime(std::int32_t activityID) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfoByActivityID(activityID);
  if (!info) return 0;
  // The parameter is a number of days, turned into seconds at 86400 each: 30 days add 2592000 to
  // StartTime. The cast comes before the multiplication to keep it in 64 bits.
  return static_cast<std::int64_t>(info->StartTime) +
         static_cast<std::int64_t>(config::ParameterTable::SeasonMonthCardPayOutTime) * 86400;
}

// The planned length of the current season, from start to end; the clock plays no part, so it
// stays the same throughout the season.
std::int32_t ActivityTemplateHelper::GetActivityLastTime() {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(ActivityTemplateData::ActivitySeasonId);
  return info ? CeilDays(info->StartTime, info->EndTime) : 0;
}

// Because of the rounding up, a season with one hour left still reports 1 day.
std::int32_t ActivityTemplateHelper::GetActivityTimeLeftTime(std::int32_t seasonId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  return CeilDays(Now(), info ? static_cast<std::int64_t>(info->EndTime) : 0);
}

// Counts from midnight of the starting day, not from the start second. For a season that opened at
// 10:00, noon on the same day is day 1 and noon on the next day is day 2.
std::int32_t ActivityTemplateHelper::GetCurrentActDay(std::int32_t seasonId) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  const std::int64_t start = info ? static_cast<std::int64_t>(info->StartTime) : 0;
  return CeilDays(net::TimeHelper::BJZeroTimeCurrentDay(start), Now());
}

// Compares day counts measured from the start, so the answer changes on day steps and not at the
// EndTime second; use IsOutTime for the exact limit. With a length of 36 hours both sides are 2
// until 48 hours have passed.
bool ActivityTemplateHelper::IsDuringActivity(std::int32_t seasonId) {
  if (seasonId < 0) return false;
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonId);
  const std::int64_t start = info ? static_cast<std::int64_t>(info->StartTime) : 0;
  const std::int64_t end = info ? static_cast<std::int64_t>(info->EndTime) : 0;
  if (!info) return false;
  return CeilDays(start, end) >= CeilDays(start, Now());
}

}  // namespace activity
