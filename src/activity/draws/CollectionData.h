// The totem collection: paid and advert draws yield totems, counted per totem; totems form suits,
// and every completion of a suit (the n-th needs n times each listed count) is claimed once for
// the suit's reward. CollectionData keeps the counts, the claimed completions and the pool
// counters the server pushes, and marks a draw result for CollectionRewardPresenter, which opens
// the reveal dialog;
// CollectionHelper sends the requests and derives the claimable suits and the draw weights.
//
//   activity::CollectionHelper::CollectionReq(pbproto::TotemReqType::TotemReqDraw, season->ActivityID, season->Turn, pool.ID, 10,
//   nullptr); if (activity::CollectionHelper::GetRewardsRedDot(season)) ShowDot();
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "activity/draws/GachaAwardDialog.h"
#include "core/GameDataNode.h"
#include "net/messages/totem.pb.h"
#include "platform/tasks/Task.h"

namespace config {
class ActivitySeason;
class ActivityTotemCollection;
}  // namespace config

namespace activity {

enum class CollectionFlag : std::int32_t {
  None = 0,
  Suit = 1,  // suit claims changed
  Draw = 2,  // totem counts, pool counters or a draw result changed
};

class CollectionData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Totem counts: isInit replaces the map, otherwise each record replaces or adds its totem.
  void ItemEvent(const pbproto::TotemNotify& notify);
  // Claimed completions per suit, merged the same way.
  void ItemAwardEvent(const pbproto::TotemCollectionNotify& notify);
  // The totems of one draw, kept for the reveal dialog (its presenter opens or reassigns it).
  void ItemShowNotifyEvent(const pbproto::TotemAwardNotify& notify);
  // The pool counters, always replaced whole.
  void ItemShowNotifyEvent(const pbproto::TotemDrawNotify& notify);
  // Before a game login: state 0, and the counts, claims, counters and the last result go (the
  // next account would see them otherwise); the screen's callbacks stay.
  void OnReset() override;

  std::map<std::int32_t, pbproto::TotemInfo> itemDic;
  std::map<std::int32_t, pbproto::TotemCollectionInfo> itemCollectionDic;
  std::map<std::int32_t, pbproto::TotemDrawInfo> DrawData;
  std::optional<std::vector<std::int32_t>> ShowInfos;
  // A draw result came that the reveal dialog has not shown yet.
  bool _needShowReward = false;
  ShowGachaAward _showLoader;
  ShowGachaDesc _showDesc;
  ShowGachaDrawBtn _showDrawBtn;
};

class CollectionHelper {
 public:
  // TotemRequest with parma1 and parma2 always set and the claim entries appended when given.
  static void CollectionReq(pbproto::TotemReqType type, std::int32_t activityID, std::int32_t turn, std::int32_t parma1,
                            std::int32_t parma2, const std::vector<pbproto::TotemDrawAwardInfo>* drawList);
  // Some suit of the season can be claimed; false once the season has ended.
  static bool GetRewardsRedDot(const config::ActivitySeason* table);
  // Suit id to the highest completion count the totem counts allow, for every suit completed more
  // times than claimed (no season-end test).
  static void GetAvailableSuitRewards(const config::ActivitySeason* table, std::map<std::int32_t, std::int32_t>& suitData);
  // Adds the draw pool's weights per totem into drawWeight; answers their sum.
  static std::int32_t SetWeight(const config::ActivitySeason* table, std::map<std::int32_t, std::int64_t>& drawWeight);
  // Whether the suit is complete `times` times with the given counts. A suit without pairs, or
  // whose pairs all need 0, never is: it would be complete without end.
  static bool IsComplete(const config::ActivityTotemCollection& suit, const CollectionData& data, std::int64_t times);
  // The node of the default agent; null without one.
  static CollectionData* Data();
};

}  // namespace activity
