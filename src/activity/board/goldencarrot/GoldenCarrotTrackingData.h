// The golden-carrot search's player state: the opened cells of the floor, the floor, the floors
// passed and the last extra reward. A screen that awaits one cell registers a completion source
// under its index before asking to open it; the push that reports the cell completes it, and the
// other cells the same push opened (those the golden carrot opened) wait in RestInfos.
//
//   auto& data = agent.Get<activity::GoldenCarrotTrackingData>();
//   auto [it, _] = data.DigResponseCompletionSources.try_emplace(index);
//   activity::GoldenCarrotTrackingHelper::SendOpenReq(seasonId, index);
//   pbproto::GoldenCarrotInfo cell = co_await it->second.GetTask();
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/goldencarrot.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/CompletionSource.h"

namespace activity {

enum class GoldenCarrotFlag : std::int32_t { None = 0, Force = 1, ExtraGain = 2 };

class GoldenCarrotTrackingData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnGoldCarrotNotify(const pbproto::ActivityGoldenCarrotNotify& n);
  // Before a game login: the account's cells, floor and awaited sources go (the awaited ones
  // cancelled, so that no screen waits on the last account's request); a silent relogin runs no
  // reset.
  void OnReset() override;
  void SendReq(const pbproto::ActivityGoldenCarrotRequest& message);

  std::vector<pbproto::GoldenCarrotInfo> Infos;
  std::int32_t curFloor = 0;
  std::int32_t passRound = 0;
  bool IsInit = false;
  std::optional<pbproto::ItemShowInfo> ExtraGainInfo;
  std::map<std::int32_t, platform::CompletionSource<pbproto::GoldenCarrotInfo>> DigResponseCompletionSources;
  std::map<std::int32_t, pbproto::GoldenCarrotInfo> RestInfos;

  using GameDataNode::SetDirty;

 private:
  void CancelSources();
};

class GoldenCarrotTrackingHelper {
 public:
  static GoldenCarrotTrackingData* Data();
  static const std::vector<pbproto::GoldenCarrotInfo>& GetGoldCarrotInfos();
  static void SendOpenReq(std::int32_t seasonId, std::int32_t index);
  static void SendNextFloor(std::int32_t seasonId);
  // An opened cell holds the season's golden carrot (IsGold 1).
  static bool IsGoldenCarrotOpen(std::int32_t seasonId);
  // The floor's cost item is held in its amount; otherwise the item's source dialog opens and
  // the answer is false.
  static bool CheckCostEnough(std::int32_t seasonId);
};

}  // namespace activity
