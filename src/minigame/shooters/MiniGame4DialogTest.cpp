// Mini-game 4 played headless against the local game server: throws and their spread, the win on
// the target's destroyed groups (at once for a target of 0) with its report, the loss at the end of
// the path, the head that no snowball hits, a snowball's last frame, and the refused levels.
#include "minigame/shooters/MiniGame4Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "config/MiniGame4LevelTable.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace detail_MiniGame4DialogTest {

using namespace chaintest;

// Each test plays on its own bed, with a small package built in code and four level rows. Levels
// are passed counting from 0, so Start(2) plays the row with ID 3.
class MiniGame4DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame4DialogItems();
    // A fixed seed makes the random draws repeat from run to run.
    MiniGameRandom::Seed(4);
    AddMiniGame4Package();
    auto pkg = platform::UIPackage::AddPackage("MiniGame4");
    // The child names here and in the hero below are the ones ConstructFromResource looks up;
    // without them the loaders and the star text stay null.
    platform::ObjectDesc ball = Desc("AttackSnowball", "component", 0, 0, 20, 20);
    ball.children = {Desc("bullet", "loader")};
    pkg->AddComponentDesc("AttackSnowball", ball);
    platform::ObjectDesc hero = Desc("td_role", "component", 0, 0, 80, 80);
    hero.children = {Desc("loader", "loader"), Desc("starNum", "text")};
    pkg->AddComponentDesc("td_role", hero);
    gamekit::RegisterDialog<MiniGame4Dialog>(
        bed_, "MiniGame4Dialog", "MiniGame4Dialog",
        GameRoot({Desc("bgLoader", "loader"), Desc("level", "text"), gamekit::Typed("hero", MiniGame4Hero::kUrl, 500, 0, 80, 80),
                  Desc("resRoot", "component", 0, 0, 1080, 1920)}));
    // The 504 comes back as the ID of the win report.
    bed_.Games("4,504,MiniGame4Dialog,0,\n");
    // Level 1: two groups win; level 2: a target of 0; level 3: snowballs that do nothing; level
    // 4: no hit points.
    player::LoadCsvText(config::MiniGame4LevelTable::Instance(),
                        "ID,HeroAttackCD,MonsterHp,Gold,BulletDamageInfo,BulletSpeed,BulletLimitCount,HeroResPath,"
                        "HeroLevelLimit,LevelType\n"
                        "int32,float,list<int32>,int32,int32,float,int32,int32,int32,int32\n"
                        "id,cd,hp,gold,dmg,speed,limit,res,levels,type\n,,,,,,,,,\n"
                        "1,0.05,\"1\",2,5,1500,1,2,3,0\n2,0.05,\"1\",0,5,1500,1,2,3,1\n"
                        "3,0.05,\"1\",2,0,1500,1,2,3,0\n4,0.05,,2,5,1500,1,2,3,0\n");
    bed_.LogIn();
  }
  // A static value outlives the fixture, so it is put back for the next test.
  void TearDown() override { MiniGameHelper::MixedGameId = 0; }

  std::shared_ptr<MiniGame4Dialog> Start(std::int32_t level) {
    return arcadetest::Start<MiniGame4Dialog>(bed_, "MiniGame4Dialog", 4, level);
  }
  // The seconds are only a cap: the loop ends as soon as the game does.
  void PlayUntilOver(double seconds) {
    for (double t = 0; t < seconds && MiniGame4Helper::Get().isGaming; t += 0.02) Frame(bed_);
  }

  MiniGameTestBed bed_;
};

// Row 1 has a Gold of 2 and ends with two kills. Row 2 has a Gold of 0 and still ends with one, so
// its win shows up with the first destroyed group.
TEST_F(MiniGame4DialogTest, DestroyingTheTargetsGroupsWinsAndReportsOnce) {
  struct Case {
    std::int32_t level, kills;
  };
  std::size_t reports = 0;
  // The previous game by a weak reference: it keeps the freed dialog's control block, so a new
  // dialog made at the freed one's address still tells apart from it.
  std::weak_ptr<MiniGame4Dialog> before;
  for (const Case c : {Case{0, 2}, Case{1, 1}}) {
    auto game = Start(c.level);
    ASSERT_TRUE(game);
    // Two pointers with the same control block are ordered neither way, so one true answer proves
    // a different dialog. On the first pass the empty weak pointer also differs from the live
    // game.
    ASSERT_TRUE(before.owner_before(game) || game.owner_before(before));  // a fresh dialog each time
    before = game;
    MiniGame4Helper& h = MiniGame4Helper::Get();
    EXPECT_EQ(h.RowCount, c.level == 1 ? 10 : 6);
    EXPECT_EQ(game->bgLoader->Url(), c.level == 1 ? "ui://MiniGame4/BltzBg_2" : "ui://MiniGame4/BltzBg");
    ASSERT_EQ(h.heroList.size(), 1u);
    EXPECT_FLOAT_EQ(h.heroList[0]->Y(), 1530);
    PlayUntilOver(40);
    EXPECT_FALSE(h.isGaming) << c.level;
    EXPECT_EQ(h.curKill, c.kills) << c.level;
    EXPECT_TRUE(game->_resultPanel->_iconWin->Visible()) << c.level;
    const auto sent = gamekit::SentRequests(bed_);
    // Requests add up over both passes, so the size must be 1 and then 2: exactly one new report
    // for each game.
    ASSERT_EQ(sent.size(), ++reports) << c.level;
    EXPECT_EQ(sent.back().ID, 504);
    EXPECT_EQ(sent.back().Level, c.level + 1);
    game->Close();
    gamekit::StepFrames(bed_, 2, 0.05);
  }
}

// Row 3 gives snowballs a damage of 0, so no group is ever destroyed and the chain runs its whole
// path.
TEST_F(MiniGame4DialogTest, TheChainReachingTheEndLosesAndNoSnowballEverHitsTheHead) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // Waits for the first listed segments, for 50 frames at most so that a chain that never appears
  // fails the test instead of hanging it.
  for (int i = 0; i < 50 && h.monsterList.empty(); ++i) Frame(bed_);
  ASSERT_TRUE(h.snakeMovePanel && !h.snakeMovePanel->Parts().empty());
  const auto head = h.snakeMovePanel->Parts().front();
  // The head is among the panel's parts but not in monsterList, the only list a snowball's Step
  // tests.
  EXPECT_EQ(std::count(h.monsterList.begin(), h.monsterList.end(), head), 0);
  auto ball = MiniGame4Bullet::SpawnBullet(head->X(), head->Y());
  ASSERT_TRUE(ball);
  // A snowball placed on the head may also touch the segment behind it, which is a proper hit. The
  // flight over the head is checked only when no listed segment is in reach.
  const bool headOnly = std::none_of(h.monsterList.begin(), h.monsterList.end(),
                                     [&](const auto& p) { return MiniGame4Helper::CheckCollision(*ball, *p); });
  if (headOnly) {
    EXPECT_TRUE(ball->Step());  // it flies on over the head
  }
  PlayUntilOver(60);
  EXPECT_FALSE(h.isGaming);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  // A loss sends no request.
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

// The hero stands at x 500 with a width and height of 80, so its centre is x 540 and y 1530 + 40 =
// 1570. Two snowballs start at 520 and 540 and three add 560, so one array serves both counts.
TEST_F(MiniGame4DialogTest, ThrowsSpreadTwentyApartAroundTheHerosCentre) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  auto* hero = dynamic_cast<MiniGame4Hero*>(h.heroList[0].get());
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->_starNum->Text(), "1");
  for (const std::int32_t n : {2, 3}) {
    // Snowballs already thrown while the game started would shift the indexes below.
    MiniGame4Bullet::ClearAllBullets();
    h.bulletCount = n;
    // Sets the last throw far enough back for the cooldown to have passed.
    hero->_lastAttackTime = 0;
    hero->ContinueAttake();
    ASSERT_EQ(h.bulletList.size(), static_cast<std::size_t>(n));
    const float xs[] = {520, 540, 560};
    for (int i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(h.bulletList[static_cast<std::size_t>(i)]->X(), xs[i]) << n;
      EXPECT_FLOAT_EQ(h.bulletList[static_cast<std::size_t>(i)]->Y(), 1570);
    }
  }
  EXPECT_EQ(dynamic_cast<MiniGame4Bullet*>(h.bulletList[0].get())->_bullet->Url(), "ui://MiniGame4/AttackSnowball_2");
  // 2000 less half the width is 1960, cut to 700; 30 gives -10, raised to 0.
  hero->FollowTouch(2000);
  EXPECT_FLOAT_EQ(hero->X(), 700);
  hero->FollowTouch(30);
  EXPECT_FLOAT_EQ(hero->X(), 0);
  EXPECT_FLOAT_EQ(hero->Y(), 1530);
}

TEST_F(MiniGame4DialogTest, ASnowballInItsLastFrameNeitherMovesNorHits) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  for (int i = 0; i < 50 && h.monsterList.empty(); ++i) Frame(bed_);
  ASSERT_FALSE(h.monsterList.empty());
  const auto& part = h.monsterList.front();
  const std::int32_t blood = h.GetGroupBlood(part->nGroup);
  auto ball = MiniGame4Bullet::SpawnBullet(part->X(), part->Y());
  // Makes the snowball 11 seconds old, past its lifetime of 10, without playing those seconds.
  ball->_creatTime -= 11;
  const float y = ball->Y();
  // It lies right on a segment, so the unchanged y and blood show that age is tested before
  // movement and hits.
  EXPECT_FALSE(ball->Step());
  EXPECT_FLOAT_EQ(ball->Y(), y);
  EXPECT_EQ(h.GetGroupBlood(part->nGroup), blood);
  auto fresh = MiniGame4Bullet::SpawnBullet(part->X(), part->Y());
  // Step returns false for a hit as well; the blood, lower by the row's damage of 5, tells the two
  // endings apart.
  EXPECT_FALSE(fresh->Step());
  EXPECT_EQ(h.GetGroupBlood(part->nGroup), blood - 5);
}

TEST_F(MiniGame4DialogTest, LevelsWithoutARowOrWithoutHitPointsAreRefused) {
  // Level 9 asks for row 10, which the table lacks; level 3 asks for row 4, whose MonsterHp is
  // empty.
  arcadetest::ExpectRefusedAndLeave<MiniGame4Dialog>(bed_, "MiniGame4Dialog", 4, 9, "no MiniGame4Level row");
  arcadetest::ExpectRefusedAndLeave<MiniGame4Dialog>(bed_, "MiniGame4Dialog", 4, 3, "MonsterHp", [](MiniGame4Dialog& game) {
    // The refusal comes before the chain panel is made, so the play area stays empty.
    EXPECT_EQ(game._resRoot->NumChildren(), 0);
    EXPECT_TRUE(MiniGame4Helper::Get().monsterList.empty());
  });
}

}  // namespace detail_MiniGame4DialogTest
}  // namespace minigame
