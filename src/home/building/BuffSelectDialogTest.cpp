/*
 * Runs the talent choice dialog against small config tables and a test server, and checks what its
 * tree, cells and bottom panel show. SetUp builds the world in a fixed order: tables, dialog
 * types, UI package and list item classes, then login, clock and learnt talents. The dialog tests
 * then open it, push server messages or move the clock, step the loop, and read controller pages
 * through Page, Floor and Cell. The tables and the recorded tips are static, so SetUp and TearDown
 * empty them between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/ItemTable.h"
#include "config/PopGiftTable.h"
#include "config/TalentTable.h"
#include "config/rules/Home.h"
#include "core/testing/LogCapture.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/TalentHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/pay.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"

namespace home {
namespace research_tree_test {

// Registered in SetUp under the name "SystemTipDialog", so a tip raised by the code under test
// lands here and can be read as text.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "TipRecorder"; }
  // Static, so a test can read the tips without holding the dialog instance; SetUp clears it
  // because it outlives a single test.
  static inline std::vector<std::string> texts;
};

// A missing controller gives -1, which no expected page equals, so the check fails with a readable
// value instead of dereferencing null.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// Tree 2 of the lab (building 3): floor 1 holds talent 11 (one level, learnt), floor 2 talents
// 21 (needs the hall at level 9) and 22, floor 3 talents 31 and 32. Every level costs 5 of item 7.
class BuffSelectDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TipRecorder::texts.clear();
    using player::LoadCsvText;
    // Each CSV starts with four heading lines, the column names and types first among them; the
    // data rows follow.
    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Name,Type\nint32,string,BuildingType\na,b,c\n,,\n1,Hall,1\n2,Farm,2\n3,Lab,3\n");
    LoadCsvText(config::BuildingLevelTable::Instance(), "ID,Level,Cost\nint32,int32,list<int32>\na,b,c\n,,\n1,3,\n3,1,\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type,Quality,Style\nint32,ItemType,int32,ItemStyle\ni,t,q,s\n,,,\n7,1,1,1\n");
    // List cells are quoted because their commas would otherwise split the column. Cost "7,5" is
    // item 7 times 5, BuildLevel "1,9" is building 1 at level 9, and PreID "11,1" is talent 11 at
    // level 1. Line is the floor and Col the place on it.
    LoadCsvText(config::TalentTable::Instance(),
                "ID,Level,Name,BuildLevel,PreID,Label,Line,Col,Cost,CostTime,Desc\n"
                "int32,int32,string,list<int32>,list<int32>,TalentLabelType,int32,int32,list<int32>,int32,string\n"
                "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
                "11,1,Root,,,2,1,1,\"7,5\",1,Root one\n"
                "21,1,Left,\"1,9\",\"11,1\",2,2,1,\"7,5\",1,Left one\n"
                "21,2,Left,,,2,2,1,\"7,5\",1,Left two\n"
                "22,1,Right,,\"11,1\",2,2,2,\"7,5\",1,Right one\n"
                "22,2,Right,,,2,2,2,\"7,5\",1,Right two\n"
                "31,1,Low,,,2,3,1,\"7,5\",1,Low one\n"
                "32,1,Low2,,,2,3,2,\"7,5\",1,Low2 one\n");
    LoadCsvText(config::PopGiftTable::Instance(), "ID,Type,SectionCount\nint32,PopGiftType,int32\na,b,c\n,,\n1,10,0\n");
    bed_.UseDialogs(
        {ui::MakeDialogType<BuffSelectDialog>("BuffSelectDialog"), ui::MakeDialogType<TipRecorder>("SystemTipDialog")});
    ui::UITemplateRow& row = bed_.Row("BuffSelectDialog");
    row.Package = {"Slb_Tech"};
    row.Component = "BuffSelectDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Slb_Tech.json"));
    // These registrations come before a dialog is opened, so that its list cells are created as
    // these classes; the casts in Floor and Cell give null for a plain component.
    BuffItem::Register();
    platform::UIObjectFactory::SetPackageItemExtension(BuffListItem::Url, [] { return std::make_shared<BuffListItem>(); });
    platform::UIObjectFactory::SetPackageItemExtension(BuffLineItem::Url, [] { return std::make_shared<BuffLineItem>(); });
    platform::UIObjectFactory::SetPackageItemExtension(BuffSelectItem::Url, [] { return std::make_shared<BuffSelectItem>(); });
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // The tests pick research end times after 1000 for a running research and move the clock on to
    // end it.
    bed_.SetNow(1000);
    // Talent 22 is learnt at level 1 of 2, so it can still be researched, while talent 11 is
    // already at its single level.
    bed_.Push("TalentNotify", R"({"isInit": true, "infoList": [{"ID": 11, "Level": 1}, {"ID": 22, "Level": 1}]})");
  }
  void TearDown() override {
    BuffSelectServices::Reset();
    // The tables are singletons and would carry their rows into the next test. The list type is
    // spelled out because the pointers have different types and share just the base.
    for (auto* t : std::initializer_list<data::Table<>*>{&config::BuildingTable::Instance(),
                                                         &config::BuildingLevelTable::Instance(), &config::ItemTable::Instance(),
                                                         &config::TalentTable::Instance(), &config::PopGiftTable::Instance()}) {
      t->Unload();
    }
  }
  // Opening is asynchronous, so the loop is stepped until the task completes. A task that does not
  // complete gives null, which the callers assert on before using the dialog.
  std::shared_ptr<BuffSelectDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<BuffSelectDialog>("BuffSelectDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The research building runs talent `id` until `end`.
  void Research(std::int32_t id, std::int64_t end) {
    // With isInit false the push is an update of building 3 and not a new full list. StartTime
    // stays 0; the tests steer the research through UnlockTime alone.
    bed_.Push("BuildingNotify", R"({"isInit": false, "infoList": [{"ID": 3, "Level": 1, "Worker": 0, "StartTime": 0,
        "ProduceNum": 0, "TotalProduce": 0, "TalentID": )" +
                                    std::to_string(id) + R"(, "UnlockTime": )" + std::to_string(end) + "}]}");
  }
  BuffSelectItem* Floor(const std::shared_ptr<BuffSelectDialog>& d, int index) {
    return dynamic_cast<BuffSelectItem*>(d->_list->GetItemAt(index));
  }
  // Gives null when the floor, its list or the cell is missing. The pointer is borrowed from the
  // dialog's lists, so it must not be used after the dialog is gone.
  BuffItem* Cell(const std::shared_ptr<BuffSelectDialog>& d, int floor, int index) {
    BuffSelectItem* f = Floor(d, floor);
    auto* cell = f && f->_list ? dynamic_cast<BuffListItem*>(f->_list->GetItemAt(index)) : nullptr;
    return cell ? cell->_buff : nullptr;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  HomeStateTestBed bed_{{"testdata/server/building-screens.json"}};
};

// The building screens open the research choice themselves: on the tree asked for, with the
// talent preselected when one is given and the tree's default otherwise.
TEST_F(BuffSelectDialogTest, TheBuildingScreensOpenTheChoiceOnATreeWithTheTalentOrTheDefault) {
  BuildingViewHelper::OpenBuffSelect(2, 22);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("BuffSelectDialog"); }));
  auto d = ui::UIHelper::GetDialog<BuffSelectDialog>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_label, 2);
  EXPECT_EQ(d->_cacheSelect, 22);
  // The dialog is still open here, and the second request is expected to switch that same
  // instance, which is why d is checked again and not fetched anew.
  BuildingViewHelper::OpenBuffSelect(1, 0);
  bed_.Loop().StepUntil([&] { return d->_label == 1; });
  EXPECT_EQ(d->_label, 1);
  EXPECT_EQ(d->_cacheSelect, TalentHelper::GetDefaultTalentId(bed_.Agent(), 1));
}

TEST_F(BuffSelectDialogTest, TheTreeDrawsItsFloorsWithConnectorsOnlyBetweenUnequalFloors) {
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  // tab3 is missing and tab2 is no button: both keep their places.
  ASSERT_EQ(d->_btnList.size(), 4u);
  EXPECT_NE(d->_btnList[0], nullptr);
  EXPECT_EQ(d->_btnList[1], nullptr);
  EXPECT_EQ(d->_btnList[2], nullptr);
  EXPECT_NE(d->_btnList[3], nullptr);
  d->Assign(2);
  EXPECT_EQ(d->_cacheSelect, TalentHelper::GetDefaultTalentId(bed_.Agent(), 2));
  ASSERT_EQ(d->_list->NumItems(), 3);
  // The floors hold 1, 2 and 2 talents. The top floor has nothing above it, and just the step from
  // 1 to 2 changes the width.
  EXPECT_EQ(Floor(d, 0)->_lineList->NumItems(), 0);
  EXPECT_EQ(Floor(d, 1)->_lineList->NumItems(), 1);  // one talent above two
  EXPECT_EQ(Floor(d, 2)->_lineList->NumItems(), 0);  // two under two
  BuffItem* root = Cell(d, 0, 0);
  ASSERT_NE(root, nullptr);
  // The three states seen here: 11 is at level 1 of 1 (page 3), 21 is unlearnt and held back by
  // the hall (page 0), and 22 is at level 1 of 2 (page 2).
  EXPECT_EQ(Page(root->_state), 3);
  EXPECT_EQ(root->_num->Text(), "(1/1)");
  EXPECT_EQ(Page(Cell(d, 1, 0)->_state), 0);
  EXPECT_EQ(Page(Cell(d, 1, 1)->_state), 2);
  // Button index 3 opens tree 4, index plus one, which is why the empty places in the button list
  // matter. No talent row has label 4, so the list is empty.
  Tap(d->_btnList[3]);
  EXPECT_EQ(d->_label, 4);
  EXPECT_EQ(d->_list->NumItems(), 0);
}

TEST_F(BuffSelectDialogTest, SelectingRedrawsThePanelOnceAndItsStatesFollowTheResearch) {
  auto d = Open();
  ASSERT_TRUE(d && d->_buffCamp);
  d->Assign(2, 11);
  BuffSelectBottomComp& panel = *d->_buffCamp;
  EXPECT_EQ(Page(panel._state), 5);  // at its maximum level
  // The selection is stored on the agent first; ShowSelect then picks it up from there and passes
  // it to the panel.
  TalentHelper::SetSelectTalentId(bed_.Agent(), 21);
  d->ShowSelect();
  EXPECT_EQ(d->_cacheSelect, 21);
  EXPECT_EQ(Page(panel._state), 1);  // the hall is below level 9
  // The condition rows: the hall (a building) and the root talent.
  EXPECT_EQ(panel._lockList, (std::vector<std::int32_t>{1, 9, 11, 1}));
  // The lock list holds pairs of id and level, so its four numbers make two rows. Row 0 is the
  // building and the talent rows begin at 1.
  EXPECT_EQ(panel._startPreIndex, 1);
  EXPECT_EQ(panel._list->NumItems(), 2);
  // Reselecting the shown talent changes nothing.
  panel._selectTalentId = -7;
  d->ShowSelect();
  EXPECT_EQ(panel._selectTalentId, -7);
  d->Assign(2, 22);
  EXPECT_EQ(Page(panel._state), 0);
  Research(22, 2000);
  EXPECT_EQ(Page(panel._state), 3);  // in research; without clan or friends no help can be asked
  // The clock stands exactly at the end time, which already counts as finished. No push follows;
  // the panel must notice by itself within the stepped frames.
  bed_.SetNow(2000);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(panel._state), 4);
}

// A learnt level at the int's end has no next level to read, and no overflow to reach it.
TEST_F(BuffSelectDialogTest, ALevelAtTheIntsEndHasNoNextLevel) {
  auto d = Open();
  ASSERT_TRUE(d && d->_buffCamp);
  // 2147483647 is the largest int32, so computing level plus one would be signed overflow. The
  // talent must still become the selected one.
  bed_.Push("TalentNotify", R"({"isInit": true, "infoList": [{"ID": 11, "Level": 1}, {"ID": 21, "Level": 2147483647}]})");
  d->Assign(2, 21);
  EXPECT_EQ(d->_buffCamp->_selectTalentId, 21);
}

// A time addition no int64 holds is refused (logged) and the tip shows none.
TEST_F(BuffSelectDialogTest, ATechTimeAdditionNoInt64HoldsIsRefused) {
  // The tip is built from a bare component whose text fields carry the names it binds to, so this
  // test needs neither the dialog nor the package.
  auto root = std::make_shared<platform::GComponent>("tip");
  for (const char* name : {"num1", "num2", "num3", "num4", "num5"}) root->AddChild(std::make_shared<platform::GTextField>(name));
  auto tip = ui::UIObjectWrap<platform::GComponent>::Create<BuffSelectTipComp>(root.get());
  ASSERT_TRUE(tip && tip->_num4);
  // An int64 ends near 9.2e18, so 1e300 lies far outside it in either direction and converting it
  // unchecked would be undefined.
  for (const char* value : {"1e300", "-1e300"}) {
    SCOPED_TRACE(value);
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionTechValue", "additionID": 0, "value": )") +
                  value + "}]}");
    // Created after the push and anew for each value, so the expected line must come from this
    // Assign and not from an earlier step.
    core::LogCapture log;
    tip->Assign(22, 2);
    EXPECT_TRUE(log.Contains("tech time addition"));
  }
}

TEST_F(BuffSelectDialogTest, WithClanMatesAndHelpsLeftTheRunningResearchCanStillAskForHelp) {
  // The parameter is a static shared with other tests. The destructor puts it back even when a
  // failing ASSERT returns from the test early.
  struct Restore {
    std::int32_t saved = config::ParameterTable::TechHelpedTimes;
    ~Restore() { config::ParameterTable::TechHelpedTimes = saved; }
  } restore;
  config::ParameterTable::TechHelpedTimes = 2;
  // Ann joins clan c-1 with Bob.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "ClanUid": "c-1", "seasonID": 1}})");
  // Uid 1001 is Ann herself, so 1002 is the one mate who can help.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}, {"PlayerUid": "1002"}]})");
  auto d = Open();
  ASSERT_TRUE(d && d->_buffCamp);
  d->Assign(2, 22);
  Research(22, 2000);
  BuffSelectBottomComp& panel = *d->_buffCamp;
  EXPECT_EQ(Page(panel._state), 2);
  // Ann alone in her clan, without friends: nobody to ask.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}]})");
  panel.ShowState();
  EXPECT_EQ(Page(panel._state), 3);
  // With mates again but every help of the research received: nothing more to ask.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}, {"PlayerUid": "1002"}]})");
  // With a limit of 0 the research has used up its helps without having received one, so page 3
  // now comes from the limit and not from missing mates.
  config::ParameterTable::TechHelpedTimes = 0;
  panel.ShowState();
  EXPECT_EQ(Page(panel._state), 3);
}

TEST_F(BuffSelectDialogTest, WhileAnotherTalentResearchesGoStillSendsAndOneKeyTips) {
  // 100 of item 7 covers the cost of 5, so the Go button is not stopped by a missing item.
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "g", "ItemID": 7, "Num": 100, "IsNew": false,
      "ExtarParam": 0, "ExtraParam2": 0}]})");
  Research(22, 5000);
  auto d = Open();
  ASSERT_TRUE(d && d->_buffCamp);
  // Talent 31 has neither a building nor a talent condition, which leaves the running research of
  // 22 as the one thing in its way.
  d->Assign(2, 31);
  Tap(d->_buffCamp->_goBtn);
  Tap(d->_buffCamp->_oneKeyBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::TalentRequest>("TalentRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::TalentRequest>("TalentRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::TalentRequestType::TalentRequestTech);
  EXPECT_EQ(sent[0].ID, 31);
  EXPECT_TRUE(bed_.Loop().StepUntil([] {
    return std::find(TipRecorder::texts.begin(), TipRecorder::texts.end(), "TalentLearningTips") != TipRecorder::texts.end();
  }));
  // The talent in research itself sends nothing.
  d->Assign(2, 22);
  Tap(d->_buffCamp->_goBtn);
  // The extra frames give a wrongly sent request time to arrive. The count stays at the one
  // request for talent 31, which also shows that the one-key tap sent none.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::TalentRequest>("TalentRequest").size(), 1u);
}

TEST_F(BuffSelectDialogTest, AResearchEndingOnScreenTurnsItsCellWithoutAPushAndClosingOffersTheGift) {
  // The research is running before the dialog opens, so the cell has to start in page 1 from
  // stored data.
  Research(22, 1500);
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(2, 22);
  BuffItem* cell = Cell(d, 1, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Page(cell->_state), 1);
  EXPECT_EQ(Page(cell->_redDot), 0);
  // One second past the end of 1500; the clock alone moves, so the cell has to turn its page and
  // red dot itself.
  bed_.SetNow(1501);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Page(cell->_state), 2);
  EXPECT_EQ(Page(cell->_redDot), 1);

  // A research still running with no speed-up items held: closing offers the speed-up gift.
  Research(22, 9000);
  d->DoClose();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Loop().Server().ReceivedOf("PopGiftOpenRequest").empty(); }));
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::GetDialog<BuffSelectDialog>(); }));
}

}  // namespace research_tree_test
}  // namespace home
