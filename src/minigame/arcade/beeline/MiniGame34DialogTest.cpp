// The bee-blocking line played through the toolkit stand-in against the local game server, on
// the package description in testdata: the segment tests as a table, strokes kept as their
// turning points, and flights (moved frame by frame as the package's path would) that cross the
// stroke, miss it, or end in the frame of the crossing.
#include "minigame/arcade/beeline/MiniGame34Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/Finger.h"

namespace minigame::mg34 {
namespace test_mg34_dialog {

using namespace minigame::arcadetest;
using platform::Vector2;

constexpr std::int32_t kGameId = 34;
constexpr std::int32_t kAward = 340;

TEST(MiniGame34GeometryTest, SegmentsMeetWithTouchingIncluded) {
  struct Case {
    Vector2 p1, p2, q1, q2;
    bool meet;
  } cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},  // a plain crossing
      {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true},     // an end touching
      {{0, 0}, {10, 0}, {5, 1}, {5, 5}, false},    // short of it
      {{0, 0}, {10, 0}, {5, 0}, {5, 0}, true},     // a single point on the path
      {{0, 0}, {10, 0}, {11, 0}, {12, 0}, false},  // on the same line, apart
      {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},   // parallel
  };
  for (const Case& c : cases)
    EXPECT_EQ(MiniGame34Dialog::IsSs(c.p1, c.p2, c.q1, c.q2), c.meet)
        << c.q1.x << "," << c.q1.y << "-" << c.q2.x << "," << c.q2.y;
  const Vector2 at = MiniGame34Dialog::IsLl({0, 0}, {10, 10}, {0, 10}, {10, 0});
  EXPECT_FLOAT_EQ(at.x, 5);
  EXPECT_FLOAT_EQ(at.y, 5);
  EXPECT_TRUE(MiniGame34Dialog::Intersect(5, 1, 4, 1));  // each pair put in order
  EXPECT_FALSE(MiniGame34Dialog::Intersect(0, 1, 2, 3));
}

class MiniGame34DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackageDialog<MiniGame34Dialog>(bed_, "MiniGame34", "MiniGame34Dialog");
    bed_.Games("34,340,MiniGame34Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame34Dialog> Open(std::int32_t level) {
    return Start<MiniGame34Dialog>(bed_, "MiniGame34Dialog", kGameId, level);
  }
  // A stroke through the given touch points (none: the finger goes down and lifts).
  static void Stroke(MiniGame34Dialog& game, std::vector<Vector2> points) {
    platform::GObject* area = game.Gesture()->Host();
    const auto [x0, y0] = platform::Stage::Inst().TouchPosition(0);
    platform::finger::Down(area, x0, y0);
    for (const Vector2& p : points) platform::finger::MoveTo(area, p.x, p.y);
    const auto [x1, y1] = platform::Stage::Inst().TouchPosition(0);
    platform::finger::Up(area, x1, y1);
  }
  // The bee flies from x0 to x1 at height y in `frames` frames of 50 ms.
  void Fly(MiniGame34Dialog& game, float x0, float x1, float y, int frames) {
    platform::GObject* bee = game._widget->GetChild("bee0");
    for (int i = 1; i <= frames && !game.IsGameOver(); ++i) {
      bee->SetXY(x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(frames), y);
      Advance(bed_, 0.05);
    }
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame34DialogTest, AStrokeKeepsItsTurnsAndAFlightAcrossItWins) {
  auto game = Open(3);  // layout 0
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelController->SelectedIndex(), 0);
  const auto panel = KeepPanel(*game);
  // Straight down, then a turn: the straight run keeps two points.
  Stroke(*game, {{500, 400}, {500, 500}, {500, 600}, {500, 800}, {600, 900}});
  ASSERT_EQ(game->DrawLinePoints().size(), 3u);
  EXPECT_FLOAT_EQ(game->DrawLinePoints()[1].y, 800);  // back in screen units after the stroke
  EXPECT_FLOAT_EQ(game->DrawLinePoints()[2].x, 600);
  EXPECT_EQ(game->LineRenderer()->PositionCount(), 3);
  EXPECT_TRUE(game->IsDrawOver());
  EXPECT_TRUE(game->BeeTransition(0)->Playing());
  Stroke(*game, {{100, 100}, {200, 100}});  // the first stroke stays the line
  EXPECT_EQ(game->DrawLinePoints().size(), 3u);
  Fly(*game, 100, 900, 600, 16);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(game->IsWon());
  EXPECT_FLOAT_EQ(game->CollisionPoint().x, 500);
  EXPECT_FLOAT_EQ(game->CollisionPoint().y, 600);
  EXPECT_FALSE(game->BeeTransition(0)->Playing());
  Advance(bed_, 0.55);
  EXPECT_TRUE(panel->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 4);
  EXPECT_EQ(game->miniGameLevel, 3);  // the exit event carries the 0-based level
}

TEST_F(MiniGame34DialogTest, ALineTheSceneDestroyedFirstIsNotDestroyedAgainAtTheClose) {
  // A scene load (a login reset) destroys the line's scene object before the game closes; the
  // close then leaves it alone (AddressSanitizer shows a destroy of the freed object).
  auto game = Open(1);
  ASSERT_TRUE(game);
  ASSERT_NE(game->LineObject(), nullptr);
  platform::Object::DestroyImmediate(game->LineObject());
  EXPECT_EQ(game->LineObject(), nullptr);
  EXPECT_EQ(game->LineRenderer(), nullptr);
  game->Close();
  Advance(bed_, 0.1);
  EXPECT_EQ(game->LineObject(), nullptr);
}

TEST_F(MiniGame34DialogTest, AStrokeWithoutMovesLeavesNoPointsAndTheFlightLoses) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelController->SelectedIndex(), 1);
  Stroke(*game, {});
  EXPECT_TRUE(game->DrawLinePoints().empty());
  ASSERT_TRUE(game->BeeTransition(1)->Playing());
  Fly(*game, 100, 900, 600, 29);
  EXPECT_FALSE(game->IsGameOver());
  Advance(bed_, 0.1);  // the 1.5 s flight ends uncrossed
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(game->IsWon());
  Advance(bed_, 0.55);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame34DialogTest, OneMoveKeepsTwoEqualPointsThatAPathThroughThemTouches) {
  auto game = Open(6);  // layout 0 again
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelController->SelectedIndex(), 0);
  Stroke(*game, {{500, 600}});
  ASSERT_EQ(game->DrawLinePoints().size(), 2u);
  EXPECT_FLOAT_EQ(game->DrawLinePoints()[0].x, game->DrawLinePoints()[1].x);
  Fly(*game, 100, 900, 600, 8);  // the path passes through (500, 600)
  EXPECT_TRUE(game->IsWon());
}

TEST_F(MiniGame34DialogTest, ACrossingInTheFlightsLastFrameWins) {
  auto game = Open(0);  // a flight of 1 s
  ASSERT_TRUE(game);
  Stroke(*game, {{500, 400}, {500, 800}});
  Fly(*game, 100, 400, 600, 19);
  EXPECT_FALSE(game->IsGameOver());
  Fly(*game, 400, 600, 600, 1);  // the crossing comes with the flight's end
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(game->IsWon());
  Advance(bed_, 0.55);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);
}

}  // namespace test_mg34_dialog
}  // namespace minigame::mg34
