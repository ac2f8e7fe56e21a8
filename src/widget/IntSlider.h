// Integer count sliders: plus and minus buttons and a draggable bar pick a whole count,
// the text shows "{0}/{1}" (count over maximum), and every change reaches the owner's
// callback. IntSlider never goes below 1 by its buttons or on release of the grip;
// IntSliderZero never below 0. The bar's own minimum is 0, so a drag can show 0 on an
// IntSlider until the grip is released: purchase actions refuse a count below 1.
//
//   auto slider = ui::UIObjectWrap<platform::GComponent>::Create<widget::IntSlider>(component);
//   slider->SetChange([&] { ShowCost(slider->GetNum()); });
//   slider->SetMax(maxCount, 1);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GSlider.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class IntSliderBase : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  // Wires the buttons, the bar's change and grip-release events; page 0 of _state.
  void InitComponent() override;

  // The bar value as an integer.
  std::int32_t GetNum() const;
  // The bar value only: no text, no callback.
  void SetNum(double value);
  void SetChange(std::function<void()> action) { _changeAwake = std::move(action); }
  // Shows the text and lets _state follow the maximum (page 1 while it is below 1).
  void SetShowMaxTip(const std::string& maxTip);

  void ClickAdd();
  void ClickMinus();
  // "{0}/{1}" of value and maximum, then the owner's callback.
  void ShowText();
  // The grip released: a value under the lower bound is raised to it.
  void Reset();

  platform::GTextField* _barText = nullptr;
  platform::GSlider* _bar = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _maxTip = nullptr;
  std::function<void()> _changeAwake;
  bool _showMaxTip = false;

 protected:
  explicit IntSliderBase(std::int32_t lowerBound) : lowerBound_(lowerBound) {}
  void SetRange(std::int64_t max, double curNum);

 private:
  std::int32_t lowerBound_;
};

class IntSlider : public IntSliderBase {
 public:
  IntSlider() : IntSliderBase(1) {}
  std::string BindClassName() const override { return "IntSlider"; }
  // The range is 0..max (1 when max is below 2); the bar drags only when max is above 1.
  void SetMax(std::int32_t max, std::int64_t curNum) { SetRange(max, static_cast<double>(curNum)); }
};

class IntSliderZero : public IntSliderBase {
 public:
  IntSliderZero() : IntSliderBase(0) {}
  std::string BindClassName() const override { return "IntSliderZero"; }
  void SetMax(std::int32_t max, std::int32_t curNum) { SetRange(max, curNum); }
};

}  // namespace widget
