#include "camp/college/CampCollege.h"

#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeWidgets.h"

namespace camp {

void RegisterWarCollegeCells() {
  RegisterWarCollegeWidgets();
  RegisterWarCollegeResearchCells();
}

std::vector<ui::DialogType> WarCollegeDialogTypes() {
  return {ui::MakeDialogType<SlgBuildingWarCollegeUpgradeDialog>("SlgBuildingWarCollegeUpgradeDialog"),
          ui::MakeDialogType<SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog")};
}

}  // namespace camp
