#include "gear/gems/ui/GemScreens.h"

#include <memory>

#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

std::vector<ui::DialogType> GemDialogTypes() {
  return {
      ui::MakeDialogType<GemInheritResultDialog>("GemInheritResultDialog"),
      ui::MakeDialogType<GemNoticeDialog>("GemNoticeDialog"),
      ui::MakeDialogType<GemReturnDialog>("GemReturnDialog"),
  };
}

void RegisterGemScreenWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitInheritCamp",
                                                     [] { return std::make_shared<UnitInheritCamp>(); });
}

}  // namespace gear
