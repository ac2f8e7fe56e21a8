/*
 * Presses a real button and steps frames to check when a long press begins, repeats and ends. The
 * fixture records the gesture's three events in order as strings, so a test compares the whole
 * sequence and not only counts.
 */
#include "platform/uitk/LongPressGesture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"

namespace platform {
namespace {

class LongPressGestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button = std::make_shared<GButton>();
    gesture = std::make_unique<LongPressGesture>(button.get());
    gesture->OnBegin().Add([this](EventContext& c) {
      events.push_back("begin");
      EXPECT_EQ(c.sender, button.get());
    });
    gesture->OnAction().Add([this](EventContext&) { events.push_back("action"); });
    gesture->OnEnd().Add([this](EventContext&) { events.push_back("end"); });
  }
  TestPlayer player;
  std::shared_ptr<GButton> button;
  // Declared after the button and so destroyed before it, while the host still lives and the
  // listeners can be removed from it.
  std::unique_ptr<LongPressGesture> gesture;
  std::vector<std::string> events;
};

TEST_F(LongPressGestureTest, AHoldBeginsAfterTheTriggerAndRepeatsEveryIntervalUntilReleased) {
  gesture->trigger = 1.0f;
  gesture->interval = 0.5f;
  button->TouchBegin(0);
  player.StepFrames(9, 0.1);  // 0.9 s: still a tap
  EXPECT_TRUE(events.empty());
  player.StepFrames(2, 0.1);  // 1.1 s
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "action"}));
  player.StepFrames(11, 0.1);  // 2.2 s: repeats at 1.5 and 2.0
  EXPECT_EQ(events.size(), 4u);
  button->TouchEnd(0);
  EXPECT_EQ(events.back(), "end");
  player.StepFrames(10, 0.1);
  EXPECT_EQ(events.size(), 5u);  // nothing after the release
}

TEST_F(LongPressGestureTest, ATapRaisesNothingAndAGreyHostOrAnIntervalOfZeroDoNotRepeat) {
  button->TouchBegin(0);
  player.StepFrames(5, 0.1);
  button->TouchEnd(0);
  player.StepFrames(20, 0.1);
  EXPECT_TRUE(events.empty());  // default trigger 1.5 s not reached

  button->TouchBegin(0);  // interval 0: one action per hold
  player.StepFrames(30, 0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "action"}));
  button->TouchEnd(0);
  events.clear();

  button->SetGrayed(true);
  button->TouchBegin(0);
  // 2 s pass, more than the default trigger of 1.5 s, so the silence comes from the gray host and
  // not from a short hold.
  player.StepFrames(20, 0.1);
  EXPECT_FALSE(gesture->Held());
  EXPECT_TRUE(events.empty());
}

TEST_F(LongPressGestureTest, AnActionThatEndsThePressStopsTheRepeatAndDestroyingDropsPendingCalls) {
  gesture->trigger = 0.2f;
  gesture->interval = 0.2f;
  int actions = 0;
  // Runs after the fixture's own listener. Cancelling inside the action clears the touch before
  // the gesture decides on a repeat, so none is scheduled; without it, 2 s at 0.2 s apart would
  // give about ten actions.
  gesture->OnAction().Add([&](EventContext&) {
    if (++actions == 2) gesture->Cancel();
  });
  button->TouchBegin(0);
  player.StepFrames(20, 0.1);
  EXPECT_EQ(actions, 2);
  EXPECT_FALSE(gesture->Held());

  button->TouchBegin(0);
  gesture.reset();  // the pending begin must not run into a freed gesture
  player.StepFrames(10, 0.1);
  EXPECT_EQ(actions, 2);
}

}  // namespace
}  // namespace platform
