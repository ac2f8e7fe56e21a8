// Two pop-ups of the trade road: the sale of the cargo (the goods, the diamonds they fetch, the
// sell request) and the settlement after a dice walk (the rate of the point where the ship
// landed, the cargo's worth with it, and the captain of the current map). Prices are 64-bit.
//
// The argument goes in as ui::UIDialog::Args (a bare integer would pick the overload whose second
// parameter is a bool):
//   ui::UIHelper::OpenDialog<activity::TradeSellDialog>("TradeSellDialog", ui::UIDialog::Args(std::int32_t{120})).Forget();
//   ui::UIHelper::OpenDialog<activity::TradeSettlementDialog>(
//       "TradeSettlementDialog", ui::UIDialog::Args(activity::TradeSettlement(30, 1000, 0))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace hero {
class HeroSkinLoader;
}

namespace activity {

// The result of one walk on the trade map: the landing point's rate in percent, the cargo's
// price without it, and the goods.
struct TradeSettlement {
  TradeSettlement() = default;
  TradeSettlement(float rate, std::int64_t originPrice, std::int64_t value)
      : Rate(rate), OriginPrice(originPrice), Value(value) {}
  float Rate = 0;
  std::int64_t OriginPrice = 0;
  std::int64_t Value = 0;

  // The price with the rate, ceil((Rate / 100 + 1) * OriginPrice), the factor in single precision.
  std::int64_t NewPrice() const;
  // "v", "v([color=#78FF54]+d[/color])" or "v([color=#ff0000]d[/color])", d = v - OriginPrice.
  std::string PriceText() const;
};

class TradeSellDialog : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TradeSellDialog"; }
  void InitComponent() override;
  void OnOpen() override { RefreshView(); }
  void OnClickMask() override { Close(); }
  void RefreshView();
  // Sends the sale of the goods (0 included) and closes.
  void ClickSell();

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _price = nullptr;
  platform::GComponent* _amount = nullptr;
  platform::GButton* _btn = nullptr;
  std::int32_t _value = 0;
};

class TradeSettlementDialog : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TradeSettlementDialog"; }
  void InitComponent() override;
  void OnOpen() override { RefreshView(); }
  // Closes the settlement and the road screen under it.
  void OnClickMask() override;
  void RefreshView();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _txtRate = nullptr;
  platform::GTextField* _txtPrice = nullptr;
  platform::GLoader* _icon = nullptr;
  std::shared_ptr<hero::HeroSkinLoader> _hero;
  TradeSettlement _settlement;
};

}  // namespace activity
