// Mini-game 52 played headless on the framework's clock against the local game server: the drawn
// waves, beams that wait for a group to come on screen, the countdown of a held block, the loss
// line and its timing, the choice panel's pause and its extra beam, and a win with its report.
#include "minigame/arcade/numberblocks/MiniGame52Dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace detail_MiniGame52DialogTest {

using gamekit::Desc;
using gamekit::Typed;

class MiniGame52DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame52Items();
    MiniGameRandom::Seed(52);
    auto pkg = platform::UIPackage::AddPackage("MiniGame52");
    platform::ObjectDesc drop = Desc("Unit_drop", "component", 0, 0, 100, 100);
    drop.children = {Desc("num", "text")};
    drop.controllers = {{"state", {"plain", "bonus"}}};
    pkg->AddComponentDesc("Unit_drop", drop);
    platform::ObjectDesc group = Desc("DropGroup", "component", 0, 0, 1000, 100);
    for (int i = 0; i < 5; ++i)
      group.children.push_back(Typed("n" + std::to_string(i), MiniGame52DropItem::kUrl, 100.0f * i, 0, 100, 100));
    pkg->AddComponentDesc("DropGroup", group);
    platform::ObjectDesc line = Desc("Unit_Line");
    line.children = {Desc("line", "loader3d")};
    pkg->AddComponentDesc("Unit_Line", line);
    platform::ObjectDesc select = Desc("select");
    select.children = {Desc("n221", "button")};
    gamekit::RegisterDialog<MiniGame52Dialog>(
        bed_, "MiniGame52Dialog", "MiniGame52Dialog",
        chaintest::GameRoot({Desc("loader", "component", 0, 0, 1080, 1920), Desc("start", "object", 500, 1800), select,
                             Desc("levelLabel", "text")}));
    bed_.Games("52,552,MiniGame52Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame52Dialog> Start(std::int32_t level = 0) {
    return arcadetest::Start<MiniGame52Dialog>(bed_, "MiniGame52Dialog", 52, level);
  }
  void Frame(double dt = 0.05) { chaintest::Frame(bed_, dt); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame52DialogTest, TwentyToTwentyFourWavesEveryTwoSecondsOfTwoToFourBlocks) {
  // The previous game by a weak reference: it keeps the freed dialog's control block, so a new
  // dialog made at the freed one's address still tells apart from it.
  std::weak_ptr<MiniGame52Dialog> before;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    MiniGameRandom::Seed(seed);
    auto game = Start();
    ASSERT_TRUE(game);
    ASSERT_TRUE(before.owner_before(game) || game.owner_before(before));  // a fresh dialog each time
    before = game;
    const auto& waves = game->_configs;
    ASSERT_GE(waves.size(), 20u);
    ASSERT_LE(waves.size(), 24u);
    EXPECT_FLOAT_EQ(waves.back().CreateTime, 2 + 2 * static_cast<float>(waves.size() - 1));
    for (std::size_t i = 0; i < waves.size(); ++i) {
      const auto n = static_cast<std::int32_t>(waves[i].Items.size());
      EXPECT_GE(n, 2);
      EXPECT_LE(n, 4);
      for (const auto& b : waves[i].Items) {
        EXPECT_GE(b.Count, static_cast<std::int32_t>(i) + 2);
        EXPECT_LE(b.Count, static_cast<std::int32_t>(i) + n);
        EXPECT_TRUE(b.Type == 0 || b.Type == 1);
      }
    }
    game->Close();
    gamekit::StepFrames(bed_, 2, 0.05);
  }
}

TEST_F(MiniGame52DialogTest, AGroupIsAimedAtOnlyOnScreenAndABlockTakesItsNumberOfTicks) {
  auto game = Start();
  ASSERT_TRUE(game);
  for (int i = 0; i < 100 && game->_items.empty(); ++i) Frame(0.05);
  ASSERT_EQ(game->_items.size(), 1u);
  const auto group = game->_items[0];
  EXPECT_LT(group->Y(), 0);
  EXPECT_TRUE(game->_targets.empty());
  while (group->Y() < 0) {
    EXPECT_TRUE(game->_targets.empty());
    Frame(0.01);
  }
  Frame(0.01);
  ASSERT_EQ(game->_targets.size(), 1u);
  EXPECT_EQ(game->_lines.size(), 1u);
  MiniGame52DropItem* block = game->_targets[0];
  block->Data.Count = 4;
  block->Data.Type = 0;
  block->_deltaT = 0;
  int frames = 0;
  while (block->Visible() && frames < 20) {
    Frame(0.15);
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // 4 × 0.15 s
  EXPECT_FALSE(block->IsTarget);
  EXPECT_EQ(game->_lines.count(block->Name()), 0u);
}

// Frames of 50 ms without beams until the first group passes the line; the game time it took.
double TimeToLoss(MiniGameTestBed& bed, MiniGame52Dialog& game, double pauseAt, double pause) {
  game._targetCount = 0;
  for (int i = 0; i < 100 && game._items.empty(); ++i) chaintest::Frame(bed, 0.05);
  EXPECT_FALSE(game._items.empty());
  double t = 0;
  bool paused = false;
  while (!game.IsFinished() && t < 10) {
    if (pause > 0 && !paused && t >= pauseAt) {
      game._select->SetVisible(true);
      gamekit::StepFor(bed, pause, 0.05);
      game.OnChoose();
      game._targetCount = 0;  // the chosen beam is not the point here
      paused = true;
    }
    chaintest::Frame(bed, 0.05);
    t += 0.05;
  }
  return t;
}

TEST_F(MiniGame52DialogTest, AGroupPastTheLineLosesAtFourPointEightSeconds) {
  auto game = Start();
  ASSERT_TRUE(game);
  EXPECT_NEAR(TimeToLoss(bed_, *game, 0, 0), 4.85, 0.06);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  gamekit::StepFor(bed_, 1.1, 0.05);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame52DialogTest, APauseHoldsTheFallBack) {
  auto game = Start();
  ASSERT_TRUE(game);
  EXPECT_NEAR(TimeToLoss(bed_, *game, 1, 2), 4.85 + 0.05, 0.11);  // the frame that shows the pause moves nothing
  EXPECT_FALSE(game->IsWon());
}

TEST_F(MiniGame52DialogTest, ABonusBlockOffersAChoiceThatPausesAndAddsABeam) {
  auto game = Start();
  ASSERT_TRUE(game);
  for (int i = 0; i < 200 && game->_targets.empty(); ++i) Frame(0.05);
  ASSERT_FALSE(game->_targets.empty());
  MiniGame52DropItem* block = game->_targets[0];
  block->Data.Count = 1;
  block->Data.Type = 1;
  block->_deltaT = 0.2f;
  Frame(0.05);  // it breaks; the choice shows in the dialog's step
  EXPECT_FALSE(block->Visible());
  EXPECT_EQ(game->_selectCount, 0);
  EXPECT_TRUE(game->_select->Visible());
  const float dt = game->_dt;
  ASSERT_FALSE(game->_items.empty()) << "a falling block to watch while the choice is open";
  const float y = game->_items[0]->Y();
  Frame(0.05);
  Frame(0.05);
  EXPECT_TRUE(game->Paused());
  EXPECT_FLOAT_EQ(game->_dt, dt);
  ASSERT_FALSE(game->_items.empty());
  EXPECT_FLOAT_EQ(game->_items[0]->Y(), y);
  arcadetest::Tap(game->_select->GetChild("n221"));
  EXPECT_EQ(game->_targetCount, 2);
  EXPECT_FALSE(game->_select->Visible());
  Frame(0.05);
  EXPECT_GT(game->_dt, dt);
}

TEST_F(MiniGame52DialogTest, EveryWaveBrokenWinsAndReportsTheLevel) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  game->_targetCount = 100;  // as if every choice had been taken
  int choices = 0;
  for (int i = 0; i < 4000 && !game->IsFinished(); ++i) {
    if (game->_select->Visible()) {
      arcadetest::Tap(game->_select->GetChild("n221"));
      ++choices;
    }
    Frame(0.05);
  }
  EXPECT_EQ(game->_targetCount, 100 + choices);
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(game->_configs.empty());
  EXPECT_TRUE(game->_items.empty());
  EXPECT_FALSE(game->_resultPanel->visible());
  gamekit::StepFor(bed_, 1.1, 0.05);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 552);
  EXPECT_EQ(sent[0].Level, 3);
}

}  // namespace detail_MiniGame52DialogTest
}  // namespace minigame
