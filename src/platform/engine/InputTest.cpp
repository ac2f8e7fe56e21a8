/*
 * Checks input by queuing events, stepping a test player one frame and reading the query methods.
 * The player is created before the first Inject, as events go to the current engine's queue. State
 * carries over from step to step within a test, so the order of the blocks matters.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

TEST(InputTest, InjectedEventsApplyAtTheNextFrameAndFlagsLastOneFrame) {
  TestPlayer player;
  Input::Inject(InputEvent::PointerDown({100, 200}));
  EXPECT_FALSE(Input::GetMouseButton(0));  // not before the next frame
  player.Step(0.02);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
  EXPECT_TRUE(Input::AnyKeyDown());

  // A move changes the position and leaves the button held, while the down flag of the previous
  // frame is gone.
  Input::Inject(InputEvent::PointerMove({110, 190}));
  player.Step(0.02);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(110, 190, 0));

  Input::Inject(InputEvent::PointerUp({110, 190}));
  Input::Inject(InputEvent::Scroll(0.1f));
  Input::Inject(InputEvent::KeyDown(KeyCode::LeftControl));
  player.Step(0.02);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));

  // A step with no events clears the wheel and the up flag.
  player.Step(0.02);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));  // held until released
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftControl));

  // Down and up in one frame set both edge flags, yet the key ends the frame not held.
  Input::InjectBackButton();
  player.Step(0.02);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  // Out-of-range buttons and keys are ignored rather than trusted.
  Input::Inject(InputEvent::PointerDown({0, 0}, 7));
  // Count is one past the last real key, so it probes the upper bound.
  Input::Inject(InputEvent::KeyDown(KeyCode::Count));
  player.Step(0.02);
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST(InputTest, TouchesHoldForTheFrameTheyWereInjectedFor) {
  TestPlayer player;
  Input::Inject(InputEvent::Touches({{0, {10, 10}, {0, 0}, TouchPhase::Began}, {1, {50, 60}, {0, 0}, TouchPhase::Began}}));
  player.Step(0.02);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(50, 60));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
  // Nothing was injected for this frame, so the list empties without an Ended touch.
  player.Step(0.02);
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace platform
