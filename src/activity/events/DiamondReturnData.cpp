/*
 * Keeps the rebate records last pushed by the server and answers questions about them. HandleEvent
 * stores a push and marks the node dirty, which is the signal open pages poll to redraw. The
 * queries reach the node through Data(), and without a default agent they fall back to 0 or false.
 * Day numbers and season length come from the season's times and the server clock, not from the
 * stored records, so callers pass the season id themselves.
 */
#include "activity/events/DiamondReturnData.h"

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventDays.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

void DiamondReturnData::HandleEvent(const pbproto::ActivityDiamondRebateDataInfoNotify& notify) {
  activityID = notify.ActivityID;
  trun = notify.Turn;
  infoList = notify.InfoList;
  isInit = notify.isInit;
  SetDirty();
}

void DiamondReturnData::OnReset() {
  GameDataNode::OnReset();
  activityID = 0;
  trun = 0;
  infoList.clear();
  isInit = false;
}

void DiamondReturnHelper::RequestDiamondReturn(std::int32_t activityID, std::int32_t turn,
                                               const std::vector<std::int32_t>& dayList) {
  pbproto::ActivityDiamondRebateReceiveRequest req;
  req.ActivityID = activityID;
  req.Turn = turn;
  req.DayList = dayList;
  SendOnMain(req);
}

const DiamondReturnData* DiamondReturnHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<DiamondReturnData>() : nullptr;
}

namespace detail_DiamondReturnData {

// Returns a pointer into infoList, which the next push or reset invalidates, so read it at once
// and do not keep it.
const pbproto::DiamondRebateData* DayRecord(std::int32_t day) {
  const DiamondReturnData* data = DiamondReturnHelper::Data();
  if (!data) return nullptr;
  for (const pbproto::DiamondRebateData& r : data->infoList) {
    if (r.DayId == day) return &r;
  }
  return nullptr;
}

}  // namespace detail_DiamondReturnData

std::int64_t DiamondReturnHelper::GetAllReturnDiamond() {
  const DiamondReturnData* data = Data();
  std::int64_t sum = 0;
  if (data) {
    for (const auto& r : data->infoList) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, r.RebateNum);
  }
  return sum;
}

std::int64_t DiamondReturnHelper::GetAllCostDiamond() {
  const DiamondReturnData* data = Data();
  std::int64_t sum = 0;
  if (data) {
    for (const auto& r : data->infoList) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, r.CostNum);
  }
  return sum;
}

std::int64_t DiamondReturnHelper::GetTodayCostDiamond(std::int32_t day) {
  const pbproto::DiamondRebateData* r = detail_DiamondReturnData::DayRecord(day);
  return r ? r->CostNum : 0;
}

std::int64_t DiamondReturnHelper::GetTodayReturnDiamond(std::int32_t day) {
  const pbproto::DiamondRebateData* r = detail_DiamondReturnData::DayRecord(day);
  return r ? r->RebateNum : 0;
}

// An empty list counts as not claimed.
bool DiamondReturnHelper::CheckDiamondReturnIsGetted() {
  const DiamondReturnData* data = Data();
  return data && !data->infoList.empty() && data->infoList.front().IsReceived;
}

// 90000 s after the start gives day 2. The result is not capped at the season's length, and
// CheckDiamondReturnRedDot relies on that to see that the play has ended.
std::int32_t DiamondReturnHelper::GetDiamondNowDay(std::int32_t seasonId) {
  return EventDays::CeilDays(net::ServerTimeHelper::unixTime() - ActivityTemplateHelper::GetStartTime(seasonId));
}

std::int32_t DiamondReturnHelper::GetActivityDays(std::int32_t seasonId) {
  return EventDays::CeilDays(ActivityTemplateHelper::GetEndTime(seasonId) - ActivityTemplateHelper::GetStartTime(seasonId));
}

// For a season of exactly seven days the day number is still 7 at the closing second and 8 one
// second later, which is when the dot can first show.
bool DiamondReturnHelper::CheckDiamondReturnRedDot(std::int32_t seasonId) {
  return GetActivityDays(seasonId) < GetDiamondNowDay(seasonId) && !CheckDiamondReturnIsGetted() && GetAllReturnDiamond() > 0;
}

// Counts days, not amounts: spending on days 1, 2 and 5 gives 3. Records for days past the
// season's length are ignored.
std::int32_t DiamondReturnHelper::GetCostDiamondDays(std::int32_t seasonId) {
  const std::int32_t days = GetActivityDays(seasonId);
  std::int32_t n = 0;
  for (std::int32_t d = 1; d <= days; ++d) {
    if (GetTodayCostDiamond(d) > 0) ++n;
  }
  return n;
}

}  // namespace activity

// Sits outside the namespace, hence the qualified names; it ties the push message to HandleEvent.
NET_PROTO_EVENTS(activity::DiamondReturnData, &activity::DiamondReturnData::HandleEvent)
