// Entering the world map and acting on it once it is on screen: move the
// camera to a tile, select a tile, follow a unit. Each operation yields the
// world once it is entered; none when the map is locked (tip "SlgWorldLockTips")
// or nothing was given. The world counts as on screen while the world driver
// has entered it (the world screen shown with its view).
//
//   if (worldmap::SlgWorld* world = co_await worldmap::SlgWorldHelper::Select(tileIndex)) ...
#pragma once

#include <cstdint>
#include <memory>

#include "platform/tasks/Task.h"
#include "worldmap/world/TilePosHelper.h"

namespace pbproto {
class ISlgUnitInfo;
}

namespace worldmap {

class SlgWorld;

class SlgWorldHelper {
 public:
  // The system jump to the world map (94) unless it is on screen, then frame by frame until it is.
  static platform::Task<SlgWorld*> GoToWorld();
  // Checks the unlock first.
  static platform::Task<SlgWorld*> MoveTo(std::int32_t tileIndex);
  static platform::Task<SlgWorld*> MoveTo(SlgTilePos tilePos);
  static platform::Task<SlgWorld*> Select(std::int32_t tileIndex);
  // The camera keeps the unit's record while it follows it (it drops it when the store removes it).
  static platform::Task<SlgWorld*> Follow(std::shared_ptr<const pbproto::ISlgUnitInfo> unitInfo);
};

}  // namespace worldmap
