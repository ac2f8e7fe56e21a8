// A bar the player drags: Drag(v) takes v clamped into min..max and raises
// OnChanged; an untouchable slider, or one whose grip is locked (SetCanDrag(false)),
// refuses the drag (false, nothing changes). ReleaseGrip is the player letting go of
// the grip: it raises OnGripTouchEnd. SetValue moves it silently. Built from package
// items of type "slider".
//
//   slider->OnChanged().Add([&](platform::EventContext&) { count = slider->Value(); });
//   slider->Drag(70);
#pragma once

#include "platform/uitk/GBasicControls.h"

namespace platform {

class GSlider : public GProgressBar {
 public:
  using GProgressBar::GProgressBar;
  bool Drag(double value);
  EventListener& OnChanged() { return onChanged_; }
  EventListener& OnGripTouchEnd() { return onGripTouchEnd_; }
  void ReleaseGrip();
  bool CanDrag() const { return canDrag_; }
  void SetCanDrag(bool v) { canDrag_ = v; }
  // Whether a tap on the bar moves the value (kept for the screens; no taps here).
  bool ChangeOnClick() const { return changeOnClick_; }
  void SetChangeOnClick(bool v) { changeOnClick_ = v; }
  const char* TypeName() const override { return "GSlider"; }

 private:
  EventListener onChanged_;
  EventListener onGripTouchEnd_;
  bool canDrag_ = true;
  bool changeOnClick_ = true;
};

}  // namespace platform
