#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"

#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuHarvestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuRewardPageTypes() {
  return {ui::MakeDialogType<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog"),
          ui::MakeDialogType<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog"),
          ui::MakeDialogType<SavaAQiuSwitchViewDialog>("SavaAQiuSwitchViewDialog"),
          ui::MakeDialogType<SaveAQiuHarvestAtStrongholdDialog>("SaveAQiuHarvestAtStrongholdDialog")};
}

void RegisterSaveAQiuRewardScreens() {
  SaveAQiuHarvestAtStrongholdBoxItem::Register();
  SaveAQiuHarvestAtStrongholdBoxPage::Register();
  SaveAQiuHarvestAtStrongholdHeroPage::Register();
  SaveAQiuHarvestAtStrongholdMonsterPage::Register();
  SavaAQiuSwitchViewItem::Register();
  item::UnitItem::Register("ui://Activity1023_SaveAQiu/Unit_RewardItem");
}

}  // namespace activity
