// Two components of the trade main screen. UnitTradeSetting is the amount selector (plus and
// minus, press-and-hold repeat after one second, a typed number; at sea the accumulated rate
// instead) and, in price mode, the cargo's price with its gain or loss. UnitTradeProgress shows
// the voyage: a bar over the three maps and the boxes of the port and maps 1 to 3.
//
//   amount->SetMax(owned);  amount->Assign(owned);          // the owner clears IsDirty after repricing
//   price->Assign(TradeHelper::GetPrice(agent, n), gain);    // price mode
//   progress->Assign(*trade.Info());
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/diamond.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}

namespace activity {

class UnitTradeSetting : public platform::GComponent, public ui::IBindable, public ui::IUIUpdate {
 public:
  using GComponent::GComponent;
  static constexpr const char* kUrl = "ui://Trade/Unit_TradeSetting";
  static constexpr float kTouchTime = 1.0f;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTradeSetting"; }
  // The press-and-hold repeat (stepped by the owner's per-frame step).
  void Update() override { OnUpdate(); }
  void OnUpdate();

  // Amount mode: the value and the largest amount both become min(value, MaxCarry).
  void Assign(std::int64_t value);
  // Price mode: the value with its difference to the price without rates.
  void Assign(std::int64_t value, std::int64_t extra);
  void SetMax(std::int64_t value) { _max = value; }
  std::int64_t Value() const { return _value; }
  void OnClickAdd();
  void OnClickSub();
  void RefreshTxt();
  void OnInputChanged();

  platform::GTextField* _txt = nullptr;
  platform::GTextField* _txt2 = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _btnSub = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextInput* _input = nullptr;
  bool IsDirty = false;
  bool _isTouching = false;
  float _touchTime = kTouchTime;
  float _deltaT = 0;
  std::int32_t _div = 0;
  std::int64_t _extra = 0;

 private:
  std::int64_t Clamp(std::int64_t value) const;
  std::int64_t _value = 0;
  std::int64_t _max = 0;
};

class UnitTradeProgress : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static constexpr const char* kUrl = "ui://Trade/Unit_TradeProgress";

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTradeProgress"; }
  void Assign(const pbproto::DiamondShipInfo* info);

  platform::GProgressBar* _bar = nullptr;
  platform::GComponent* _box1 = nullptr;
  platform::GComponent* _box2 = nullptr;
  platform::GComponent* _box3 = nullptr;
  platform::GComponent* _box4 = nullptr;
};

// Registers the trade components (the dice, the amount and price selector, the progress) for
// their package items.
void RegisterTradeWidgets();

}  // namespace activity
