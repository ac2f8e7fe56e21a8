/*
 * Stores the rampart push whole and merges flag pushes into the flag map and the slot list, from
 * which the set of planted flag ids is derived. Each of the two messages raises its own dirty
 * flag.
 */
#include "camp/buildings/SlgBTownGateData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace camp {

void SlgBTownGateData::OnCampNotify(const pbproto::CampRampartNotify& msg) {
  info = msg;
  SetDirty(SlgBTownGateDataFlag::Status);
}

void SlgBTownGateData::OnFlagNotify(const pbproto::CampFlagNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(Flags, msg.flagList, msg.isInit, [](const pbproto::CampFlagInfo& f) { return f.Id; });
  core::GameDataNodeHelper::AddOrUpdate(
      PlantFlags, msg.slotList, msg.isInit,
      [](const pbproto::CampFlagSlotInfo& a, const pbproto::CampFlagSlotInfo& b) { return a.Id == b.Id; });
  // Rebuilt from the merged slots, not from the message, so slots an update leaves out still count
  // and a slot that lost its flag drops out.
  PlantHashSet.clear();
  for (const pbproto::CampFlagSlotInfo& slot : PlantFlags) {
    if (slot.FlagId >= 1) PlantHashSet.insert(slot.FlagId);
  }
  if (!msg.isInit) {
    // Snapshots report no new planting. If one update names several planted slots, the last stays.
    for (const pbproto::CampFlagSlotInfo& slot : msg.slotList) {
      if (slot.Unlock && slot.FlagId > 0) plantFlagCache = slot;
    }
  }
  SetDirty(SlgBTownGateDataFlag::Flag);
}

void SlgBTownGateData::OnReset() {
  GameDataNode::OnReset();
  // Per-account state, all of it: the next login's snapshot refills it.
  info.reset();
  Flags.clear();
  PlantFlags.clear();
  PlantHashSet.clear();
  newFlagId = 0;
  plantFlagCache.reset();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBTownGateData, &camp::SlgBTownGateData::OnCampNotify, &camp::SlgBTownGateData::OnFlagNotify)
