/*
 * Ties the equipment screens' classes to the strings by which they are created: dialogs to row
 * names, package widgets to item urls. The dialog list is only returned, for the caller to
 * register, while the widget registration acts at once on the object factory.
 */
#include "gear/equipment/ui/EquipScreens.h"

#include "gear/equipment/ui/EquipAwakenAttributesDialog.h"
#include "gear/equipment/ui/EquipAwakenRefineWidgets.h"
#include "gear/equipment/ui/EquipAwakenRefinementDialog.h"
#include "gear/equipment/ui/EquipAwakenSuccessDialog.h"
#include "gear/equipment/ui/EquipAwakenWidgets.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"
#include "gear/equipment/ui/EquipExchangeDialog.h"
#include "gear/equipment/ui/EquipForgeDialog.h"
#include "gear/equipment/ui/EquipHandbookDialog.h"
#include "gear/equipment/ui/EquipSmeltingDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

namespace detail_EquipScreens {
// Makes the factory build a T for the package item at url. The lambda needs no capture, as T is
// fixed by the template, and each call of it gives a new object.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_EquipScreens

// Other screens open these dialogs by the same strings, for instance "EquipForgeDialog" in
// EquipTabWidget, so a name changed here must change there too.
std::vector<ui::DialogType> EquipDialogTypes() {
  return {
      ui::MakeDialogType<EquipExchangeDialog>("EquipExchangeDialog"),
      ui::MakeDialogType<EquipEnchantmentDialog>("EquipEnchantmentDialog"),
      ui::MakeDialogType<EquipEnchantmentSussDialog>("EquipEnchantmentSussDialog"),
      ui::MakeDialogType<EquipHandbookDialog>("EquipHandbookDialog"),
      ui::MakeDialogType<EquipSmeltingDialog>("EquipSmeltingDialog"),
      ui::MakeDialogType<EquipAwakeningDialog>("EquipAwakeningDialog"),
      ui::MakeDialogType<EquipAwakenSuccessDialog>("EquipAwakenSuccessDialog"),
      ui::MakeDialogType<EquipAwakenRefinementDialog>("EquipAwakenRefinementDialog"),
      ui::MakeDialogType<EquipAwakenAttributesDialog>("EquipAwakenAttributesDialog"),
      ui::MakeDialogType<EquipForgeDialog>("EquipForgeDialog"),
      ui::MakeDialogType<EquipTabWidget>("EquipTabWidget"),
      ui::MakeDialogType<EquipDetailDialog>("EquipDetailDialog"),
  };
}

// The awaken, refine and attributes widgets are registered by functions of their own; a new widget
// class needs a line here or in one of those.
void RegisterEquipScreenWidgets() {
  detail_EquipScreens::RegisterAt<ButtonEnchantmentRender>("ui://Equip/ButtonEnchantmentRender");
  RegisterEquipAwakenWidgets();
  RegisterEquipRefineWidgets();
  RegisterEquipAttributesWidgets();
}

}  // namespace gear
