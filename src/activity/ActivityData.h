// The seven-day rank events of the Activity table: ActivityData holds their records and the gift
// packs bought (ActivityNotify, SevenRankGiftNotify, each list kept sorted by ID); ActivityHelper
// sends the join, claim and gift requests and answers the events' red dots and purchase counts.
//
//   if (activity::ActivityHelper::GetDrawRed(agent, group)) ShowDot();
//   activity::ActivityHelper::ActivityReq(agent, pbproto::ActivityRequestType::ActivityRequestDraw, id);
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"

namespace core {
class GameAgentBase;
}
namespace config {
class SevenRankGift;
}

namespace activity {

class ActivityData : public core::GameDataNode, public core::IPreloadNode {
 public:
  static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

  void OnRankTopNotify(const pbproto::ActivityNotify& notify);
  void OnRankGiftNotify(const pbproto::SevenRankGiftNotify& notify);
  // Before a game login: both lists emptied, so that one account's events never show to the next.
  void OnReset() override;

  // The EndTime of the event; kNoEnd when it is not held.
  std::int64_t GetEndTimeByActivityId(std::int32_t activityId) const;
  // The record of the event; null when not held.
  const pbproto::ActivityInfo* Find(std::int32_t activityId) const;

  std::vector<pbproto::ActivityInfo> Infos;
  std::vector<pbproto::SevenRankGiftInfo> GiftInfos;
};

class ActivityHelper {
 public:
  static void ActivityReq(core::GameAgentBase& agent, pbproto::ActivityRequestType type, std::int32_t id);
  static void ActivityGiftReq(core::GameAgentBase& agent, std::int32_t id);

  // The event's quest rewards, rank reward, threshold or daily gift.
  static bool GetRedDot(core::GameAgentBase& agent, std::int32_t activityId);
  // EndTime <= now < ClosedTime and the rank reward not yet claimed.
  static bool GetOneDrawRed(core::GameAgentBase& agent, std::int32_t activityId);
  // A threshold pack of the event reached by its score and not yet taken (while it plays).
  static bool GetTargetRed(core::GameAgentBase& agent, std::int32_t activityId);
  // A daily pack of the event with adverts left (while it plays).
  static bool GetGiftRed(core::GameAgentBase& agent, std::int32_t activityId);
  // An event of the group with EndTime < now < ClosedTime and the rank reward not yet claimed.
  static bool GetDrawRed(core::GameAgentBase& agent, std::int32_t groupId);
  // An event of the group with a threshold or daily pack dot.
  static bool GetAllGiftRed(core::GameAgentBase& agent, std::int32_t groupId);

  // The pack can no longer be taken.
  static bool NoBuyNum(core::GameAgentBase& agent, const config::SevenRankGift& gift);
  // Times the pack was bought; 0 without its row or record.
  static std::int32_t GetGiftBuyNum(core::GameAgentBase& agent, std::int32_t payGiftID);
};

}  // namespace activity
