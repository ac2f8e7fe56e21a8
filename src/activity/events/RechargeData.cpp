/*
 * Keeps the server's recharge counters and works out from them, the season's settings and the
 * clock what each event day's button should offer. A pushed notice fills RechargeData and marks it
 * dirty. The RechargeHelper rules are stateless: they fetch the node through Data() on each call
 * and store no result, so a new push shows in the next query. Claims and make-ups are only sent
 * from here; no counter changes until the server pushes again. Missing agents, seasons or tables
 * give zero, empty, locked or false results for the counts, rewards and day states.
 */
#include "activity/events/RechargeData.h"

#include <algorithm>
#include <limits>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotalPayTable.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/LocalStorage.h"
#include "data/params/Activity.h"
#include "data/params/ActivityEvents.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {

void RechargeData::OnTurntablePayNotify(const pbproto::TurntablePayNotify& notify) {
  payToday = notify.PayToday;
  chargeDay = notify.Day;
  getDay = notify.DrawDay;
  activityID = notify.activityID;
  turn = notify.turn;
  // An absent field is stored as 0, so the count of an earlier notice does not linger.
  resignTimes = notify.ShouldSerializeReSignTimes() ? notify.ReSignTimes() : 0;
  // Marked only after the copying is done: RechargeDialog::OnUpdate polls this flag to redraw its
  // cells.
  SetDirty();
}

void RechargeData::OnReset() {
  GameDataNode::OnReset();
  payToday = chargeDay = getDay = activityID = turn = resignTimes = 0;
}

namespace detail_RechargeData {

// Both requests share one message and differ only in reqType; nothing is returned to the caller.
void Send(pbproto::ActivityPayReqType type, std::int32_t activityID, std::int32_t turn) {
  pbproto::ActivityDayAwardRequest req;
  req.reqType = type;
  req.activityID = activityID;
  req.turn = turn;
  SendOnMain(req);
}

const config::ActivityParameterTable* Settings(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityParameterTable() : nullptr;
}

}  // namespace detail_RechargeData

void RechargeHelper::RequestRecharge(std::int32_t activityID, std::int32_t turn) {
  detail_RechargeData::Send(pbproto::ActivityPayReqType::ActivityPayReqPay, activityID, turn);
}

void RechargeHelper::RequestResign(std::int32_t activityID, std::int32_t turn) {
  detail_RechargeData::Send(pbproto::ActivityPayReqType::ActivityPayReqReSign, activityID, turn);
}

std::int32_t RechargeHelper::GetPayDayCount(const config::ActivitySeason* table) {
  const config::ActivityTotalPayTable* rows = table ? table->ActivityTotalPayTable() : nullptr;
  if (!rows) return 0;
  return static_cast<std::int32_t>(std::ranges::count_if(
      rows->RawData(), [](const config::ActivityTotalPay& r) { return r.Type == pbproto::PayTotalType::PayTotalDay; }));
}

// The position counts rows of every type, unlike GetPayDayCount, which filters by type. The
// negative check must precede the cast, which would turn -1 into a huge index.
std::vector<std::int32_t> RechargeHelper::GetRewardList(const config::ActivitySeason* table, std::int32_t day) {
  const config::ActivityTotalPayTable* rows = table ? table->ActivityTotalPayTable() : nullptr;
  if (!rows || day < 0 || static_cast<std::size_t>(day) >= rows->RawData().size()) return {};
  return rows->RawData()[static_cast<std::size_t>(day)].Award1;
}

std::int32_t RechargeHelper::GetCost(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_RechargeData::Settings(seasonId);
  return p ? p->Seasons().RechargeGetCost : 0;
}

std::int32_t RechargeHelper::ResignCost(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = detail_RechargeData::Settings(seasonId);
  return p ? p->Seasons().RechargeResignCost : 0;
}

const RechargeData* RechargeHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<RechargeData>() : nullptr;
}

// The order of the tests decides the state, as the ranges overlap. With getDay 2, chargeDay 3 and
// one make-up on the last day, day 2 is claimed, day 3 claimable, day 4 a make-up and day 5
// locked. Before the last day extra is 0, so day 4 would be locked too.
std::int32_t RechargeHelper::GetButtonState(std::int32_t day, std::int32_t seasonId) {
  const RechargeData* data = Data();
  if (!data) return kLocked;
  const std::int32_t extra = CheckIsLastDay(seasonId) ? GetCanResignTimes(seasonId) : 0;
  if (data->getDay >= day) return kClaimed;
  if (data->chargeDay >= day) return kClaimable;
  // Added in 64 bits, since extra can be as large as the int's maximum.
  if (std::int64_t{data->chargeDay} + extra >= day) return kMakeUp;
  return kLocked;
}

bool RechargeHelper::CheckIsLastDay(std::int32_t seasonId) {
  // The comparison is strict: with exactly 86400 seconds left it is not yet the last day.
  return ActivityTemplateHelper::GetEndTime(seasonId) - net::ServerTimeHelper::unixTime() < 86400;
}

std::int32_t RechargeHelper::GetCanResignTimes(std::int32_t seasonId) {
  const RechargeData* data = Data();
  const std::int32_t g = GetCost(seasonId);
  const std::int32_t r = ResignCost(seasonId);
  // A cost of 0 also stands for missing settings, and leaving here keeps the division below from
  // dividing by zero. With payToday 250, a daily cost of 100 and a make-up cost of 50, the result
  // is 150 / 50 = 3.
  if (!data || g == 0 || r == 0) return 0;
  // In 64 bits, held at the int's ends: the server's pay of today may lie at either end of the int.
  const std::int64_t times = std::max<std::int64_t>(std::int64_t{data->payToday} - g, 0) / r;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(times, std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()));
}

bool RechargeHelper::CheckShowResignText(std::int32_t allDay, std::int32_t seasonId) {
  const RechargeData* data = Data();
  if (!data) return false;
  // In 64 bits: the server's charge day may lie at either end of the int's range.
  const std::int64_t charged = data->chargeDay;
  // True when make-ups cannot reach allDay and more than one day is still uncharged. For allDay 7,
  // chargeDay 4 with one make-up passes (5 < 7 and 3 > 1), while chargeDay 6 fails the second
  // test, as only one day is left.
  return charged + GetCanResignTimes(seasonId) < allDay && allDay - charged > 1;
}

bool RechargeHelper::CheckChargeRedDot(std::int32_t seasonId) {
  for (std::int32_t day = 1; day <= config::ClientParameterTable::DiamondReturnDays; ++day) {
    const std::int32_t state = GetButtonState(day, seasonId);
    if (state == kClaimable || state == kMakeUp) return true;
  }
  return false;
}

bool RechargeHelper::CheckTodayLoginRedDot() {
  // The default -1 is no day of the month, so the dot shows when nothing is stored.
  return player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::RechargeSpecialRedDot, -1) !=
         core::GameTime::Now().Day();
}

void RechargeHelper::MarkTodayLoginSeen() {
  player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::RechargeSpecialRedDot, core::GameTime::Now().Day(),
                                         core::DataValidityType::Today);
}

bool RechargeHelper::CheckTodayIsCharge(std::int32_t seasonId) {
  const RechargeData* data = Data();
  return data && data->payToday >= GetCost(seasonId);
}

}  // namespace activity

// Connects the handler to its incoming message; nothing above calls it directly.
NET_PROTO_EVENTS(activity::RechargeData, &activity::RechargeData::OnTurntablePayNotify)
