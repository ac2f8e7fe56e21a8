// Cost displays: UnitConsumeAsset is a cost cell (icon or item cell, amount,
// optional owned/needed text and bar) coloured by whether the player owns enough;
// CommonCashBuyBtn and ButtonWithRedDotCash show a cash price through the one
// price formatter (PriceFormat), so 0.99 never reads 0.
//
//   auto cost = ui::UIObjectWrap<platform::GComponent>::Create<widget::UnitConsumeAsset>(cell);
//   bool enough = cost->SetItem(iconUrl, 100, owned, false, true);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"
#include "widget/ButtonWithRedDot.h"

namespace widget {

class UnitConsumeAsset : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // "state" pages: 0 normal, 1 not enough, 2 dark and enough, 3 dark and not enough;
  // enough and not dark shows the base colour page.
  int GetState(bool enough, bool isDark) const;
  void SetBaseColor(int index) { _baseColor = index; }
  // The item cell "item" shows the item (its tap opens the item tip); the icon
  // is the item's, the text the amount text.
  void SetShowItem(std::int32_t id, std::int64_t num, std::int64_t total, bool isDark, bool showtotal);
  // The icon loader holds a whole item cell of the id (no count, no tap); amount text and bar.
  void SetItemCom(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark, bool showtotal);
  // Icon, amount text ("owned/needed" with showtotal) and bar; true when total >= num.
  bool SetItem(const std::string& icon, std::int64_t num, std::int64_t total, bool isDark, bool showtotal);
  // Icon and "x{num}", coloured by `enough`.
  void SetItemEnough(const std::string& icon, std::int64_t num, bool enough, bool isDark);
  // Icon of the item id and the needed amount in the money format.
  void SetItem(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark);
  // Icon of the item id and "owned/needed" in the money format.
  void SetItemLong(std::int32_t itemId, std::int64_t num, std::int64_t total, bool isDark);
  // The icon becomes a square of its width times `mag`.
  void SetIconMul(float mag);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitConsumeAsset"; }

  platform::GComponent* _item = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _state = nullptr;
  platform::GProgressBar* _bar = nullptr;

 private:
  void ShowState(bool enough, bool isDark);
  void SetIconUrl(const std::string& url);
  void SetAmountText(std::int64_t num, std::int64_t total, bool showtotal);
  void SetBar(std::int64_t num, std::int64_t total);
  int _baseColor = 0;
};

// Cash buttons: the title is the "Price" text with the price (hundredths) shown by PriceFormat.
class CommonCashBuyBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void Show(std::int64_t price);
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("dy", _dy); }
  std::string BindClassName() const override { return "CommonCashBuyBtn"; }
  platform::Controller* _dy = nullptr;
};

class ButtonWithRedDotCash : public ButtonWithRedDot {
 public:
  void Show(std::int64_t price);
  void DescribeFields(ui::BindFieldList& f) override {
    ButtonWithRedDot::DescribeFields(f);
    f.Controller("dy", _dy);
  }
  std::string BindClassName() const override { return "ButtonWithRedDotCash"; }
  platform::Controller* _dy = nullptr;
};

// The title text of a cash price: the "Price" text formatted with PriceFormat::Text(price).
std::string CashPriceText(std::int64_t price);

}  // namespace widget
