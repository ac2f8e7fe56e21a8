/*
 * Ties the gem screens to the UI framework in two steps: a list of dialog types under the names
 * they are opened by, and a set of factories that give package items their C++ classes. Dialog
 * code then opens by name and casts to the class, so both tables must agree with the names used
 * there.
 */
#include "gear/gems/ui/GemScreens.h"

#include <memory>

#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemInheritDialog.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/gems/ui/UnitGemPutOn.h"
#include "gear/gems/ui/UnitGemStage.h"
#include "gear/gems/ui/UnitGemStrong.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/MoneyResWidget.h"

namespace gear {

// The strings are the keys for opening, finding and closing; GemAltarDialog, for example, is
// closed by this name from its own go button. Renaming one means changing its callers too.
std::vector<ui::DialogType> GemDialogTypes() {
  return {
      ui::MakeDialogType<GemInheritResultDialog>("GemInheritResultDialog"),
      ui::MakeDialogType<GemNoticeDialog>("GemNoticeDialog"),
      ui::MakeDialogType<GemReturnDialog>("GemReturnDialog"),
      ui::MakeDialogType<GemAddDialog>("GemAddDialog"),
      ui::MakeDialogType<GemActivatePreviewDialog>("GemActivatePreviewDialog"),
      ui::MakeDialogType<GemAllActivatePreviewDialog>("GemAllActivatePreviewDialog"),
      ui::MakeDialogType<GemShopDetailDialog>("GemShopDetailDialog"),
      ui::MakeDialogType<GemInheritDialog>("GemInheritDialog"),
      ui::MakeDialogType<GemAltarDialog>("GemAltarDialog"),
      ui::MakeDialogType<GemBagDetailDialog>("GemBagDetailDialog"),
      ui::MakeDialogType<GemChangeTipsDialog>("GemChangeTipsDialog"),
      ui::MakeDialogType<GemDialog>("GemDialog"),
  };
}

// Run it before gem components are created: the factory decides an object's class, and the field
// bindings and dynamic casts of the dialogs rely on that class.
void RegisterGemScreenWidgets() {
  RegisterGemTipWidgets();
  RegisterGemTipDialogWidgets();
  RegisterGemStageWidgets();
  RegisterGemStrongWidgets();
  // The gem screen's currency bar: a tap on its cell opens the currency's sources.
  widget::MoneyResItem::Register("ui://Gem/MoneyCell");
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemCell", [] { return std::make_shared<UnitGemCell>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitAttrUpCamp3",
                                                     [] { return std::make_shared<UnitAttrUpCamp3>(); });
  // The spelling is part of the key and matches the class's TypeName and the binding in
  // GemShopDetailDialog; change all of them together or none.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemShopDetialTips",
                                                     [] { return std::make_shared<UnitGemShopDetialTips>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitInheritCamp",
                                                     [] { return std::make_shared<UnitInheritCamp>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemListItem",
                                                     [] { return std::make_shared<UnitGemListItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemPutOn", [] { return std::make_shared<UnitGemPutOn>(); });
}

}  // namespace gear
