/*
 * Drives InputMgr with injected touches and mouse events and compares the notifications as text.
 * The fixture's subscribers append each one to a shared list, so a single comparison checks kind,
 * position, delta and order. Each frame helper injects the events, steps the player so the engine
 * state takes them in, and then calls Update. A test that expects zoom events has to call
 * ListenForZoom first, because SetUp subscribes only to the pointer events.
 */
#include "core/InputMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

using platform::Input;
using platform::InputEvent;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

// Coordinates are cut to whole numbers, so a press at (10, 10) with no movement reads "down 10,10
// d0,0".
std::string InputTestText(const char* what, const PointerInputData& d) {
  return std::string(what) + " " + std::to_string(static_cast<int>(d.Position.x)) + "," +
         std::to_string(static_cast<int>(d.Position.y)) + " d" + std::to_string(static_cast<int>(d.Delta.x)) + "," +
         std::to_string(static_cast<int>(d.Delta.y));
}

class InputMgrTest : public ::testing::Test {
 protected:
  using P = Delegate<void(const PointerInputData&)>;
  void SetUp() override {
    input_.OnPointerDown().Add(P::Bind(this, [this](const PointerInputData& d) { events_.push_back(InputTestText("down", d)); }));
    input_.OnPointerMove().Add(P::Bind(this, [this](const PointerInputData& d) { events_.push_back(InputTestText("move", d)); }));
    input_.OnPointerUp().Add(P::Bind(this, [this](const PointerInputData& d) { events_.push_back(InputTestText("up", d)); }));
    input_.OnPointerCanceled().Add(
        P::Bind(this, [this](const PointerInputData& d) { events_.push_back(InputTestText("cancel", d)); }));
  }
  // Kept out of SetUp because the touch module behaves differently when nobody listens for zoom.
  // Values are logged times ten to keep one decimal: 30 pixels reads 300 and a wheel step of 0.5
  // reads 5.
  void ListenForZoom() {
    input_.OnZooming().Add(Delegate<void(const ZoomInputData&)>::Bind(this, [this](const ZoomInputData& z) {
      events_.push_back(std::string(z.Type == ZoomType::Pixels ? "zoom px " : "zoom factor ") +
                        std::to_string(static_cast<int>(z.Value * 10)));
    }));
  }
  // One frame with these touches (none: an empty list), then the manager's update.
  void TouchFrame(std::vector<Touch> touches, std::vector<InputEvent> more = {}) {
    // Touches are injected even when the list is empty, which is how a test lifts all fingers.
    Input::Inject(InputEvent::Touches(std::move(touches)));
    for (auto& e : more) Input::Inject(std::move(e));
    player_.Step(1.0 / 30);
    input_.Update();
  }
  void MouseFrame(std::vector<InputEvent> events) {
    for (auto& e : events) Input::Inject(std::move(e));
    player_.Step(1.0 / 30);
    input_.Update();
  }
  static Touch At(float x, float y, TouchPhase phase, int finger = 0) {
    Touch t;
    t.fingerId = finger;
    t.position = Vector2(x, y);
    t.phase = phase;
    return t;
  }

  platform::TestPlayer player_;
  InputMgr input_;
  std::vector<std::string> events_;
};

// The stationary frame raises nothing but still updates the last position, so the up at 15 has a
// delta of 3 from 12.
TEST_F(InputMgrTest, OneFingerTapAndMoves) {
  TouchFrame({});
  TouchFrame({At(10, 10, TouchPhase::Began)});
  TouchFrame({At(12, 10, TouchPhase::Moved)});
  TouchFrame({At(12, 10, TouchPhase::Stationary)});
  TouchFrame({At(15, 10, TouchPhase::Ended)});
  EXPECT_EQ(events_, (std::vector<std::string>{"down 10,10 d0,0", "move 12,10 d2,0", "up 15,10 d3,0"}));
}

TEST_F(InputMgrTest, TouchPhasesWithoutAPress) {
  struct Case {
    TouchPhase phase;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {TouchPhase::Moved, {"down 5,5 d0,0"}},  // a press first seen moving starts as a press
      {TouchPhase::Ended, {}},
      {TouchPhase::Canceled, {}},
      {TouchPhase::Stationary, {}},
  };
  for (const Case& c : cases) {
    events_.clear();
    // The empty frame makes the module forget the press. Without it the press begun by the Moved
    // case would carry over, and the Ended case would raise an up.
    TouchFrame({});
    TouchFrame({At(5, 5, c.phase)});
    EXPECT_EQ(events_, c.expected) << static_cast<int>(c.phase);
  }
}

// The distances are 100, 130 and 120, so the zooms are +30 and -10. The press from the first frame
// survives the two-finger frames, which is why the last two frames raise moves and not a new down.
TEST_F(InputMgrTest, TwoFingersZoomByTheChangeOfTheirDistance) {
  ListenForZoom();
  TouchFrame({At(0, 0, TouchPhase::Began)});
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(100, 0, TouchPhase::Began, 1)});  // first two-finger frame: no zoom
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(130, 0, TouchPhase::Moved, 1)});
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(120, 0, TouchPhase::Moved, 1)});
  TouchFrame({At(4, 0, TouchPhase::Moved, 0)});  // one finger left: the press goes on, with a zero delta first
  TouchFrame({At(6, 0, TouchPhase::Moved, 0)});
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down 0,0 d0,0", "zoom px 300", "zoom px -100", "move 4,0 d0,0", "move 6,0 d2,0"}));
}

// The touch module returns false in these frames, so the mouse module is asked too; it must ignore
// the injected mouse press because fingers are down.
TEST_F(InputMgrTest, TwoFingersWithoutAZoomListenerAndThreeFingersRaiseNothing) {
  TouchFrame({At(0, 0, TouchPhase::Began, 0), At(50, 0, TouchPhase::Began, 1)});
  // The mouse module sees the touches and leaves the frame alone as well.
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(80, 0, TouchPhase::Moved, 1)}, {InputEvent::PointerDown({3, 3})});
  ListenForZoom();
  // The listener is present now, but a distance is measured only for exactly two fingers.
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(80, 0, TouchPhase::Moved, 1), At(9, 9, TouchPhase::Began, 2)});
  TouchFrame({At(0, 0, TouchPhase::Moved, 0), At(90, 0, TouchPhase::Moved, 1), At(9, 9, TouchPhase::Moved, 2)});
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(events_.empty()) << events_.front();
}

// The second release moves from 5 to 7, so that one frame raises a move and an up, each with a
// delta of 2.
TEST_F(InputMgrTest, MousePressMoveReleaseAndWheel) {
  ListenForZoom();
  MouseFrame({InputEvent::PointerDown({10, 20})});
  MouseFrame({});  // held still: no move
  MouseFrame({InputEvent::PointerUp({10, 20})});
  MouseFrame({InputEvent::PointerDown({0, 0})});
  MouseFrame({InputEvent::PointerMove({5, 0})});
  MouseFrame({InputEvent::PointerUp({7, 0})});
  // The button is up by now, so only the wheel raises an event.
  MouseFrame({InputEvent::Scroll(0.5f)});
  MouseFrame({InputEvent::KeyDown(platform::KeyCode::LeftControl), InputEvent::Scroll(0.5f)});  // nothing raised
  EXPECT_EQ(events_, (std::vector<std::string>{"down 10,20 d0,0", "up 10,20 d0,0", "down 0,0 d0,0", "move 5,0 d5,0",
                                               "move 7,0 d2,0", "up 7,0 d2,0", "zoom factor 5"}));
}

TEST_F(InputMgrTest, ClearAndDisposeDropTheSubscribers) {
  input_.Clear();
  // The modules still run after Clear; the press goes unheard because nobody is subscribed.
  TouchFrame({At(1, 1, TouchPhase::Began)});
  EXPECT_TRUE(events_.empty());
  input_.Dispose();
  TouchFrame({At(1, 1, TouchPhase::Ended)});  // no modules left
  EXPECT_TRUE(events_.empty());
  // The expected text is built with Vector2's own ToString, so the test does not depend on its
  // number format.
  EXPECT_EQ(PointerInputData({1, 2}, {3, 4}).ToString(),
            "Position: " + Vector2(1, 2).ToString() + ", Delta: " + Vector2(3, 4).ToString());
}

}  // namespace
}  // namespace core
