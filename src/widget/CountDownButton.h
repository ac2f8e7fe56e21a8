// A button whose title counts down to an end time (server Unix seconds, in the client parameter
// FormatTimeHourMinuteSecond) and runs a callback when it reaches zero; its "unlock" controller
// picks the button's look. Used by the trial tower's pop-up gift button and the pop-up gifts.
//
//   f.Wrap("_giftBtn", _giftBtn);                       // in a screen's DescribeFields
//   _giftBtn->Assign(endTime, [this] { DrawGift(); });
//   _giftBtn->SetUnlock(1);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace widget {

class TimeFieldCountDown;

class CountDownButton : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CountDownButton"; }
  void InitComponent() override;
  void Assign(std::int64_t endTime, std::function<void()> callback);
  // Page `value` of the "unlock" controller, when that page exists.
  void SetUnlock(int value);
  void Update() override;

  platform::Controller* _unlock = nullptr;
  std::shared_ptr<TimeFieldCountDown> _title;
};

}  // namespace widget
