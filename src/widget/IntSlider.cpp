/*
 * Drives a whole-number picker whose only stored count is the bar's value. Buttons, drags and
 * SetRange change that value and then pass through ShowText, which writes the text and calls the
 * owner's callback. SetNum is the silent way in. The fields must be bound before InitComponent,
 * because it hooks events only on the controls it finds.
 */
#include "widget/IntSlider.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"

namespace widget {

namespace detail_IntSlider {}  // namespace detail_IntSlider

void IntSliderBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_barText", _barText);
  f.Control("_bar", _bar);
  f.Control("_addBtn", _addBtn);
  f.Control("_minusBtn", _minusBtn);
  f.Controller("_state", _state);
  f.Control("_maxTip", _maxTip);
}

void IntSliderBase::InitComponent() {
  if (_addBtn) _addBtn->OnClick().Add([this](platform::EventContext&) { ClickAdd(); });
  if (_minusBtn) _minusBtn->OnClick().Add([this](platform::EventContext&) { ClickMinus(); });
  if (_bar) {
    _bar->OnChanged().Add([this](platform::EventContext&) { ShowText(); });
    _bar->OnGripTouchEnd().Add([this](platform::EventContext&) { Reset(); });
  }
  platform::uitk::SelectPage(_state, 0);
}

// The cast drops the fraction, so a bar value of 2.9 reads as 2.
std::int32_t IntSliderBase::GetNum() const { return _bar ? static_cast<std::int32_t>(_bar->Value()) : 0; }

void IntSliderBase::SetNum(double value) {
  if (_bar) _bar->SetValue(value);
}

void IntSliderBase::SetShowMaxTip(const std::string& maxTip) {
  _showMaxTip = true;
  if (_maxTip) _maxTip->SetText(maxTip);
}

// A max of 0 gives a bar maximum of 1 with dragging off, so SetRange(0, 1) shows "1/1". The tip
// page follows only if SetShowMaxTip was called before.
void IntSliderBase::SetRange(std::int64_t max, double curNum) {
  if (_showMaxTip) platform::uitk::SelectPage(_state, max < 1 ? 1 : 0);
  if (!_bar) return;
  const bool movable = max > 1;
  _bar->SetCanDrag(movable);
  _bar->SetChangeOnClick(movable);
  _bar->SetMax(max < 2 ? 1.0 : static_cast<double>(max));
  _bar->SetValue(curNum);
  _bar->SetMin(0);
  // Setting the value raises no change event, so the text and callback need this call.
  ShowText();
}

void IntSliderBase::ClickMinus() {
  if (!_bar || _bar->Value() <= lowerBound_) return;
  _bar->SetValue(_bar->Value() - 1);
  ShowText();
}

void IntSliderBase::ClickAdd() {
  if (!_bar || _bar->Value() >= _bar->Max()) return;
  _bar->SetValue(_bar->Value() + 1);
  ShowText();
}

void IntSliderBase::ShowText() {
  if (_barText && _bar)
    _barText->SetText(core::CompositeFormat::Format("{0}/{1}", static_cast<std::int64_t>(_bar->Value()),
                                                    static_cast<std::int64_t>(_bar->Max())));
  if (_changeAwake) _changeAwake();
}

void IntSliderBase::Reset() {
  // Only a release lifts the value, so a drag may pass below the bound meanwhile.
  if (_bar && _bar->Value() <= lowerBound_) _bar->SetValue(lowerBound_);
  ShowText();
}

}  // namespace widget
