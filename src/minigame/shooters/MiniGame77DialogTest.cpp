// Mini-game 77: the board rules on states alone (lines, groups, centres, neighbours), and the game
// played headless against the local game server: taps and swaps with their cascade into towers, a
// win only once the last enemy has been sent and destroyed (never in the first second) with its
// report, and the loss when an enemy reaches the path's end.
#include "minigame/shooters/MiniGame77Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace minigame {
namespace detail_MiniGame77DialogTest {

using gamekit::Desc;
using Board = MiniGame77Board;

// A board from rows of five digits ("12312"), top row first.
Board::States Parse(const std::vector<std::string>& rows) {
  Board::States s{};
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < 5; ++c) s[r * 5 + c] = rows[r][c] - '0';
  return s;
}

TEST(MiniGame77BoardTest, LinesGroupsAndCentres) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::size_t matched, groups;
    int centre;  // of the first group
  };
  const Case cases[] = {
      {"a line of four", {"11112", "23232", "32323", "23232", "32323"}, 4, 1, 1},
      {"an L of one colour", {"12323", "13232", "11123", "23232", "32323"}, 5, 1, 11},  // 11 and 5 tie: the first reached
      {"a T of one colour", {"11123", "21232", "31323", "23232", "32323"}, 5, 1, 6},
      {"a green line touching a blue line", {"11123", "22232", "31323", "23232", "32323"}, 6, 1, 1},
      {"two lines apart", {"11123", "32323", "23232", "32323", "22231"}, 6, 2, 1},
      {"towers and empties never match", {"44423", "00032", "32323", "23232", "32323"}, 0, 0, -1},
  };
  for (const Case& c : cases) {
    const auto matches = Board::FindMatches(Parse(c.rows));
    EXPECT_EQ(matches.size(), c.matched) << c.what;
    const auto groups = Board::GroupMatches(matches);
    EXPECT_EQ(groups.size(), c.groups) << c.what;
    EXPECT_EQ(groups.empty() ? -1 : Board::GetCenterPosition(groups.front()), c.centre) << c.what;
  }
  EXPECT_EQ(Board::GetCenterPosition({}), -1);
  EXPECT_TRUE(Board::IsAdjacent(6, 7));
  EXPECT_TRUE(Board::IsAdjacent(6, 11));
  EXPECT_FALSE(Board::IsAdjacent(4, 5));  // end of one row, start of the next
  EXPECT_FALSE(Board::IsAdjacent(6, 12));
  EXPECT_FALSE(Board::IsValidMatch(Parse({"11111"}), 23, 24, 25));
}

class MiniGame77DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame77Items();
    MiniGameRandom::Seed(77);
    auto pkg = platform::UIPackage::AddPackage("MiniGame77");
    // A short path across the top, far above the board.
    platform::ObjectDesc panel = Desc("EnemyMovePanel", "component", 0, 0, 886, 1320);
    panel.children = {Desc("n1", "object", 0, 100), Desc("n2", "object", 800, 100)};
    pkg->AddComponentDesc("EnemyMovePanel", panel);
    pkg->AddComponentDesc("Unit_enemy", Desc("Unit_enemy"));
    platform::ObjectDesc hp = Desc("EnemyHp");
    hp.children = {Desc("blood", "text")};
    pkg->AddComponentDesc("EnemyHp", hp);
    platform::ObjectDesc cell = Desc("Unit_Hero", "component", 0, 0, 100, 100);
    cell.controllers = {{"state", {"0", "1", "2", "3", "4"}}};
    pkg->AddComponentDesc("Unit_Hero", cell);
    pkg->AddComponentDesc("Unit_Bullet", Desc("Unit_Bullet"));
    gamekit::RegisterDialog<MiniGame77Dialog>(bed_, "MiniGame77Dialog", "MiniGame77Dialog",
                                              chaintest::GameRoot({Desc("level", "text"), Desc("list", "list", 0, 0, 500, 500),
                                                                   Desc("resRoot", "component", 0, 0, 886, 1920)}));
    bed_.Games("77,577,MiniGame77Dialog,0,\n");
    bed_.LogIn();
  }

  std::shared_ptr<MiniGame77Dialog> Start(std::int32_t level) {
    return arcadetest::Start<MiniGame77Dialog>(bed_, "MiniGame77Dialog", 77, level);
  }
  void SetBoard(MiniGame77Dialog& game, const std::vector<std::string>& rows) {
    const auto s = Parse(rows);
    for (std::size_t i = 0; i < s.size(); ++i) game._heroUnits[i]->SetState(s[i]);
  }

  MiniGameTestBed bed_;
};

TEST_F(MiniGame77DialogTest, TheBoardStartsFullWithoutLinesAndPlacedAtTheBottom) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->_heroUnits.size(), 25u);
  EXPECT_EQ(game->_level->Text(), "关卡 1");
  EXPECT_TRUE(std::all_of(game->_heroUnits.begin(), game->_heroUnits.end(), [](const auto& c) { return c->IsGem(); }));
  EXPECT_FLOAT_EQ(game->_heroList->X(), 193);
  EXPECT_FLOAT_EQ(game->_heroList->Y(), 1420);
  EXPECT_FLOAT_EQ(game->_enemyMovePanel->Height(), 1320);
}

TEST_F(MiniGame77DialogTest, TapsSwapNeighboursAndALineLeavesOneTowerInItsCentre) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  SetBoard(*game, {"11213", "23132", "32323", "23232", "32323"});
  MiniGame77Helper::towerList.clear();
  Hero77Unit& a = *game->_heroUnits[2];
  Hero77Unit& b = *game->_heroUnits[7];
  gamekit::Tap(&a);
  EXPECT_FLOAT_EQ(a.Alpha(), 0.7f);
  gamekit::Tap(&b);
  EXPECT_FLOAT_EQ(a.Alpha(), 1.0f);
  EXPECT_EQ(game->_selectedIndex, -1);
  // Row 0 became 1 1 1 1 3: one group of four, its tower at the nearest cell to its middle.
  EXPECT_TRUE(game->_heroUnits[1]->IsTower());
  EXPECT_GE(MiniGame77Helper::towerList.size(), 1u);  // the refill may line up more
  EXPECT_TRUE(MiniGame77Board::FindMatches(game->States()).empty());
  // A tap on a cell that is not next to the selection cancels it; a swap without a line stays.
  SetBoard(*game, {"12312", "23123", "31231", "12312", "23123"});
  gamekit::Tap(game->_heroUnits[0].get());
  gamekit::Tap(game->_heroUnits[12].get());
  EXPECT_EQ(game->_heroUnits[0]->GetState(), 1);
  EXPECT_EQ(game->_heroUnits[12]->GetState(), 2);
  gamekit::Tap(game->_heroUnits[0].get());
  gamekit::Tap(game->_heroUnits[1].get());
  EXPECT_EQ(game->_heroUnits[0]->GetState(), 2);
  EXPECT_EQ(game->_heroUnits[1]->GetState(), 1);
}

TEST_F(MiniGame77DialogTest, AWinComesOnlyOnceTheLastEnemyIsSentAndDestroyedAndIsReported) {
  auto game = Start(1);
  ASSERT_TRUE(game);
  // Every enemy is destroyed as soon as it is listed.
  bool sawFirstSecond = false;
  for (int i = 0; i < 4000 && MiniGame77Helper::isGaming; ++i) {
    for (const auto& e : std::vector(MiniGame77Helper::monsterList))
      if (e->_curHp > 0) e->TakeDamage(1000);
    chaintest::Frame(bed_, 0.02);
    if (MiniGame77Helper::isGaming) {
      EXPECT_TRUE(game->_enemyMovePanel->CurrentGroup() <= 9 || !MiniGame77Helper::monsterList.empty() ||
                  MiniGame77Helper::totalEnemiesKilled < MiniGame77Helper::totalEnemiesSpawned ||
                  game->_gameStartTime + 1.0f >= platform::Time::RealtimeSinceStartup());
    }
    if (i == 20) sawFirstSecond = MiniGame77Helper::isGaming;
  }
  EXPECT_TRUE(sawFirstSecond);
  EXPECT_FALSE(MiniGame77Helper::isGaming);
  EXPECT_GE(MiniGame77Helper::totalEnemiesSpawned, 30);  // ten groups of three, and whatever follows them
  EXPECT_EQ(MiniGame77Helper::totalEnemiesKilled, MiniGame77Helper::totalEnemiesSpawned);
  EXPECT_GT(game->_enemyMovePanel->CurrentGroup(), 9);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 577);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(MiniGame77DialogTest, AnEnemyAtThePathsEndLoses) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  for (int i = 0; i < 20000 && MiniGame77Helper::isGaming; ++i) chaintest::Frame(bed_, 0.05);
  EXPECT_FALSE(MiniGame77Helper::isGaming);
  EXPECT_TRUE(game->_enemyMovePanel->_gameOver);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame77DialogTest, AnEnemyReachesTheBoardByWhereBothStandOnTheStage) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  for (int i = 0; i < 400 && MiniGame77Helper::monsterList.empty(); ++i) chaintest::Frame(bed_, 0.02);
  ASSERT_FALSE(MiniGame77Helper::monsterList.empty());
  const std::shared_ptr<Enemy77Unit> enemy = MiniGame77Helper::monsterList.front();
  platform::GComponent* root = game->_resRoot;
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(enemy->Parent(), game->_enemyMovePanel.get());
  ASSERT_EQ(game->_enemyMovePanel->Parent(), root);
  // The board's top edge stands at 1420; the enemy 720 above it, then 20 once the enemies' panel
  // is drawn at twice its height, which a sum of the parents' positions would not see.
  root->SetXY(0, 0);
  game->_enemyMovePanel->SetXY(0, 0);
  enemy->SetXY(enemy->X(), 700);
  EXPECT_FALSE(game->CheckEnemyReachedHeroList());
  root->SetScale(1, 2);
  EXPECT_TRUE(game->CheckEnemyReachedHeroList());
  // Below the edge it no longer counts.
  enemy->SetXY(enemy->X(), 800);
  EXPECT_FALSE(game->CheckEnemyReachedHeroList());
}

}  // namespace detail_MiniGame77DialogTest
}  // namespace minigame
