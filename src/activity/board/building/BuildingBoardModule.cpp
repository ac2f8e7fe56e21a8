#include "activity/board/building/BuildingBoardModule.h"

#include "activity/board/building/ChoiSanDauData.h"
#include "core/AgentModule.h"

namespace activity {

void RegisterBuildingBoardNodes(core::AgentModule& module) { module.AddNode<ChoiSanDauData>(); }

}  // namespace activity
