/*
 * Runs the speed-up dialog against a fake home base and checks its texts, buttons and outgoing
 * requests. The fixture loads small tables, describes the dialog's components in code and fills
 * the CampServices slots with lambdas that read its own members. A test therefore steers the
 * dialog by changing those members, then lets the loop step some frames so that opened dialogs and
 * updates can run. Requests land in sent_ and message boxes in CampTestMsgBox, where the tests
 * read them back.
 */
#include "camp/base/ItemSpeedDetailDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace camp {
namespace home_speed_test {

// Describes one child by name and type. The names have to match those the dialog binds, such as
// "fastBtn", or the field stays unbound.
platform::ObjectDesc HomeNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// One captured speed-up request, kept by value so that it can be checked after the dialog has
// closed.
struct SentSpeedUp {
  std::int32_t talentId;
  std::vector<pbproto::AccelerateItem> items;
};

pbproto::AccelerateItem Acc(std::int32_t id, std::int32_t num) {
  pbproto::AccelerateItem a;
  a.ItemId = id;
  a.Num = num;
  return a;
}

// Talent 5 has rows for levels 1 and 2 and is the one in research (end at 2000, now 1000);
// general items 501 (10 minutes) and 502 (60 minutes). The home rules answer through the slots.
class HomeSpeedDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(1000);
    // Four heading lines come before the first data row. Value1 is the time one item takes off in
    // minutes, so 501 gives 600 seconds and 502 gives 3,600.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Name,Desc\nint32,ItemType,ItemSubType,int32,string,string\n"
                        "a,b,c,d,e,f\n,,,,,\n501,1,3000,10,Clock,Ten minutes\n502,1,3000,60,Big clock,An hour\n");
    player::LoadCsvText(config::TalentTable::Instance(),
                        "ID,Level,Name,Desc\nint32,int32,string,string\na,b,c,d\n,,,\n"
                        "5,1,Masonry,Walls +1\n5,2,Masonry,Walls +2\n");
    // The {0} in the waste text lets a test read the computed minutes out of the message itself.
    player::PlayerTestBed::LoadTexts("CommonTip,Note\nItemSpeedTip,Wastes {0} min\nSlbTimeItemNum,x{0}\n");
    // The message box keeps its contents and its OK callback in statics, so whatever an earlier
    // test left there has to be cleared.
    CampTestMsgBox::contents.clear();
    CampTestMsgBox::onOk = {};
    auto& s = CampServices::Get();
    s.homeSpeedItemList = [] { return std::vector<std::int32_t>{501, 502}; };
    // The lambdas read the members when they are called, so a test can change end_ or auto_ with
    // the dialog already open. A talent other than 5 gets -1, which stands for no running
    // research.
    s.homeResearchEndTime = [this](std::int32_t id) { return id == 5 ? end_ : -1; };
    s.homeAutoSpeedUp = [this](std::int64_t) { return auto_; };
    // The minutes are really computed from the item table, not faked, so the over-use and tip
    // checks depend on the two rows loaded above.
    s.homeSpeedUpMinutes = [](const std::vector<pbproto::AccelerateItem>& list) { return SpeedItemMinutes(list); };
    s.reqHomeTalentSpeedUp = [this](std::int32_t id, const std::vector<pbproto::AccelerateItem>& items) {
      sent_.push_back({id, items});
    };
    s.homeTalentLevel = [this](std::int32_t) { return level_; };
    s.homeResearchChanged = [this] { return changed_; };

    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc timeRow;
    timeRow.children = {HomeNode("name", "text"), HomeNode("num", "text")};
    pkg->AddComponentDesc("HomeTimeRow", timeRow);
    platform::ObjectDesc itemRow;
    itemRow.controllers = {{"state", {"own", "none"}}};
    itemRow.children = {HomeNode("name", "text"), HomeNode("desc", "text"), HomeNode("useBtn", "button"),
                        HomeNode("goBtn", "button")};
    pkg->AddComponentDesc("HomeItemRow", itemRow);
    platform::ObjectDesc dialog;
    // The order of the pages matters: index 0 is hidden and index 1 is shown, and the tip test
    // compares these indices.
    dialog.controllers = {{"tip", {"hidden", "shown"}}};
    platform::ObjectDesc widget = HomeNode("widget");
    platform::ObjectDesc list = HomeNode("list", "list");
    list.url = "ui://CampTest/HomeItemRow";
    platform::ObjectDesc fastTip = HomeNode("fastTip");
    platform::ObjectDesc tipList = HomeNode("list", "list");
    tipList.url = "ui://CampTest/HomeTimeRow";
    fastTip.children = {HomeNode("time", "text"), tipList};
    // The panel starts invisible, so the later visibility check can pass only if something has
    // shown it.
    fastTip.visible = false;
    widget.children = {HomeNode("name", "text"),
                       HomeNode("level", "text"),
                       HomeNode("desc1", "text"),
                       HomeNode("desc2", "text"),
                       HomeNode("time", "text"),
                       HomeNode("fastBtn", "button"),
                       HomeNode("fastTipBtn", "button"),
                       list,
                       fastTip};
    dialog.children = {widget};
    pkg->AddComponentDesc("HomeSpeedDetail", dialog);
    TimeItem::Register("ui://CampTest/HomeTimeRow");
    ItemSpeedListItem::Register("ui://CampTest/HomeItemRow");
    bed_.AddDialogRow("ItemSpeedDetailDialog", "HomeSpeedDetail");
    bed_.AddDialogRow("MsgDialog", "Tip");
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<ItemSpeedDetailDialog>("ItemSpeedDetailDialog"),
                                                       ui::MakeDialogType<CampTestMsgBox>("MsgDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
  }
  void TearDown() override {
    // The dialogs are closed and given two frames before the tables go, because they look up their
    // items and talents there.
    for (const char* name : {"ItemSpeedDetailDialog", "MsgDialog", "ItemSourceDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::ItemTable::Instance().Unload();
    config::TalentTable::Instance().Unload();
  }
  // Steps the loop until the dialog is open, then assigns the talent. It returns null when opening
  // fails, so callers assert first. Values the dialog needs at its first display, such as end_ and
  // auto_, must be set before this call.
  std::shared_ptr<ItemSpeedDetailDialog> Open(std::int32_t talentId) {
    auto task = ui::UIHelper::OpenDialog<ItemSpeedDetailDialog>("ItemSpeedDetailDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto d = task.IsCompleted() ? task.Result() : nullptr;
    if (d) d->Assign(talentId);
    return d;
  }
  bool IsOpen(const char* name) { return ui::UIDialogManager::Instance().GetDialog(name) != nullptr; }

  // Declared first, so it is constructed before the values the slots read and destroyed after
  // them.
  CampTestBed bed_;
  std::int64_t end_ = 2000;
  std::int32_t level_ = 1;
  bool changed_ = false;
  std::vector<pbproto::AccelerateItem> auto_;
  std::vector<SentSpeedUp> sent_;
};

TEST_F(HomeSpeedDetailTest, ShowsTheTalentItsNextLevelAndTheGeneralItems) {
  auto d = Open(5);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_name->Text(), "Masonry");
  EXPECT_EQ(d->_desc1->Text(), "Walls +1");
  EXPECT_EQ(d->_desc2->Text(), "Walls +2");
  EXPECT_EQ(d->_level->Text(), "Lv.1");
  EXPECT_FALSE(d->_timeField->Text().empty());
  EXPECT_EQ(d->_list->NumItems(), 2);
  EXPECT_TRUE(d->_fastBtn->Grayed());  // no automatic choice

  // Level 0 reads as 1; at the top level the level line keeps its text and the next description empties.
  level_ = 0;
  // The marker text tells a line that Show rewrites from one that it leaves alone.
  d->_level->SetText("kept");
  d->Show();
  EXPECT_EQ(d->_level->Text(), "Lv.1");
  level_ = 2;
  d->_level->SetText("kept");
  d->Show();
  EXPECT_EQ(d->_desc1->Text(), "Walls +2");
  EXPECT_EQ(d->_desc2->Text(), "");
  EXPECT_EQ(d->_level->Text(), "kept");
  level_ = 3;  // no row at all
  d->Show();
  EXPECT_EQ(d->_desc1->Text(), "");
  EXPECT_EQ(d->_desc2->Text(), "");
}

TEST_F(HomeSpeedDetailTest, OneClickSendsAtOnceBelowTenMinutesOfOverUseAndAsksFromThere) {
  struct Case {
    std::int64_t end;
    std::vector<pbproto::AccelerateItem> choice;
    bool asks;
  };
  // 60 + 10 minutes = 4,200 s against 3,601 s left: 599 s over; against 3,600 s left: 600 s over.
  for (const Case& c :
       {Case{1000 + 3601, {Acc(502, 1), Acc(501, 1)}, false}, Case{1000 + 3600, {Acc(502, 1), Acc(501, 1)}, true}}) {
    // Names the failing case by its end time, since both cases run through the same checks.
    SCOPED_TRACE(c.end);
    end_ = c.end;
    auto_ = c.choice;
    sent_.clear();
    CampTestMsgBox::contents.clear();
    auto d = Open(5);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->_fastBtn->Grayed());
    ASSERT_TRUE(d->_fastBtn->FireClick());
    // The click may open a message box, which takes some frames to appear.
    bed_.Loop().StepFrames(3);
    // At exactly tenMin the dialog already asks: 4,200 - 3,600 = 600 seconds over, and 600 / 60
    // gives the 10 in the message. Nothing may be sent until OK is pressed.
    if (c.asks) {
      ASSERT_EQ(CampTestMsgBox::contents.size(), 1u);
      EXPECT_EQ(CampTestMsgBox::contents[0], "Wastes 10 min");
      EXPECT_TRUE(sent_.empty());
      ASSERT_TRUE(CampTestMsgBox::onOk);
      CampTestMsgBox::onOk();
      bed_.Loop().StepFrames(3);
    }
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].talentId, 5);
    EXPECT_EQ(sent_[0].items.size(), 2u);
    // Both ways, at once or after OK, end with the dialog closed.
    EXPECT_FALSE(IsOpen("ItemSpeedDetailDialog"));
  }
}

TEST_F(HomeSpeedDetailTest, WithoutAChoiceTheFirstGeneralItemsSourceOpensAndAStoppedResearchDoesNothing) {
  auto d = Open(5);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->_fastBtn, nullptr);
  ASSERT_TRUE(d->_fastBtn->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(IsOpen("ItemSourceDialog"));
  EXPECT_TRUE(sent_.empty());
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  ui::UIHelper::CloseDialog("ItemSpeedDetailDialog", true);
  bed_.Loop().StepFrames(2);

  // Another talent is in research: the countdown is left alone and one click does nothing.
  auto_ = {Acc(501, 1)};
  d = Open(7);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_researchUnixTime, -1);
  ASSERT_TRUE(d->_fastBtn->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(IsOpen("ItemSourceDialog"));
  EXPECT_TRUE(IsOpen("ItemSpeedDetailDialog"));
}

TEST_F(HomeSpeedDetailTest, TheResearchEndingLeavesTheDialogOpenAndChangesRefreshIt) {
  auto d = Open(5);
  ASSERT_NE(d, nullptr);
  // One second past the end at 2000, so the countdown has run out and the stored end time falls
  // back to -1.
  bed_.SetNow(2001);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_researchUnixTime, -1);
  EXPECT_TRUE(IsOpen("ItemSpeedDetailDialog"));
  // The name is blanked so that only a refresh can bring it back. The change flag is up for a
  // single frame.
  d->_name->SetText("");
  changed_ = true;
  bed_.Loop().StepFrames(1);
  changed_ = false;
  EXPECT_EQ(d->_name->Text(), "Masonry");
}

TEST_F(HomeSpeedDetailTest, ARowUsesOneItemWhileTheResearchRunsAndTheTipListsTheChoice) {
  auto d = Open(5);
  ASSERT_NE(d, nullptr);
  // Rows follow homeSpeedItemList, so the first one is item 501.
  auto* row = dynamic_cast<ItemSpeedListItem*>(d->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->_useBtn, nullptr);
  EXPECT_TRUE(row->_useBtn->FireClick());
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].items.size(), 1u);
  EXPECT_EQ(sent_[0].items[0].ItemId, 501);
  EXPECT_EQ(sent_[0].items[0].Num, 1);
  // The row was built while the research ran, so this shows that the end time is checked again at
  // the click. The request count stays at 1.
  end_ = -1;
  EXPECT_TRUE(row->_useBtn->FireClick());
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(sent_.size(), 1u);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "SlbTechFin");

  end_ = 2000;
  auto_ = {Acc(502, 2), Acc(501, 1)};
  // Show runs again so that the dialog works from the new end time and choice.
  d->Show();
  d->ClickInfo();
  EXPECT_EQ(d->_tip->SelectedIndex(), 1);
  ASSERT_NE(d->_fastTip, nullptr);
  EXPECT_TRUE(d->_fastTip->visible());
  // Two of 502 and one of 501 make 2 * 60 + 10 = 130 minutes, turned into seconds and then into
  // ticks for the formatter.
  EXPECT_EQ(d->_fastTip->_time->Text(), TimeViewHelper::GetTimeText(130 * 60 * TimeViewHelper::TicksPerSecond));
  EXPECT_EQ(d->_fastTip->_list->NumItems(), 2);
  // The same button closes the panel again.
  d->ClickInfo();
  EXPECT_EQ(d->_tip->SelectedIndex(), 0);
}

}  // namespace home_speed_test
}  // namespace camp
