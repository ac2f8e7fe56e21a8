#include "gear/halidoms/ui/HalidomScreens.h"

#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

std::vector<ui::DialogType> HalidomDialogTypes() {
  return {
      ui::MakeDialogType<HalidomDialog>("HalidomDialog"),
      ui::MakeDialogType<HalidomBreakThroughDialog>("HalidomBreakThroughDialog"),
      ui::MakeDialogType<HalidomTotemDialog>("HalidomTotemDialog"),
  };
}

void RegisterHalidomScreenWidgets() {
  RegisterHalidomWidgets();
  for (const char* url : {"ui://Halidom/Unit_AttrUpCamp", "ui://Halidom/Unit_AttrUpCamp2"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitHalidomAttrLine>(); });
  }
}

}  // namespace gear
