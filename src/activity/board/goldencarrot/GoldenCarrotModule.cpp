/*
 * Returns the golden-carrot search's dialog types for the caller to register, and binds its cell,
 * button, item and reward classes to URLs in its UI package.
 */
#include "activity/board/goldencarrot/GoldenCarrotModule.h"

#include <string>

#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> GoldenCarrotTrackingTypes() {
  // The names are plain literals here, so renaming a dialog's row means changing the string too.
  return {ui::MakeDialogType<GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog"),
          ui::MakeDialogType<GoldenCarrotTrackingRewardPreviewDialog>("GoldenCarrotTrackingRewardPreviewDialog")};
}

void RegisterGoldenCarrotTrackingComponents() {
  // The prefix already ends in a slash, so the component names are appended bare.
  const std::string pkg = std::string("ui://") + kGoldenCarrotPackage + "/";
  GoldenCarrotGrid::Register(pkg + "GoldenCarrot_Grid");
  GoldenCarrotAutoBtn::Register(pkg + "GoldenCarrot_AutoBtn");
  GoldenCarrotItem::Register(pkg + "GoldenCarrot_Item");
  GoldenCarrotTrackingReward::Register(pkg + "GoldenCarrot_Reward");
  item::UnitItem::Register(pkg + "Unit_Item");
}

}  // namespace activity
