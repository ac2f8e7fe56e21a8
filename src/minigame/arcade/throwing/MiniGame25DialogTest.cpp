// The parabola throw played through the launch path against the local server, on the manual
// clock: the enemy layouts by level, the tilt and its limits, the flight, the blast around an
// explosion (on a wall, on the hole, on an enemy), the win a second later and its report, a
// repeat report of a second win inside that second, and the lifetime of a throw that hits nothing.
#include "minigame/arcade/throwing/MiniGame25Dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg25 {
namespace test_mg25 {

using namespace arcadetest;

TEST(MiniGame25RulesTest, StrictBoxesAndTheBlastRange) {
  platform::GObject a, b;
  a.SetSize(10, 10);
  b.SetSize(10, 10);
  struct Case {
    float bx, by;
    bool hit;
  };
  for (const Case& c : {Case{9, 9, true}, Case{10, 0, false}, Case{0, -10, false}, Case{-9.5f, 0, true}}) {
    b.SetXY(c.bx, c.by);
    EXPECT_EQ(MiniGame25Helper::CheckCollision(&a, &b), c.hit) << c.bx << "," << c.by;
  }
  b.SetPivot(0.5f, 0.5f);  // the pivot moves the box: centred on (14, 0) it reaches back to 9
  b.SetXY(14, 0);
  EXPECT_TRUE(MiniGame25Helper::CheckCollision(&a, &b));
  EXPECT_TRUE(MiniGame25Helper::CheckDistance({0, 0}, {90, 120}, 150));  // exactly 150
  EXPECT_FALSE(MiniGame25Helper::CheckDistance({0, 0}, {90, 120.1f}, 150));
}

class MiniGame25DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame25Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame25");
    items->AddComponentDesc("Unit_bullet", Desc("bullet", "component", 0, 0, 10, 10));

    platform::ObjectDesc player = Desc("player", "component", 100, 700, 80, 80);
    player.controllers = {{"parabola", {"0", "1"}}};
    player.children = {Desc("launch")};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.controllers = {{"state", {"0", "1"}}};
    widget.children = {Desc("level", "text"),
                       Desc("resRoot", "component"),
                       player,
                       Desc("enemy1", "loader", 0, 0, 60, 60),
                       Desc("enemy2", "loader", 0, 0, 60, 60),
                       Desc("hole", "loader", 1000, 900, 40, 40),
                       Desc("wall1", "component", 900, 200, 20, 100),
                       Desc("explosion", "loader3d")};
    AddDialog<MiniGame25Dialog>(bed_, "MiniGame25Dialog", widget);
    bed_.Games("25,525,MiniGame25Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame25Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
  }
  std::shared_ptr<MiniGame25Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame25Dialog>(bed_, "MiniGame25Dialog", 25, level);
  }
  // A finger down at y0, moved to y1 and (when `release`) lifted.
  static void Drag(MiniGame25Dialog& game, float y0, float y1, bool release = true) {
    platform::Stage::Inst().SetTouchPosition(0, 500, y0);
    game.Content->TouchBegin(0);
    platform::Stage::Inst().SetTouchPosition(0, 500, y1);
    game.Content->TouchMove(0);
    if (release) game.Content->TouchEnd(0);
  }
  // A projectile put straight at `at`, with no speed of its own left to carry it away.
  static MiniGame25Bullet* ThrowAt(platform::Vector2 at) {
    MiniGame25Bullet* b = MiniGame25Bullet::SpawnBullet(at);
    b->initialVelocityX = 0;
    b->gravity = 0;
    return b;
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame25DialogTest, TheLevelPicksOneOfTwoEnemyLayouts) {
  struct Case {
    std::int32_t level;
    float x1, x2;
  };
  for (const Case& c : {Case{0, 513, 757}, Case{1, 580, 680}, Case{2, 513, 757}}) {
    auto game = Open(c.level);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->_level->Text(), "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(game->miniGameLevel, c.level);  // the exit event's level
    EXPECT_FLOAT_EQ(game->_enemy1->X(), c.x1);
    EXPECT_FLOAT_EQ(game->_enemy2->X(), c.x2);
    EXPECT_FLOAT_EQ(game->_enemy2->Y(), 758);
    EXPECT_FALSE(game->_explosion->Visible());
    EXPECT_EQ(MiniGame25Helper::WallLst.size(), 4u);  // the hole, both enemies, the one wall
    Tap(game->_btnBack);
    Frames(2);
    EXPECT_TRUE(game->IsClosed());
  }
}

TEST_F(MiniGame25DialogTest, TheDragTiltsTheThrowerWithinItsLimitsAndTheReleaseThrows) {
  auto game = Open();
  ASSERT_TRUE(game);
  platform::Controller* arc = game->_player->GetController("parabola");
  EXPECT_EQ(arc->SelectedIndex(), 1);
  Drag(*game, 1000, 1030, false);      // down 30: clockwise by 15
  EXPECT_EQ(arc->SelectedIndex(), 0);  // the arc shows while the finger is down
  EXPECT_FLOAT_EQ(game->_player->Rotation(), 15);
  EXPECT_FLOAT_EQ(MiniGame25Helper::Angle, -5);
  platform::Stage::Inst().SetTouchPosition(0, 500, 1100);
  game->Content->TouchMove(0);  // down 70 more: stops at 20
  EXPECT_FLOAT_EQ(game->_player->Rotation(), 20);
  EXPECT_FLOAT_EQ(MiniGame25Helper::Angle, 0);
  platform::Stage::Inst().SetTouchPosition(0, 500, 700);
  game->Content->TouchMove(0);  // up 400: stops at -50
  EXPECT_FLOAT_EQ(game->_player->Rotation(), -50);
  EXPECT_FLOAT_EQ(MiniGame25Helper::Angle, -70);
  game->Content->TouchEnd(0);
  EXPECT_EQ(arc->SelectedIndex(), 1);
  ASSERT_EQ(MiniGame25Helper::BulletList.size(), 1u);
  MiniGame25Bullet* b = MiniGame25Helper::BulletList[0].get();
  // (60, -50) turned by -50 degrees from the thrower at (100, 700).
  const float rad = -50 / 57.29578f;
  EXPECT_NEAR(b->X(), 100 + 60 * std::cos(rad) + 50 * std::sin(rad), 1e-3);
  EXPECT_NEAR(b->Y(), 700 + 60 * std::sin(rad) - 50 * std::cos(rad), 1e-3);
  EXPECT_NEAR(b->moveSpeed.x, 10 * std::cos(-70 / 57.29578f), 1e-4);
  EXPECT_NEAR(b->moveSpeed.y, 10 * std::sin(-70 / 57.29578f), 1e-4);
  // Right at 300 a second, up at 600 sin(-70) and falling at 500.
  const platform::Vector2 start = b->startPos;
  Frames(4);
  EXPECT_NEAR(b->X(), start.x + 0.2f * 300, 1e-3);
  EXPECT_NEAR(b->Y(), start.y + 0.2f * 600 * std::sin(-70 / 57.29578f) + 0.02f * 500, 1e-2);
  EXPECT_LT(b->Rotation(), 0);  // still climbing
}

TEST_F(MiniGame25DialogTest, AThrowThatTouchesNothingIsGoneAfterTenSeconds) {
  auto game = Open();
  ASSERT_TRUE(game);
  MiniGame25Bullet* b = ThrowAt({300, 100});
  Frames(199);
  ASSERT_EQ(MiniGame25Helper::BulletList.size(), 1u);
  EXPECT_EQ(b->Parent(), game->_resRoot);
  Frames(2);
  EXPECT_TRUE(MiniGame25Helper::BulletList.empty());
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame25DialogTest, AnExplosionOnAWallTakesTheEnemiesWithinItsRangeAndOneCanTakeBoth) {
  auto game = Open(1);  // enemies at 580 and 680
  ASSERT_TRUE(game);
  platform::GObject* wall = game->_widget->GetChild("wall1");
  wall->SetXY(630, 700);  // within 150 of both (50 across, 58 down)
  ThrowAt({632, 710});
  Frames(1);
  EXPECT_TRUE(MiniGame25Helper::BulletList.empty());
  EXPECT_TRUE(game->_explosion->Visible());
  EXPECT_FLOAT_EQ(game->_explosion->X(), 632);
  EXPECT_TRUE(MiniGame25Helper::EnemyLst.empty());
  EXPECT_FLOAT_EQ(game->_enemy1->Alpha(), 0);
  EXPECT_FLOAT_EQ(game->_enemy2->Alpha(), 0);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->_resultPanel->visible());  // a second later
  Frames(20);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(MiniGame25Helper::IsGameOver);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 525);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(MiniGame25DialogTest, ADestroyedEnemyStopsNothingWhileTheHoleAndWallsDo) {
  auto game = Open();  // enemies at 513 and 757
  ASSERT_TRUE(game);
  // On enemy 1 itself: only it falls (757 is 244 away).
  ThrowAt({520, 770});
  Frames(1);
  EXPECT_FLOAT_EQ(game->_enemy1->Alpha(), 0);
  EXPECT_FLOAT_EQ(game->_enemy2->Alpha(), 1);
  ASSERT_EQ(MiniGame25Helper::EnemyLst.size(), 1u);
  // A throw through the fallen enemy flies on.
  MiniGame25Bullet* through = ThrowAt({520, 770});
  Frames(1);
  ASSERT_EQ(MiniGame25Helper::BulletList.size(), 1u);
  MiniGame25Bullet::DestroyBullet(through);
  // The hole stops it and turns the scene state; enemy 2 is out of range.
  ThrowAt({1005, 905});
  Frames(1);
  EXPECT_TRUE(MiniGame25Helper::BulletList.empty());
  EXPECT_EQ(game->_widget->GetController("state")->SelectedIndex(), 1);
  EXPECT_FALSE(game->IsFinished());
  // A throw at enemy 2 wins.
  ThrowAt({760, 760});
  Frames(1);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
}

TEST_F(MiniGame25DialogTest, ASecondWinInsideTheResultSecondReportsAgainAndTheCloseDropsIt) {
  auto game = Open();
  ASSERT_TRUE(game);
  game->_widget->GetChild("wall1")->SetXY(900, 200);
  bed_.Loop().Server().StallAnswers(true);  // the server's push of the first report is still on its way
  ThrowAt({520, 770});
  ThrowAt({760, 760});
  Frames(1);
  ASSERT_TRUE(game->IsFinished());
  Frames(10);  // half the result's second: throws still fly
  EXPECT_FALSE(MiniGame25Helper::IsGameOver);
  ThrowAt({905, 210});  // explodes on the wall: nothing left to fall, a win once more
  Frames(1);
  EXPECT_TRUE(MiniGame25Helper::BulletList.empty());
  Frames(30);
  bed_.Loop().Server().StallAnswers(false);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& r : sent) EXPECT_EQ(r.Level, 1);
  EXPECT_TRUE(game->_resultPanel->visible());
  Tap(game->_btnBack);
  Frames(2);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_TRUE(MiniGame25Helper::WallLst.empty());
  EXPECT_EQ(MiniGame25Helper::Game, nullptr);
}

}  // namespace test_mg25
}  // namespace minigame::mg25
