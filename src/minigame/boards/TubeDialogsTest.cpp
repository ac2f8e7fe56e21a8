// Ball-pouring tubes: the pouring and counting rules on plain stacks, and games 59, 60 and 57
// tapped through the toolkit stand-in against the local game server.
#include "minigame/boards/TubeDialogs.h"

#include <gtest/gtest.h>

#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"

namespace minigame {
namespace test_tubes {

using namespace boardtest;
using B = MiniGame59BallType;

// Index 0 of a BallStack is the top ball: pouring {Blue} onto {Yellow} must leave {Blue, Yellow}.
// The run that moves is the row of equal colours from the top down, cut to the room left.
TEST(TubeRulesTest, PourMovesTheTopRunAsFarAsThereIsRoom) {
  struct Case {
    const char* what;
    BallStack from, to;
    int maxCount;
    int moved;
    BallStack fromAfter, toAfter;
  };
  // First case traced: the top run is two yellows, but the target holds 2 of 3, so one yellow
  // moves and one stays. The third case fixes that colours need not match, and the last two that a
  // pour moving 0 leaves both stacks as they were.
  const Case cases[] = {
      {"one ball of room",
       {B::Yellow, B::Yellow, B::Blue},
       {B::Yellow, B::Blue},
       3,
       1,
       {B::Yellow, B::Blue},
       {B::Yellow, B::Yellow, B::Blue}},
      {"the whole run", {B::Red, B::Red, B::Blue}, {}, 3, 2, {B::Blue}, {B::Red, B::Red}},
      {"any colour on any", {B::Blue}, {B::Yellow}, 2, 1, {}, {B::Blue, B::Yellow}},
      {"from an empty tube", {}, {B::Yellow}, 3, 0, {}, {B::Yellow}},
      {"into a full tube", {B::Blue}, {B::Yellow, B::Yellow}, 2, 0, {B::Blue}, {B::Yellow, B::Yellow}},
  };
  for (const Case& c : cases) {
    // Pour changes both stacks in place, so it works on copies and the expected values stay in the
    // case.
    BallStack from = c.from, to = c.to;
    EXPECT_EQ(TubeRules::Pour(from, to, c.maxCount), c.moved) << c.what;
    EXPECT_EQ(from, c.fromAfter) << c.what;
    EXPECT_EQ(to, c.toAfter) << c.what;
  }
}

TEST(TubeRulesTest, OnlyTubesOfExactlyOneSetCount) {
  struct Case {
    std::vector<BallStack> tubes;
    int setSize, count;
  };
  // A tube counts when it holds exactly setSize balls of one colour. In the second case {Yellow,
  // Blue} has the right size but two colours, so the count is 1; in the last, two reds fall short
  // of a set of 3.
  const Case cases[] = {
      {{{B::Yellow, B::Yellow}, {B::Blue, B::Blue}, {}}, 2, 2},
      {{{B::Yellow, B::Blue}, {B::Blue, B::Blue}}, 2, 1},
      {{{B::Blue, B::Yellow, B::Yellow, B::Yellow}, {B::Red, B::Red, B::Red}}, 3, 1},  // over-full never counts
      {{{B::Red, B::Red}, {}}, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TubeRules::CountFullSets(c.tubes, c.setSize), c.count);
}

// Builds the tube and ball components by hand, with the controllers and child names the dialogs
// look up, then registers the four games and logs in. Each test opens its dialog with Start and
// plays it by taps.
class TubeDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame59Bottom::RegisterItems();
    for (std::size_t i = 0; i < MiniGame59Bottom::kTubeUrls.size(); ++i)
      AddItems(MiniGame59Bottom::kTubeUrls[i], MiniGame59Bottom::kBallUrls[i]);
    AddTubeDialog<MiniGame59Dialog>("MiniGame59Dialog", MiniGame59Bottom::kTubeUrls[0], 3);
    AddTubeDialog<MiniGame57Dialog>("MiniGame57Dialog", MiniGame59Bottom::kTubeUrls[1], 4);
    AddTubeDialog<MiniGame60Dialog>("MiniGame60Dialog", MiniGame59Bottom::kTubeUrls[2], 3);
    AddTubeDialog<MiniGame61Dialog>("MiniGame61Dialog", MiniGame59Bottom::kTubeUrls[3], 3);
    // The second number of a game's row is the ID the tests expect in its win report, such as 560
    // for game 60.
    bed_.Games(
        "59,559,MiniGame59Dialog,0,\n57,557,MiniGame57Dialog,0,\n60,560,MiniGame60Dialog,0,\n61,561,MiniGame61Dialog,0,\n");
    bed_.LogIn();
  }
  // "ui://Pkg/Res" -> ("Pkg", "Res").
  static std::pair<std::string, std::string> Split(const std::string& url) {
    const std::string rest = url.substr(5);
    const auto slash = rest.find('/');
    return {rest.substr(0, slash), rest.substr(slash + 1)};
  }
  static void AddItems(const std::string& tubeUrl, const std::string& ballUrl) {
    const auto [tubePkg, tubeRes] = Split(tubeUrl);
    const auto [ballPkg, ballRes] = Split(ballUrl);
    platform::ObjectDesc ball;
    // The page order is part of the tests: yellow is page 0, blue 1 and red 2, and BallPages
    // builds its numbers from these indexes. The tube's "type" pages below keep the same order.
    ball.controllers = {{"state", {"yellow", "blue", "red"}}, {"state2", {"0", "1"}}};
    platform::UIPackage::AddPackage(ballPkg)->AddComponentDesc(ballRes, ball);
    platform::ObjectDesc tube;
    tube.controllers = {
        {"type", {"yellow", "blue", "red"}}, {"state", {"0", "1"}}, {"state2", {"0", "1"}}, {"change", {"0", "1"}}};
    platform::ObjectDesc list = Desc("list", "list");
    list.url = ballUrl;
    tube.children = {list};
    platform::UIPackage::AddPackage(tubePkg)->AddComponentDesc(tubeRes, tube);
  }
  template <class T>
  void AddTubeDialog(const std::string& name, const std::string& tubeUrl, int tubes) {
    platform::ObjectDesc widget = Desc("widget");
    widget.children = {Desc("levelLabel", "text")};
    // Tube names count from 1 (bottom1, bottom2 and so on), while the dialog's bottoms and types
    // count from 0.
    for (int i = 1; i <= tubes; ++i) widget.children.push_back(Item("bottom" + std::to_string(i), tubeUrl));
    AddDialog<T>(bed_, name, widget);
  }
  // Reads what the balls show rather than the stored stacks, from the top ball down. A yellow top
  // ball gives 0 x 10 + 1 = 1, a blue one below it 1 x 10 + 0 = 10, and an item that is not a
  // MiniGame59Ball gives -1.
  static std::vector<int> BallPages(MiniGame59Bottom* tube) {
    std::vector<int> pages;
    for (int i = 0; i < tube->_list->NumItems(); ++i) {
      auto* ball = dynamic_cast<MiniGame59Ball*>(tube->_list->GetItemAt(i));
      pages.push_back(ball ? ball->_state->SelectedIndex() * 10 + ball->_state2->SelectedIndex() : -1);
    }
    return pages;
  }
  // Takes tube numbers from 1. The first tap chooses the source and the second pours, so no tube
  // may be chosen beforehand, or the first tap would already be the target.
  static void Pour(TubeGameDialog& game, int from, int to) {
    Tap(game.bottoms[from - 1]);
    Tap(game.bottoms[to - 1]);
  }
  MiniGameTestBed bed_;
};

TEST_F(TubeDialogsTest, Game59PoursOneYellowIntoTubeThreeAndAnEmptyOrFullPourOnlyClearsTheChoice) {
  auto game = Start<MiniGame59Dialog>(bed_, "MiniGame59Dialog", 59, 0);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->bottoms.size(), 3u);
  for (auto* tube : game->bottoms) ASSERT_TRUE(tube && tube->_list);
  // Colour page x 10 + top page: the top ball alone shows the top look.
  EXPECT_EQ(BallPages(game->bottoms[0]), (std::vector<int>{1, 0, 10}));
  Tap(game->bottoms[0]);
  EXPECT_EQ(game->bottoms[0]->_state->SelectedIndex(), 1);
  Tap(game->bottoms[0]);  // the chosen tube again: it stays chosen
  EXPECT_EQ(game->chooseBottom, game->bottoms[0]);
  Tap(game->bottoms[2]);
  EXPECT_EQ(game->types[0], (BallStack{B::Yellow, B::Blue}));
  EXPECT_EQ(game->types[2], (BallStack{B::Yellow, B::Yellow, B::Blue}));
  EXPECT_EQ(BallPages(game->bottoms[2]), (std::vector<int>{1, 0, 10}));
  // The yellow left behind has become the top ball of tube 1 and must take over the top look,
  // hence 1 and not 0.
  EXPECT_EQ(BallPages(game->bottoms[0]), (std::vector<int>{1, 10}));
  EXPECT_EQ(game->bottoms[0]->_state->SelectedIndex(), 0);
  EXPECT_EQ(game->chooseBottom, nullptr);
  Pour(*game, 1, 3);  // into the full tube: nothing moves, the choice clears
  EXPECT_EQ(game->types[0], (BallStack{B::Yellow, B::Blue}));
  EXPECT_EQ(game->chooseBottom, nullptr);
  EXPECT_EQ(game->bottoms[0]->_state->SelectedIndex(), 0);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(Sent(bed_).empty());
}

TEST_F(TubeDialogsTest, Games60And61WinAfterTwoPoursWithTheReportOfTheLevelNumber) {
  for (const auto& [name, id, award] : {std::tuple{"MiniGame60Dialog", 60, 560}, std::tuple{"MiniGame61Dialog", 61, 561}}) {
    // The level passed in counts from 0 and the report from 1: level 4 here is reported as 5
    // below.
    auto game = Start<MiniGame60Dialog>(bed_, name, id, 4);
    ASSERT_TRUE(game) << name;
    Pour(*game, 1, 3);
    EXPECT_FALSE(game->_resultPanel->visible()) << name;
    Pour(*game, 1, 2);
    EXPECT_EQ(game->types[2], (BallStack{B::Yellow, B::Yellow})) << name;
    EXPECT_EQ(game->types[1], (BallStack{B::Blue, B::Blue})) << name;
    EXPECT_TRUE(game->_resultPanel->visible()) << name;
    EXPECT_TRUE(game->_resultPanel->_iconWin->Visible()) << name;
    game->Close();
    Advance(bed_, 0.2);
  }
  // Reports pile up over both rounds, so they come in the order played: game 60 first, then 61.
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ID, 560);
  EXPECT_EQ(sent[0].Level, 5);
  EXPECT_EQ(sent[1].ID, 561);
}

TEST_F(TubeDialogsTest, Game57NeedsThreeTubesOfThreeAndShowsTheResultHalfASecondAfterTheFinishedLook) {
  auto game = Start<MiniGame57Dialog>(bed_, "MiniGame57Dialog", 57, 0);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->bottoms.size(), 4u);
  // Deals tube 1 out one ball at a time to tubes 2, 3 and 4. The break skips the ninth pour, so
  // one ball stays in tube 1 and tube 4 is one short: two full sets.
  for (int round = 0; round < 3; ++round) {
    for (int to = 2; to <= 4; ++to) {
      if (round == 2 && to == 4) break;
      Pour(*game, 1, to);
    }
  }
  EXPECT_EQ(TubeRules::CountFullSets(game->types, 3), 2);
  // Tube 3's blue set poured onto tube 2's yellow set: tube 2 over-full, not counted.
  Pour(*game, 3, 2);
  // Completes tube 4, yet tube 2 now holds 3 + 3 = 6 balls and tube 3 none, so just one set counts
  // and the finished look must not appear.
  Pour(*game, 1, 4);
  EXPECT_EQ(game->types[1].size(), 6u);
  EXPECT_EQ(game->bottoms[3]->_change->SelectedIndex(), 0);
  Pour(*game, 2, 3);  // the blue set back
  EXPECT_EQ(game->bottoms[1]->_change->SelectedIndex(), 1);
  EXPECT_EQ(game->bottoms[1]->_type->SelectedIndex(), 0);
  EXPECT_EQ(game->bottoms[2]->_type->SelectedIndex(), 1);
  EXPECT_EQ(game->bottoms[3]->_type->SelectedIndex(), 2);
  EXPECT_EQ(game->bottoms[0]->_change->SelectedIndex(), 0);  // the empty tube keeps the normal look
  // 0.4 s and then 0.55 s in total lie on either side of the half second, so a result shown too
  // early or too late fails.
  Advance(bed_, 0.4);
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 557);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(TubeDialogsTest, Game57ClosedDuringItsFinishShowsAndReportsNothing) {
  auto game = Start<MiniGame57Dialog>(bed_, "MiniGame57Dialog", 57, 0);
  ASSERT_TRUE(game);
  for (int round = 0; round < 3; ++round)
    for (int to = 2; to <= 4; ++to) Pour(*game, 1, to);
  // The panel is held before Close so that it can still be asked about afterwards. The one second
  // that follows is longer than the finish delay, so a delay that outlived the dialog would show
  // up here.
  const auto panel = KeepPanel(*game);
  game->Close();
  Advance(bed_, 1.0);
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(game->RunningTweens(), 0);
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace test_tubes
}  // namespace minigame
