// The touch joystick of the orbiting knives game, on "ui://MiniGame32/Unit_Joystick": the same
// stick as the grid room's (one finger at a time, the knob kept within `radius` of the touch
// start on each axis and never left of x 0, onMove with the angle before that limit, onEnd at
// the release while the knob glides home).
//
//   auto stick = ui::UIObjectWrap<platform::GComponent>::Create<minigame::mg32::MG32Joystick>(child);
#pragma once

#include <string>

#include "minigame/gridroom/Joystick.h"

namespace minigame::mg32 {

class MG32Joystick final : public Joystick {
 public:
  static constexpr const char* kUrl = "ui://MiniGame32/Unit_Joystick";
  std::string BindClassName() const override { return "MG32Joystick"; }
};

}  // namespace minigame::mg32
