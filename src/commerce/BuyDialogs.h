// Quantity purchases with in-game currencies. BuyDialog buys a Consume row several times
// over (extra draws, tickets); BuyItemDialog buys a chosen number of one shop goods;
// BuyConfirmDialog confirms one unit of a shop goods. Each checks the player's currency
// before it sends and says so when it is short: BuyDialog opens the cost's source,
// BuyItemDialog shows "NotMoney", BuyConfirmDialog "NotResources".
//
//   auto buy = co_await ui::UIHelper::OpenDialog<commerce::BuyItemDialog>();
//   if (buy) buy->Assign(shopId, slot.index, slot.tplId, slot.buyCount);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class Consume;
class ShopItem;
}  // namespace config
namespace widget {
class ButtonWithCost;
class IntSlider;
}  // namespace widget

namespace commerce {

// A button with a count and an icon (kept for layouts that carry it).
class BuyButton : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuyButton"; }
  void Assign(std::int32_t num, const std::string& icon);

  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
};

class BuyDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuyDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Consume row `id`; buyNum: how many of the received item the caller needs; CurTimes and
  // MaxTimes: units bought so far and allowed (0 = no limit). Nothing without the row.
  void Assign(std::int32_t id, std::int32_t buyNum, std::function<void()> onOkAction, std::int32_t CurTimes,
              std::int32_t MaxTimes);
  void Show();
  void ShowCostButtonNum();
  // Pays with the cost item when owned (the caller's action, else ConsumeRequest) and
  // closes; otherwise opens the cost's source and stays.
  void Buy();
  // The tower-card purchase dialog; this one closes once it is open.
  platform::Task<> GoShop();

  platform::GComponent* _item = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithCost> _okBtn;
  std::shared_ptr<widget::IntSlider> _slider;
  platform::GButton* _towercard = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;

  std::function<void()> onOkClick;
  std::int32_t _buyNum = 0;
  std::int32_t _id = 0;
  std::int32_t _curTimes = 0;
  std::int32_t _maxTimes = 0;

 private:
  // The Consume row of `_id`, looked up on each use: a slider move or a tap after a reload reads
  // the new load's row, and does nothing when the reload took the row away.
  const config::Consume* CosItem() const;
  void ShowBuyNum();
  void ShowBuyBtn();
};

class BuyItemDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuyItemDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t shopId, std::int32_t index, std::int32_t shopItemId, std::int32_t buyCount);
  void ShowCostButtonNum();
  // Buys the chosen count when owned and closes; otherwise "NotMoney".
  void ClickBuy();

  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _buyNum = nullptr;
  platform::GComponent* _item = nullptr;
  std::shared_ptr<widget::ButtonWithCost> _okBtn;
  std::shared_ptr<widget::IntSlider> _slider;

  std::int32_t _shopId = 0;
  std::int32_t _index = 0;
  std::int32_t _buyCount = 0;
  // The goods' ShopItem id; the row is looked up on each use, so a reload of the table between the
  // drawing and a tap is read afresh.
  std::int32_t _shopItemId = 0;
  // The goods' row as the table holds it now; none when gone.
  const config::ShopItem* ShopItemRow() const;

 private:
  void ShowBuyNum();
};

class BuyConfirmDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuyConfirmDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t shopId, std::int32_t index, std::int32_t shopItemId);
  // Buys one unit when owned and closes; otherwise "NotResources".
  void ClickOK();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;

  std::int32_t _index = 0;
  std::int32_t _shopId = 0;
  // The goods' ShopItem id, looked up on each use as in BuyItemDialog.
  std::int32_t _shopItemId = 0;
  const config::ShopItem* ShopItemRow() const;
};

}  // namespace commerce
