/*
 * Gathers the start-up registrations of the war-college screens in two calls: one ties cell
 * classes to package items, the other returns the dialog classes with their row names. Neither
 * keeps any state of its own.
 */
#include "camp/college/CampCollege.h"

#include "camp/college/OneClickResearch.h"
#include "camp/college/SlgBuildingWarCollegeDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeWidgets.h"
#include "widget/MoneyResWidget.h"

namespace camp {

// Has to run before the first of these screens is created, since an object that already exists
// keeps the class it was built with.
void RegisterWarCollegeCells() {
  RegisterWarCollegeWidgets();
  RegisterWarCollegeResearchCells();
  RegisterOneClickCells();
  SlgWarCollegeSlectBottomComp::Register("ui://Slb_MilitaryInstitute/Unit_SelectBottom");
  RegisterWarCollegeTreeCells();
  RegisterWarCollegeOverviewCells();
  UnitWarCollegeStudy::Register("ui://Slb_MilitaryInstitute/Unit_Study");
  // The currency bar's cells: a tap opens the currency's sources.
  widget::MoneyResItem::Register("ui://Slb_MilitaryInstitute/Unit_MoneyItem");
}

// The names are the keys by which dialogs are opened. OneClickLearningSuccessDialog, for example,
// is opened under exactly this string once a one-click research has succeeded.
std::vector<ui::DialogType> WarCollegeDialogTypes() {
  return {ui::MakeDialogType<SlgBuildingWarCollegeUpgradeDialog>("SlgBuildingWarCollegeUpgradeDialog"),
          ui::MakeDialogType<SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog"),
          ui::MakeDialogType<OneClickResearchDialog>("OneClickResearchDialog"),
          ui::MakeDialogType<OneClickLearningSuccessDialog>("OneClickLearningSuccessDialog"),
          ui::MakeDialogType<SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog"),
          ui::MakeDialogType<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog"),
          ui::MakeDialogType<SlgBuildingWarCollegeDialog>("SlgBuildingWarCollegeDialog")};
}

}  // namespace camp
