// Generic purchase and exchange dialogs for features without a dialog of their own: the
// caller passes what is paid, what is received and a callback; the dialog checks the
// player's currency and calls back. BuyCommonDialog confirms one purchase (optionally with
// a daily allowance line); BuyCommonMoreDialog buys a chosen number of units;
// CommonRedeemDialog exchanges a chosen number of units with no cost shown (the "CommonRedeemDialog"
// row that item::ItemUIHelper::ShowRedeemDialog opens).
//
//   auto buy = co_await ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>();
//   if (buy) buy->Assign(gemId, 80, ticketId, 1, [&] { SendBuyTicket(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "item/ItemUIHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithCost;
class IntSlider;
}  // namespace widget

namespace commerce {

class BuyCommonDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuyCommonDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum,
              std::function<void()> onClick);
  // With the allowance line: remainNum of maxNum left ("MaxNum").
  void Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum, std::int32_t maxNum,
              std::int32_t remainNum, std::function<void()> onClick);
  // Owned: the callback, then close. Short: "NotResources" and the cost's source; stays open.
  void ClickOK();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _pctnum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _max = nullptr;

  std::int32_t _awardId = 0, _awardNum = 0, _costId = 0, _costNum = 0, _maxNum = 0, _remainNum = 0;
  std::function<void()> _onClickBuy;

 private:
  void ShowContent();
};

class BuyCommonMoreDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuyCommonMoreDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t costId, std::int32_t costNum, std::int32_t awardId, std::int32_t awardNum, std::int32_t maxNum,
              std::function<void(std::int32_t)> onClick);
  void ShowCostButtonNum();
  // Owned for the chosen count: the callback with it, then close; else "NotMoney".
  void ClickBuy();
  // The dialog for a Consume row, buying through ConsumeRequest; max below 0 takes the row's Max.
  // An id without a row logs an error and opens nothing.
  static platform::Task<std::shared_ptr<BuyCommonMoreDialog>> OpenByConsumeId(std::int32_t consumeId, std::int32_t max);

  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _buyNum = nullptr;
  platform::GComponent* _item = nullptr;
  std::shared_ptr<widget::ButtonWithCost> _okBtn;
  std::shared_ptr<widget::IntSlider> _slider;

  std::int32_t _awardId = 0, _awardNum = 0, _costId = 0, _costNum = 0, _maxNum = 0;
  std::function<void(std::int32_t)> _onClickBuy;
};

class CommonRedeemDialog : public ui::UIDialog, public item::IRedeemDialog {
 public:
  std::string BindClassName() const override { return "CommonRedeemDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id, std::int32_t num, const std::string& title, std::function<void(std::int32_t)> onOkAction,
              std::int32_t MaxTimes) override;
  // Redraws the item and empties the cost button.
  void Show();
  // The chosen count (1 or more) to the callback, then close. No currency check.
  void Buy();

  platform::GTextField* _title = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithCost> _okBtn;
  std::shared_ptr<widget::IntSlider> _slider;
  platform::GComponent* _widget = nullptr;

  std::function<void(std::int32_t)> onOkClick;
  std::int32_t _id = 0, _num = 0, _maxTimes = 0;
};

}  // namespace commerce
