// The treasure pot: a board of numbered pots (from 1) the player opens one at a time, each holding
// a multiplier or an item prize as the server decides; the board's total multiplier is 1 plus the
// opened pots' multipliers, and settling pays the board out. TreasureBowlData mirrors the opened
// pots and the settled rounds' history from the pushes; TreasureBowlHelper answers the board's
// rules over the season's ActivityTreasurePot rows, picks auto mode's next pot and sends the
// requests.
//
//   if (!activity::TreasureBowlHelper::CheckIndexIsOpened(3))
//     activity::TreasureBowlHelper::DoActivityTreasurePotRequest(seasonId, 3, pbproto::TreasurePotReqType::TreasurePotReqOpen);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "net/messages/treasurepot.pb.h"

namespace config {
class ActivityTreasurePotTable;
}

namespace activity {

enum class TreasureBowlDataFlag : std::int32_t {
  None = 0,
  Base = 2,     // pots or history merged
  Clean = 4,    // the round ended: every pot closed
  Rewards = 8,  // a settled board's rewards came (Rewards; their box: TreasureBowlRewardPresenter)
};

class TreasureBowlData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Merges the history by HistoryTS and the opened pots by Index (IsInit replaces both).
  void OnActivityTreasurePotNotify(const pbproto::ActivityTreasurePotNotify& notify);
  // Closes every pot; the history stays.
  void OnActivityTreasurePotEndNotify(const pbproto::ActivityTreasurePotEndNotify& notify);
  // The rewards of a settled board (show type 28) are kept for the shared reward box.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify);
  // Before a game login: both lists emptied and the state 0.
  void OnReset() override;

  std::vector<pbproto::TreasurePotHistoryInfo> HistoryList;
  std::vector<pbproto::TreasurePotInfo> InfoList;
  // This frame's settled boards' rewards, one list a push, waiting for the reward box; emptied at
  // the frame's end and by the presenter that shows them.
  std::vector<std::vector<pbproto::ItemShowInfo>> Rewards;

 protected:
  void OnClearDirty() override { Rewards.clear(); }
};

// One row of the probability list.
struct TreasureBowlProbabilityInfo {
  TreasureBowlProbabilityInfo() = default;
  TreasureBowlProbabilityInfo(std::int32_t multiplier, std::int32_t weight, bool isItem, std::vector<std::int32_t> award)
      : Multiplier(multiplier), Weight(weight), IsItem(isItem), Award(std::move(award)) {}
  std::int32_t Multiplier = 0;
  std::int32_t Weight = 0;
  bool IsItem = false;
  std::vector<std::int32_t> Award;  // item id, count
};

class TreasureBowlHelper {
 public:
  // Skip the settle confirmation / the auto-mode confirmation; for the process, not stored.
  static inline bool SkipTip = false;
  static inline bool SkipAutoTip = false;

  static void SetSelect(bool isSelect) { SkipTip = isSelect; }
  static void SetAutoSelect(bool isSelect) { SkipAutoTip = isSelect; }
  // ActivityTreasurePotRequest { TplID = activityId (the season id), Index = index, ReqType = type }.
  static void DoActivityTreasurePotRequest(std::int32_t activityId, std::int32_t index, pbproto::TreasurePotReqType type);
  // A uniformly drawn unopened pot of 1 to allCount; 0 when none is left or allCount ≤ 0.
  static std::int32_t GetRamdomPosIndex(std::int32_t allCount);
  static bool CheckIndexIsOpened(std::int32_t index);
  // The first opened pot at that index; null for an unopened one.
  static const pbproto::TreasurePotInfo* GetTreasurePotInfo(std::int32_t index);
  // The node's live lists (empty without an agent); callers must not change them.
  static const std::vector<pbproto::TreasurePotInfo>& GeTreasurePotInfos();
  static const std::vector<pbproto::TreasurePotHistoryInfo>& GeTreasurePotHistoryInfos();
  // The index-th record, newest first (the node keeps its history in that order); null out of range.
  static const pbproto::TreasurePotHistoryInfo* GeTreasurePotHistoryInfo(std::int32_t index);
  // 1 + the opened pots' multipliers, summed in 64 bits and saturated to the int32 range.
  static std::int32_t GetAllTreasurePotRate(const config::ActivityTreasurePotTable* table);
  // Opened item pots (rows with IsItem 1); an opened pot without a row counts as neither kind.
  static std::int32_t GetTreasureAwardCount(const config::ActivityTreasurePotTable* table);
  static bool CheckIsAwardIndex(const config::ActivityTreasurePotTable* table, std::int32_t curIndex);
  // Exactly three item pots are open.
  static bool CheckIsGetAllAward(const config::ActivityTreasurePotTable* table);
  static bool CheckIsGetHaveAward(const config::ActivityTreasurePotTable* table);
  static bool CheckIsGetCurAward(const config::ActivityTreasurePotTable* table, std::int32_t itemId);
  // The sum of Weight over every row (in 64 bits, saturated).
  static std::int32_t GetTreasureBowlAllRatew(const config::ActivityTreasurePotTable* table);
  // index 1: multiplier pots, one row per Multiplier with the weights summed (first row's Award);
  // index 0: item pots, one row each; any other index: empty.
  static std::vector<TreasureBowlProbabilityInfo> GeTreasureBowlProbabilityInfos(const config::ActivityTreasurePotTable* table,
                                                                                 std::int32_t index);
  // The owned amount of the opening's cost (BuyHelper::GetMoneyNum); 0 without an agent.
  static std::int64_t GetMoneyNum(std::int32_t itemId);
  // The node of the default agent; null without one.
  static TreasureBowlData* Data();
};

}  // namespace activity
