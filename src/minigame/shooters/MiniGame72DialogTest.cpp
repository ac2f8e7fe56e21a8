// Mini-game 72 played headless against the local game server: the two paths' release schedules,
// the shared targeting rule with its claims, the towers' schedule, the win with its report of
// level + 1 and the loss at the end of a path.
#include "minigame/shooters/MiniGame72Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ChainTestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace test_mg72 {

using namespace chaintest;
using H = MiniGame72Helper;

class MiniGame72DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame72Items();
    auto pkg = platform::UIPackage::AddPackage("MiniGame72");
    platform::ObjectDesc panel = Desc("EnemyMovePanel", "component", 0, 0, 886, 1920);
    // Path 1 down the left, 1000 long; path 2 down the middle.
    panel.children = {Desc("n1", "object", 0, 0), Desc("n2", "object", 0, 1000), Desc("n26", "object", 500, 0),
                      Desc("n27", "object", 500, 1000)};
    pkg->AddComponentDesc("EnemyMovePanel", panel);
    platform::ObjectDesc enemy = Desc("Enemy");
    enemy.children = {Desc("hp", "progress")};
    pkg->AddComponentDesc("Enemy", enemy);
    for (const char* item : {"Bullet", "Bullet2", "Tower", "Hero"})
      pkg->AddComponentDesc(item, Desc(item, "component", 0, 0, 40, 40));
    gamekit::RegisterDialog<MiniGame72Dialog>(bed_, "MiniGame72Dialog", "MiniGame72Dialog",
                                              GameRoot({Desc("level", "text"), Desc("resRoot", "component", 0, 0, 1080, 1920),
                                                        gamekit::Typed("hero", MiniGame72Hero::kUrl, 480, 800, 40, 40)}));
    bed_.Games("72,572,MiniGame72Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    H::maxTowerCount = 3;
    H::attackCD = 2.0f;
    H::enemyData1.size = H::enemyData2.size = 30;
  }
  std::shared_ptr<MiniGame72Dialog> Start(std::int32_t level = 0) {
    auto game = gamekit::WaitForGame<MiniGame72Dialog>(bed_, "MiniGame72Dialog", 72, level);
    EXPECT_TRUE(game);
    return game;
  }
  void PlayUntilOver(double seconds) {
    for (double t = 0; t < seconds && H::isGaming; t += 0.05) Frame(bed_, 0.05);
  }

  MiniGameTestBed bed_;
};

// The hero is dragged inside the root's rectangle x 400, y 720, 400 wide and 300 high, all of it:
// its parent here sits at (100, 50) of the root.
TEST_F(MiniGame72DialogTest, TheDraggedHeroStaysWhollyInsideTheRootRectangle) {
  auto parent = std::make_shared<platform::GComponent>();
  parent->SetXY(100, 50);
  auto hero = std::make_shared<MiniGame72Hero>();
  hero->SetSize(40, 40);
  parent->AddChild(hero);
  hero->ConstructFromResource();
  hero->StartDrag(1);
  struct Case {
    float toX, toY, x, y;
  };
  const Case cases[] = {
      {400, 750, 400, 750},   // inside: kept
      {900, 500, 660, 670},   // right and above: the right edge at 800, the top at 720
      {100, 2000, 300, 930},  // left and below: the left edge at 400, the bottom at 1020
  };
  for (const Case& c : cases) {
    hero->DragTo(c.toX, c.toY);
    EXPECT_EQ(hero->X(), c.x) << c.toX << "," << c.toY;
    EXPECT_EQ(hero->Y(), c.y) << c.toX << "," << c.toY;
  }
}

TEST_F(MiniGame72DialogTest, EachPathReleasesFasterDownToItsMinimum) {
  H::maxTowerCount = 0;
  H::attackCD = 1e9f;
  ASSERT_TRUE(Start());
  std::vector<float> times[2];
  std::int32_t seen[2] = {0, 0};
  const float start = platform::Time::RealtimeSinceStartup();
  for (int i = 0; i < 600; ++i) {
    Frame(bed_, 0.01);
    for (int p = 0; p < 2; ++p) {
      const std::int32_t n = H::enemyMovePanel->Path(p + 1).spawnedEnemyCount;
      if (n > seen[p]) times[p].push_back(platform::Time::RealtimeSinceStartup());
      seen[p] = n;
    }
  }
  const std::vector<float> gaps[2] = {{1.2f, 0.84f, 0.7f, 0.7f}, {1.1f, 0.88f, 0.704f, 0.6f, 0.6f}};
  for (int p = 0; p < 2; ++p) {
    ASSERT_GE(times[p].size(), gaps[p].size()) << p;
    float before = start;
    for (std::size_t i = 0; i < gaps[p].size(); ++i) {
      EXPECT_NEAR(times[p][i] - before, gaps[p][i], 0.025f) << "path " << p + 1 << " release " << i;
      before = times[p][i];
    }
  }
}

TEST_F(MiniGame72DialogTest, TargetsSkipEnemiesWhoseHitPointsAreClaimed) {
  H::maxTowerCount = 0;
  H::attackCD = 1e9f;
  ASSERT_TRUE(Start());
  H::isGaming = false;  // the field stands still; the rule is asked directly
  const auto make = [](float value) {
    auto e = MiniGame72Enemy::CreateEnemy();
    e->SetHP(3);
    e->value = value;
    H::enemyList.push_back(e);
    return e;
  };
  H::enemyList.clear();
  const auto ahead = make(0.5f), behind = make(0.3f), level = make(0.3f);
  EXPECT_EQ(MiniGame72Bullet::GetTargetEnemy(), ahead);
  H::enemyTargetCount[ahead.get()] = 1;                   // 0.5 - 0.3 = 0.2 is below 0.3
  EXPECT_EQ(MiniGame72Bullet::GetTargetEnemy(), behind);  // equal scores: the earlier
  H::enemyTargetCount[ahead.get()] = 2;
  ahead->hurtDamage = 2;  // one left, one needed, one still on its way
  H::enemyTargetCount[ahead.get()] = 1;
  H::enemyTargetCount[behind.get()] = 2;
  EXPECT_EQ(MiniGame72Bullet::GetTargetEnemy(), level);
  H::enemyTargetCount[level.get()] = 2;
  EXPECT_FALSE(MiniGame72Bullet::GetTargetEnemy());
  ahead->hurtDamage = 3;
  H::enemyTargetCount.clear();
  EXPECT_EQ(MiniGame72Bullet::GetTargetEnemy(), behind);  // a dead enemy is never a target
}

TEST_F(MiniGame72DialogTest, TowersComeAtTwoFourAndSixSecondsAtTheirPlaces) {
  H::attackCD = 1e9f;
  ASSERT_TRUE(Start());
  const float start = H::lastTowerSpawnTime;
  std::vector<float> times;
  for (int i = 0; i < 400 && H::isGaming; ++i) {
    const std::size_t n = H::towerList.size();
    Frame(bed_, 0.02);
    if (H::towerList.size() > n) times.push_back(platform::Time::RealtimeSinceStartup() - start);
  }
  ASSERT_EQ(times.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(times[i], 2.0f * static_cast<float>(i + 1), 0.07f) << i;
    EXPECT_FLOAT_EQ(H::towerList[i]->X(), H::TowerPositions[i].x);
    EXPECT_FLOAT_EQ(H::towerList[i]->Y(), H::TowerPositions[i].y);
  }
}

TEST_F(MiniGame72DialogTest, SixtyEnemiesDownWinAndReportLevelPlusOne) {
  auto game = Start(4);
  ASSERT_TRUE(game);
  PlayUntilOver(120);
  EXPECT_FALSE(H::isGaming);
  EXPECT_TRUE(H::enemyList.empty());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(game->_resRoot->NumChildren(), 0);
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 572);
  EXPECT_EQ(sent[0].Level, 5);
}

TEST_F(MiniGame72DialogTest, TheWinIsTestedBeforeTheLoss) {
  // Paths that release nothing: everything released, no enemy left, and the end flag raised.
  H::enemyData1.size = H::enemyData2.size = 0;
  auto game = Start();
  ASSERT_TRUE(game);
  H::enemyMovePanel->_gameOver = true;
  Frame(bed_, 0.05);
  EXPECT_FALSE(H::isGaming);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconLose->Visible());
}

TEST_F(MiniGame72DialogTest, AnEnemyAtTheEndLosesWithoutAReport) {
  H::maxTowerCount = 0;
  H::attackCD = 1e9f;
  auto game = Start();
  ASSERT_TRUE(game);
  PlayUntilOver(120);
  EXPECT_FALSE(H::isGaming);
  EXPECT_TRUE(H::enemyMovePanel->_gameOver);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  gamekit::StepFor(bed_, 1, 0.05);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
  game->Close();
  gamekit::StepFor(bed_, 0.5, 0.05);
  EXPECT_TRUE(H::enemyList.empty());
  EXPECT_TRUE(H::bulletList.empty());
}

}  // namespace test_mg72
}  // namespace minigame
