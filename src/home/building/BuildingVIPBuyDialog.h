// The building card's offer (goods MonthBuildingCardGoodId, the PayStore row's Param1 the card):
// one month-card cell that presents and sells the card, redrawn as the purchase and card pushes
// arrive. Opened by its row name from data.
//
//   ui::UIHelper::OpenDialog<home::BuildingVIPBuyDialog>("BuildingVIPBuyDialog").Forget();
#pragma once

#include <memory>
#include <string>

#include "commerce/MonthCardItem.h"
#include "ui/UIDialog.h"

namespace home {

class BuildingVIPBuyDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuildingVIPBuyDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // A goods id without a PayStore row leaves the cell as it is.
  void Refresh();

  std::shared_ptr<commerce::MonthCardItem> _widget;
};

}  // namespace home
