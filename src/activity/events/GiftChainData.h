// The gift chain: a season's ordered gifts (its ActivityLinkGift rows), each open once the one
// before it is taken; a gift without a pay-store goods id is claimed with a plain request, the
// others are bought with cash. GiftChainData keeps the taken gift ids per activity and turn;
// GiftChainHelper answers the chain's queries and sends the claim.
//
//   if (activity::GiftChainHelper::IsUnlock(activityId, turn, id)) ...
//   activity::GiftChainHelper::GetItem(activityId, turn);   // the server hands out the next gift
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "core/ServerNumber.h"
#include "net/messages/activity.pb.h"

namespace activity {

class GiftChainData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // With isInit the taken ids are emptied first; the maxima of keys an initial push leaves out stay.
  void OnLinkGiftNotify(const pbproto::LinkGiftNotify& notify);
  // Before a game login: both maps of the last account go.
  void OnReset() override;
  // The taken ids of the activity and turn, or null.
  const std::vector<std::int32_t>* GetGiftChainData(std::int32_t activityID, std::int32_t turn) const;
  // The highest taken id; 0 when none.
  std::int32_t GetGiftChainMaxData(std::int32_t activityID, std::int32_t turn) const;
  // Empties the taken ids (the maxima stay).
  void Reset();

 private:
  std::map<std::int32_t, std::vector<std::int32_t>> _giftChainData;
  std::map<std::int32_t, std::int32_t> _giftChainMaxData;
};

class GiftChainHelper {
 public:
  // Turn + activity id x 1000 (turns are below 1000).
  // Computed wide: a key past the int range (the server's ids are not bounded) is refused, with a
  // logged warning, as the int minimum, which no gift chain has.
  static std::int32_t GetKeyByActivityIDTurn(std::int32_t activityId, std::int32_t turn) {
    return core::ServerNumber::Or<std::int32_t>(std::int64_t{turn} + std::int64_t{activityId} * 1000,
                                                std::numeric_limits<std::int32_t>::min(), "gift chain key");
  }
  static bool RewardGot(std::int32_t activityId, std::int32_t turn, std::int32_t id);
  // The highest taken id + 1 reaches id; gift 1 is always open.
  static bool IsUnlock(std::int32_t activityId, std::int32_t turn, std::int32_t id);
  // The list index to scroll to among `max` gifts.
  static std::int32_t ShowId(std::int32_t activityId, std::int32_t turn, std::int32_t max);
  // The next gift exists and has no pay-store goods id.
  static bool HadFreeItem(std::int32_t activitySeasonId);
  static bool AllRewardGot(std::int32_t activitySeasonId);
  static void GetItem(std::int32_t activityId, std::int32_t turn);
  // The running seasons of the activity not yet closed, in the loops' order.
  static std::vector<std::int32_t> GetSeasonIds(std::int32_t activityId);

  static GiftChainData* Data();
};

}  // namespace activity
