// Test helpers of the arcade games (tests only): the board games' kit (the dialog row of a game
// in the test bed's package, its start through the launch path against the local server, frames
// of the manual clock, taps), on which the arcade frame stands too, and swipes.
#pragma once

#include <gtest/gtest.h>

#include "minigame/boards/BoardTestKit.h"
#include "platform/uitk/Stage.h"

namespace minigame::arcadetest {

using boardtest::AddDialog;
using boardtest::Advance;
using boardtest::Start;
using boardtest::Tap;
using gamekit::Desc;
using gamekit::KeepPanel;
using gamekit::Typed;

// A finger put down on `target` at (x0, y0) of the stage and lifted at (x1, y1).
inline void Swipe(platform::GObject* target, float x0, float y0, float x1, float y1) {
  ASSERT_TRUE(target);
  platform::Stage::Inst().SetTouchPosition(0, x0, y0);
  target->TouchBegin(0);
  platform::Stage::Inst().SetTouchPosition(0, x1, y1);
  target->TouchEnd(0);
}

}  // namespace minigame::arcadetest
