// Drag start and the touch events of an object: each carries the touch id, none reaches a
// disposed or untouchable object, and a drag starts only on a draggable one. The stage's own
// three touch events, the swipe recognised over an object's events, and a player's finger
// (Touches.h) down, moved and lifted through them, driving a drag.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uitk/DragDropManager.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Touches.h"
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
  stage.OnTouchEnd().Add([&](EventContext& ctx) {
    seen.push_back({'e', stage.TouchPosition(0).first + std::any_cast<int>(ctx.data)});
  });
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

// A finger played through the toolkit: its touches bubble up from the object it went down on, a
// draggable object follows it from where its drag began, and a drop lands on the object it
// lifts over.
TEST(TouchEventsTest, AFingersDragBubblesItsTouchesFollowsTheFingerAndDropsWhereItLifts) {
  Stage& stage = Stage::Inst();
  stage.Reset();
  auto board = std::make_shared<GComponent>("board");
  board->SetXY(100, 50);
  auto card = std::make_shared<GObject>("card");
  card->SetXY(10, 20);
  card->SetSize(40, 40);
  card->SetDraggable(true);
  auto seat = std::make_shared<GObject>("seat");
  board->AddChild(card);
  board->AddChild(seat);
  std::vector<std::string> seen;
  auto note = [&](std::string what) { return [&seen, what](EventContext&) { seen.push_back(what); }; };
  card->OnTouchBegin().Add(note("card down"));
  board->OnTouchBegin().Add(note("board down"));
  board->OnTouchEnd().Add(note("board up"));
  card->OnDragStart().Add(note("drag"));
  card->OnDragEnd().Add([&](EventContext&) { DropOnTouchTarget(card.get(), std::any(7)); });
  seat->OnDrop().Add([&](EventContext& ctx) { seen.push_back("dropped " + std::to_string(std::any_cast<int>(ctx.data))); });

  const auto [x, y] = touch::Centre(*card);
  EXPECT_EQ(x, 130);
  EXPECT_EQ(y, 90);
  touch::Down(*card, x, y);
  EXPECT_EQ(touch::DraggedBy(0), card.get());
  touch::MoveTo(*card, x + 25, y - 5);
  EXPECT_EQ(card->X(), 35);
  EXPECT_EQ(card->Y(), 15);
  touch::Up(*card, x + 30, y, seat.get());
  EXPECT_FALSE(card->IsDragging());
  EXPECT_EQ(touch::DraggedBy(0), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"card down", "board down", "drag", "board up", "dropped 7"}));
  stage.Reset();
}

// A drag handed on at its start (the object stops its own drag and drags an agent instead): the
// finger's moves and its lifting go to the agent.
TEST(TouchEventsTest, TheFingerDrivesTheObjectItsDragWasHandedTo) {
  Stage& stage = Stage::Inst();
  stage.Reset();
  auto cell = std::make_shared<GObject>("cell");
  cell->SetDraggable(true);
  auto agent = std::make_shared<GObject>("agent");
  agent->SetDraggable(true);
  stage.Root().AddChild(cell);
  stage.Root().AddChild(agent);
  int ended = 0;
  cell->OnDragStart().Add([&](EventContext&) {
    cell->StopDrag();
    agent->SetXY(stage.TouchPosition(0).first, stage.TouchPosition(0).second);
    agent->StartDrag(0);
  });
  agent->OnDragEnd().Add([&](EventContext&) { ++ended; });
  touch::Down(*cell, 5, 5);
  touch::MoveTo(*cell, 45, 25);
  EXPECT_EQ(cell->X(), 0) << "the cell's own drag was stopped";
  EXPECT_EQ(agent->X(), 45);
  EXPECT_EQ(agent->Y(), 25);
  touch::Up(*cell, 45, 25);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(agent->IsDragging());
  stage.SetTouchable(false);  // input off: the finger reaches nothing
  touch::Down(*cell, 5, 5);
  EXPECT_FALSE(agent->IsDragging());
  stage.Reset();
}

// An object's stage points and its drag go through its parents' pivot, scale and rotation: the
// finger goes down on the card's centre and moves, and the centre stays under the finger however
// the board it lies on is scaled or turned.
TEST(TouchEventsTest, AFingerHoldsTheCardsCentreThroughItsBoardsScaleAndRotation) {
  struct Case {
    const char* name;
    float scaleX, scaleY, rotation;
    bool cardPivotAnchor;
  };
  const Case cases[] = {
      {"plain", 1, 1, 0, false},
      {"doubled", 2, 2, 0, false},
      {"stretched", 0.5f, 3, 0, false},
      {"turned a quarter", 1, 1, 90, false},
      {"turned and scaled", 2, 0.5f, 30, false},
      {"card anchored at its pivot", 1.5f, 1.5f, 45, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage& stage = Stage::Inst();
    stage.Reset();
    auto board = std::make_shared<GComponent>("board");
    board->SetXY(100, 50);
    board->SetSize(200, 100);
    board->SetPivot(0.5f, 0.5f);
    board->SetScale(c.scaleX, c.scaleY);
    board->SetRotation(c.rotation);
    auto card = std::make_shared<GObject>("card");
    card->SetSize(40, 40);
    card->SetXY(10, 20);
    if (c.cardPivotAnchor) card->SetPivot(0.5f, 0.5f, true);
    card->SetDraggable(true);
    board->AddChild(card);

    const Vector2 centre = LocalToGlobal(*card, {20, 20});
    const auto [x, y] = touch::Centre(*card);
    EXPECT_NEAR(x, centre.x, 1e-3);
    EXPECT_NEAR(y, centre.y, 1e-3);
    const Vector2 corner = LocalToGlobal(*card, c.cardPivotAnchor ? Vector2{20, 20} : Vector2{0, 0});
    EXPECT_NEAR(touch::Origin(*card).first, corner.x, 1e-3);
    EXPECT_NEAR(touch::Origin(*card).second, corner.y, 1e-3);

    touch::Down(*card, x, y);
    touch::MoveTo(*card, x + 30, y - 12);
    const auto [nx, ny] = touch::Centre(*card);
    EXPECT_NEAR(nx, x + 30, 1e-2);
    EXPECT_NEAR(ny, y - 12, 1e-2);
    touch::Up(*card, x + 30, y - 12);
    stage.Reset();
  }
}

// The exact stand of a card on a doubled board: its position is the board's plus twice its own.
TEST(TouchEventsTest, ACardOnADoubledBoardStandsAtTwiceItsOwnOffset) {
  auto board = std::make_shared<GComponent>("board");
  board->SetXY(100, 50);
  board->SetScale(2, 2);
  auto card = std::make_shared<GObject>("card");
  card->SetXY(10, 20);
  card->SetSize(40, 40);
  board->AddChild(card);
  EXPECT_EQ(touch::Origin(*card), (std::pair<float, float>{120, 90}));
  EXPECT_EQ(touch::Centre(*card), (std::pair<float, float>{160, 130}));
}

}  // namespace
}  // namespace platform
