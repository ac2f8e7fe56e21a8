// The cumulative recharge event: one gift per season day on which the player recharged the
// season's daily amount, and on the last day make-ups for missed days paid by the recharge beyond
// it. RechargeData mirrors the server's counters (TurntablePayNotify); RechargeHelper derives
// each day's state and sends the claim and make-up requests. The congratulatory gift screens
// read the same node and rules.
//
//   std::int32_t state = activity::RechargeHelper::GetButtonState(day, seasonId);  // 0 .. 3
//   if (state == 1) activity::RechargeHelper::RequestRecharge(data.activityID, data.turn);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/turntable.pb.h"

namespace config {
class ActivitySeason;
}

namespace activity {

class RechargeData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Copies the six counters; TotalPay and TotalDrawID are the turntable's.
  void OnTurntablePayNotify(const pbproto::TurntablePayNotify& notify);
  // Before a game login: state 0 and the counters cleared, so that one account's days never
  // show to the next.
  void OnReset() override;

  std::int32_t payToday = 0;
  std::int32_t chargeDay = 0;
  std::int32_t getDay = 0;
  std::int32_t activityID = 0;
  std::int32_t turn = 0;
  std::int32_t resignTimes = 0;
};

class RechargeHelper {
 public:
  // Day button states.
  static constexpr std::int32_t kLocked = 0;
  static constexpr std::int32_t kClaimable = 1;
  static constexpr std::int32_t kClaimed = 2;
  static constexpr std::int32_t kMakeUp = 3;

  // ActivityDayAwardRequest { ActivityPayReqPay } / { ActivityPayReqReSign }.
  static void RequestRecharge(std::int32_t activityID, std::int32_t turn);
  static void RequestResign(std::int32_t activityID, std::int32_t turn);

  // The season's ActivityTotalPay rows of type PayTotalDay: the days of the event.
  static std::int32_t GetPayDayCount(const config::ActivitySeason* table);
  // Award1 of the row at 0-based position `day` in stored order; empty without one.
  static std::vector<std::int32_t> GetRewardList(const config::ActivitySeason* table, std::int32_t day);

  // The state of 1-based `day`: 2 claimed, 1 claimable, 3 claimable by make-up, 0 locked.
  static std::int32_t GetButtonState(std::int32_t day, std::int32_t seasonId);
  // Fewer than 86400 s are left to the season's EndTime.
  static bool CheckIsLastDay(std::int32_t seasonId);
  // Make-ups today's recharge pays for: max(payToday - RechargeGetCost, 0) / RechargeResignCost;
  // 0 when either cost is 0 or the season has no settings.
  static std::int32_t GetCanResignTimes(std::int32_t seasonId);
  static bool CheckShowResignText(std::int32_t allDay, std::int32_t seasonId);
  // Some day 1 .. DiamondReturnDays is claimable or claimable by make-up.
  static bool CheckChargeRedDot(std::int32_t seasonId);
  // The day of the month stored under the daily dot key (a client parameter) is not today's.
  static bool CheckTodayLoginRedDot();
  // Stores today's day of the month under that key, for today only (the entry's tap).
  static void MarkTodayLoginSeen();
  static bool CheckTodayIsCharge(std::int32_t seasonId);

  // The season's RechargeGetCost and RechargeResignCost; 0 without settings.
  static std::int32_t GetCost(std::int32_t seasonId);
  static std::int32_t ResignCost(std::int32_t seasonId);
  // The node of the default agent; null without one.
  static const RechargeData* Data();
};

}  // namespace activity
