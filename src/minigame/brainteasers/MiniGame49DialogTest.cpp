// Interlocking rings: the ring geometry as a table, then the game through the toolkit stand-in
// against the local game server, turned by swipes: a caught lock blocks the turn, a lock on the
// gap (50 pixels included) completes, the fourth ring wins with one report, and a game closed
// during its ending shows nothing.
#include <gtest/gtest.h>

#include "minigame/brainteasers/MiniGame49Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/testing/Finger.h"

namespace minigame::test_mg49 {

using namespace teaser_kit;

TEST(MiniGame49RingPoseTest, PointsBoxesAndMeetings) {
  struct PointCase {
    float rotation;
    platform::Vector2 local, expected;
  };
  // A 200 x 200 ring at (300, 0), turned about its centre.
  MiniGame49RingPose pose{{300, 0}, 200, 200, 0.5f, 0.5f, 0};
  for (const PointCase& c : {PointCase{0, {0, 50}, {300, 50}}, PointCase{90, {100, 0}, {500, 100}},
                             PointCase{180, {0, 0}, {500, 200}}, PointCase{-90, {100, 0}, {300, 100}}}) {
    pose.rotation = c.rotation;
    const platform::Vector2 p = pose.Point(c.local);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.rotation;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.rotation;
  }
  pose.rotation = 0;
  struct BoxCase {
    platform::Vector2 p;
    bool inside;
  };
  // The box lies around the point of the local origin: x 200..400, y -100..100, edges included.
  for (const BoxCase& c : {BoxCase{{200, -100}, true}, BoxCase{{400, 100}, true}, BoxCase{{300, 0}, true},
                           BoxCase{{199.9f, 0}, false}, BoxCase{{300, 100.1f}, false}})
    EXPECT_EQ(pose.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  struct MeetCase {
    platform::Vector2 a, b;
    bool meet;
  };
  for (const MeetCase& c : {MeetCase{{0, 0}, {50, 0}, true}, MeetCase{{0, 0}, {30, 40}, true},
                            MeetCase{{0, 0}, {50.01f, 0}, false}, MeetCase{{0, 0}, {36, 36}, false}})
    EXPECT_EQ(MiniGame49RingPose::Meet(c.a, c.b), c.meet) << c.b.x << "," << c.b.y;
}

class MiniGame49DialogTest : public ::testing::Test {
 protected:
  // Rings of 200 x 200 turning about their top-left corner. Ring 1 holds a lock at (350, 50),
  // inside ring 2 (300..500, 0..200), whose gap lies at (400 + gapOffset, 50): exactly 50 pixels
  // away for an offset of 0. Rings 3 and 4 lie apart with no marks.
  void Build(float gapOffset) {
    auto ring = [](int n, float x, float y) {
      platform::ObjectDesc r = Child("c" + std::to_string(n), "component", x, y, 200, 200);
      return r;
    };
    platform::ObjectDesc widget = Child("widget", "component");
    widget.transitions = {{"c1t", 0.3}, {"c2t", 0.3}, {"c3t", 0.3}, {"c4t", 0.3}};
    platform::ObjectDesc c1 = ring(1, 0, 0);
    c1.children = {Child("lock0", "image", 350, 50)};
    platform::ObjectDesc c2 = ring(2, 300, 0);
    c2.children = {Child("gap0", "image", 100 + gapOffset, 50)};
    widget.children = {Child("levelLabel", "text"), c1, c2, ring(3, 0, 600), ring(4, 300, 600)};
    AddDialog<MiniGame49Dialog>(bed_, "MiniGame49Dialog", "Game49", GameRoot(widget));
    bed_.Games("49,549,MiniGame49Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame49Dialog> Open(int level) {
    auto game = Start<MiniGame49Dialog>(bed_, "MiniGame49Dialog", 49, level);
    if (game) bed_.Loop().Player().Step(0.02);
    return game;
  }
  static void Swipe(MiniGame49Dialog& game, int ring, float dx, float dy) {
    platform::SwipeGesture* s = game.SwipeOf(ring);
    ASSERT_TRUE(s);
    platform::finger::Down(s->Host(), 500, 600);
    platform::finger::MoveTo(s->Host(), 500 + dx, 600 + dy);
    platform::finger::Up(s->Host(), 500 + dx, 600 + dy);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame49DialogTest, ACaughtLockBlocksItsRingAndALockOnTheGapCompletesBoth) {
  struct Case {
    float gapOffset;
    bool complete;  // rings 1 and 2 complete, and ring 1 turns
  };
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    Build(c.gapOffset);
    auto game = Open(0);
    ASSERT_TRUE(game && game->_list.size() == 4u) << c.gapOffset;
    ASSERT_EQ(game->_lockList.size(), 1u);
    ASSERT_EQ(game->_gapList.size(), 1u);
    EXPECT_TRUE(game->_type[2] && game->_type[3]);  // no marks: complete in the first frame
    EXPECT_EQ(game->_type[0], c.complete) << c.gapOffset;
    EXPECT_EQ(game->_type[1], c.complete) << c.gapOffset;
    Swipe(*game, 1, 300, 400);  // 500 pixels: five degrees
    EXPECT_FLOAT_EQ(game->_list[0]->Rotation(), c.complete ? 5.0f : 0.0f) << c.gapOffset;
    Swipe(*game, 2, -300, -400);  // the direction does not matter
    EXPECT_FLOAT_EQ(game->_list[1]->Rotation(), 5.0f) << c.gapOffset;
    EXPECT_EQ(game->_isGameOver, c.complete) << c.gapOffset;
    // Five degrees of ring 2 bring its gap within 47 pixels of the lock: both complete.
    bed_.Loop().Player().Step(0.02);
    EXPECT_TRUE(game->_type[0] && game->_type[1]) << c.gapOffset;
    EXPECT_TRUE(game->_isGameOver);
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame49DialogTest, TheFourthRingShowsTheWinASecondLaterWithOneReport) {
  Build(0);
  auto game = Open(2);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->_isGameOver);
  EXPECT_TRUE(game->_transitionList[0]->Playing());
  EXPECT_EQ(game->_transitionList[0]->PlayCount(), 1);
  RunFor(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  RunFor(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  RunFor(bed_, 1.0);
  EXPECT_EQ(game->_transitionList[0]->PlayCount(), 1);  // complete rings are never tested again
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 549);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame49DialogTest, AGameClosedDuringItsEndingShowsNothing) {
  Build(0);
  auto game = Open(0);
  ASSERT_TRUE(game && game->_isGameOver);
  RunFor(bed_, 0.5);
  const PanelWatch watch(*game);
  game->Close();
  RunFor(bed_, 1.0);
  EXPECT_FALSE(watch.Shown());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace minigame::test_mg49
