// The drop-and-multiply game played through the launch path against the local server, on the
// manual clock and the seeded random source: gates and copies, the slope, shots and the firing
// interval, monster lifetimes, the target, a kill and a touch in one frame, and the levels that
// cannot be played.
#include "minigame/arcade/droplike/DropLikeDialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/DropLikeLevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::droplike {
namespace test_droplike {

using namespace arcadetest;

TEST(DropLikeRulesTest, BoxesAndTheSlope) {
  platform::GObject a, b;
  a.SetSize(10, 10);
  b.SetSize(10, 10);
  struct Case {
    float x, y;
    bool hit;
  };
  const Case cases[] = {{10, 0, true}, {10.5f, 0, false}, {0, -10, true}, {-11, 0, false}, {5, 5, true}};
  for (const Case& c : cases) {
    b.SetXY(c.x, c.y);
    EXPECT_EQ(DropLikeHelper::CheckCollision(&a, &b), c.hit) << c.x << "," << c.y;
  }
  platform::GObject plat;
  plat.SetSize(300, 200);  // d = (300, 400), L = 500
  const platform::Vector2 n = DropLikeHelper::GetSlopeNormal(&plat);
  EXPECT_FLOAT_EQ(n.x, 0.8f);
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  plat.SetSize(0, 0);
  EXPECT_FLOAT_EQ(DropLikeHelper::GetSlopeNormal(&plat).x, 0);
}

class DropLikeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DropLikeDialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame2_Knife");
    items->AddComponentDesc("Unit_Bullet", Desc("ball", "component", 0, 0, 20, 20));
    platform::ObjectDesc pig = Desc("pig", "component", 0, 0, 80, 80);
    pig.children = {Desc("hpBar", "progress")};
    items->AddComponentDesc("Monster_piggy", pig);
    platform::ObjectDesc gate = Desc("gate", "component", 0, 0, 200, 40);
    gate.children = {Desc("text", "text")};
    items->AddComponentDesc("magComponent", gate);
    platform::ObjectDesc hero = Desc("hero", "component", 0, 0, 150, 150);
    hero.children = {Desc("spawner", "component", 150, 50)};
    items->AddComponentDesc("hero", hero);

    platform::ObjectDesc slider = Desc("bulletSpawner", "component", 100, 0, 400, 40);
    slider.children = {Desc("spawner", "component", 100, 0)};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("level", "text"),
                       slider,
                       Typed("n1", BulletBuilder::kUrl, 150, 400, 200, 40),
                       Typed("n2", BulletBuilder::kUrl, 150, 900, 200, 40),
                       Desc("resRoot", "component"),
                       Typed("hero", Hero::kUrl, 100, 1600, 150, 150),
                       Desc("tMonsterPig", "component", 2000, 1640)};
    AddDialog<DropLikeDialog>(bed_, "DropLikeDialog", widget);
    bed_.Games("52,552,DropLikeDialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    MiniGameRandom::Seed(52);
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("DropLikeDialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::DropLikeLevelTable::Instance().Unload();
  }
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::DropLikeLevelTable::Instance(),
                        "ID,SpawnNum,Gold,BuilderMag\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n" + rows);
  }
  std::shared_ptr<DropLikeDialog> Open(std::int32_t level = 0) {
    return Start<DropLikeDialog>(bed_, "DropLikeDialog", 52, level);
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  // The balls that fall (not shots).
  static std::vector<Bullet*> Balls() {
    std::vector<Bullet*> out;
    for (const auto& b : DropLikeHelper::bulletList)
      if (b->State() == Bullet::BulletState::Common) out.push_back(b.get());
    return out;
  }
  MiniGameTestBed bed_;
};

TEST_F(DropLikeDialogTest, AGateOfThreeMakesThreeBallsAndACopyIsNotMultipliedAgainByIt) {
  Levels("1,1,20,\"3,2\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  ASSERT_EQ(DropLikeHelper::builderList.size(), 2u);
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::bulletLastSpawnTime = 1e9f;  // no more falling balls in this test
  Bullet* ball = Bullet::SpawnBullet({200, 395});
  ball->_velocity = {0, -30};
  Frames(1);  // into the first gate (magnitude 3)
  ASSERT_EQ(Balls().size(), 3u);
  for (Bullet* b : Balls()) {
    if (b == ball) continue;
    EXPECT_LE(std::hypot(b->X() - ball->X(), b->Y() - ball->Y()), 60.0f + 1);
    EXPECT_FLOAT_EQ(b->_velocity.y, ball->_velocity.y);
    EXPECT_EQ(b->_addation.size(), 1u);
  }
  Frames(1);  // still in the gate: nobody is multiplied again
  EXPECT_EQ(Balls().size(), 3u);
  // A copy taken to the second gate (magnitude 2) is multiplied by it.
  Bullet* copy = Balls()[1];
  copy->SetXY(200, 895);
  Frames(1);
  EXPECT_EQ(Balls().size(), 4u);
}

// A gate's magnitude is the level row's: a huge one fills the field up to its 300 balls and no
// further, the rest refused with a logged line.
TEST_F(DropLikeDialogTest, AHugeGateFillsTheFieldOnlyToItsBound) {
  Levels("1,1,20,\"2000000000,2\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::bulletLastSpawnTime = 1e9f;
  core::LogCapture log;
  Bullet* ball = Bullet::SpawnBullet({200, 395});
  ball->_velocity = {0, -30};
  Frames(1);  // into the first gate
  EXPECT_LE(DropLikeHelper::bulletList.size(), 300u);
  EXPECT_GE(Balls().size(), 290u);  // the hero's shots, if any, take their room too
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "drop-like gate copies"));
}

TEST_F(DropLikeDialogTest, BallsGiveShotsAndShortenTheIntervalAndShotsKillThePigs) {
  Levels("1,1,2,\"1,1\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::bulletLastSpawnTime = 1e9f;
  Hero* hero = game->_hero;
  ASSERT_TRUE(hero);
  EXPECT_FLOAT_EQ(hero->_attackCD, 0.5f);
  hero->_lastAttackTime = 1e9f;  // hold the fire while the balls arrive
  Bullet::SpawnBullet({150, 1650});
  Bullet::SpawnBullet({160, 1650});
  Frames(1);
  EXPECT_FLOAT_EQ(hero->_attakeTimes, 2);
  EXPECT_NEAR(hero->_attackCD, 0.4f, 1e-6);
  EXPECT_TRUE(Balls().empty());
  // A pig of 3 hit points right of the hero: three shots kill it.
  DropLikeHelper::monstarDelaySpawn = 1000;
  Monstar* pig = Monstar::SpawnMonstar({700, 1620});
  EXPECT_FLOAT_EQ(pig->_curHp, 3);
  hero->_attakeTimes = 3;
  hero->_attackCD = 0;
  hero->_lastAttackTime = 0;
  for (int i = 0; i < 40 && !DropLikeHelper::monstarList.empty(); ++i) {
    pig->SetXY(700, 1620);  // held in place
    Frames(1);
  }
  EXPECT_TRUE(DropLikeHelper::monstarList.empty());
  EXPECT_EQ(DropLikeHelper::curKill, 1);
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(DropLikeDialogTest, GoldKillsWinAtOnceEvenWhenATouchComesInTheSameFrame) {
  Levels("1,1,1,\"1,1\"\n2,1,2,\"1,1\"\n");
  for (const int level : {0, 1}) {
    SCOPED_TRACE(level);
    auto game = Open(level);
    ASSERT_TRUE(game);
    DropLikeHelper::ClearAllBullets();
    DropLikeHelper::bulletLastSpawnTime = 1e9f;
    DropLikeHelper::monstarDelaySpawn = 1000;
    // A pig shot dead on the hero.
    Monstar* pig = Monstar::SpawnMonstar({150, 1620});
    pig->_curHp = 0;
    Frames(1);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(game->IsWon(), level == 0);  // level 1 needs one kill; level 2 two
    EXPECT_TRUE(game->_resultPanel->visible());
    EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), level == 0);
    Frames(2);
    EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);  // the win of level 1 only
    game->Close();
    Frames(2);
  }
}

TEST_F(DropLikeDialogTest, MonstersComeInWavesAndLiveTenSeconds) {
  Levels("1,2,20,\"1,1\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  DropLikeHelper::bulletLastSpawnTime = 1e9f;
  DropLikeHelper::ClearAllBullets();
  EXPECT_TRUE(DropLikeHelper::monstarList.empty());
  int frames = 0;
  while (DropLikeHelper::monstarList.empty() && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 80);                              // the first wave after 4 s
  EXPECT_EQ(DropLikeHelper::monstarList.size(), 2u);  // SpawnNum a wave
  const std::shared_ptr<Monstar> first = DropLikeHelper::monstarList.front();
  first->_velocity = {0, 0};
  int lived = 0;
  for (; lived < 240; ++lived) {
    first->SetXY(2000, 1640);  // kept away from the hero
    first->_velocity = {0, 0};
    Frames(1);
    if (first->IsDisposed()) break;
  }
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_GE(lived, 195);  // about ten seconds
  EXPECT_EQ(DropLikeHelper::curKill, 0);
  game->Close();
  Frames(2);
  EXPECT_TRUE(DropLikeHelper::monstarList.empty());
  EXPECT_TRUE(DropLikeHelper::bulletList.empty());
}

TEST_F(DropLikeDialogTest, ABallRestsOnALevelPlatformAndSlidesDownATurnedOne) {
  Levels("1,1,20,\"1,1\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::bulletLastSpawnTime = 1e9f;
  auto plat = std::make_shared<platform::GComponent>();
  plat->SetXY(300, 1200);
  plat->SetSize(300, 200);  // normal (0.8, 0.6)
  DropLikeHelper::platList = {plat.get()};
  for (const float turn : {0.0f, 30.0f}) {
    SCOPED_TRACE(turn);
    plat->SetRotation(turn);
    Bullet* ball = Bullet::SpawnBullet({400, 1080});
    ball->_velocity = {0, -5};
    Frames(5);
    if (turn == 0) {
      EXPECT_FLOAT_EQ(ball->X(), 400);
      EXPECT_FLOAT_EQ(ball->Y(), 1080);
      EXPECT_FLOAT_EQ(ball->_velocity.y, -5);
    } else {
      // 200 a second along (-0.6, 0.8): 30 left and 40 down in a quarter second.
      EXPECT_NEAR(ball->X(), 370, 1e-2);
      EXPECT_NEAR(ball->Y(), 1120, 1e-2);
    }
    DropLikeHelper::ClearAllBullets();
  }
  DropLikeHelper::platList.clear();
}

TEST_F(DropLikeDialogTest, ShortMagnitudesHugeWavesAndAMissingRowAreRefusedWithOneLine) {
  struct Case {
    const char* row;
    const char* line;
  };
  const Case cases[] = {{"1,1,20,\"3\"\n", "BuilderMag has 1 magnitudes for 2 gates"},
                        {"2,1,20,\"1,1\"\n", "no DropLikeLevel row for level 1"},
                        // More monsters a wave than any playfield holds.
                        {"1,101,20,\"1,1\"\n", "with a SpawnNum of at most 100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Levels(c.row);
    ExpectRefusedAndLeave<DropLikeDialog>(bed_, "DropLikeDialog", 52, 0, c.line,
                                          [](DropLikeDialog&) { EXPECT_TRUE(DropLikeHelper::bulletList.empty()); });
  }
}

}  // namespace test_droplike
}  // namespace minigame::droplike
