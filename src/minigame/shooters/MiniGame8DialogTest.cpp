// Mini-game 8 played headless against the local game server: the volleys, the kills and the win
// report, the loss at the end of the path, the hand-over inside a mixed row, and the refused level.
#include "minigame/shooters/MiniGame8Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame8LevelTable.h"
#include "core/Log.h"
#include "core/testing/LogCapture.h"
#include "minigame/testing/ChainTestKit.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg8 {

using namespace chaintest;

class MiniGame8DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame8Items();
    // A straight path down the left of the field, 1400 long; the hero near its end.
    AddChainPackage("MiniGame8", {"SnakeHead_Two", "SnakePart_Two_1", "SnakePart_Two_2", "SnakePart_Two_3"}, 1080, 1920,
                    Markers({{100, 0}, {100, 1400}}));
    auto pkg = platform::UIPackage::AddPackage("MiniGame8");
    pkg->AddComponentDesc("Unit_attack", Desc("Unit_attack", "component", 0, 0, 20, 20));
    pkg->AddComponentDesc("Hero", Desc("Hero", "component", 0, 0, 60, 60));
    gamekit::RegisterDialog<MiniGame8Dialog>(
        bed_, "MiniGame8Dialog", "MiniGame8Dialog",
        GameRoot({Desc("level", "text"), gamekit::Typed("hero", MiniGame8Hero::kUrl, 70, 1200, 60, 60),
                  Desc("resRoot", "component", 0, 0, 1080, 1920)}));
    bed_.Games("8,508,MiniGame8Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"8,21\"\n");
    bed_.AddGame("GameA");
    // Level 1: one hit point, a blow of 10 destroys a group; level 2: bullets that do nothing.
    player::LoadCsvText(config::MiniGame8LevelTable::Instance(),
                        "ID,MonsterHP,HeroAttackCD,Gold,BulletDamageInfo,BulletLimitCount\n"
                        "int32,int32,float,int32,int32,int32\nid,hp,cd,gold,dmg,limit\n,,,,,\n"
                        "1,1,0.2,5,10,3\n2,1,0.2,5,0,1\n");
    bed_.LogIn();
  }
  void TearDown() override { MiniGameHelper::MixedGameId = 0; }

  std::shared_ptr<MiniGame8Dialog> Start(std::int32_t level) {
    auto game = gamekit::WaitForGame<MiniGame8Dialog>(bed_, "MiniGame8Dialog", 8, level);
    EXPECT_TRUE(game);
    return game;
  }
  // Frames until the game ends or `seconds` pass.
  void PlayUntilOver(double seconds) {
    for (double t = 0; t < seconds && MiniGame8Helper::Get().isGaming; t += 0.05) Frame(bed_, 0.05);
  }

  MiniGameTestBed bed_;
};

TEST_F(MiniGame8DialogTest, FiveDestroyedGroupsWinAndReportTheLevelOnce) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame8Helper& h = MiniGame8Helper::Get();
  EXPECT_EQ(h.targetKill, 5);
  EXPECT_EQ(h.curLevel, 1);
  ASSERT_EQ(h.heroList.size(), 1u);
  Frame(bed_, 0.05);
  EXPECT_TRUE(h.bulletList.empty());  // the head alone is no target
  PlayUntilOver(30);
  EXPECT_FALSE(h.isGaming);
  EXPECT_EQ(h.curKill, 5);
  EXPECT_EQ(h.bulletCount, 3);  // odd groups added bullets up to the limit
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(game->_resRoot->NumChildren(), 0);
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 508);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame8DialogTest, AVolleyOfThreeSpreadsTwentyApartAroundTheHeroCentre) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame8Helper& h = MiniGame8Helper::Get();
  for (int i = 0; i < 100 && h.monsterList.empty(); ++i) Frame(bed_, 0.02);
  h.bulletCount = 3;
  h.heroList[0]->_lastAttackTime = 0;
  const std::size_t before = h.bulletList.size();
  for (int i = 0; i < 50 && h.bulletList.size() < before + 3; ++i) Frame(bed_, 0.02);
  ASSERT_GE(h.bulletList.size(), before + 3);
  const float xs[] = {80, 100, 120};
  for (int i = 0; i < 3; ++i) {
    const auto& b = h.bulletList[before + static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(b->X(), xs[i]);
    EXPECT_FLOAT_EQ(b->Y(), 1230);
    EXPECT_EQ(b->_damage, 10);
  }
  // On a path of points the row distance is 0: the head is always mirrored.
  EXPECT_EQ(h.snakeMovePanel->Parts()[0]->ScaleY(), -1.0f);
}

TEST_F(MiniGame8DialogTest, ABulletFliesToWhereItsTargetWasEasedOutAndLogsItsRotation) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame8Helper& h = MiniGame8Helper::Get();
  for (int i = 0; i < 100 && h.monsterList.empty(); ++i) Frame(bed_, 0.02);
  ASSERT_FALSE(h.monsterList.empty());
  h.attackCD = 1e9f;  // the hero holds its fire: only the bullet below flies
  h.monsterList.front()->SetXY(400, 400);
  const core::LogLevel level = core::Log::level();
  core::Log::SetLevel(core::LogLevel::Trace);
  std::shared_ptr<MiniGame8Bullet> bullet;
  {
    core::LogCapture log;
    bullet = MiniGame8Bullet::SpawnBullet({1000, 400});
    core::Log::SetLevel(level);
    EXPECT_TRUE(log.Contains("item --- pos: -90")) << "the rotation in the composite format's float text";
    EXPECT_FALSE(log.Contains("-90.0"));
  }
  ASSERT_TRUE(bullet);
  // Halfway through the 0.9 s flight an eased-out move has covered three quarters of its way.
  for (int i = 0; i < 9; ++i) Frame(bed_, 0.05);
  EXPECT_NEAR(bullet->X(), 1000 - 600 * 0.75f, 1.0f);
  EXPECT_FLOAT_EQ(bullet->Y(), 400);
}

TEST_F(MiniGame8DialogTest, TheChainReachingTheEndLosesWithoutAReport) {
  auto game = Start(1);
  ASSERT_TRUE(game);
  PlayUntilOver(40);
  EXPECT_FALSE(MiniGame8Helper::Get().isGaming);
  EXPECT_TRUE(MiniGame8Helper::Get().snakeMovePanel->_gameOver);
  EXPECT_EQ(MiniGame8Helper::Get().curKill, 0);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconWin->Visible());
  gamekit::StepFor(bed_, 1, 0.05);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame8DialogTest, AWinInsideAMixedRowHandsOverOnceAfterTheChangeWithoutAPanel) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;
  PlayUntilOver(30);
  EXPECT_FALSE(game->_resultPanel->visible());
  gamekit::StepFor(bed_, 1.3, 0.05);
  EXPECT_FALSE(bed_.Game("GameA"));
  std::shared_ptr<TwoTapsGame> next;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_EQ(next->miniGameLevel, 0);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame8DialogTest, ClosingDuringTheChangeCancelsTheHandOver) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;
  PlayUntilOver(30);
  ASSERT_FALSE(MiniGame8Helper::Get().isGaming);
  game->Close();
  gamekit::StepFor(bed_, 3, 0.05);
  EXPECT_FALSE(bed_.Game("GameA"));
  EXPECT_TRUE(MiniGame8Helper::Get().monsterList.empty());
  EXPECT_TRUE(MiniGame8Helper::Get().bulletList.empty());
}

TEST_F(MiniGame8DialogTest, ALevelWithoutARowIsRefused) {
  auto game = Start(6);
  ASSERT_TRUE(game);
  EXPECT_FALSE(MiniGame8Helper::Get().isGaming);
  EXPECT_FALSE(MiniGame8Helper::Get().snakeMovePanel);
  gamekit::StepFor(bed_, 1, 0.05);
  EXPECT_FALSE(game->_resultPanel->visible());
}

}  // namespace test_mg8
}  // namespace minigame
