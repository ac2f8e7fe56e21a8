/*
 * Holds the cooking state that server pushes deliver and answers questions about it. The handlers
 * bound at the bottom copy a push into the node and mark it dirty; CuisineHelper sends requests
 * and reads the node back. The dish level follows curFinishNum rather than finishNum, so a new
 * dish count changes the level when the next side-dish push arrives.
 */
#include "activity/board/cooking/CuisineData.h"

#include "activity/ActivitySend.h"
#include "config/ActivityDishTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySideDishIconTable.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace activity {

// ---- the node ----

void CuisineData::CookingNotifyEvent(const pbproto::ActivityCookingNotify& n) {
  cookingInfo = n;
  SetDirty();
}

void CuisineData::SideDishEvent(const pbproto::SideDishNotify& n) {
  sideDishInfo = n.InfoList;
  costNum = n.Cost;
  costStartTime = n.StartTime;
  // Releases the count held back since the last DishEvent, so the dish level can move from this
  // push on.
  curFinishNum = finishNum;
  SetDirty(CuisineDataFlag::Cut);
}

void CuisineData::DishEvent(const pbproto::DishNotify& n) {
  // Keyed by Uid: two dishes of equal score are still two dishes.
  core::GameDataNodeHelper::AddOrUpdate(dishInfo, n.InfoList, n.isInit,
                                        [](const auto& a, const auto& b) { return a.Uid == b.Uid; });
  finishNum = n.Num;
  // Zero stands for no count yet: the first push fills it in, while later ones leave it to
  // SideDishEvent.
  if (curFinishNum == 0) curFinishNum = n.Num;
  SetDirty();
}

void CuisineData::DishFinishEvent(const pbproto::DishFinishNotify& n) {
  // Both boards are kept: the old one is what the page merges on screen, the new one what it shows
  // afterwards.
  oldSideDishInfo = n.OldSideDishList;
  sideDishInfo = n.SideDishList;
  // A push without a dish clears the previous one, so an earlier result cannot be taken for this
  // one.
  FinishDish = n.Dish.has_value() ? std::optional<pbproto::DishInfo>(*n.Dish) : std::nullopt;
  FinishAddScore = n.AddScore;
  costNum = n.Cost;
  SetDirty(CuisineDataFlag::Finish);
}

void CuisineData::OnReset() {
  GameDataNode::OnReset();
  sideDishInfo.clear();
  oldSideDishInfo.clear();
  dishInfo.clear();
  cookingInfo.reset();
  finishNum = 0;
  curFinishNum = 0;
  FinishDish.reset();
  FinishAddScore = 0;
  costNum = 0;
  costStartTime = 0;
  CookingCostRecoverTime = 0;
}

std::int32_t CuisineData::GetDishLevel(const config::ActivitySeason* table) const {
  const config::ActivityDishTable* dishes = table ? table->ActivityDishTable() : nullptr;
  if (!dishes) return 1;
  std::int32_t level = 1;
  for (std::int32_t i = 0; i < dishes->Count(); ++i) {
    // No early exit, so a later qualifying row wins: thresholds 3, 5, 12 with a count of 7 give
    // level 2.
    if (dishes->GetRecordAt(i).UnlockNum <= curFinishNum) level = i + 1;
  }
  return level;
}

// ---- the helper ----

CuisineData* CuisineHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<CuisineData>() : nullptr;
}

void CuisineHelper::SendCookingRequest(std::int32_t activityId, std::int32_t turn, pbproto::CookingReqType type) {
  pbproto::CookingRequest req;
  req.ReqType = type;
  req.ActivityID = activityId;
  req.Turn = turn;
  SendOnMain(req);
}

bool CuisineHelper::IsStopAt(std::int64_t unixSeconds, std::int32_t utcOffsetSeconds) {
  std::int64_t local = (unixSeconds + utcOffsetSeconds) % 86400;
  // The remainder is negative for a negative sum: 0 at offset -18000 gives -18000, which becomes
  // 68400, or 19:00.
  if (local < 0) local += 86400;
  const std::int64_t hour = local / 3600;
  const std::int64_t minute = local % 3600 / 60;
  return (hour == 23 && minute > 49) || (hour == 0 && minute < 11);
}

bool CuisineHelper::GetCurrentIsStop() {
  return IsStopAt(net::ServerTimeHelper::unixTime(), platform::Time::Clock().UtcOffsetSeconds());
}

bool CuisineHelper::GetRedDot() {
  if (GetCurrentIsStop()) return false;
  CuisineData* data = Data();
  if (!data) return false;
  // A non-zero count decides alone; the recovery time matters just at zero.
  if (data->costNum != 0) return data->costNum > 0;
  if (data->CookingCostRecoverTime < 1) return false;
  if (static_cast<std::int64_t>(data->costStartTime) + data->CookingCostRecoverTime - net::ServerTimeHelper::unixTime() <= 0) {
    // Recorded here so that the next call answers from costNum.
    data->costNum = 1;
    return true;
  }
  return false;
}

std::optional<std::string> CuisineHelper::GetSideDishIcon(const config::ActivitySeason* table, std::int32_t sideDishLevel) {
  const config::ActivitySideDishIconTable* icons = table ? table->ActivitySideDishIconTable() : nullptr;
  const CuisineData* data = Data();
  if (!icons || !data) return std::nullopt;
  const std::int32_t level = data->GetDishLevel(table);
  for (const config::ActivitySideDishIcon* row : icons->GetRecords(level)) {
    if (row->DishLevel == level && row->Level == sideDishLevel) return row->Icon;
  }
  return std::nullopt;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::CuisineData, &activity::CuisineData::CookingNotifyEvent, &activity::CuisineData::SideDishEvent,
                 &activity::CuisineData::DishEvent, &activity::CuisineData::DishFinishEvent)
