#include "activity/board/building/BuildingBoardModule.h"

#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/travel/BoardWidgets.h"
#include "core/AgentModule.h"

namespace activity {

void RegisterBuildingBoardNodes(core::AgentModule& module) { module.AddNode<ChoiSanDauData>(); }

std::vector<ui::DialogType> BuildingBoardTypes() { return {}; }

void RegisterBuildingBoardComponents() {
  ChoiSanDauGrid::Register();
  MillionaireHero::Register();
  RegisterEventTip("Activity1017_ChoiSanDau");
}

}  // namespace activity
