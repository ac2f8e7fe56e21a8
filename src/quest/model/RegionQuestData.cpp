/*
 * Merges pushed region quests into a map keyed by QuestID, then marks the node dirty so the change
 * can be noticed; a reset runs the base reset before emptying the map.
 */
#include "quest/model/RegionQuestData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace quest {

void RegionQuestData::OnRegionQuestNotify(const pbproto::RegionQuestNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(RegionQuestInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::RegionQuestInfo& info) { return info.QuestID; });
  SetDirty();
}

void RegionQuestData::OnReset() {
  GameDataNode::OnReset();
  RegionQuestInfos.clear();
}

}  // namespace quest

NET_PROTO_EVENTS(quest::RegionQuestData, &quest::RegionQuestData::OnRegionQuestNotify)
