/*
 * Runs the registration of the home features, handlers first and then the data nodes, which all
 * join the one game agent. The dialog types are only returned, so the caller has to add them.
 */
#include "home/HomeModule.h"

#include "home/GetRewardDialog.h"
#include "home/HomeSysFuncs.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "home/building/BuildingData.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/idle/TrainingData.h"
#include "home/sysfunc/EntrySysFuncs.h"
#include "home/wall/WallData.h"
#include "ui/UIDialogManager.h"

namespace home {

void RegisterHomeModule() {
  RegisterHomeSysFuncs();
  RegisterEntrySysFuncs();
  RegisterBuildingNodes(core::AgentModule::Game());
  RegisterWallNodes(core::AgentModule::Game());
  RegisterIdleNodes(core::AgentModule::Game());
  RegisterHouseKeeperNodes(core::AgentModule::Game());
}

// The strings are the names by which dialogs are looked up and closed.
std::vector<ui::DialogType> HomeDialogTypes() {
  return {ui::MakeDialogType<MainDialog>("MainDialog"), ui::MakeDialogType<HomeTabWidget>("HomeTabWidget"),
          ui::MakeDialogType<GetRewardDialog>("GetRewardDialog")};
}

}  // namespace home
