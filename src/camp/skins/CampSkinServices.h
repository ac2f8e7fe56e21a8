// What the camp skin rules need of the home base, which is built after the camp: the player's
// home building records and whether a home building is unlocked. Filled at start-up by the home
// library's wiring; an empty slot answers "no records" and "locked".
//
//   camp::CampSkinServices::Get().homeBuildings = [] { return &agent.Get<home::BuildingData>().buildings; };
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace pbproto {
class BuildingInfo;
}

namespace camp {

struct CampSkinServices {
  // The player's home building records by building id (BuildingData.buildings); null when absent.
  std::function<const std::map<std::int32_t, pbproto::BuildingInfo>*()> homeBuildings;
  // The home building data node changed in this frame (state 1).
  std::function<bool()> homeBuildingsChanged;
  // BuildingHelper.IsUnlock of a home building.
  std::function<bool(std::int32_t buildingId)> homeBuildingUnlock;

  // The player's record of a home building; null without one or without the slot.
  static const pbproto::BuildingInfo* HomeRecord(std::int32_t id);

  static CampSkinServices& Get();
  static void Reset() { Get() = CampSkinServices{}; }
};

}  // namespace camp
