#include "activity/draws/DrawScreens.h"

#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "item/UnitItem.h"
#include "widget/MoneyResWidget.h"

namespace activity {

std::vector<ui::DialogType> DrawScreenTypes() {
  return {ui::MakeDialogType<DrawWheelDialog>("DrawWheelDialog"),
          ui::MakeDialogType<DrawWheelChooseDialog>("DrawWheelChooseDialog")};
}

void RegisterDrawScreenComponents() {
  DrawWheelSlotItem::Register(DrawWheelSlotItem::kUrl);
  DrawWheelChooseItem::Register(DrawWheelChooseItem::kUrl);
  item::UnitItem::Register("ui://Activity1007_DrawWheel/Unit_Item");
  widget::MoneyResItem::Register("ui://Activity1007_DrawWheel/Unit_Money");
}

}  // namespace activity
