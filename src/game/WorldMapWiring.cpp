#include "game/WorldMapWiring.h"

#include "game/WorldMapPlayWiring.h"
#include "home/HomeServices.h"
#include "worldmap/WorldMapModule.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace game {

void WorldMapWiring::Install() {
  worldmap::RegisterWorldMapModule();
  home::HomeServices& home = home::HomeServices::Get();
  home.worldMap.campUnlocked = [] { return worldmap::SlgDataHelper::IsUnlock(); };
  home.clan.loadSlgTables = []() -> platform::Task<> { co_await worldmap::SlgTableHelper::LoaTables(); };
  WorldMapPlayWiring::Install();  // the world map's commands behind the HUD and its camp facts
}

}  // namespace game
