// The building card's offer (goods MonthBuildingCardGoodId, the PayStore row's Param1 the card):
// the month-card offer dialog of the battle card, on the building card's goods id. Opened by its
// row name from data.
//
//   ui::UIHelper::OpenDialog<home::BuildingVIPBuyDialog>("BuildingVIPBuyDialog").Forget();
#pragma once

#include <string>

#include "commerce/BattleVIPBuyDialog.h"

namespace home {

class BuildingVIPBuyDialog : public commerce::BattleVIPBuyDialog {
 public:
  BuildingVIPBuyDialog();
  std::string BindClassName() const override { return "BuildingVIPBuyDialog"; }
};

}  // namespace home
