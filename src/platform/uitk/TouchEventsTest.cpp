// Drag start and the touch events of an object: each carries the touch id, none reaches a
// disposed or untouchable object, and a drag starts only on a draggable one. The stage's own
// three touch events, and the swipe recognised over an object's events.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/testing/Finger.h"

namespace platform {
namespace {

TEST(TouchEventsTest, DragStartAndTouchesCarryTheTouchId) {
  auto obj = std::make_shared<GComponent>("board");
  std::vector<int> seen;
  auto record = [&](int tag) { return [&, tag](EventContext& ctx) { seen.push_back(tag * 10 + std::any_cast<int>(ctx.data)); }; };
  obj->OnDragStart().Add(record(1));
  obj->OnTouchBegin().Add(record(2));
  obj->OnTouchMove().Add(record(3));
  obj->OnTouchEnd().Add(record(4));
  obj->StartDrag(3);  // not draggable: no drag, no event
  EXPECT_FALSE(obj->IsDragging());
  obj->SetDraggable(true);
  obj->StartDrag(3);
  obj->TouchBegin(1);
  obj->TouchMove(1);
  obj->TouchEnd(2);
  EXPECT_EQ(seen, (std::vector<int>{13, 21, 31, 42}));
  obj->SetTouchable(false);
  obj->TouchBegin(1);
  obj->SetTouchable(true);
  obj->Dispose();
  obj->TouchEnd(1);
  EXPECT_EQ(seen.size(), 4u);
}

TEST(TouchEventsTest, TheStagesTouchesPlaceTouchZeroAndStopWhileInputIsOff) {
  Stage& stage = Stage::Inst();
  stage.Reset();
  std::vector<std::pair<char, float>> seen;
  stage.OnTouchBegin().Add([&](EventContext&) { seen.push_back({'b', stage.TouchPosition(0).first}); });
  stage.OnTouchMove().Add([&](EventContext&) { seen.push_back({'m', stage.TouchPosition(0).first}); });
  stage.OnTouchEnd().Add([&](EventContext& ctx) { seen.push_back({'e', stage.TouchPosition(0).first + std::any_cast<int>(ctx.data)}); });
  stage.SetTouchPosition(0, 5, 5);
  stage.Touch(nullptr);
  stage.TouchMove(30, 40);
  stage.TouchEnd(70, 40);
  EXPECT_EQ(seen, (std::vector<std::pair<char, float>>{{'b', 5}, {'m', 30}, {'e', 70}}));
  stage.SetTouchable(false);
  stage.TouchMove(1, 1);
  stage.TouchEnd(2, 2);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(stage.TouchPosition(0).first, 70) << "input off: the touch stays where it was";
  stage.Reset();  // the listeners go with the stage
  stage.TouchEnd(3, 3);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(TouchEventsTest, ASwipeFollowsTheTouchThatWentDownOnItsHost) {
  Stage::Inst().Reset();
  auto ring = std::make_shared<GComponent>("ring");
  std::vector<std::string> seen;
  {
    SwipeGesture swipe(ring.get());
    auto note = [&](const char* what) {
      return [&, what](EventContext& ctx) {
        EXPECT_EQ(std::any_cast<SwipeGesture*>(ctx.data), &swipe);
        seen.push_back(std::string(what) + std::to_string(static_cast<int>(swipe.Delta().x)) + "," +
                       std::to_string(static_cast<int>(swipe.Delta().y)));
      };
    };
    swipe.OnBegin().Add(note("b"));
    swipe.OnMove().Add(note("m"));
    swipe.OnEnd().Add(note("e"));
    finger::MoveTo(ring.get(), 50, 50);  // no finger down yet: nothing
    finger::Down(ring.get(), 100, 200);
    finger::MoveTo(ring.get(), 130, 160);
    Stage::Inst().SetTouchPosition(1, 900, 900);
    ring->TouchMove(1);  // another finger: not this swipe's
    finger::Up(ring.get(), 90, 210);
    EXPECT_FALSE(swipe.Touching());
    EXPECT_EQ(seen, (std::vector<std::string>{"b0,0", "m30,-40", "e-10,10"}));
    ring->SetGrayed(true);
    finger::Down(ring.get(), 0, 0);  // a grayed host starts nothing
    EXPECT_FALSE(swipe.Touching());
    ring->SetGrayed(false);
  }
  finger::Down(ring.get(), 0, 0);  // the gesture is gone, and its listeners with it
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace platform
