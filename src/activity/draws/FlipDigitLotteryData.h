// The digit-slot lottery (the diamond-doubling activity): each draw stakes diamonds and one
// ticket (or a free draw) and the server decides the payout, which the screen rolls out on seven
// digit slots. FlipDigitLotteryData mirrors the server's pushes (draw counters, recharge counts,
// the draw history, the ticker's messages, the last draw's rewards);
// FlipDigitLotteryActivityWrap joins it with the season's tables and answers the rules;
// FlipDigitLotteryHelper sends the three requests.
//
//   activity::FlipDigitLotteryActivityWrap wrap(seasonId, activity::FlipDigitLotteryHelper::Data());
//   if (wrap.CanDraw()) activity::FlipDigitLotteryHelper::RequestDraw(season->ActivityID, season->Turn, onPayout);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/diamond.pb.h"
#include "net/messages/item.pb.h"
#include "platform/engine/Event.h"

namespace config {
class ActivityDiamondDoubling;
class ActivityDiamondDoublingTotalPay;
class ActivitySeason;
}  // namespace config

namespace activity {

// The payout of a draw, kept in 64 bits (the reward's count).
using FlipDigitLotteryResultEvent = std::function<void(std::int64_t number)>;
using FlipDigitLotteryHistoryList = std::vector<pbproto::ActivityDiamondDoublingHistoryItem>;

class FlipDigitLotteryData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The storage key of the last ticker message.
  static constexpr const char* kTipKey = "ActivityDiamondDoublingTipNotify";

  // The counters of the running season.
  void HandleNotify(const pbproto::ActivityDiamondDoublingInfoNotify& notify);
  // A draw's rewards (show type 14): kept until the screen takes them; the pending result
  // callback gets the first entry's count (0 for an empty list) once.
  void HandleNotify(const pbproto::ItemShowNotify& notify);
  // The history, newest first; raises HistoryEvent. The node is not marked.
  void HandleNotify(const pbproto::ActivityDiamondDoublingHisNotify& notify);
  // A ticker message: stored for the next start and raised on BroadcastEvent.
  void HandleNotify(const pbproto::ActivityDiamondDoublingTipNotify& notify);
  // Before a game login: state 0 and the counters, history, rewards and pending callback cleared,
  // so that one account's lottery never shows to the next (a silent relogin runs no reset and
  // keeps them). CheckedAd stays: the advert dot seen once stays seen for the process.
  void OnReset() override;

  // The rewards of the last draw, once; none afterwards.
  std::optional<std::vector<pbproto::ItemShowInfo>> TakeRewards();
  // The stored ticker message; "" when none.
  std::string GetLatestBroadcast() const;
  // Marks the advert dot seen (marks the node the first time).
  void CheckAd();

  std::int32_t ActivityID = 0;
  std::int32_t Turn = 0;
  std::int32_t Times = 0;
  std::int32_t FreeCount = 0;
  std::int32_t AdCount = 0;
  std::int32_t TodayPayCount = 0;
  std::int32_t TotalPayCount = 0;
  bool CheckedAd = false;
  std::uint32_t DisappearTimestamp = 0;
  FlipDigitLotteryResultEvent ResultEvent;
  // Raised with the list that arrived (none when the push held none).
  platform::Event<const std::optional<FlipDigitLotteryHistoryList>&> HistoryEvent;
  platform::Event<const std::string&> BroadcastEvent;
  // None while it has not been fetched since the last draw.
  std::optional<FlipDigitLotteryHistoryList> HistoryList;
  std::optional<std::vector<pbproto::ItemShowInfo>> _rewards;
};

// The lottery's rules over one season: copied by value into the screens.
class FlipDigitLotteryActivityWrap {
 public:
  FlipDigitLotteryActivityWrap() = default;
  FlipDigitLotteryActivityWrap(std::int32_t seasonId, const FlipDigitLotteryData* data);

  // Times + 1 within 0 to MaxFloor: the row of the next draw.
  std::int32_t GetTargetFloor() const;
  const config::ActivityDiamondDoubling* GetTargetDiamondDoubling() const;
  // A row, a free draw left or the ticket held, and the diamond stake held.
  bool CanDraw() const;
  std::int32_t GetRemainFreeCount() const;
  // The season settings "FreeNum" / "AdsFreeNum"; 0 when missing or not a number.
  std::int32_t GetMaxFreeCount() const;
  std::int32_t GetMaxAdCount() const;
  // Advert draws left, with ForeverAdNum more while the permanent card is active; never negative.
  std::int32_t GetRemainAdCount() const;
  // A season setting read as a whole number; 0 when missing, and 0 with a warning when it is no
  // number.
  std::int32_t GetParameterInt(const char* name) const;
  // The first cumulative goal above TotalPayCount in table order; null when all are reached.
  const config::ActivityDiamondDoublingTotalPay* GetPayTask() const;

  std::int32_t SeasonId = 0;
  const FlipDigitLotteryData* Data = nullptr;
  const config::ActivitySeason* ActivitySeason = nullptr;
  std::int32_t MaxFloor = 0;
};

class FlipDigitLotteryHelper {
 public:
  // ActivityDiamondDoublingRunRequest; the callback waits for the draw's reward push, and the
  // held history is dropped so that the next view fetches it again.
  static void RequestDraw(std::int32_t activityId, std::int32_t turn, FlipDigitLotteryResultEvent callBack);
  // ActivityDiamondDoublingAddTimesWithAdsRequest, after a finished rewarded video.
  static void RequestAddTimes(std::int32_t activityId, std::int32_t turn);
  // ActivityDiamondDoublingHisRequest unless the history is held.
  static void TryRequestHistory(std::int32_t activityId, std::int32_t turn);
  // The owned amount of an item or currency (BuyHelper::GetMoneyNum); 0 without an agent.
  static std::int64_t GetMoneyNum(std::int32_t itemId);
  // The node of the default agent; null without one.
  static FlipDigitLotteryData* Data();
};

}  // namespace activity
