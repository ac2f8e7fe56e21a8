// Mini-game 58 played headless on the framework's clock against the local game server, on the
// package description in testdata: the monsters' spawns and walk, the cut (knife point and monster
// both within reach of the trap point), and the win a second after the last monster is gone.
#include "minigame/arcade/knifetrap/MiniGame58Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/params/MinigameArcade.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Controller.h"

namespace minigame::mg58 {
namespace test_mg58_dialog {

using namespace minigame::arcadetest;
namespace ClientParameterTable = config::ClientParameterTable;

constexpr std::int32_t kGameId = 58;

// A monster walks (-100, 116) a frame: it stands on the trap point (491, 1044) in its seventh
// frame, 153 pixels away in the frames before and after, and leaves past y 1824 in its 14th.
class MiniGame58DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientParameterTable::MiniGame58Vector = {-100, 116};
    ClientParameterTable::MiniGame58TimeInv = {100, 500, 500, 500, 500, 500, 500, 500, 500, 500};
    MiniGameRandom::Seed(7);
    AddPackageDialog<MiniGame58Dialog>(bed_, "MiniGame58", "MiniGame58Dialog");
    bed_.Games("58,580,MiniGame58Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    ClientParameterTable::MiniGame58Vector = vector_;
    ClientParameterTable::MiniGame58TimeInv = waits_;
  }
  std::shared_ptr<MiniGame58Dialog> Open(std::int32_t level) {
    return Start<MiniGame58Dialog>(bed_, "MiniGame58Dialog", kGameId, level);
  }
  // Steps 50 ms frames until the game is decided (or `limit` frames), answering the frames taken.
  int PlayOut(MiniGame58Dialog& game, int limit = 400) {
    int frames = 0;
    while (!game.IsFinished() && frames < limit) {
      Advance(bed_, 0.05);
      ++frames;
    }
    return frames;
  }
  MiniGameTestBed bed_;
  std::vector<std::int32_t> vector_ = ClientParameterTable::MiniGame58Vector;
  std::vector<std::int32_t> waits_ = ClientParameterTable::MiniGame58TimeInv;
};

TEST_F(MiniGame58DialogTest, MonstersSpawnAtTheStartOneAfterAnotherAndWalkTheirStep) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(-1000, -1000);  // far from the trap: nothing is cut
  EXPECT_TRUE(game->Walking().empty());
  while (game->Walking().empty()) Advance(bed_, 0.05);
  EXPECT_EQ(game->_tot, 9);
  // Spawned at the start point in the frame's update phase, then walked its first step.
  platform::GObject* first = game->Walking().front().get();
  EXPECT_FLOAT_EQ(first->X(), 1091);
  EXPECT_FLOAT_EQ(first->Y(), 348);
  EXPECT_EQ(first->Parent(), game->_widget);
  Advance(bed_, 0.05);
  EXPECT_FLOAT_EQ(first->X(), 991);
  EXPECT_FLOAT_EQ(first->Y(), 464);
  int frames = 1;
  while (game->Walking().size() < 2) {
    Advance(bed_, 0.05);
    ++frames;
  }
  EXPECT_EQ(frames, 10);  // the second comes 500 ms after the first
  game->OnShow();         // shown again: no second chain
  for (int i = 0; i < 12; ++i) Advance(bed_, 0.05);
  EXPECT_EQ(game->_tot, 7);
  while (first->Y() < MiniGame58Dialog::kBottomY) Advance(bed_, 0.05);
  // The first passed y 1824: it left the walk and stays where it stopped.
  const float x = first->X(), y = first->Y();
  EXPECT_GE(y, MiniGame58Dialog::kBottomY);
  for (int i = 0; i < 5; ++i) Advance(bed_, 0.05);
  EXPECT_FLOAT_EQ(first->X(), x);
  EXPECT_FLOAT_EQ(first->Y(), y);
  EXPECT_TRUE(first->Visible());
  EXPECT_TRUE(std::none_of(game->Walking().begin(), game->Walking().end(), [&](const auto& m) { return m.get() == first; }));
}

TEST_F(MiniGame58DialogTest, ACutNeedsTheKnifePointAndTheMonsterBothWithinReachOfTheTrap) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(-1000, -1000);
  while (game->Walking().empty()) Advance(bed_, 0.05);
  std::shared_ptr<platform::GObject> monster = game->Walking().front();
  struct Case {
    float knifeDx, monsterDx;  // offsets from the trap point along x; reach 120 counts
    bool cut;
  } cases[] = {{121, 0, false}, {0, 121, false}, {-200, -200, false}, {120, 120, true}};
  for (const Case& c : cases) {
    // A frame tests the cut before the walk: the monster stands where it is put.
    monster->SetXY(491 + c.monsterDx, 1044);
    game->_knife->SetXY(491 + c.knifeDx, 1044);
    Advance(bed_, 0.05);
    const bool cut = game->Walking().empty() || game->Walking().front() != monster;
    EXPECT_EQ(cut, c.cut) << c.knifeDx << " " << c.monsterDx;
    if (cut) {
      EXPECT_FLOAT_EQ(monster->X(), 491 + c.monsterDx);  // a cut monster walks no more
      break;
    }
  }
  platform::Controller* state = monster->AsCom()->GetController("state");
  EXPECT_EQ(state->SelectedIndex(), 1);
  EXPECT_TRUE(monster->Visible());
  Advance(bed_, 1.0);
  EXPECT_FALSE(monster->Visible());  // hidden a second after the cut
}

TEST_F(MiniGame58DialogTest, TheKnifePointCountsInTheRootsCoordinates) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(300, 400);
  EXPECT_FLOAT_EQ(game->KnifePoint().x, 300);
  EXPECT_FLOAT_EQ(game->KnifePoint().y, 400);
  // The point's own position is taken as a point of its own coordinates.
  game->_knifePoint->SetXY(10, 20);
  EXPECT_FLOAT_EQ(game->KnifePoint().x, 320);
  EXPECT_FLOAT_EQ(game->KnifePoint().y, 440);
}

TEST_F(MiniGame58DialogTest, WithNoCutTheLevelIsWonASecondAfterTheLastMonsterLeft) {
  auto game = Open(2);
  ASSERT_TRUE(game);
  game->_knife->SetXY(-1000, -1000);
  std::vector<std::shared_ptr<platform::GObject>> seen;
  while (game->_tot > 0 || !game->Walking().empty()) {
    for (const auto& m : game->Walking())
      if (std::find(seen.begin(), seen.end(), m) == seen.end()) seen.push_back(m);
    Advance(bed_, 0.05);
  }
  EXPECT_EQ(seen.size(), 10u);
  for (const auto& m : seen) EXPECT_EQ(m->AsCom()->GetController("state")->SelectedIndex(), 0);
  EXPECT_TRUE(game->_isGameOver);
  EXPECT_TRUE(game->IsWon());
  Advance(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 580);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame58DialogTest, AKnifeHeldOnTheTrapCutsEveryMonsterAndStillWins) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(491, 1044);
  std::vector<std::shared_ptr<platform::GObject>> seen;
  while (!game->IsFinished()) {
    for (const auto& m : game->Walking())
      if (std::find(seen.begin(), seen.end(), m) == seen.end()) seen.push_back(m);
    Advance(bed_, 0.05);
  }
  ASSERT_EQ(seen.size(), 10u);
  for (const auto& m : seen) {
    EXPECT_EQ(m->AsCom()->GetController("state")->SelectedIndex(), 1);
    EXPECT_FLOAT_EQ(m->Y(), 1044);  // cut where it stood on the trap
  }
  Advance(bed_, 1.1);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  for (const auto& m : seen) EXPECT_FALSE(m->Visible());
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);
}

TEST_F(MiniGame58DialogTest, ShortParametersAreRefusedAndNothingWalks) {
  struct Case {
    std::vector<std::int32_t> vector, waits;
  } cases[] = {{{-100}, {100, 500, 500, 500, 500, 500, 500, 500, 500, 500}}, {{-100, 116}, {100, 500, 500}}};
  for (const Case& c : cases) {
    ClientParameterTable::MiniGame58Vector = c.vector;
    ClientParameterTable::MiniGame58TimeInv = c.waits;
    ExpectRefusedAndLeave<MiniGame58Dialog>(bed_, "MiniGame58Dialog", kGameId, 0, "MiniGame58TimeInv",
                                            [](MiniGame58Dialog& game) {
                                              EXPECT_TRUE(game.Refused());
                                              EXPECT_TRUE(game.Walking().empty());
                                              EXPECT_EQ(game._tot, MiniGame58Dialog::kMonsters);
                                            });
  }
}

TEST_F(MiniGame58DialogTest, AGameClosedDuringItsResultDelayShowsAndReportsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(491, 1044);
  PlayOut(*game);
  ASSERT_TRUE(game->IsFinished());
  auto panel = KeepPanel(*game);
  Tap(game->_btnBack);
  Advance(bed_, 1.5);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg58_dialog
}  // namespace minigame::mg58
