#include "gear/jewelry/ui/JewelryScreens.h"

#include "gear/jewelry/ui/JewelryComposeTip.h"
#include "gear/jewelry/ui/JewelryDecomposeTip.h"
#include "gear/jewelry/ui/JewelryTips.h"

namespace gear {

std::vector<ui::DialogType> JewelryDialogTypes() {
  return {
      ui::MakeDialogType<JewelryDetailTip>("JewelryDetailTip"),
      ui::MakeDialogType<JewelryBagDetailTip>("JewelryBagDetailTip"),
      ui::MakeDialogType<JewelryPreviewDetailTip>("JewelryPreviewDetailTip"),
      ui::MakeDialogType<JewelryOneSkillTip>("JewelryOneSkillTip"),
      ui::MakeDialogType<JewelrySkillTip>("JewelrySkillTip"),
      ui::MakeDialogType<JewelryComposeTip>("JewelryComposeTip"),
      ui::MakeDialogType<JewelryDecomposeTip>("JewelryDecomposeTip"),
  };
}

}  // namespace gear
