// The battle card in a dialog of its own (goods MonthBattleCardGoodId): the month-card cell
// draws the card and sells it; the dialog keeps the cell current as the purchase and card
// pushes arrive. Another card's dialog of the same kind passes its own goods id.
//
//   ui::UIHelper::OpenDialog<commerce::BattleVIPBuyDialog>().Forget();   // opened without arguments
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commerce/MonthCardItem.h"
#include "ui/UIDialog.h"

namespace commerce {

class BattleVIPBuyDialog : public ui::UIDialog {
 public:
  BattleVIPBuyDialog();
  // The offer of the card whose PayStore goods id `goodsId` answers, asked at every refresh.
  explicit BattleVIPBuyDialog(std::function<std::string()> goodsId);
  std::string BindClassName() const override { return "BattleVIPBuyDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // A goods id without a PayStore row leaves the cell as it is.
  void Refresh();

  std::shared_ptr<MonthCardItem> _widget;

 private:
  std::function<std::string()> goodsId_;
};

}  // namespace commerce
