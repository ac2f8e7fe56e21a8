/*
 * Lists the dialogs of the turntable and totem screens and ties their cell classes to the resource
 * URLs they are built from. Start-up code takes the dialog types from one function and calls the
 * other to register the cells. Neither keeps any state here.
 */
#include "activity/draws/DrawScreens.h"

#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/ActivityCollectionDialog.h"
#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "item/UnitItem.h"
#include "widget/MoneyResWidget.h"

namespace activity {

// The string is the row name a dialog is known by, so it has to match the config and not merely
// the class name.
std::vector<ui::DialogType> DrawScreenTypes() {
  return {ui::MakeDialogType<DrawWheelDialog>("DrawWheelDialog"),
          ui::MakeDialogType<DrawWheelChooseDialog>("DrawWheelChooseDialog"),
          ui::MakeDialogType<ActivityCollectionDialog>("ActivityCollectionDialog"),
          ui::MakeDialogType<Activity8ADDialog>("Activity8ADDialog"),
          ui::MakeDialogType<ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog"),
          ui::MakeDialogType<ActivityCollectionSuitTipDialog>("ActivityCollectionSuitTipDialog")};
}

// A shared class such as UnitItem is registered once per package, because each package has its own
// URL for the cell.
void RegisterDrawScreenComponents() {
  DrawWheelSlotItem::Register(DrawWheelSlotItem::kUrl);
  DrawWheelChooseItem::Register(DrawWheelChooseItem::kUrl);
  item::UnitItem::Register("ui://Activity1007_DrawWheel/Unit_Item");
  widget::MoneyResItem::Register("ui://Activity1007_DrawWheel/Unit_Money");
  CollectionHandbookItem::Register(CollectionHandbookItem::kUrl);
  CollectionSuitItem::Register(CollectionSuitItem::kUrl);
  // The suit tip's root is a suit cell.
  CollectionSuitItem::Register("ui://Activity1008_Collection/ActivityCollectionSuitTipDialog");
  CollectionSuitRewardItem::Register(CollectionSuitRewardItem::kUrl);
  item::UnitItem::Register("ui://Activity1008_Collection/Unit_Item");
  widget::MoneyResItem::Register("ui://Activity1008_Collection/Unit_Money");
}

}  // namespace activity
