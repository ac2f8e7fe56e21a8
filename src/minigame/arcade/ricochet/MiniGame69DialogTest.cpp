// The ricochet shot played through the launch path against the local server, on the manual
// clock: the swept segment against a circle as a case table, the tap without a drag, the aim
// and its limits, bounces off each side with the put-back, a bullet leaving the playfield, a
// shot straight back that loses, a shot at the enemy that wins, the taunt, and the close.
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg69 {
namespace test_mg69 {

using namespace arcadetest;

TEST(MiniGame69RulesTest, TheSweptSegmentMeetsTheCircle) {
  struct Case {
    platform::Vector2 from, to;
    bool meets;
  };
  // The circle of radius 10 around (0, 0).
  const Case cases[] = {
      {{-20, 0}, {20, 0}, true},     // straight through between two frames
      {{-20, 9}, {20, 9}, true},     // a chord
      {{-20, 11}, {20, 11}, false},  // beside it
      {{-2, 1}, {3, -1}, true},      // wholly inside
      {{-40, 0}, {-20, 0}, false},   // short of it
      {{20, 0}, {40, 0}, false},     // past it
      {{-15, 0}, {-5, 0}, true},     // ends inside
      {{5, 5}, {5, 5}, true},        // at rest inside
      {{15, 0}, {15, 0}, false},     // at rest outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentMeetsCircle(c.from, c.to, {0, 0}, 10), c.meets)
        << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
  }
}

class MiniGame69DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame69Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame69");
    items->AddComponentDesc("Unit_Bullet", Desc("b", "component", 0, 0, 30, 30));

    platform::ObjectDesc up = Desc("playerUp", "component", 0, 0, 150, 60);
    up.children = {Desc("gun", "graph", 120, 30), Desc("gunAnchor", "graph", 60, 30)};
    platform::ObjectDesc player = Desc("player", "component", 200, 700, 100, 100);
    player.children = {up, Desc("playerDown", "image")};
    platform::ObjectDesc area = Desc("gameArea", "component", 0, 200, 1000, 1400);
    area.children = {player,
                     Desc("playerAnchor", "graph", 250, 730),
                     Desc("enemy", "graph", 700, 500, 80, 80),
                     Desc("upWall", "graph", 0, 0, 1000, 20),
                     Desc("downWall", "graph", 0, 1380, 1000, 20),
                     Desc("downWall1", "graph", 400, 1200, 100, 20),
                     Desc("downWall2", "graph", 600, 1200, 100, 20),
                     Desc("leftWall", "graph", 0, 0, 20, 1400)};
    for (int i = 0; i < 4; ++i) {
      area.children.push_back(Desc("rightWall" + std::to_string(i + 1), "graph", 980, 350.0f * static_cast<float>(i), 20, 350));
    }
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("level", "text"), area};
    AddDialog<MiniGame69Dialog>(bed_, "MiniGame69Dialog", widget);
    bed_.Games("69,569,MiniGame69Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame69Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
  }
  std::shared_ptr<MiniGame69Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame69Dialog>(bed_, "MiniGame69Dialog", 69, level);
  }
  // The finger moves to (x, y), anywhere on the screen.
  static void MoveTo(MiniGame69Dialog&, float x, float y) { platform::Stage::Inst().TouchMove(x, y); }
  // A touch 100 away from the aim's anchor at `degrees`.
  static void AimAt(MiniGame69Dialog& game, float degrees) {
    const float rad = degrees / 57.29578f;
    MoveTo(game, 250 + 100 * std::cos(rad), 200 + 730 + 100 * std::sin(rad));
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame69DialogTest, ATapWithoutADragFiresAlongTheGunAndAShotStraightBackLoses) {
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  EXPECT_NEAR(game->GunInitialAngleOffset(), std::atan2(30.0f, 120.0f) * 57.29578f, 1e-3);
  EXPECT_EQ(game->Walls().size(), 9u);  // no second top wall in this layout
  EXPECT_FALSE(game->_resultPanel->visible());
  Tap(game->_gameArea);
  ASSERT_EQ(game->Bullets().size(), 1u);
  const MG73Bullet& b = *game->Bullets()[0];
  EXPECT_FLOAT_EQ(b.X(), 320);
  EXPECT_FLOAT_EQ(b.Y(), 730);
  EXPECT_FLOAT_EQ(b.Width(), 10);
  EXPECT_NEAR(b.Velocity.x, 500, 1e-3);
  EXPECT_NEAR(b.Velocity.y, 0, 1e-3);
  Frames(27);  // at 995 it would enter the third right wall: put back at 960
  ASSERT_EQ(game->Bullets().size(), 1u);
  EXPECT_LT(b.Velocity.x, 0);
  EXPECT_FLOAT_EQ(b.X(), 960);
  platform::GObject* wall = game->_widget->GetChildByPath("gameArea.rightWall3");
  ASSERT_TRUE(wall);
  Frames(1);
  EXPECT_NE(wall->X(), 980);  // shaking
  Frames(3);
  EXPECT_FLOAT_EQ(wall->X(), 980);
  Frames(40);  // back along its way into the gunner
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_TRUE(game->Bullets().empty());
  Frames(21);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_FLOAT_EQ(game->_enemy->Rotation(), 360);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame69DialogTest, TheAimTurnsTheGunWithinItsLimitsAndAShotAtTheEnemyWins) {
  auto game = Open(2);
  ASSERT_TRUE(game);
  MoveTo(*game, 500, 100);  // above the playfield: ignored
  EXPECT_FLOAT_EQ(game->_playerUp->Rotation(), 0);
  AimAt(*game, -80);
  EXPECT_FLOAT_EQ(game->_playerUp->Rotation(), -40);
  AimAt(*game, 170);  // to the left: the gunner turns round
  EXPECT_FLOAT_EQ(game->_player->ScaleX(), -1);
  EXPECT_GE(game->_playerUp->Rotation(), -40);
  EXPECT_LE(game->_playerUp->Rotation(), 40);
  const float offset = game->GunInitialAngleOffset();
  AimAt(*game, -19.6f + offset);  // the gun at -19.6 degrees points at the enemy
  EXPECT_FLOAT_EQ(game->_player->ScaleX(), 1);
  EXPECT_NEAR(game->_playerUp->Rotation(), -19.6f, 1e-3);
  Tap(game->_gameArea);
  ASSERT_EQ(game->Bullets().size(), 1u);
  EXPECT_NEAR(std::atan2(game->Bullets()[0]->Velocity.y, game->Bullets()[0]->Velocity.x) * 57.29578f, -19.6f, 1e-2);
  Frames(30);
  ASSERT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(game->Bullets().empty());
  Frames(11);
  EXPECT_FALSE(game->_enemy->Visible());
  Frames(10);
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 569);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame69DialogTest, BulletsBounceOffEachSideAndArePutBackOutsideTheWall) {
  auto game = Open();
  ASSERT_TRUE(game);
  struct Case {
    platform::Vector2 at, velocity, putBack, bounced;
  };
  const Case cases[] = {
      {{500, 25}, {0, -500}, {500, 30}, {0, 500}},      // a top wall: below it
      {{500, 1365}, {0, 500}, {500, 1360}, {0, -500}},  // a bottom wall: above it
      {{25, 300}, {-500, 0}, {30, 300}, {500, 0}},      // the left wall: to its right
      {{965, 300}, {500, 0}, {960, 300}, {-500, 0}},    // a right wall: to its left
      {{415, 1190}, {0, 300}, {415, 1180}, {0, -500}},  // a lower wall in the field; the speed is kept
  };
  for (const Case& c : cases) {
    Tap(game->_gameArea);
    MG73Bullet& b = *game->Bullets().back();
    b.SetXY(c.at.x, c.at.y);
    b.Velocity = c.velocity;
    game->Step(0.05f);
    EXPECT_FLOAT_EQ(b.X(), c.putBack.x) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(b.Y(), c.putBack.y) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(b.Velocity.x, c.bounced.x, 1e-3);
    EXPECT_NEAR(b.Velocity.y, c.bounced.y, 1e-3);
    b.SetXY(-500, -500);  // out of the field: dropped on the next step
    b.Velocity = {-1, -1};
    game->Step(0.05f);
  }
  EXPECT_TRUE(game->Bullets().empty());
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame69DialogTest, TheEnemyTauntsEveryThreeSecondsAndTheCloseClearsTheField) {
  auto game = Open();
  ASSERT_TRUE(game);
  Frames(59);
  EXPECT_FLOAT_EQ(game->_enemy->ScaleX(), 1);
  Frames(7);
  EXPECT_GT(game->_enemy->ScaleX(), 1.1f);
  Frames(7);
  EXPECT_FLOAT_EQ(game->_enemy->ScaleX(), 1);
  AimAt(*game, -60);
  Tap(game->_gameArea);
  Tap(game->_gameArea);
  EXPECT_EQ(game->Bullets().size(), 2u);
  const std::shared_ptr<MG73Bullet> bullet = game->Bullets()[0];
  const std::shared_ptr<platform::GObject> wall = game->_gameArea->GetChild("upWall")->shared_from_this();
  Tap(game->_btnBack);
  Frames(2);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_TRUE(game->Bullets().empty());
  EXPECT_TRUE(game->Walls().empty());
  EXPECT_EQ(bullet->Parent(), nullptr);
  EXPECT_EQ(wall->Parent(), nullptr);
}

}  // namespace test_mg69
}  // namespace minigame::mg69
