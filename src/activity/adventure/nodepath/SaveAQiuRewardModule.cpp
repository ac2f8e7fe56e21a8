/*
 * Supplies the screen types and the cell classes that the reward, rare-treasure and shop screens
 * are built from. The two functions are independent of each other, but a screen needs both: its
 * type to be opened by name, and its cells' classes for its casts to succeed.
 */
#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"

#include "activity/adventure/nodepath/BeatBossRewardDialog.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsDialog.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuRareTreasureDialog.h"
#include "activity/adventure/nodepath/SaveAQiuShopDialog.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuRewardScreenTypes() {
  return {ui::MakeDialogType<BeatBossRewardDialog>("BeatBossRewardDialog"),
          ui::MakeDialogType<SaveAQiuCongratulationsDialog>(SaveAQiuData::kCongratulationsDialog),
          ui::MakeDialogType<SaveAQiuRareTreasureDialog>("SaveAQiuRareTreasureDialog"),
          ui::MakeDialogType<SaveAQiuShopDialog>("SaveAQiuShopDialog")};
}

void RegisterSaveAQiuRewardScreens() {
  SaveAQiuBossReward::Register(SaveAQiuBossReward::kUrl);
  // The rare-treasure dialog needs both classes, as each row is a component that itself holds a
  // list of boxes.
  RareTreasureBoxList::Register(RareTreasureBoxList::kUrl);
  RareTreasureBox::Register(RareTreasureBox::kUrl);
  SaveAQiuShopItem::Register(SaveAQiuShopItem::kUrl);
  // The item cells of the screens' own rewards (the grand prize, a chest's first reward, the
  // congratulation lists).
  item::UnitItem::Register("ui://Activity1023_SaveAQiu/Unit_RewardItem");
}

}  // namespace activity
