/*
 * Merges treasure pushes into the player's dig state and collects the automatic mode's rewards.
 * Cells are matched by Index and finds by ID, and the node is marked dirty once the whole push is
 * in, so readers see its parts together.
 */
#include "activity/board/digging/DigTreasureData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace activity {

void DigTreasureData::HandleEvent(const pbproto::TreasureNotify& n) {
  TreasureFloor = n.Index;
  SelectId = n.SelectId;
  RefreshTime = n.NextTimes;
  core::GameDataNodeHelper::AddOrUpdate(TreasureInfos, n.infoList, n.isInit,
                                        [](const auto& a, const auto& b) { return a.Index == b.Index; });
  core::GameDataNodeHelper::AddOrUpdate(HadTreasureInfos, n.selectEnd, n.isInit,
                                        [](const auto& a, const auto& b) { return a.ID == b.ID; });
  core::GameDataNodeHelper::AddOrUpdate(OpenInfo, n.openInfo, n.isInit,
                                        [](const auto& a, const auto& b) { return a.ID == b.ID; });
  // Emptied on an initial push too, whose cells are the standing state and not fresh digs.
  CurrentOpenInfo.clear();
  if (!n.isInit) CurrentOpenInfo = n.infoList;
  SetDirty();
}

void DigTreasureData::AddAutoDigItemInfo(const std::vector<pbproto::ItemShowInfo>& infos) {
  // Only the first call after a fresh source completes the wait; later ones just add to the
  // collection.
  ItemRewardTcs.TrySetResult(infos);
  _itemInfosByAuto.insert(_itemInfosByAuto.end(), infos.begin(), infos.end());
}

void DigTreasureData::OnReset() {
  GameDataNode::OnReset();
  TreasureFloor = 0;
  RefreshTime = 0;
  SelectId = 0;
  TreasureInfos.clear();
  HadTreasureInfos.clear();
  OpenInfo.clear();
  CurrentOpenInfo.clear();
  _itemInfosByAuto.clear();
  DigTreasureOnAutoDig = false;
  ItemRewardTcs.TrySetCanceled();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::DigTreasureData, &activity::DigTreasureData::HandleEvent)
