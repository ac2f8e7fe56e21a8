/*
 * Ties the pop-ups' row names and two package component urls to the C++ classes that run them.
 */
#include "activity/board/building/ChoiSanDauInfoScreens.h"

#include "activity/board/building/ActChoiSanDetailsDialog.h"
#include "activity/board/building/ActChoiSanHandbookDialog.h"
#include "activity/board/building/ActChoiSanQuickBuildDialog.h"
#include "activity/board/building/ActChoiSanSettlementDialog.h"
#include "item/UnitItem.h"

namespace activity {

std::vector<ui::DialogType> ChoiSanDauInfoTypes() {
  // Each string must equal the row name passed to OpenDialog, since screens are looked up by that
  // name.
  return {ui::MakeDialogType<ActChoiSanDetailsDialog>("ActChoiSanDetailsDialog"),
          ui::MakeDialogType<ActChoiSanHandbookDialog>("ActChoiSanHandbookDialog"),
          ui::MakeDialogType<ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog"),
          ui::MakeDialogType<ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog")};
}

// Call before opening these screens: objects already created keep the class they were built with.
void RegisterChoiSanDauInfoComponents() {
  ChoiSanDauHandbookItem::Register(ChoiSanDauHandbookItem::kUrl);
  // The item class is shared, so it is bound here to this package's own component url.
  item::UnitItem::Register("ui://Activity1017_ChoiSanDauInfo/Unit_Item");
}

}  // namespace activity
