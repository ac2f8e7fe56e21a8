#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"

#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuRewardPageTypes() {
  return {ui::MakeDialogType<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog"),
          ui::MakeDialogType<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog")};
}

void RegisterSaveAQiuRewardScreens() {}

}  // namespace activity
