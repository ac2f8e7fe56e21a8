/*
 * Connects the digging board to the UI framework: one function hands out its dialog types by row
 * name, the other gives its cells their classes by package url.
 */
#include "activity/board/digging/DigTreasureModule.h"

#include <string>

#include "activity/board/digging/DigTreasureDialogs.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> DigTreasureTypes() {
  return {ui::MakeDialogType<DigTreasureTemplate>("DigTreasureTemplate"),
          ui::MakeDialogType<DigTreasureChooseTemplate>("DigTreasureChooseTemplate"),
          ui::MakeDialogType<DigTreasureRewardDialog>("DigTreasureRewardDialog")};
}

void RegisterDigTreasureComponents() {
  const std::string pkg = std::string("ui://") + kDigTreasurePackage + "/";
  // The board's RenderItem skips a cell that is not a DigTreasureItem, so without this line its
  // cells would stay undrawn.
  DigTreasureItem::Register(pkg + "Unit_DigTreasureItem");
  DigTreasureChooseItem::Register(pkg + "Unit_DigTreasureChooseItem");
  DigTreasureRewardItem::Register(pkg + "Unit_DigTreasureRewardItem");
  item::UnitItem::Register(pkg + "Unit_Item");
}

}  // namespace activity
