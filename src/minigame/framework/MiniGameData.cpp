/*
 * Keeps the pushed mini-game records in a map keyed by their ID, marks the node dirty on each push
 * and empties the map on reset.
 */
#include "minigame/framework/MiniGameData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace minigame {

void MiniGameData::OnSlotNotify(const pbproto::MiniGameNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(_miniInfo, notify.infoList, notify.isInit,
                                        [](const pbproto::MiniInfo& info) { return info.ID; });
  SetDirty();
}

void MiniGameData::OnReset() {
  GameDataNode::OnReset();
  _miniInfo.clear();
}

const pbproto::MiniInfo* MiniGameData::Find(std::int32_t awardId) const {
  auto it = _miniInfo.find(awardId);
  // Points into the map, so use it before a push or reset.
  return it == _miniInfo.end() ? nullptr : &it->second;
}

}  // namespace minigame

NET_PROTO_EVENTS(minigame::MiniGameData, &minigame::MiniGameData::OnSlotNotify)
