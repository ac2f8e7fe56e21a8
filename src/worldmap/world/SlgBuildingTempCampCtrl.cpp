/*
 * Marks each footprint tile of a camp being placed as allowed or refused. On each frame Refresh
 * finds the world through the driver, reads the tiles that BuildingSystem keeps on the building
 * entity's occupant, and stores the IsRed result for them in the same order.
 */
#include "worldmap/world/SlgBuildingTempCampCtrl.h"

#include <algorithm>
#include <stdexcept>

#include "config/SlgCastlesMap.h"
#include "core/GameAgentBase.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace worldmap {

bool SlgBuildingTempCampCtrl::IsRed(ISlgWorld& world, std::int32_t tileIndex) {
  if (TileEntity* tile = world.TilesIndex().GetEntity(tileIndex); tile && !tile->Units().List.empty()) return true;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) {
    auto castle = agent->Get<SlgData>().CastleStore.FindOwningCastleForTile(tileIndex);
    const config::SlgCastlesMap* row = castle ? castle->MapConfig() : nullptr;
    if (row) {
      try {
        const std::vector<std::int32_t>& land = row->LandTiles();
        // Only the tiles listed as the castle's land refuse the camp here; other tiles it owns go
        // on to the checks below.
        if (std::find(land.begin(), land.end(), tileIndex) != land.end()) return true;
      } catch (const std::out_of_range&) {
        // A land reaching off the 16-bit tile range holds no tile of the map.
      }
    }
  }
  if (!CameraHelper::InMapBounds(tileIndex)) return true;
  return SlgViewHelper::IsGround(tileIndex);
}

std::unique_ptr<platform::Component> SlgBuildingTempCampCtrl::Clone() const {
  return std::make_unique<SlgBuildingTempCampCtrl>();
}

void SlgBuildingTempCampCtrl::Refresh() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  SlgWorldDriver* driver = agent ? &agent->Get<SlgWorldDriver>() : nullptr;
  if (!driver || !driver->HasWorld()) return;
  SlgWorld& world = driver->GetWorld();
  BuildingEntity* building = world.Context().GetGroup<BuildingEntity>().GetSingleEntity();
  if (!building || building->Occupant().Tiles.empty()) return;
  const Occupant& occupant = building->Occupant();
  // Sized once, with the slots starting as None: 3 by 2 gives 6. The max keeps a negative product
  // from turning into a huge unsigned size.
  if (_markers.empty()) _markers.resize(static_cast<std::size_t>(std::max(0, occupant.Size.x * occupant.Size.y)));
  // Bounded by both lists, because the tile count and the footprint size need not agree.
  for (std::size_t i = 0; i < occupant.Tiles.size() && i < _markers.size(); ++i) {
    _markers[i] = IsRed(world, occupant.Tiles[i]) ? Marker::Red : Marker::Green;
  }
}

}  // namespace worldmap
