// The block hop game through the toolkit stand-in against the local game server: the hole
// layout of seeded runs, the score, the scrolling and recycling of the row, a fall and the new
// run, the entrance opening the game by itself, and the back button inside and outside the
// tutorial-game mode.
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/UIPackage.h"
#include "sdk/testing/SdkTestBed.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace test_mg2 {

using namespace arcadetest;

constexpr float kBlockY = 1000;
constexpr float kPlayerY = 900;

class MiniGame2DialogTest : public ::testing::Test {
 protected:
  // The dialog's package is described in memory. The item classes are registered first, so that
  // the described blocks and player are created as the game's own types.
  void SetUp() override {
    MiniGame2Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame2");
    platform::ObjectDesc block = Desc("Unit_Block", "component", 0, 0, 170, 170);
    block.controllers = {{"isNull", {"solid", "hole"}}};
    pkg->AddComponentDesc("Unit_Block", block);
    platform::ObjectDesc player = Desc("Unit_Player", "component", 0, 0, 100, 100);
    player.controllers = {{"state", {"idle", "jump1", "jump2"}}};
    player.children = {Desc("idle", "movieclip"), Desc("jump1", "movieclip"), Desc("jump2", "movieclip")};
    pkg->AddComponentDesc("Unit_Player", player);

    platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
    root.controllers = {{"state", {"start", "playing"}}};
    root.children = {Desc("txtScore", "text"), Desc("btnBack", "button"), Desc("btnLeft", "button"), Desc("btnRight", "button"),
                     Typed("player", MiniGame2Player::kUrl, 0, kPlayerY)};
    // The spacing equals MoveX, so a one-block hop puts a block exactly where its left neighbour
    // stood; block 1 starts at 0 under the player and block 9 at 1400.
    for (int i = 1; i <= 9; ++i)
      root.children.push_back(
          Typed("block" + std::to_string(i), MiniGame2Block::kUrl, 175.0f * static_cast<float>(i - 1), kBlockY));
    gamekit::RegisterDialog<MiniGame2Dialog>(bed_, "MiniGame2Dialog", "MiniGame2Dialog", root);
    bed_.LogIn();
  }
  // Seeding has to come before opening, because Assign draws the holes while the dialog opens.
  // Opening is asynchronous, so the loop is stepped until the row is filled; if that does not
  // happen the result is null and the caller's ASSERT_TRUE ends the test.
  std::shared_ptr<MiniGame2Dialog> Open(std::uint32_t seed) {
    MiniGameRandom::Seed(seed);
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGame2Dialog")).Forget();
    std::shared_ptr<MiniGame2Dialog> game;
    const bool open = bed_.Loop().StepUntil([&] {
      game = std::dynamic_pointer_cast<MiniGame2Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame2Dialog"));
      return game && !game->blocks.empty();
    });
    EXPECT_TRUE(open);
    return open ? game : nullptr;
  }
  // The hole flags in row order (by block index).
  static std::vector<bool> Holes(const MiniGame2Dialog& game) {
    // Sorted on a copy, since the game keeps its own list in the order that Recycle last left it.
    std::vector<const MiniGame2Block*> row(game.blocks.begin(), game.blocks.end());
    std::sort(row.begin(), row.end(), [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
    std::vector<bool> out;
    for (const auto* b : row) out.push_back(b->IsNull());
    return out;
  }
  static bool NoTwoHolesTouch(const std::vector<bool>& holes) {
    for (std::size_t i = 1; i < holes.size(); ++i)
      if (holes[i] && holes[i - 1]) return false;
    return true;
  }
  // Whether the block of that index is a hole.
  static bool HoleAt(const MiniGame2Dialog& game, int index) {
    for (const auto* b : game.blocks)
      if (b->Index() == index) return b->IsNull();
    return false;
  }
  std::vector<int> ActiveLogNodes() {
    std::vector<int> out;
    for (const auto& e : bed_.Sdk().tracking->EventsNamed("active_log")) out.push_back(e.properties["node_id"].get<int>());
    return out;
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame2DialogTest, SeededRunsNeverOpenOnAHoleNorPutTwoHolesSideBySide) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    auto game = Open(seed);
    ASSERT_TRUE(game);
    const auto holes = Holes(*game);
    ASSERT_EQ(holes.size(), 9u);
    EXPECT_FALSE(holes[0]) << seed;
    EXPECT_TRUE(NoTwoHolesTouch(holes)) << seed;
    // Hop along safe blocks for a while: the recycled row keeps the rule.
    for (int hop = 0; hop < 12; ++hop) {
      const int at = game->_player->curPosIndx;
      if (game->_player->playerState != MiniGame2PlayerState::Idle) break;
      // One block if the next is solid, otherwise two. As two holes do not touch, the block after
      // a hole is solid, so this walk does not fall and twelve hops score at least 12.
      if (!HoleAt(*game, at + 1)) {
        Tap(game->_btnLeft);
      } else {
        Tap(game->_btnRight);
      }
      // Longer than the 0.5 s recycling delay, so the row is refilled before the check and before
      // the next tap.
      Advance(bed_, 0.55);
      EXPECT_TRUE(NoTwoHolesTouch(Holes(*game))) << seed << " hop " << hop;
    }
    EXPECT_GE(MiniGame2Helper::Scores, 12) << seed;  // never fell
    game->Close();
    // Waits for the old dialog to go, or the next Open could pick it up by name instead of a
    // freshly seeded one.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame2Dialog"); }));
  }
}

TEST_F(MiniGame2DialogTest, HopsScoreTheBlocksAdvancedAndTheRowScrolls) {
  auto game = Open(11);
  ASSERT_TRUE(game);
  for (auto* b : game->blocks) b->SetNull(false);
  EXPECT_EQ(game->_txtScore->Text(), "0");
  EXPECT_EQ(game->_state->SelectedIndex(), 0);
  Tap(game->_btnLeft);
  EXPECT_EQ(game->_state->SelectedIndex(), 1);
  EXPECT_EQ(game->_player->playerState, MiniGame2PlayerState::Jump1);
  EXPECT_EQ(game->_player->_jump1->Frame(), 0);
  Tap(game->_btnLeft);  // in the air: ignored
  // Half of the 0.3 s hop is the top of the arc: 900 less JumpHeight is 810.
  Advance(bed_, 0.15);
  EXPECT_NEAR(game->_player->Y(), kPlayerY - 90, 0.5);
  // At 0.35 s the hop has landed but the recycling at 0.5 s has not run, so blocks[0] is still
  // block 1, one step to the left.
  Advance(bed_, 0.2);
  EXPECT_EQ(game->_player->playerState, MiniGame2PlayerState::Idle);
  EXPECT_FLOAT_EQ(game->_player->Y(), kPlayerY);
  EXPECT_FLOAT_EQ(game->blocks[0]->X(), -175);
  Advance(bed_, 0.2);  // 500 ms after the hop: block 1 went to the end of the row
  const auto* recycled = *std::find_if(game->blocks.begin(), game->blocks.end(), [](auto* b) { return b->Index() == 10; });
  // Block 9 scrolled from 1400 to 1225, which is 175 * 7, and the recycled block follows it one
  // step behind at 1400.
  EXPECT_FLOAT_EQ(recycled->X(), 175 * 7 + 175);
  Tap(game->_btnLeft);
  Advance(bed_, 0.55);
  Tap(game->_btnRight);
  Advance(bed_, 0.55);
  // Hops of 1, 1 and 2 add up to 4, and the player starts at index 1, hence 5.
  EXPECT_EQ(MiniGame2Helper::Scores, 4);
  EXPECT_EQ(game->_txtScore->Text(), "4");
  EXPECT_EQ(game->_player->curPosIndx, 5);
}

TEST_F(MiniGame2DialogTest, AFallRestoresTheRowThePlayerTheScoreAndThePage) {
  auto game = Open(12);
  ASSERT_TRUE(game);
  for (auto* b : game->blocks) b->SetNull(b->Index() == 3);
  Tap(game->_btnRight);  // over block 2 onto the hole at 3
  // The hop lands at 0.4 s and the fall runs to 0.9 s, so at 0.5 s the player is still falling;
  // the further 0.7 s take it past the restart.
  Advance(bed_, 0.5);
  EXPECT_EQ(game->_player->playerState, MiniGame2PlayerState::Dead);
  EXPECT_EQ(MiniGame2Helper::Scores, 2);
  Tap(game->_btnLeft);  // falling: ignored
  EXPECT_EQ(MiniGame2Helper::Scores, 2);
  Advance(bed_, 0.7);
  EXPECT_EQ(game->_player->playerState, MiniGame2PlayerState::Idle);
  EXPECT_EQ(MiniGame2Helper::Scores, 0);
  EXPECT_EQ(game->_txtScore->Text(), "0");
  EXPECT_EQ(game->_state->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(game->_player->X(), 0);
  EXPECT_FLOAT_EQ(game->_player->Y(), kPlayerY);
  EXPECT_EQ(game->_player->curPosIndx, 1);
  // The recycling gave blocks 1 and 2 new indices and places during the fall, so this checks that
  // both index and position were put back.
  for (auto* b : game->blocks) EXPECT_FLOAT_EQ(b->X(), 175.0f * static_cast<float>(b->Index() - 1)) << b->Index();
  EXPECT_FALSE(Holes(*game)[0]);
}

TEST_F(MiniGame2DialogTest, TutorialBackStartsTheBattleOnEveryTapAndStaysOpen) {
  auto game = Open(13);
  ASSERT_TRUE(game);
  Tap(game->_btnBack);
  Tap(game->_btnBack);
  bed_.Loop().Settle();
  const auto starts = bed_.Sent<pbproto::BattleStartRequest>("BattleStartRequest");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(static_cast<int>(starts[0].battleType), 1);
  EXPECT_EQ(starts[0].param1(), 101);
  EXPECT_EQ(starts[0].param2(), 0);
  const auto nodes = ActiveLogNodes();
  // Two start requests went out, yet node 60 is logged a single time.
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), 60), 1);
  EXPECT_FALSE(game->IsClosed());
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("MiniGame2Dialog"));
  EXPECT_EQ(bed_.MiniGameEvents(),
            (std::vector<std::string>{"game_id=1,level=1,state=0", "game_id=1,level=1,state=1", "game_id=1,level=1,state=1"}));
}

TEST_F(MiniGame2DialogTest, OutsideTheTutorialBackClosesAndTheEntranceOpensTheGameByItself) {
  // With this player info the game is outside the guide mode, so back closes the dialog instead of
  // starting a battle.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 101}})");
  auto entrance = std::make_shared<MiniGameEntrance>();
  // The entrance is given the game's id, 1, and opens the dialog itself; the fixture's Open is not
  // used.
  entrance->GoMiniGame(1);
  std::shared_ptr<MiniGame2Dialog> game;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<MiniGame2Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame2Dialog"));
    return game && !game->blocks.empty();
  }));
  Tap(game->_btnBack);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame2Dialog"); }));
  // Pending work is run out first, so that a late battle request would still be counted.
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Sent<pbproto::BattleStartRequest>("BattleStartRequest").empty());
}

TEST_F(MiniGame2DialogTest, ClosingMidHopStopsTheTweensAndTheRecycling) {
  auto game = Open(14);
  ASSERT_TRUE(game);
  for (auto* b : game->blocks) b->SetNull(false);
  Tap(game->_btnLeft);
  Advance(bed_, 0.1);
  const float x = game->blocks[0]->X();
  // Holds the block past the dialog's closing so that its position can be read afterwards.
  auto keep = game->blocks[0]->shared_from_this();
  game->Close();
  // One second is past both the 0.3 s scroll and the 0.5 s recycling, so anything still running
  // would have moved the block.
  Advance(bed_, 1.0);
  EXPECT_FLOAT_EQ(keep->X(), x);
}

}  // namespace test_mg2
}  // namespace minigame
