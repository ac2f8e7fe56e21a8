/*
 * Gathers the relic dialogs and the package widgets they use into two calls for the start-up. The
 * widgets have to be registered before a dialog is built from its package, or their components
 * would be created as plain ones.
 */
#include "gear/relics/ui/RelicScreens.h"

#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "gear/relics/ui/RelicUpgradeDialog.h"

namespace gear {

std::vector<ui::DialogType> RelicScreenTypes() {
  return {ui::MakeDialogType<RelicInfoDialog>("RelicInfoDialog"), ui::MakeDialogType<RelicDetailDialog>("RelicDetailDialog"),
          ui::MakeDialogType<RelicUpgradeDialog>("RelicUpgradeDialog"), ui::MakeDialogType<NewRelicDialog>("NewRelicDialog")};
}

void RegisterRelicScreenWidgets() {
  RegisterRelicInfoWidgets();
  RegisterRelicUpgradeWidgets();
}

}  // namespace gear
