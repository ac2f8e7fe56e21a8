// The battle card in a dialog of its own (goods MonthBattleCardGoodId): the month-card cell
// draws the card and sells it; the dialog keeps the cell current as the purchase and card
// pushes arrive.
//
//   ui::UIHelper::OpenDialog<commerce::BattleVIPBuyDialog>().Forget();   // opened without arguments
#pragma once

#include <memory>
#include <string>

#include "commerce/MonthCardItem.h"
#include "ui/UIDialog.h"

namespace commerce {

class BattleVIPBuyDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BattleVIPBuyDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  std::shared_ptr<MonthCardItem> _widget;
};

}  // namespace commerce
