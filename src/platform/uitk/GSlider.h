// A bar the player drags: Drag(v) takes v clamped into min..max and raises
// OnChanged; an untouchable slider refuses the drag (false, nothing changes).
// SetValue moves it silently. Built from package items of type "slider".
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
  const char* TypeName() const override { return "GSlider"; }

 private:
  EventListener onChanged_;
};

}  // namespace platform
