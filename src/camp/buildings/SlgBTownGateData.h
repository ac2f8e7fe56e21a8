// The town gate (its rampart record: hit points, burning) and the flags (each
// flag's star and activation, the planting slots and which flags are planted), as
// the server last pushed them.
//
//   auto& gate = agent.Get<camp::SlgBTownGateData>();
//   if (gate.IsDirty(camp::SlgBTownGateDataFlag::Status)) CheckBurning();
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campflag.pb.h"
#include "net/messages/camprampart.pb.h"

namespace camp {

enum class SlgBTownGateDataFlag : std::int32_t { None = 0, Flag = 1, Status = 2 };

class SlgBTownGateData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  pbproto::Ref<pbproto::CampRampartNotify> info;
  std::map<std::int32_t, pbproto::CampFlagInfo> Flags;
  std::vector<pbproto::CampFlagSlotInfo> PlantFlags;
  std::set<std::int32_t> PlantHashSet;
  // Kept by the flag rules.
  std::int32_t newFlagId = 0;
  // The last slot that an update reported planted.
  pbproto::Ref<pbproto::CampFlagSlotInfo> plantFlagCache;

  void OnCampNotify(const pbproto::CampRampartNotify& msg);
  void OnFlagNotify(const pbproto::CampFlagNotify& msg);
  void OnReset() override;
};

}  // namespace camp
