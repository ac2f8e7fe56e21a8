// The treasure dig's player state: the floor, the chosen grand prize, the dug cells, the prizes
// found and the cells the last push dug; and the rewards the automatic mode collected, which the
// reward display hands in (show type 23) while the mode runs and the digging screens show
// together when it stops.
//
//   data.ItemRewardTcs = {};                   // before each automatic dig
//   auto rewards = co_await data.ItemRewardTcs.GetTask();
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/CompletionSource.h"

namespace activity {

class DigTreasureData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void HandleEvent(const pbproto::TreasureNotify& n);
  // Before a game login: the account's floor, cells and collected rewards go, the automatic mode
  // stops and its awaited dig is cancelled (a silent relogin runs no reset).
  void OnReset() override;

  const std::vector<pbproto::ItemShowInfo>& GetAutoDigItemInfos() const { return _itemInfosByAuto; }
  // Completes the awaited dig with `infos` (once), then collects them.
  void AddAutoDigItemInfo(const std::vector<pbproto::ItemShowInfo>& infos);
  void ClearAutoDigItemInfo() { _itemInfosByAuto.clear(); }

  std::int32_t TreasureFloor = 0;
  std::int32_t RefreshTime = 0;
  std::int32_t SelectId = 0;
  std::vector<pbproto::TreasureInfo> TreasureInfos;
  std::vector<pbproto::TreasureSelectEnd> HadTreasureInfos;
  std::vector<pbproto::TreasureSelectEnd> OpenInfo;
  // The cells the last push that was not initial dug.
  std::vector<pbproto::TreasureInfo> CurrentOpenInfo;
  bool DigTreasureOnAutoDig = false;
  platform::CompletionSource<std::vector<pbproto::ItemShowInfo>> ItemRewardTcs;

  using GameDataNode::SetDirty;

 private:
  std::vector<pbproto::ItemShowInfo> _itemInfosByAuto;
};

}  // namespace activity
