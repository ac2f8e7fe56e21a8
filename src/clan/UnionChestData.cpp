#include "clan/UnionChestData.h"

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
  Chests = notify.BriefInfo->SnakeBoxList;
  SetDirty();
}

void UnionChestData::OnReset() {
  GameDataNode::OnReset();
  Chests.clear();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::UnionChestData, &clan::UnionChestData::OnSlgUnionSnakeBoxNotify,
                 &clan::UnionChestData::OnSlgUnionPlayerBriefNotify)
