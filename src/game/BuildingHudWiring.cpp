#include "game/BuildingHudWiring.h"

#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/base/SlgServiceHuds.h"

namespace game {

void BuildingHudWiring::Install() {
  camp::RegisterHomeHud();
  camp::RegisterCampHud();
  camp::RegisterServiceHud();
  camp::SlgOpWorkItem::Register();
  camp::SlgOpWaitWorkItem::Register();
  camp::SlgOpTraingItem::Register();
}

}  // namespace game
