// Stakes and ropes played by taps through the toolkit stand-in against the local game server:
// the winning and losing sets of three moves, a pair connected twice, the moves left, taps
// after the third move, and a game closed before its result.
#include <gtest/gtest.h>

#include "config/MiniGame51LevelTable.h"
#include "minigame/brainteasers/MiniGame51Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::test_mg51 {

using namespace teaser_kit;

// Each test gets a widget with four stakes and six ropes and a small table in memory, and plays
// through real taps, so the stake's click handler is exercised as well as the helper.
class MiniGame51DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The classes are registered before the widget is built, so that its items come up as stakes
    // and ropes and the dialog's casts find them.
    MiniGame51Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame51");
    platform::ObjectDesc stake;
    stake.controllers = {{"state", {"normal", "selected"}}};
    pkg->AddComponentDesc("Stake", stake);
    platform::ObjectDesc rope;
    // Page order carries the meaning, since SetState selects by index: 0 is drawn and 1 is hidden.
    rope.controllers = {{"state", {"drawn", "hidden"}}};
    pkg->AddComponentDesc("Rope", rope);
    platform::ObjectDesc widget = Child("widget", "component");
    widget.children = {Child("levelLabel", "text"), Child("step", "text")};
    for (int j = 1; j <= 6; ++j) widget.children.push_back(Typed("rope" + std::to_string(j), MiniGame51Rope::kUrl));
    for (int i = 1; i <= 4; ++i) widget.children.push_back(Typed("stake" + std::to_string(i), MiniGame51Stake::kUrl));
    AddDialog<MiniGame51Dialog>(bed_, "MiniGame51Dialog", "Game51", GameRoot(widget));
    // Every pair of stakes has its rope; a row may join more than two stakes.
    player::LoadCsvText(config::MiniGame51LevelTable::Instance(),
                        "ID,Stake,Rope\nint32,list<int32>,int32\nid,stake,rope\n,,\n"
                        "1,\"1,2\",1\n2,\"2,3\",2\n3,\"3,4\",3\n4,\"1,4\",4\n5,\"1,3\",5\n6,\"2,4,9\",6\n");
    bed_.Games("51,551,MiniGame51Dialog,0,\n");
    bed_.LogIn();
  }
  // The table is a singleton that outlives the fixture, so its rows are dropped after each test.
  void TearDown() override { config::MiniGame51LevelTable::Instance().Unload(); }
  std::shared_ptr<MiniGame51Dialog> Open(int level) { return Start<MiniGame51Dialog>(bed_, "MiniGame51Dialog", 51, level); }
  static MiniGame51Stake* StakeOf(MiniGame51Dialog& g, int i) {
    return dynamic_cast<MiniGame51Stake*>(g.widget->GetChild("stake" + std::to_string(i)));
  }
  static MiniGame51Rope* RopeOf(MiniGame51Dialog& g, int j) {
    return dynamic_cast<MiniGame51Rope*>(g.widget->GetChild("rope" + std::to_string(j)));
  }
  // Expects no stake to be selected beforehand; otherwise the first tap would complete another
  // pair.
  static void Connect(MiniGame51Dialog& g, int a, int b) {
    Tap(StakeOf(g, a));
    Tap(StakeOf(g, b));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame51DialogTest, ThreeMovesAreJudgedAgainstTheWinningSets) {
  struct Case {
    std::vector<std::pair<int, int>> moves;
    bool win;
  };
  const std::vector<Case> cases = {
      {{{3, 4}, {1, 4}, {1, 3}}, true},   // ropes 3, 4, 5
      {{{1, 3}, {4, 3}, {4, 1}}, true},   // ropes 5, 3, 4: any order
      {{{1, 2}, {3, 4}, {1, 4}}, true},   // ropes 1, 3, 4
      {{{3, 4}, {1, 3}, {2, 4}}, true},   // ropes 3, 5, 6
      {{{1, 2}, {2, 3}, {3, 4}}, false},  // ropes 1, 2, 3
      {{{1, 4}, {1, 3}, {2, 4}}, false},  // ropes 4, 5, 6
  };
  // Sent gives the requests of all games so far, so the count runs on over the cases and grows
  // only with a win.
  int reports = 0;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    // Opening index n + 1 makes the reported level n + 2, a different one in each case.
    auto game = Open(static_cast<int>(n) + 1);
    ASSERT_TRUE(game && game->widget);
    for (const auto& [a, b] : c.moves) Connect(*game, a, b);
    EXPECT_TRUE(MiniGame51Helper::IsGameOver) << n;
    // One rope for each move, including 2-4, whose row also names a stake 9 that the widget does
    // not have.
    EXPECT_EQ(MiniGame51Helper::selectRopes.size(), 3u) << n;
    // The two waits bracket the delay of 1.0 second: still hidden at 0.9, visible by 1.1.
    RunFor(bed_, 0.9);
    EXPECT_FALSE(game->_resultPanel->visible()) << n;
    RunFor(bed_, 0.2);
    ASSERT_TRUE(game->_resultPanel->visible()) << n;
    EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), c.win) << n;
    if (c.win) ++reports;
    const auto sent = Sent(bed_);
    ASSERT_EQ(static_cast<int>(sent.size()), reports) << n;
    if (c.win) {
      EXPECT_EQ(sent.back().Level, static_cast<int>(n) + 2) << n;
    }
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

// Follows a single game through the label, the pages and the helper's state: a stake put down and
// a repeated pair both leave the count alone, and three different pairs bring it from 3 to 0.
TEST_F(MiniGame51DialogTest, MovesLeftFallByOneAndARepeatedPairUsesNoMove) {
  auto game = Open(0);
  ASSERT_TRUE(game && game->_step);
  EXPECT_EQ(game->_step->Text(), "3");
  EXPECT_EQ(RopeOf(*game, 3)->_state->SelectedIndex(), 1);
  Tap(StakeOf(*game, 3));
  EXPECT_EQ(StakeOf(*game, 3)->_state->SelectedIndex(), 1);
  Tap(StakeOf(*game, 3));  // the same stake again: put down
  EXPECT_EQ(StakeOf(*game, 3)->_state->SelectedIndex(), 0);
  EXPECT_EQ(game->_step->Text(), "3");
  Connect(*game, 3, 4);
  EXPECT_EQ(game->_step->Text(), "2");
  EXPECT_EQ(RopeOf(*game, 3)->_state->SelectedIndex(), 0);
  EXPECT_EQ(StakeOf(*game, 4)->_state->SelectedIndex(), 0);
  Connect(*game, 4, 3);  // the same pair the other way round
  EXPECT_EQ(game->_step->Text(), "2");
  // The repeated pair adds no step, yet it clears the selection, so the next tap starts a new
  // pair.
  EXPECT_EQ(MiniGame51Helper::CurStep, 1);
  EXPECT_EQ(MiniGame51Helper::_curStake, nullptr);
  Connect(*game, 1, 4);
  EXPECT_EQ(game->_step->Text(), "1");
  Connect(*game, 1, 3);
  EXPECT_EQ(game->_step->Text(), "0");
  Tap(StakeOf(*game, 2));  // after the third move nothing changes
  EXPECT_EQ(StakeOf(*game, 2)->_state->SelectedIndex(), 0);
  // Ropes are kept in the order drawn: 3-4 gives 3, 1-4 gives 4 and 1-3 gives 5. This is a winning
  // set, so a report would have followed had the game stayed open.
  EXPECT_EQ(MiniGame51Helper::selectRopes, (std::vector<int>{3, 4, 5}));
  // Closed before the result: no panel and no report.
  RunFor(bed_, 0.5);
  // The watch holds the panel so it can still be asked after Close. Half a second before closing
  // and one after it pass the delay of 1.0 second.
  const PanelWatch watch(*game);
  game->Close();
  RunFor(bed_, 1.0);
  EXPECT_FALSE(watch.Shown());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace minigame::test_mg51
