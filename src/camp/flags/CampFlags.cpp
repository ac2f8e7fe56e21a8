/*
 * Gathers the flag screens' registrations in one place: cell classes for the package items, and
 * dialog classes paired with their names.
 */
#include "camp/flags/CampFlags.h"

#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgFlagScreens.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/SlgTownGateFlag.h"

namespace camp {

void RegisterFlagCells() {
  RegisterFlagWidgets();
  SlgPlantFlagItem::Register();
  SlgFlagItem::Register();
  RegisterFlagScreenCells();
}

// Each name must match the one passed to OpenDialog, as in the replant button's
// "SlgPlantFlagDialog".
std::vector<ui::DialogType> FlagDialogTypes() {
  return {ui::MakeDialogType<SlgFlagInfoDialog>("SlgFlagInfoDialog"),
          ui::MakeDialogType<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog"),
          ui::MakeDialogType<SlgPlantFlagDialog>("SlgPlantFlagDialog"),
          ui::MakeDialogType<SlgFlagPreviewDialog>("SlgFlagPreviewDialog"),
          ui::MakeDialogType<SlgNewFlagDialog>("SlgNewFlagDialog")};
}

}  // namespace camp
