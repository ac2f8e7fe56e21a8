// The player's home buildings as the server last pushed them: one BuildingInfo per
// unlocked building (a building without a record is locked), which building each hero
// sits in, and the building product box.
//
//   const auto& data = agent.Get<home::BuildingData>();
//   if (const pbproto::BuildingInfo* info = data.Find(12)) Show(info->Level);
//   auto it = data.heroUid2Build.find(heroUid);   // the building the hero works in
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/building.pb.h"

namespace home {

class BuildingData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Ordered by building id: the hero map is rebuilt by walking the records in this order.
  std::map<std::int32_t, pbproto::BuildingInfo> buildings;
  std::map<std::string, std::int32_t> heroUid2Build;
  // The product box: startTime below 1 means no box is filling.
  std::int64_t startTime = 0;
  std::int32_t level = 0;
  std::int64_t totalProduce = 0;

  const pbproto::BuildingInfo* Find(std::int32_t buildingId) const;

  void OnBuildingNotify(const pbproto::BuildingNotify& msg);
  void OnBuildingBoxNotify(const pbproto::BuildingBoxNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

// Adds the home building nodes to a module (the game's module at start-up).
void RegisterBuildingNodes(core::AgentModule& module);

}  // namespace home
