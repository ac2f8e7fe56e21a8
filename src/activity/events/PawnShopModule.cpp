#include "activity/events/PawnShopModule.h"

#include "activity/events/PawnShopData.h"
#include "core/AgentModule.h"

namespace activity {

void RegisterPawnShopNodes(core::AgentModule& module) { module.AddNode<PawnShopData>(); }

std::vector<ui::DialogType> PawnShopDialogTypes() { return {}; }

void RegisterPawnShopComponents() {}

}  // namespace activity
