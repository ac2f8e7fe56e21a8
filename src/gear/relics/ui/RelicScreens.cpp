#include "gear/relics/ui/RelicScreens.h"

#include "gear/relics/ui/RelicDetailDialog.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "gear/relics/ui/RelicInfoWidgets.h"

namespace gear {

std::vector<ui::DialogType> RelicScreenTypes() {
  return {ui::MakeDialogType<RelicInfoDialog>("RelicInfoDialog"),
          ui::MakeDialogType<RelicDetailDialog>("RelicDetailDialog")};
}

void RegisterRelicScreenWidgets() { RegisterRelicInfoWidgets(); }

}  // namespace gear
