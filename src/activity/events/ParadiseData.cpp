/*
 * Holds the last exchange and sign-in pushes and answers from them what can be exchanged or
 * claimed now. The send functions change nothing held here; the state moves only with a push or a
 * reset, and each push marks its node dirty so that a screen can redraw. The exchange answers join
 * the season's table row, the pushed record of the same id and the items owned. The sign-in dot
 * compares the days claimed with the days begun.
 */
#include "activity/events/ParadiseData.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/EventDays.h"
#include "config/ActivityCollectCharTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySignInTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

void ParadiseData::OnActivityCollectCharNotify(const pbproto::ActivityCollectCharInfoNotify& notify) {
  // A row absent from the new list falls back to no exchanges done and its reminder on, as the
  // lookups below answer for a missing record.
  CollectCharInfos = notify.InfoList;
  _activityId = notify.ActivityID;
  _turn = notify.Turn;
  SetDirty();
}

void ParadiseData::OnActivityCharRedNotify(const pbproto::ActivityExchangeCharRedPointOperationRequest&) { SetDirty(); }

void ParadiseData::OnReset() {
  GameDataNode::OnReset();
  CollectCharInfos.clear();
  _activityId = 0;
  _turn = 0;
}

void ParadiseSignInData::OnActivitySignInNotify(const pbproto::ActivityNationalDaySignInNotify& notify) {
  // The ids below are taken even from a push without days, so a claim built from them names the
  // activity and turn of the latest push.
  if (!notify.DayList.empty()) Infos = notify.DayList;
  _activityId = notify.ActivityID;
  _turn = notify.Turn;
  SetDirty();
}

void ParadiseSignInData::OnReset() {
  GameDataNode::OnReset();
  // An empty push keeps the held days, so days left here would outlive the next account's first
  // push if that one were empty.
  Infos.clear();
  _activityId = 0;
  _turn = 0;
}

void ParadiseHelper::SendSignInRequest(std::int32_t activityId, std::int32_t day, std::int32_t turn) {
  pbproto::ActivityNationalDaySignInRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.DayID = day;
  SendOnMain(req);
}

void ParadiseHelper::SendExchangeCharRequest(std::int32_t activityId, std::int32_t id, std::int32_t turn, std::int32_t num) {
  pbproto::ActivityExchangeCharRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.ID = id;
  req.SetNum(num);
  SendOnMain(req);
}

void ParadiseHelper::SendRedPointState(std::int32_t activityId, std::int32_t id, std::int32_t turn, bool useRedPoint) {
  pbproto::ActivityExchangeCharRedPointOperationRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.ID = id;
  req.UseRedPoint = useRedPoint;
  SendOnMain(req);
}

namespace detail_ParadiseData {

// The pointer leads into the held list: use it at once, as the next push or reset replaces or
// clears what it points to. With a repeated id the first record wins.
const pbproto::CollectCharData* Record(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return nullptr;
  for (const auto& r : agent->Get<ParadiseData>().CollectCharInfos) {
    if (r.ID == id) return &r;
  }
  return nullptr;
}

}  // namespace detail_ParadiseData

std::int32_t ParadiseHelper::GetCollBuyNum(std::int32_t id) {
  const pbproto::CollectCharData* r = detail_ParadiseData::Record(id);
  return r ? r->Num : 0;
}

bool ParadiseHelper::GetUseRedPointState(std::int32_t id) {
  const pbproto::CollectCharData* r = detail_ParadiseData::Record(id);
  return r ? r->UseRedPoint : true;
}

std::vector<std::pair<std::int32_t, std::int32_t>> ParadiseHelper::CostPairs(const config::ActivityCollectChar& row) {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  // The numbers 101, 2, 102, 3, 7 give (101, 2) and (102, 3); at k = 2 the second index would be
  // 5, past the end, so the 7 is dropped.
  for (std::size_t k = 0; 2 * k + 1 < row.Combination.size(); ++k)
    out.emplace_back(row.Combination[2 * k], row.Combination[2 * k + 1]);
  return out;
}

bool ParadiseHelper::CheckEnoughColl(const config::ActivityCollectChar& row) { return CheckCollNum(row) >= 1; }

// With Count 5, 2 done, costs of 10 and 3 and 35 and 7 owned, the result starts at 3, stays 3
// after 35 / 10 and falls to 2 after 7 / 3.
std::int32_t ParadiseHelper::CheckCollNum(const config::ActivityCollectChar& row) {
  const std::int32_t done = GetCollBuyNum(row.ID);
  if (done >= row.Count) return 0;
  const auto pairs = CostPairs(row);
  // A row without cost pairs has no measure: no exchange is offered.
  if (pairs.empty()) return 0;
  // Held: the server's count done may lie at either end of the int.
  std::int64_t result = core::ServerNumber::HeldDifference(row.Count, done);
  for (const auto& [itemId, count] : pairs) {
    // Tested before the division below, which a count of 0 would break.
    if (count <= 0) return 0;
    const std::int64_t owned = detail_EventCellParts::Owned(itemId);
    if (owned < count) return 0;
    result = std::min(result, owned / count);
  }
  return static_cast<std::int32_t>(result);
}

bool ParadiseHelper::GetCollRedPointState(std::int32_t seasonId) {
  if (seasonId < 1) return false;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityCollectCharTable* rows = season ? season->ActivityCollectCharTable() : nullptr;
  if (!rows) return false;
  // Both conditions must hold for the same row: a row that can be exchanged but is switched off,
  // beside a short row switched on, gives no dot.
  return std::ranges::any_of(rows->RawData(), [](const config::ActivityCollectChar& row) {
    return CheckEnoughColl(row) && GetUseRedPointState(row.ID);
  });
}

bool ParadiseHelper::GetSignInRedPointState(std::int32_t seasonId) {
  if (ActivityTemplateHelper::IsOutTime(seasonId)) return false;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivitySignInTable* rows = season ? season->ActivitySignInTable() : nullptr;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!rows || !agent) return false;
  const std::int64_t start = ActivityTemplateHelper::GetStartTime(seasonId);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const auto begun = std::ranges::count_if(
      rows->RawData(), [&](const config::ActivitySignIn& row) { return EventDays::DayBegun(start, row.Day, now); });
  // Only the numbers are compared: with three days begun and two claimed, 2 < 3 lights the dot,
  // and a third claim puts it out. The cast keeps the comparison signed.
  return static_cast<std::int64_t>(agent->Get<ParadiseSignInData>().Infos.size()) < begun;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ParadiseData, &activity::ParadiseData::OnActivityCollectCharNotify,
                 &activity::ParadiseData::OnActivityCharRedNotify)
NET_PROTO_EVENTS(activity::ParadiseSignInData, &activity::ParadiseSignInData::OnActivitySignInNotify)
