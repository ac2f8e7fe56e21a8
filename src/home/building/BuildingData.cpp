/*
 * Keeps the player's buildings and product box as the server pushes them, together with an index
 * from hero uid to the building whose slot the hero fills. Both notify handlers end by marking the
 * node dirty.
 */
#include "home/building/BuildingData.h"

#include "core/GameDataNodeHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "net/ProtoEvent.h"

namespace home {

// The pointer leads into the map, so it should not be kept across a notify or a reset.
const pbproto::BuildingInfo* BuildingData::Find(std::int32_t buildingId) const {
  auto it = buildings.find(buildingId);
  return it == buildings.end() ? nullptr : &it->second;
}

void BuildingData::OnBuildingNotify(const pbproto::BuildingNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(buildings, msg.infoList, msg.isInit,
                                                 [](const pbproto::BuildingInfo& info) { return info.ID; });
  // Rebuilt from all buildings, not just the pushed ones, so a hero who left a slot leaves no
  // stale entry. Empty slots are skipped.
  heroUid2Build.clear();
  for (const auto& [id, info] : buildings) {
    for (const std::string& uid : info.slots) {
      if (!uid.empty()) heroUid2Build[uid] = info.ID;
    }
  }
  SetDirty();
}

void BuildingData::OnBuildingBoxNotify(const pbproto::BuildingBoxNotify& msg) {
  startTime = msg.StartTime;
  level = msg.Level;
  totalProduce = msg.TotalProduce;
  SetDirty();
}

void BuildingData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(buildings); }

// Every game login starts from an empty node, the product box included, so that a
// second account never sees the first one's box.
void BuildingData::OnReset() {
  GameDataNode::OnReset();
  buildings.clear();
  heroUid2Build.clear();
  startTime = 0;
  level = 0;
  totalProduce = 0;
}

void RegisterBuildingNodes(core::AgentModule& module) {
  module.AddNode<BuildingData>().AddNode<BuildingTalentData>().AddNode<HelpData>();
}

}  // namespace home

NET_PROTO_EVENTS(home::BuildingData, &home::BuildingData::OnBuildingNotify, &home::BuildingData::OnBuildingBoxNotify)
