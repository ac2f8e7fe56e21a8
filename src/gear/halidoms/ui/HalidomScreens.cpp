/*
 * Ties names and package items to the C++ classes behind them. The dialog types pair five dialog
 * classes with the names they are opened by, so the tab host's "HalidomTotemDialog" must match its
 * entry here letter for letter. The widget registration gives the factory a maker per item url,
 * and list renderers later cast their cells to those classes.
 */
#include "gear/halidoms/ui/HalidomScreens.h"

#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/halidoms/ui/HalidomTabDialog.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

std::vector<ui::DialogType> HalidomDialogTypes() {
  return {
      ui::MakeDialogType<HalidomDialog>("HalidomDialog"),
      ui::MakeDialogType<HalidomBreakThroughDialog>("HalidomBreakThroughDialog"),
      ui::MakeDialogType<HalidomTotemDialog>("HalidomTotemDialog"),
      ui::MakeDialogType<HalidomEngraveDialog>("HalidomEngraveDialog"),
      ui::MakeDialogType<HalidomTabDialog>("HalidomTabDialog"),
  };
}

void RegisterHalidomScreenWidgets() {
  RegisterHalidomWidgets();
  // Both layouts share one line class. A renderer skips a cell that is not a UnitHalidomAttrLine,
  // so a url dropped here leaves its rows unfilled.
  for (const char* url : {"ui://Halidom/Unit_AttrUpCamp", "ui://Halidom/Unit_AttrUpCamp2"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitHalidomAttrLine>(); });
  }
  for (const char* url : {"ui://Halidom/Unit_effect", "ui://Halidom/Unit_value"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitHalidomEffect>(); });
  }
  // The maker is taken as auto because each lambda returns a shared_ptr to a different class.
  const auto at = [](const char* url, auto make) { platform::UIObjectFactory::SetPackageItemExtension(url, make); };
  at("ui://Halidom/Unit_frame", [] { return std::make_shared<UnitHalidomFrame>(); });
  at("ui://Halidom/Unit_result", [] { return std::make_shared<UnitHalidomResult>(); });
  at("ui://Halidom/Unit_details", [] { return std::make_shared<UnitHalidomDetails>(); });
  at("ui://Halidom/Unit_details_3", [] { return std::make_shared<UnitHalidomStarDetails>(); });
  at("ui://Halidom/Unit_details_4", [] { return std::make_shared<UnitHalidomQualityDetails>(); });
}

}  // namespace gear
