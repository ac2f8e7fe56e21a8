/*
 * Keeps the lottery's server state, works out the rules from it and sends the requests. A request
 * goes out through FlipDigitLotteryHelper, and its answer comes back as pushes to the HandleNotify
 * overloads registered at the end, which overwrite the node's fields and raise its events or the
 * pending callback. FlipDigitLotteryActivityWrap only reads: it sets the node's counters against
 * the season's tables on each call. RequestDraw stores its callback in the node before sending,
 * and the next matching reward push uses it up.
 */
#include "activity/draws/FlipDigitLotteryData.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityDiamondDoubling.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityDiamondDoublingTotalPayTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityAds.h"
#include "item/BuyHelper.h"
#include "net/ProtoEvent.h"
#include "platform/engine/Debug.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {

namespace detail_FlipDigitLotteryData {

// A season setting read as a whole number; 0 when the season, its settings or the row is missing,
// and 0 with a warning when the row holds no number.
std::int32_t SettingInt(const config::ActivitySeason* season, const char* name) {
  const config::ActivityParameterTable* p = season ? season->ActivityParameterTable() : nullptr;
  if (!p) return 0;
  // The text is read before the number so that an empty one gives 0 without a warning, and so that
  // the warning can quote it.
  const std::string text = p->GetValue(name);
  if (text.empty()) return 0;
  try {
    // A throw from here ends in the warning and 0, so callers need no handling of their own.
    return p->GetInt(name);
  } catch (const std::exception&) {
    platform::Debug::LogWarning(std::string("[FlipDigitLottery] setting ") + name + " is no number: " + text);
    return 0;
  }
}

}  // namespace detail_FlipDigitLotteryData

namespace dfd = detail_FlipDigitLotteryData;

// The push carries totals, not steps: each field is overwritten, so a repeated push changes no
// counter.
void FlipDigitLotteryData::HandleNotify(const pbproto::ActivityDiamondDoublingInfoNotify& notify) {
  ActivityID = notify.ActivityID;
  Turn = notify.Turn;
  Times = notify.Times;
  FreeCount = notify.FreeCount;
  AdCount = notify.AdsCount;
  TodayPayCount = notify.TodayPayCount;
  TotalPayCount = notify.TotalPayCount;
  DisappearTimestamp = notify.DisappearTimestamp;
  SetDirty();
}

void FlipDigitLotteryData::HandleNotify(const pbproto::ItemShowNotify& notify) {
  // Reward pushes of other show types share this message. Returning before anything is touched
  // leaves the pending callback and the held rewards as they are.
  if (notify.showType != pbproto::ItemShowType::ItemShowDiamondDoubling) return;
  // Stored before the callback runs, so that the callback can already call TakeRewards.
  _rewards = notify.infoList;
  // Taken before the call: the callback may start the next draw, which sets a new one.
  FlipDigitLotteryResultEvent callback = std::move(ResultEvent);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  ResultEvent = nullptr;
  if (callback) callback(notify.infoList.empty() ? 0 : notify.infoList.front().Num);
}

void FlipDigitLotteryData::HandleNotify(const pbproto::ActivityDiamondDoublingHisNotify& notify) {
  FlipDigitLotteryHistoryList list = notify.HistoryList;
  // Sorts a local copy, since the message is const. Stamps 100, 300, 200 become 300, 200, 100;
  // entries with equal stamps have no fixed order among themselves.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Timestamp > b.Timestamp; });
  // An empty push still leaves a list here, only with no entries, so TryRequestHistory counts it
  // as held and does not ask again.
  HistoryList = std::move(list);
  HistoryEvent.Invoke(HistoryList);
}

void FlipDigitLotteryData::HandleNotify(const pbproto::ActivityDiamondDoublingTipNotify& notify) {
  // Stored before the event is raised, so a subscriber that calls GetLatestBroadcast gets this
  // message and not the one before.
  player::UserLocalStorageHelper::SetString(kTipKey, notify.msg, core::DataValidityType::Permanent);
  BroadcastEvent.Invoke(notify.msg);
}

void FlipDigitLotteryData::OnReset() {
  GameDataNode::OnReset();
  ActivityID = Turn = Times = FreeCount = AdCount = TodayPayCount = TotalPayCount = 0;
  DisappearTimestamp = 0;
  ResultEvent = nullptr;
  HistoryList.reset();
  _rewards.reset();
}

std::optional<std::vector<pbproto::ItemShowInfo>> FlipDigitLotteryData::TakeRewards() {
  std::optional<std::vector<pbproto::ItemShowInfo>> out = std::move(_rewards);
  // Moving from an optional leaves it engaged with a moved-from vector; without the reset a second
  // call would return a list instead of none.
  _rewards.reset();
  return out;
}

std::string FlipDigitLotteryData::GetLatestBroadcast() const { return player::UserLocalStorageHelper::GetString(kTipKey, ""); }

void FlipDigitLotteryData::CheckAd() {
  // Repeated calls stop here, so the node is marked once and not on each view.
  if (CheckedAd) return;
  CheckedAd = true;
  SetDirty();
}

// Data is kept as a plain pointer and not owned: the node has to outlive the wrap and its copies,
// and later pushes show through it without building a new wrap. MaxFloor is the highest row ID,
// not the row count, and stays 0 without rows.
FlipDigitLotteryActivityWrap::FlipDigitLotteryActivityWrap(std::int32_t seasonId, const FlipDigitLotteryData* data)
    : SeasonId(seasonId), Data(data), ActivitySeason(ActivityTemplateHelper::GetSeasonConfig(seasonId)) {
  const config::ActivityDiamondDoublingTable* rows = ActivitySeason ? ActivitySeason->ActivityDiamondDoubling() : nullptr;
  if (!rows) return;
  for (const config::ActivityDiamondDoubling& row : rows->RawData()) MaxFloor = std::max(MaxFloor, row.ID);
}

std::int32_t FlipDigitLotteryActivityWrap::GetTargetFloor() const {
  // Widened to 64 bits so that adding 1 to the largest int cannot overflow. With MaxFloor 3, Times
  // 0 gives 1, Times 40 gives 3, and Times -5 gives -4, which is raised to 0.
  const std::int64_t next = static_cast<std::int64_t>(Data ? Data->Times : 0) + 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, MaxFloor));
}

const config::ActivityDiamondDoubling* FlipDigitLotteryActivityWrap::GetTargetDiamondDoubling() const {
  const config::ActivityDiamondDoublingTable* rows = ActivitySeason ? ActivitySeason->ActivityDiamondDoubling() : nullptr;
  return rows ? rows->Get(GetTargetFloor()) : nullptr;
}

bool FlipDigitLotteryActivityWrap::CanDraw() const {
  const config::ActivityDiamondDoubling* row = GetTargetDiamondDoubling();
  if (!row) return false;
  const config::ItemEntity key = row->GetCostKey();
  // A free draw waives only the ticket. The stake below is checked either way, so a free draw with
  // 99 of 100 diamonds is still refused.
  if (GetRemainFreeCount() <= 0 && FlipDigitLotteryHelper::GetMoneyNum(key.id) < key.count) return false;
  const config::ItemEntity diamond = row->GetCostDiamond();
  return FlipDigitLotteryHelper::GetMoneyNum(diamond.id) >= diamond.count;
}

std::int32_t FlipDigitLotteryActivityWrap::GetRemainFreeCount() const {
  // Held: the server's count used may be at the int ends.
  return std::max(core::ServerNumber::HeldDifference(GetMaxFreeCount(), Data ? Data->FreeCount : 0), 0);
}

std::int32_t FlipDigitLotteryActivityWrap::GetMaxFreeCount() const { return GetParameterInt("FreeNum"); }

std::int32_t FlipDigitLotteryActivityWrap::GetMaxAdCount() const { return GetParameterInt("AdsFreeNum"); }

std::int32_t FlipDigitLotteryActivityWrap::GetParameterInt(const char* name) const {
  return dfd::SettingInt(ActivitySeason, name);
}

std::int32_t FlipDigitLotteryActivityWrap::GetRemainAdCount() const {
  std::int32_t total = GetMaxAdCount();
  const std::function<bool()>& forever = ActivityServices::Get().card.foreverCardActive;
  // The function may be unset, hence the test before the call. The bonus joins the total before
  // the used count is taken off: 3 from the settings and 2 from the card, with 4 used, leave 1.
  if (forever && forever()) total += config::ClientParameterTable::ForeverAdNum;
  // Held: the server's count used may be at the int ends.
  return std::max(core::ServerNumber::HeldDifference(total, Data ? Data->AdCount : 0), 0);
}

const config::ActivityDiamondDoublingTotalPay* FlipDigitLotteryActivityWrap::GetPayTask() const {
  const config::ActivityDiamondDoublingTotalPayTable* rows =
      ActivitySeason ? ActivitySeason->ActivityDiamondDoublingTotalPayTable() : nullptr;
  if (!rows) return nullptr;
  const std::int32_t paid = Data ? Data->TotalPayCount : 0;
  for (const config::ActivityDiamondDoublingTotalPay& row : rows->RawData()) {
    // Strictly above, so a goal that is exactly met counts as reached: with needs 6, 30 and 68, a
    // paid count of 6 gives the row of 30. Table order decides, so the rows must rise in Need for
    // this to be the nearest goal.
    if (row.Need > paid) return &row;
  }
  return nullptr;
}

void FlipDigitLotteryHelper::RequestDraw(std::int32_t activityId, std::int32_t turn, FlipDigitLotteryResultEvent callBack) {
  if (FlipDigitLotteryData* data = Data()) {
    // Stored before the request is sent, so the answer finds it. It replaces a callback still
    // pending, and an empty one clears it.
    data->ResultEvent = std::move(callBack);
    data->HistoryList.reset();
  }
  pbproto::ActivityDiamondDoublingRunRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  SendOnMain(req);
}

void FlipDigitLotteryHelper::RequestAddTimes(std::int32_t activityId, std::int32_t turn) {
  pbproto::ActivityDiamondDoublingAddTimesWithAdsRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  SendOnMain(req);
}

void FlipDigitLotteryHelper::TryRequestHistory(std::int32_t activityId, std::int32_t turn) {
  const FlipDigitLotteryData* data = Data();
  // Only a held list stops the request; without a node there is nothing held and the request goes
  // out.
  if (data && data->HistoryList) return;
  pbproto::ActivityDiamondDoublingHisRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  SendOnMain(req);
}

std::int64_t FlipDigitLotteryHelper::GetMoneyNum(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

FlipDigitLotteryData* FlipDigitLotteryHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<FlipDigitLotteryData>() : nullptr;
}

}  // namespace activity

// HandleNotify is overloaded, so its plain address is ambiguous; each cast picks the overload for
// one message. A further overload needs its own entry here to be registered.
NET_PROTO_EVENTS(activity::FlipDigitLotteryData,
                 static_cast<void (activity::FlipDigitLotteryData::*)(const pbproto::ActivityDiamondDoublingInfoNotify&)>(
                     &activity::FlipDigitLotteryData::HandleNotify),
                 static_cast<void (activity::FlipDigitLotteryData::*)(const pbproto::ItemShowNotify&)>(
                     &activity::FlipDigitLotteryData::HandleNotify),
                 static_cast<void (activity::FlipDigitLotteryData::*)(const pbproto::ActivityDiamondDoublingHisNotify&)>(
                     &activity::FlipDigitLotteryData::HandleNotify),
                 static_cast<void (activity::FlipDigitLotteryData::*)(const pbproto::ActivityDiamondDoublingTipNotify&)>(
                     &activity::FlipDigitLotteryData::HandleNotify))
