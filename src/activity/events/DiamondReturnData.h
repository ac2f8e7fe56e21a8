// The diamond rebate: while its season plays the server records the diamonds spent each day and
// the rebate each day earns; after the play, until the close, one request claims it all.
// DiamondReturnData mirrors the pushed day records, DiamondReturnHelper sums and queries them
// for a given season and sends the claim. The claim button with its dot is RechargeButtonItem
// (RechargeButtonItem.h).
//
//   std::int32_t day = activity::DiamondReturnHelper::GetDiamondNowDay(seasonId);  // from 1
//   if (activity::DiamondReturnHelper::CheckDiamondReturnRedDot(seasonId)) entry.SetRedDot(true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/diamond.pb.h"

namespace activity {

class DiamondReturnData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Every push replaces the day list, whatever isInit says.
  void HandleEvent(const pbproto::ActivityDiamondRebateDataInfoNotify& notify);
  // Before a game login: state 0 and the records cleared (they would show to the next account).
  void OnReset() override;

  std::int32_t activityID = 0;
  std::int32_t trun = 0;
  std::vector<pbproto::DiamondRebateData> infoList;
  bool isInit = false;
};

class DiamondReturnHelper {
 public:
  // ActivityDiamondRebateReceiveRequest with the days claimed.
  static void RequestDiamondReturn(std::int32_t activityID, std::int32_t turn, const std::vector<std::int32_t>& dayList);
  static std::int64_t GetAllReturnDiamond();
  static std::int64_t GetAllCostDiamond();
  // CostNum / RebateNum of the first record of that day; 0 without one.
  static std::int64_t GetTodayCostDiamond(std::int32_t day);
  static std::int64_t GetTodayReturnDiamond(std::int32_t day);
  // IsReceived of the first record: the claim covers every day at once.
  static bool CheckDiamondReturnIsGetted();
  // The day of the season now: the first 86400 s after its start are day 1.
  static std::int32_t GetDiamondNowDay(std::int32_t seasonId);
  // The season's days, a begun day counting whole: ceil((EndTime - StartTime) / 86400).
  static std::int32_t GetActivityDays(std::int32_t seasonId);
  // The play of the season is over, the rebate is unclaimed and above 0.
  static bool CheckDiamondReturnRedDot(std::int32_t seasonId);
  // Days 1 .. the season's days with spending above 0.
  static std::int32_t GetCostDiamondDays(std::int32_t seasonId);

  static const DiamondReturnData* Data();
};

}  // namespace activity
