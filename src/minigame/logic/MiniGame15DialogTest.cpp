// Row and column painting through the toolkit stand-in against the local game server: buttons
// beyond a 3 x 3 board, a later paint covering an earlier one, a stone the target keeps empty,
// the win 1.6 s after the matching paint with no paint after it, and a 5 x 5 board.
#include <gtest/gtest.h>

#include "config/MiniGame15LevelTable.h"
#include "minigame/logic/MiniGame15Dialog.h"
#include "minigame/testing/LogicTestKit.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace minigame {
namespace {

using logictest::Node;

// Builds the dialog from hand-made component descriptions and two CSV levels, then drives it by
// button clicks and simulated time. Stone types can be checked right after a click, but pages, the
// win test and the result panel need logictest::Run to move the clock.
class MiniGame15DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QiZiItem::RegisterItem();
    auto pkg = platform::UIPackage::AddPackage("MiniGame15");
    platform::ObjectDesc stone;
    // The page order has to follow the stone types 0, 1 and 2, since PlayAni selects the page by
    // type.
    stone.controllers = {{"state", {"empty", "black", "white"}}};
    stone.transitions = {{"black", 0.2}, {"white", 0.2}};
    pkg->AddComponentDesc("Unit_Qizi", stone);
    pkg->AddComponent("Unit_Btn");
    platform::ObjectDesc widget = Node("widget", "component");
    // The pages follow the Size column: 0 selects "three" and 1 selects "five".
    widget.controllers = {{"state", {"three", "five"}}};
    for (const char* board : {"bigQiPan", "smallQiPan"}) {
      platform::ObjectDesc b = Node(board, "component");
      platform::ObjectDesc list = Node("qiPan", "list");
      list.url = QiZiItem::kUrl;
      b.children = {list};
      widget.children.push_back(b);
    }
    for (const char* name : {"blackLst", "whiteLst"}) {
      platform::ObjectDesc list = Node(name, "list");
      list.url = "ui://MiniGame15/Unit_Btn";
      widget.children.push_back(list);
    }
    widget.children.push_back(Node("level", "text"));
    // All five buttons of each colour exist on the 3 x 3 level too, which lets a test press those
    // beyond the board.
    for (int i = 1; i <= 5; ++i) {
      widget.children.push_back(Node("black" + std::to_string(i), "button"));
      widget.children.push_back(Node("white" + std::to_string(i), "button"));
    }
    logictest::AddGameDialog<MiniGame15Dialog>(bed_, "MiniGame15Dialog", {widget});
    // 1: rows 0 and 1 black, row 2 empty; 2: 5 x 5, last row white and black elsewhere.
    std::string five = "\"";
    // Yields twenty 1s and then five 2s, so indexes 20 to 24, the last row, are white. The quotes
    // around the list keep its commas from splitting the CSV field.
    for (int i = 0; i < 25; ++i) five += std::string(i ? "," : "") + (i >= 20 ? "2" : "1");
    player::LoadCsvText(config::MiniGame15LevelTable::Instance(),
                        "ID,Size,InitPanel\nint32,int32,list<int32>\nid,size,panel\n,,\n"
                        "1,0,\"1,1,1,1,1,1,0,0,0\"\n2,1," +
                            five + "\"\n");
    bed_.Games("15,515,MiniGame15Dialog,0,\n");
    bed_.LogIn();
  }
  // The table is a shared instance, so its rows are unloaded to keep them out of later tests.
  void TearDown() override { config::MiniGame15LevelTable::Instance().Unload(); }

  // A failed ASSERT leaves only this helper. The calling test goes on, and the button name in the
  // message tells which press failed.
  void Press(MiniGame15Dialog& game, const std::string& button) {
    ASSERT_TRUE(MiniGameTestBed::Click(game, "widget." + button)) << button;
  }
  // Copies the logical types in board order. Paint sets them at once, so no time has to pass
  // before the call.
  static std::vector<int> Types() {
    std::vector<int> out;
    for (const QiZiItem* s : MiniGame15Helper::QiZiLst) out.push_back(s->qiZiType);
    return out;
  }
  MiniGameTestBed bed_;
};

// Only the types and pages are compared at first; the closing two seconds then show that a board
// differing from the target in a single stone brings up no result.
TEST_F(MiniGame15DialogTest, PaintsCoverEachOtherAndButtonsBeyondTheBoardPaintNothing) {
  auto game = logictest::Start<MiniGame15Dialog>(bed_, "MiniGame15Dialog", 15, 0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->size, 3);
  EXPECT_EQ(game->state->SelectedIndex(), 0);
  EXPECT_EQ(game->level->Text(), "Level 1");  // "BagLevelText" with the level number
  EXPECT_EQ(game->blackLst->NumItems(), 3);
  ASSERT_EQ(MiniGame15Helper::QiZiLst.size(), 9u);
  // The small board shows the target with its pages.
  auto* small = dynamic_cast<platform::GList*>(game->smallQiPan->GetChild("qiPan"));
  ASSERT_TRUE(small);
  EXPECT_EQ(dynamic_cast<QiZiItem*>(small->GetChildAt(0))->state->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<QiZiItem*>(small->GetChildAt(8))->state->SelectedIndex(), 0);

  // On a board of size 3, "black4" asks for row 3 and "white5" for column 4. Both fail the range
  // test, so the types stay all 0.
  for (const char* button : {"black4", "black5", "white4", "white5"}) {
    Press(*game, button);
    EXPECT_EQ(Types(), std::vector<int>(9, 0)) << button;
  }
  // A column paint reaches the row the target keeps empty: from then on no match is possible.
  Press(*game, "white1");
  // The column set stones 0, 3 and 6 to white, and the row then turns stone 0 black again. Stones
  // 3 and 6 stay white.
  Press(*game, "black1");
  EXPECT_EQ(Types(), (std::vector<int>{1, 1, 1, 2, 0, 0, 2, 0, 0}));
  Press(*game, "black2");
  // The last stone of a three-stone paint starts after 0.2 seconds, so half a second lets every
  // queued animation start.
  logictest::Run(bed_, 0.5);
  EXPECT_EQ(Types(), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 0, 0}));
  EXPECT_EQ(MiniGame15Helper::QiZiLst[0]->state->SelectedIndex(), 1);  // the animations followed
  EXPECT_EQ(MiniGame15Helper::QiZiLst[6]->state->SelectedIndex(), 2);
  EXPECT_TRUE(MiniGame15Helper::CanClick);
  // Longer than the 1.6 second win delay, so a match found by mistake would have shown the panel
  // by now.
  logictest::Run(bed_, 2);
  EXPECT_FALSE(game->_resultPanel->visible());
}

// The clock stands at 1.54 seconds for the check that the panel is still hidden and at 1.74 for
// the check that it shows, on either side of the 1.6 second delay.
TEST_F(MiniGame15DialogTest, TheWinShowsOnePointSixSecondsAfterTheMatchAndIsReportedOnce) {
  auto game = logictest::Start<MiniGame15Dialog>(bed_, "MiniGame15Dialog", 15, 0);
  ASSERT_TRUE(game);
  Press(*game, "black2");
  Press(*game, "black1");
  logictest::Run(bed_, 0.04);
  EXPECT_FALSE(MiniGame15Helper::CanClick);  // matched by the first animation of the last paint
  Press(*game, "white1");                    // no paint after the match
  EXPECT_EQ(MiniGame15Helper::QiZiLst[0]->qiZiType, 1);
  logictest::Run(bed_, 1.5);
  EXPECT_FALSE(game->_resultPanel->visible());
  logictest::Run(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  // Leaves time for the report to go out, and for a second one to turn up if the win were handled
  // twice.
  logictest::Run(bed_, 0.5);
  const auto sent = logictest::Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 515);
  EXPECT_EQ(sent[0].Level, 1);
}

// Each paint covers what lies under it. The five columns make the whole board white, and the four
// rows then blacken all but the last. In the reverse order the columns would wipe out the black
// rows.
TEST_F(MiniGame15DialogTest, AFiveByFiveBoardNeedsTheColumnsBeforeTheRows) {
  auto game = logictest::Start<MiniGame15Dialog>(bed_, "MiniGame15Dialog", 15, 1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->size, 5);
  EXPECT_EQ(game->state->SelectedIndex(), 1);
  ASSERT_EQ(MiniGame15Helper::QiZiLst.size(), 25u);
  for (int i = 1; i <= 5; ++i) Press(*game, "white" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) Press(*game, "black" + std::to_string(i));
  // No time passes between the presses, so the types already hold the finished pattern when the
  // first queued animation tests the board.
  logictest::Run(bed_, 0.1);
  EXPECT_FALSE(MiniGame15Helper::CanClick);
  logictest::Run(bed_, 1.7);
  EXPECT_TRUE(game->_resultPanel->visible());
}

// The row order does not matter here, as the two rows share no stone. Half a second is enough to
// find the match but falls well inside the win delay, so the win call is still pending when the
// dialog closes.
TEST_F(MiniGame15DialogTest, ClosingDuringTheWinDelayLeavesNoResultAndNoReport) {
  auto game = logictest::Start<MiniGame15Dialog>(bed_, "MiniGame15Dialog", 15, 0);
  ASSERT_TRUE(game);
  Press(*game, "black1");
  Press(*game, "black2");
  logictest::Run(bed_, 0.5);
  game->Close();
  // Runs past the moment the win call was due. Had Close left it alive, it would have set IsWin
  // again after Close cleared it.
  logictest::Run(bed_, 2);
  EXPECT_FALSE(MiniGame15Helper::IsWin);
  EXPECT_TRUE(logictest::Sent(bed_).empty());
}

}  // namespace
}  // namespace minigame
