/*
 * Adds up the soldiers of a march-team record and holds the single set of camp callbacks that the
 * header's static calls read.
 */
#include "worldmap/model/SlgBuildingHelper.h"

#include "core/ServerNumber.h"
#include "net/messages/campcoach.pb.h"

namespace worldmap {

SlgBuildingHelper& SlgBuildingHelper::Get() {
  // Built on the first call, so start-up order doesn't matter.
  static SlgBuildingHelper helper;
  return helper;
}

std::int64_t SlgBuildingHelper::GetSoldierNum(const pbproto::CampCoachInfo& campCoachInfo) {
  std::int64_t sum = 0;
  for (const pbproto::CampCoachSlot& slot : campCoachInfo.CampCoachSlots) {
    for (const pbproto::CampCoachSoldier& soldier : slot.Soldiers)
      sum = core::ServerNumber::HeldSum<std::int64_t>(sum, soldier.Count);
  }
  return sum;
}

}  // namespace worldmap
