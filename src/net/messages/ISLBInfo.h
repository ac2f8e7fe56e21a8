// The read-only view of a building's state record through which the base
// scene's building objects and HUDs see home buildings (BuildingInfo) and camp
// buildings (CampInfo) alike: the building's id and its skin.
//
//   const pbproto::ISLBInfo& view = campInfo;
//   LoadSkin(view.GetID(), view.GetSkin());
#pragma once

#include <cstdint>

namespace pbproto {

class ISLBInfo {
 public:
  // The building's row id (BuildingInfo.ID, CampInfo.CampId).
  virtual std::int32_t GetID() const = 0;
  // The building's skin; 0 when the record carries none.
  virtual std::int32_t GetSkin() const = 0;

 protected:
  ~ISLBInfo() = default;
};

}  // namespace pbproto
