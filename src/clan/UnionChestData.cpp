/*
 * Keeps one chest list fed by three pushes: the chest push merges into it, while the brief and the
 * details overwrite it whole. OpenChests filters and sorts copies, so the held order stays as it
 * is.
 */
#include "clan/UnionChestData.h"

#include <algorithm>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace clan {

void UnionChestData::OnSlgUnionSnakeBoxNotify(const pbproto::SlgUnionSnakeBoxNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(Chests, notify.infoList, notify.isInit(),
                                        [](const auto& held, const auto& in) { return held.Uid() == in.Uid(); });
  SetDirty();
}

void UnionChestData::OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify) {
  if (!notify.ShouldSerializeBriefInfo()) return;
  // The alliance id is not looked at: a brief with an empty chest list empties the held one.
  Chests = notify.BriefInfo->SnakeBoxList;
  SetDirty();
}

void UnionChestData::OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify) {
  // Both levels are checked before Mine is read, so details without the player's brief keep the
  // chests.
  if (!notify.ShouldSerializeDetailInfo() || !notify.DetailInfo->ShouldSerializeMine()) return;
  Chests = notify.DetailInfo->Mine->SnakeBoxList;
  SetDirty();
}

void UnionChestData::OnReset() {
  GameDataNode::OnReset();
  Chests.clear();
}

std::vector<pbproto::SlgUnionSnakeBoxInfo> UnionChestData::OpenChests(const std::string& playerUid, std::int64_t now) const {
  std::vector<pbproto::SlgUnionSnakeBoxInfo> open;
  for (const pbproto::SlgUnionSnakeBoxInfo& chest : Chests) {
    // A chest whose ExpireTime equals now already counts as expired.
    if (static_cast<std::int64_t>(chest.ExpireTime()) <= now) continue;
    if (std::ranges::find(chest.DrawList, playerUid) != chest.DrawList.end()) continue;
    open.push_back(chest);
  }
  // Times 200, 100, 100 with boxes 1, 9, 2 come out as boxes 2, 9, 1; chests equal in both keep
  // their held order.
  std::ranges::stable_sort(open, [](const auto& a, const auto& b) {
    if (a.ExpireTime() != b.ExpireTime()) return a.ExpireTime() < b.ExpireTime();
    return a.BoxID() < b.BoxID();
  });
  return open;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::UnionChestData, &clan::UnionChestData::OnSlgUnionSnakeBoxNotify,
                 &clan::UnionChestData::OnSlgUnionPlayerBriefNotify, &clan::UnionChestData::OnSlgUnionDetailNotify)
