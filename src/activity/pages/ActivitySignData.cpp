/*
 * Keeps the daily sign-in state pushed by the server and answers questions about it. A notify
 * fills two maps, one of sign-in records and one of unlocked pay ids, both under a key built from
 * activity id and turn. Callers pass a season id instead, which the helper turns into the same key
 * through the season's config row before it reads the maps. Claim requests go out separately and
 * leave the maps untouched, so a claim shows up here only once a notify brings it.
 */
#include "activity/pages/ActivitySignData.h"

#include <algorithm>
#include <optional>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventDays.h"
#include "activity/pages/PageParts.h"
#include "config/ActivityDaySignInTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

namespace detail_ActivitySignData {

// Null when there is no agent, so readers test the result before touching either map.
const ActivitySignData* Data() {
  core::GameAgent* agent = page_parts::Agent();
  return agent ? &agent->Get<ActivitySignData>() : nullptr;
}

// The state key of a season, from its row's activity id and turn; none without the row.
std::optional<SignInKey> Key(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  if (!season) return std::nullopt;
  return ActivitySignInHelper::ActivityIdTurnKey(season->ActivityID, season->Turn);
}

}  // namespace detail_ActivitySignData

namespace dasd = detail_ActivitySignData;

// ---- ActivitySignData ----

void ActivitySignData::OnActivityDaySignInNotify(const pbproto::ActivityDaySignInNotify& notify) {
  // Built by the same function as the key used for lookups; a change to one side alone would make
  // stored records unreachable.
  const SignInKey key = ActivitySignInHelper::ActivityIdTurnKey(notify.ActivityID, notify.Turn);
  if (auto it = DaySignInInfos.find(key); it != DaySignInInfos.end()) {
    // Records match on PayID alone, so an incoming record with a different DayID list still counts
    // as the same line.
    core::GameDataNodeHelper::AddOrUpdate(it->second, notify.DayList, notify.isInit,
                                          [](const pbproto::ActivityDaySignInInfo& held,
                                             const pbproto::ActivityDaySignInInfo& in) { return held.PayID == in.PayID; });
  } else {
    DaySignInInfos.emplace(key, notify.DayList);
  }
  if (auto it = DaySignInInfosUnlock.find(key); it != DaySignInInfosUnlock.end()) {
    // Unlock entries are bare ids, so the whole string is the identity.
    core::GameDataNodeHelper::AddOrUpdate(it->second, notify.Unlock, notify.isInit,
                                          [](const std::string& held, const std::string& in) { return held == in; });
  } else {
    DaySignInInfosUnlock.emplace(key, notify.Unlock);
  }
  SetDirty();
}

// Both maps go together, since an unlock left behind would still answer for its activity and turn
// after the records are gone.
void ActivitySignData::OnReset() {
  GameDataNode::OnReset();
  DaySignInInfos.clear();
  DaySignInInfosUnlock.clear();
}

// ---- ActivitySignInHelper ----

void ActivitySignInHelper::SendSignInRequest(std::int32_t seasonId, std::int32_t day, const std::string& payId) {
  // Without the season row there is no activity id or turn to send, so the call ends silently. The
  // day and pay id go out as given, with no check against claimed days or unlocks.
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  if (!season) return;
  pbproto::ActivityDaySignInRequest req;
  req.ActivityID = season->ActivityID;
  req.Turn = season->Turn;
  req.DayID = day;
  req.PayID = payId;
  SendOnMain(req);
}

// Null covers no agent, no season row, no notify yet for the key, and no record for the pay id.
// The result points into the stored list, so use it at once and don't keep it across a notify or
// reset.
const pbproto::ActivityDaySignInInfo* ActivitySignInHelper::GetActivityDaySignInInfo(std::int32_t seasonId,
                                                                                     const std::string& payId) {
  const ActivitySignData* data = dasd::Data();
  const std::optional<SignInKey> key = dasd::Key(seasonId);
  if (!data || !key) return nullptr;
  auto it = data->DaySignInInfos.find(*key);
  if (it == data->DaySignInInfos.end()) return nullptr;
  auto record = std::ranges::find(it->second, payId, &pbproto::ActivityDaySignInInfo::PayID);
  return record == it->second.end() ? nullptr : &*record;
}

// Any missing piece reads as locked.
bool ActivitySignInHelper::IsActivitySignInUnlock(std::int32_t seasonId, const std::string& goodId) {
  const ActivitySignData* data = dasd::Data();
  const std::optional<SignInKey> key = dasd::Key(seasonId);
  if (!data || !key) return false;
  auto it = data->DaySignInInfosUnlock.find(*key);
  return it != data->DaySignInInfosUnlock.end() && std::ranges::find(it->second, goodId) != it->second.end();
}

// True at the first claimable thing found on any of the given lines. Pay id "0" is the line that
// needs no unlock and has no gift check.
bool ActivitySignInHelper::CheckSignHighInRedDot(std::int32_t seasonId, std::span<const std::string> payIds) {
  const config::ActivityDaySignInTable* table = SignInTable(ActivityTemplateHelper::GetSeasonConfig(seasonId));
  // Without the season's sign-in rows there is no line to claim from.
  if (!table) return false;
  const pbproto::ActivityLoopInfo* loop = ActivityTemplateHelper::GetLoopInfo(seasonId);
  for (const std::string& p : payIds) {
    const pbproto::ActivityDaySignInInfo* info = GetActivityDaySignInInfo(seasonId, p);
    // A line without a record counts as having nothing claimed, so its begun days can still light
    // the dot.
    const std::vector<std::int32_t> claimed = info ? info->DayID : std::vector<std::int32_t>{};
    // A paid line's gift not yet taken.
    if (p != "0" && !Claimed(claimed, -1)) return true;
    // Day checks need the loop's start time and, on a paid line, the unlock. The gift check above
    // runs before this and depends on neither.
    if (!loop || (p != "0" && !IsActivitySignInUnlock(seasonId, p))) continue;
    const std::vector<std::int32_t>* rows = table->GetIdsByPayId(p);
    const std::size_t days = rows ? rows->size() : 0;
    for (std::size_t j = 0; j < days; ++j) {
      // Rows are counted from 0 but claimed days from 1: with DayID {1, 2} and seven rows, j = 0
      // and 1 are skipped, and j = 2 asks whether day 3 has begun.
      if (!Claimed(claimed, static_cast<std::int32_t>(j) + 1) && DayBegun(loop->StartTime, j)) return true;
    }
  }
  return false;
}

// A table that exists but isn't loaded is treated like a missing one, so callers need a single
// null test.
const config::ActivityDaySignInTable* ActivitySignInHelper::SignInTable(const config::ActivitySeason* season) {
  const config::ActivityDaySignInTable* table = season ? season->ActivityDaySignInTable() : nullptr;
  return table && table->IsLoaded() ? table : nullptr;
}

// Takes the zero-based row index and passes on the one-based day. A start of 0 means no day has
// begun.
bool ActivitySignInHelper::DayBegun(std::uint32_t start, std::size_t index) {
  return start != 0 && EventDays::DayBegun(start, static_cast<std::int32_t>(index) + 1, net::ServerTimeHelper::unixTime());
}

// Also serves for the gift, which is recorded as day -1 in the same list as the ordinary days.
bool ActivitySignInHelper::Claimed(const std::vector<std::int32_t>& claimed, std::int32_t day) {
  return std::ranges::find(claimed, day) != claimed.end();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivitySignData, &activity::ActivitySignData::OnActivityDaySignInNotify)
