// The card flip: a board of 36 face-down cards (6 rows of 6, positions 1 to 36 row by row); paid
// flips turn cards the server picks, a whole row or column is claimed once for its reward, and
// turning the last card wins the chosen grand prize and starts the board again. FlipCardData keeps
// each season's board as the server pushes it; FlipCardHelper answers the board's rules and sends
// the requests.
//
//   activity::FlipCardHelper::SendFlipCardRequest(seasonId, 10);
//   if (data.IsDirty(activity::FlipCardDataFlag::FlipCard)) Animate(data.NewFlipCardIds);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/item.pb.h"
#include "net/messages/spring.pb.h"

namespace config {
class ActivityPainterFinalItem;
}

namespace activity {

enum class FlipCardDataFlag : std::int32_t {
  None = 0,
  FlipCard = 1,
  ClaimReward = 2,
  ChooseFinalReward = 4,
  GetFinalReward = 8,
};

class FlipCardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Cards of the board, positions 1 to 36.
  static constexpr std::int32_t kCardCount = 36;
  // A full push stores the board of its season; a later one updates the stored board.
  void HandleEvent(const pbproto::ActivitySpringPainterInfoNotify& notify);
  // Keeps the rewards of a flip (show type 22).
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify);
  // Before a game login: state 0 and the boards, the last flip and its rewards cleared, so that
  // one account's boards never show to the next (a silent relogin runs no reset and keeps them).
  void OnReset() override;

  const std::map<std::int32_t, pbproto::ActivitySpringPainterInfoNotify>& Map() const { return _map; }
  // The board of a season; null without a full push.
  const pbproto::ActivitySpringPainterInfoNotify* State(std::int32_t seasonId) const;

  std::vector<std::int32_t> NewFlipCardIds;
  std::vector<pbproto::ItemShowInfo> Rewards;

 private:
  std::map<std::int32_t, pbproto::ActivitySpringPainterInfoNotify> _map;
};

class FlipCardHelper {
 public:
  static constexpr std::int32_t kBadCost = 2147483647;

  // The requests; nothing for a season without a board.
  static void SendFlipCardRequest(std::int32_t seasonId, std::int32_t times);
  static void SendRowColumnClaimRequest(std::int32_t seasonId, bool isRow, std::int32_t index);
  static void SendSelectFinalReward(std::int32_t seasonId, std::int32_t rewardId);

  static std::int32_t GetCurrentLevel(std::int32_t seasonId);
  static std::string GetLevelBg(std::int32_t seasonId, std::int32_t level);
  static bool IsFlip(std::int32_t seasonId, std::int32_t index);
  // (cost item, amount per flip); (0, kBadCost) with an error log when the level has no cost.
  static std::pair<std::int32_t, std::int32_t> GetFlipConsumption(std::int32_t seasonId, std::int32_t level);
  static bool IsEnoughFlip(std::int32_t seasonId, std::int32_t level, std::int32_t times);
  // Not ended, a level reached, and a flip affordable or a complete line not claimed.
  static bool IsRedDot(std::int32_t seasonId);
  static bool IsRowOrColumnRewardClaimed(std::int32_t seasonId, bool isRow, std::int32_t index);
  // Every one of `step` positions from `start`, `offset` apart, is turned.
  static bool IsRowOrColumnFlip(std::int32_t seasonId, std::int32_t start, std::int32_t offset, std::int32_t step);
  static std::vector<item::ItemWrapInfo> GetRowRewardList(std::int32_t seasonId, std::int32_t level);
  static std::vector<item::ItemWrapInfo> GetColumnRewardList(std::int32_t seasonId, std::int32_t level);
  static std::int32_t GetFinalRewardSelectId(std::int32_t seasonId);
  static item::ItemWrapInfo GetFinalReward(std::int32_t seasonId, std::int32_t selectIndex);
  static std::int32_t GetFinalRewardClaimedCount(std::int32_t seasonId, std::int32_t rewardId);
  // All 36 cards are turned.
  static bool IsFinalRewardClaimable(std::int32_t seasonId);
  static std::vector<const config::ActivityPainterFinalItem*> GetFinalRewardList(std::int32_t seasonId, std::int32_t level);
  // The node of the default agent; null without one.
  static FlipCardData* Data();
};

}  // namespace activity
