/*
 * Names the jewelry dialogs for the dialog manager and ties two widget classes to their package
 * items; both steps have to be done before a jewelry dialog is opened by name.
 */
#include "gear/jewelry/ui/JewelryScreens.h"

#include "gear/jewelry/ui/JewelryComposeTip.h"
#include "gear/jewelry/ui/JewelryDecomposeTip.h"
#include "gear/jewelry/ui/JewelryExchangeDialog.h"
#include "gear/jewelry/ui/JewelryRemakeDialog.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

// The strings are the keys that openers pass, as in hero::OpenDialogByName("JewelrySkillTip", {}),
// so a renamed key has to change at those calls too.
std::vector<ui::DialogType> JewelryDialogTypes() {
  return {
      ui::MakeDialogType<JewelryDetailTip>("JewelryDetailTip"),
      ui::MakeDialogType<JewelryBagDetailTip>("JewelryBagDetailTip"),
      ui::MakeDialogType<JewelryPreviewDetailTip>("JewelryPreviewDetailTip"),
      ui::MakeDialogType<JewelryOneSkillTip>("JewelryOneSkillTip"),
      ui::MakeDialogType<JewelrySkillTip>("JewelrySkillTip"),
      ui::MakeDialogType<JewelryComposeTip>("JewelryComposeTip"),
      ui::MakeDialogType<JewelryDecomposeTip>("JewelryDecomposeTip"),
      ui::MakeDialogType<JewelryRemakeDialog>("JewelryRemakeDialog"),
      ui::MakeDialogType<JewelryRemakeDetailTip>("JewelryRemakeDetailTip"),
      ui::MakeDialogType<JewelryExchangeDialog>("JewelryExchangeDialog"),
  };
}

// Has to run before the package builds these two items, since the factory picks the class at the
// moment an item is created.
void RegisterJewelryScreenWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Jewelry/RemakeDetailItem",
                                                     [] { return std::make_shared<RemakeDetailItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Jewelry/UnitJewelryCamp",
                                                     [] { return std::make_shared<UnitJewelryCamp>(); });
}

}  // namespace gear
