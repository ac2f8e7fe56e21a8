/*
 * Ties the name of each chest and harvest screen to its dialog class, and registers the component
 * classes of their rows and pages so that the package's components are created as those C++ types.
 */
#include "activity/adventure/nodepath/SaveAQiuChestModule.h"

#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuHarvestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuChestPageTypes() {
  // Each string is the name by which callers open the dialog, so the spelling counts,
  // SavaAQiuSwitchViewDialog included.
  return {ui::MakeDialogType<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog"),
          ui::MakeDialogType<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog"),
          ui::MakeDialogType<SavaAQiuSwitchViewDialog>("SavaAQiuSwitchViewDialog"),
          ui::MakeDialogType<SaveAQiuHarvestAtStrongholdDialog>("SaveAQiuHarvestAtStrongholdDialog")};
}

void RegisterSaveAQiuChestScreens() {
  SaveAQiuHarvestAtStrongholdBoxItem::Register();
  SaveAQiuHarvestAtStrongholdBoxPage::Register();
  SaveAQiuHarvestAtStrongholdHeroPage::Register();
  SaveAQiuHarvestAtStrongholdMonsterPage::Register();
  SavaAQiuSwitchViewItem::Register();
  item::UnitItem::Register("ui://Activity1023_SaveAQiu/Unit_RewardItem");
}

}  // namespace activity
