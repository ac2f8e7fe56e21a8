/*
 * Feeds the dialog chest pushes written as JSON and checks the cells drawn, the requests sent, the
 * tips and the message box. A test sets the node with AtBoss where it matters, delivers the slots
 * with Chests, then calls Open, which waits until the dialog is visible. Box reaches into the
 * nested lists for one slot. NodeRequests gives all the node requests sent so far in the test, so
 * expected counts add up from step to step.
 */
#include "activity/adventure/nodepath/SaveAQiuRareTreasureDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/testing/SaveAQiuRewardTestBed.h"
#include "config/ActivityAQiuChestTable.h"
#include "config/ActivityParameterTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace rare_treasure_dialog_test {

// Every slot holds chest 1, the only row of the test's chest table. The id and name go into the
// JSON unescaped, so they must hold no quotes or backslashes.
std::string Slot(int slot, const std::string& pid, const std::string& name) {
  return R"({"Pid": ")" + pid + R"(", "Slot": )" + std::to_string(slot) + R"(, "ChestID": 1, "Name": ")" + name + R"("})";
}

// Ann (uid 1001) on the local server; chest 1 holds 3 Buns; the grand prizes of groups 1 and
// 2 are a Key and a Bun.
class SaveAQiuRareTreasureDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quotes keep "2519,3" together as one Award cell, since the comma also parts the columns.
    bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuChestTable,
                      "ID,GroupID,Num,Weight,Award\nint32,int32,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n1,1,1,1,\"2519,3\"\n");
    bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityParameterTable,
                      "sName,sValue\nstring,string\na,b\n,\nSaveAQiuRareTreasureBigReward,\"601,2519\"\n");
    // The words "none" and "some" stand in the two colour texts so that the label shows which key
    // was chosen.
    player::PlayerTestBed::LoadTexts(
        "QualityColor_5,none {0}\nQualityColor_1,some {0}\nSaveAQiuRareTreasureMoveOn,Move on\nSaveAQiuRareTreasureEndOn,Done\n"
        "SaveAQiuRareTreasureTips,All taken: move on\nSaveAQiuRareTreasureEndTips,All taken at the boss\n"
        "SaveAQiuRareTreasureOpenTips,Take a chest first\n");
  }
  // With init false the slots add to those known before. A failed ASSERT here ends only this
  // helper, not the test that called it.
  void Chests(int total, const std::vector<std::string>& slots, bool init = true, int group = 2) {
    std::string list;
    for (const std::string& s : slots) list += (list.empty() ? "" : ",") + s;
    ASSERT_TRUE(bed_.Deliver("AQiuChestNotify", R"({"TplID": 23, "Step": 4, "Col": 1, "TotalNum": )" + std::to_string(total) +
                                                    R"(, "IsInit": )" + (init ? "true" : "false") + R"(, "GroupId": )" +
                                                    std::to_string(group) + R"(, "infoList": [)" + list + "]}"));
    bed_.NextFrame();
  }
  void AtBoss(bool boss) {
    bed_.Boss(100);
    // A path value equal to the boss's 100 makes the node the boss's; 40 leaves it an ordinary
    // one.
    bed_.Path(9, 1, boss ? 100 : 40, false, true, NodePathTestBed::Node(9, 1, 4));
  }
  std::shared_ptr<SaveAQiuRareTreasureDialog> Open() {
    auto d = bed_.Open<SaveAQiuRareTreasureDialog>("SaveAQiuRareTreasureDialog");
    if (d) {
      // EXPECT, because ASSERT cannot be used in a function that returns a value; callers check
      // the pointer themselves.
      EXPECT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
    }
    return d;
  }
  // Row and column count from 0 within the whole list, not from the first visible row: row 1,
  // column 1 is slot 6. Null when a cell is not of the registered class.
  static RareTreasureBox* Box(SaveAQiuRareTreasureDialog& d, int row, int column) {
    auto* line = dynamic_cast<RareTreasureBoxList*>(d._list->GetItemAt(row));
    return line ? dynamic_cast<RareTreasureBox*>(line->_boxList->GetItemAt(column)) : nullptr;
  }
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> NodeRequests() {
    return bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  }

  SaveAQiuRewardTestBed bed_;
};

// Ten chests make three rows; the list opens at the row of the first free slot (6), and slot 10
// of the last row is taken through the server like any other.
TEST_F(SaveAQiuRareTreasureDialogTest, TenChestsMakeThreeRowsAndTheLastSlotsCanBeTaken) {
  AtBoss(false);
  // Slots 1 to 5 are taken, so 6 is the first free one and lies in row (6 - 1) / 4 = 1. The first
  // name carries markup on purpose.
  Chests(10, {Slot(1, "1002", "[color=#ff0000]Bob[/color]"), Slot(2, "1002", "Bob"), Slot(3, "1003", "Cid"),
              Slot(4, "1003", "Cid"), Slot(5, "1004", "Dot")});
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_list->NumItems(), 3);
  EXPECT_EQ(d->_list->FirstIndex(), 1);
  EXPECT_FALSE(d->isInit);
  // 10 chests less 5 taken leave 5, at least one, hence the "some" text.
  EXPECT_EQ(d->_showCount->Text(), "some 5/10");
  EXPECT_EQ(d->_buyBtn->Title(), "Move on");
  // Chests sends group 2 by default, the second entry of "601,2519".
  EXPECT_EQ(d->_bigRewardItem->itemId, 2519);
  RareTreasureBox* six = Box(*d, 1, 1);
  ASSERT_TRUE(six);
  EXPECT_EQ(six->boxId, 6);
  EXPECT_EQ(six->_state->SelectedIndex(), 0);

  d->_list->SetFirstIndex(0);
  RareTreasureBox* first = Box(*d, 0, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_state->SelectedIndex(), 1);
  // Taken by 1002, while the player is 1001.
  EXPECT_EQ(first->_player->SelectedIndex(), 0);
  // The escaped form shows the brackets as plain characters and colours nothing.
  EXPECT_EQ(first->_name->Text(), platform::EscapeRichText("[color=#ff0000]Bob[/color]"));
  EXPECT_EQ(first->_boxItem->itemId, 2519);
  bed_.Tap(first);  // taken: nothing is asked

  d->_list->SetFirstIndex(2);
  auto* last = dynamic_cast<RareTreasureBoxList*>(d->_list->GetItemAt(2));
  ASSERT_TRUE(last);
  // Two full rows hold 8 of the 10 chests, so the last row shows 2.
  EXPECT_EQ(last->_boxList->NumItems(), 2);
  RareTreasureBox* ten = Box(*d, 2, 1);
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->boxId, 10);
  bed_.Tap(ten);
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> sent = NodeRequests();
  // Exactly one request in all also proves that the tap on the taken slot 1 sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, 23);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqOpenChest);
  EXPECT_EQ(sent[0].Select(), 10);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    // The box is looked up again at each step, as a refresh may give the row other cells; the old
    // pointer is not relied on.
    RareTreasureBox* b = Box(*d, 2, 1);
    return b && b->_state->SelectedIndex() == 1;
  }));
  ten = Box(*d, 2, 1);
  EXPECT_EQ(ten->_player->SelectedIndex(), 1);
  EXPECT_EQ(ten->_name->Text(), "Ann");
  // The player's own chest is the sixth taken: 10 - 6 = 4.
  EXPECT_EQ(d->_showCount->Text(), "some 4/10");
  // Later pushes do not scroll back to the row of the first free slot.
  d->_list->SetFirstIndex(0);
  Chests(10, {Slot(7, "1005", "Eve")}, false);
  // The push names slot 7 alone, yet the count falls from 4 to 3: the six slots known before are
  // kept.
  EXPECT_EQ(d->_showCount->Text(), "some 3/10");
  EXPECT_EQ(d->_list->FirstIndex(), 0);
}

TEST_F(SaveAQiuRareTreasureDialogTest, TheCountOfChestsLeftTakesTheColourOfNoneOrSome) {
  struct Case {
    int total;
    std::vector<std::string> slots;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {3, {Slot(1, "1002", "Bob"), Slot(2, "1002", "Bob"), Slot(3, "1003", "Cid")}, "none 0/3"},
      {6, {Slot(1, "1002", "Bob"), Slot(2, "1002", "Bob"), Slot(3, "1003", "Cid")}, "some 3/6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Chests(c.total, c.slots);
    auto d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_showCount->Text(), c.shown);
    // Closed between the cases, so that the next Open creates the dialog anew from the new counts.
    ui::UIHelper::CloseDialog("SaveAQiuRareTreasureDialog", true);
    bed_.NextFrame();
  }
}

// Counts of chests at the ends of the int: the rows, the count left and the first free slot are
// worked out without overflow, and the first free slot is found without walking the whole count.
TEST_F(SaveAQiuRareTreasureDialogTest, CountsOfChestsAtTheEndsOfTheIntAreHeld) {
  struct Case {
    int total;
    int rows;
    std::string shown;
    int firstFree;
  };
  const std::vector<Case> cases = {
      {2147483647, 536870912, "some 2147483645/2147483647", 3},
      {-2147483647 - 1, 0, "none -2147483648/-2147483648", -1},
      {2, 1, "none 0/2", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Chests(c.total, {Slot(1, "1002", "Bob"), Slot(2, "1003", "Cid")});
    EXPECT_EQ(SaveAQiuRareTreasureHelper::GetCanTakeFirstSlotId(), c.firstFree);
    auto d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_list->NumItems(), c.rows);
    EXPECT_EQ(d->_showCount->Text(), c.shown);
    ui::UIHelper::CloseDialog("SaveAQiuRareTreasureDialog", true);
    bed_.NextFrame();
  }
}

// All chests gone before the player took one: the box asks at every refresh; its confirm moves
// on and closes, at the boss it only closes.
TEST_F(SaveAQiuRareTreasureDialogTest, NoChestLeftAsksAtEveryRefreshAndItsConfirmMovesOn) {
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "at the boss" : "on the path");
    // The box's records are static, so they are emptied or the second pass would count the titles
    // of the first.
    NodePathMsgBox::titles.clear();
    NodePathMsgBox::contents.clear();
    AtBoss(boss);
    const std::vector<std::string> all = {Slot(1, "1002", "Bob"), Slot(2, "1003", "Cid")};
    Chests(2, all);
    // Requests from the first pass are still in the list, so the second pass compares with this
    // count.
    const std::size_t before = NodeRequests().size();
    auto d = Open();
    ASSERT_TRUE(d);
    // The first box comes from the refresh on showing, the second from the push below.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathMsgBox::titles.size() == 1; }));
    EXPECT_EQ(NodePathMsgBox::contents[0], boss ? "All taken at the boss" : "All taken: move on");
    // The box offers no cancel, only the confirm.
    EXPECT_EQ(NodePathMsgBox::cancel, nullptr);
    Chests(2, all, false);
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathMsgBox::titles.size() == 2; }));
    ASSERT_TRUE(NodePathMsgBox::ok);
    NodePathMsgBox::ok();
    EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"); }));
    std::vector<pbproto::ActivitySaveAQiuNodeRequest> sent = NodeRequests();
    ASSERT_EQ(sent.size(), before + (boss ? 0 : 1));
    if (!boss) {
      EXPECT_EQ(sent.back().ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqContinue);
    }
  }
}

// The leave button: a tip while the player has no chest and some are left; with his chest it
// moves on and closes, at the boss it only closes. A free slot at the boss asks for the last chest.
TEST_F(SaveAQiuRareTreasureDialogTest, TheLeaveButtonMovesOnOnlyOffTheBossAndOnlyWithAChestTaken) {
  AtBoss(true);
  // Three chests are left and none is the player's, so the leave button must answer with the tip.
  // Group 1 has the first prize, 601.
  Chests(4, {Slot(1, "1002", "Bob")}, true, 1);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_buyBtn->Title(), "Done");
  EXPECT_EQ(d->_bigRewardItem->itemId, 601);
  bed_.Tap(d->_buyBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"Take a chest first"}));
  EXPECT_TRUE(NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"));
  bed_.Tap(Box(*d, 0, 1));
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> sent = NodeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqOpenLastChest);
  EXPECT_EQ(sent[0].Select(), 2);
  // Waits until the chest counts as the player's; two are still left, so an earlier tap on the
  // button would only bring the tip again.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return SaveAQiuRareTreasureHelper::CheckIsGetted(); }));
  bed_.Tap(d->_buyBtn);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"); }));
  // Still just the chest's request: leaving at the boss sends none.
  EXPECT_EQ(NodeRequests().size(), 1u);

  // The chests are not sent again: the player still holds slot 2, so off the boss the button moves
  // on at once.
  AtBoss(false);
  d = Open();
  ASSERT_TRUE(d);
  bed_.Tap(d->_buyBtn);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuRareTreasureDialog"); }));
  sent = NodeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqContinue);
  EXPECT_TRUE(NodePathMsgBox::titles.empty());
}

}  // namespace rare_treasure_dialog_test
}  // namespace activity
