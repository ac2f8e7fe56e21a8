/*
 * Runs the speed-up screen against a simulated server: each test pushes notify messages for the
 * bag and the queue, sets the clock by hand, opens the dialog through the real dialog manager and
 * taps its buttons. Results are read back from three places: the bound controls, the requests the
 * test bed recorded, and hooks that capture message boxes, tips and offers. The fixture builds the
 * UI components in code, so page numbers and child names asserted in the tests come from SetUp.
 * Frames have to be stepped after a push, a tap or a clock change before its effect is checked,
 * because dialogs open, refresh and close on the loop.
 */
#include "camp/buildings/SlgItemSpeedDetailDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camp/base/TimeViewHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/ItemTable.h"
#include "hero/ui/HeroScreenServices.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/camp.pb.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"

namespace camp {
namespace {

// The message box: what it asks and its OK action, for the test to press.
using SpeedTestMsgBox = CampTestMsgBox;

using platform::testkit::Node;

// Building items 611 (20 minutes) and 612 (5), beast item 621, hospital item 631, academy item 601,
// general item 501 (10 minutes).
class SpeedDetailDialogTest : public ::testing::Test {
 protected:
  // Data goes in first, then the component descriptions, then the classes behind them, and last
  // the dialog rows and types, so everything a dialog needs is in place before a test opens one.
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Four header lines precede the item rows. SubType ties an item to its kind of queue, with
    // 3000 fitting any, and Value1 is the minutes one item takes off: two of item 611 are worth 40
    // minutes.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Name,Desc\nint32,ItemType,ItemSubType,int32,string,string\n"
                        "a,b,c,d,e,f\n,,,,,\n"
                        "612,1,3001,5,Hammer S,Five minutes\n611,1,3001,20,Hammer L,Twenty minutes\n"
                        "621,1,3003,5,Whip,Beast\n631,1,3004,5,Bandage,Cure\n601,1,3002,5,Book,Study\n"
                        "501,1,3000,10,Clock,Any queue\n");
    // The two levels of skill 8 differ in both name and icon, so a test can tell which level's row
    // each of them was taken from.
    player::LoadCsvText(config::CampAcademySkillTable::Instance(),
                        "ID,Level,Name,Icon\nint32,int32,string,string\na,b,c,d\n,,,\n"
                        "8,1,Drill I,ui://icons/drill1\n8,2,Drill II,ui://icons/drill2\n");
    // SlbTechFin has no row here; the tests compare that tip by its key.
    player::PlayerTestBed::LoadTexts("CommonTip,Note\nItemSpeedTip,Wastes {0} min\nSlbTimeItemNum,x{0}\n");
    // Packs an offer into one number, type times 100 plus param, so type 14 with param 0 is
    // recorded as 1400. Params must stay below 100 for the numbers to remain distinct.
    hero::HeroScreenServices::Get().triggerPop = [this](core::GameAgentBase&, std::int32_t type, std::int32_t param) {
      pops_.push_back(type * 100 + param);
    };
    // These are static and outlive a test. A leftover text would end the wait for the next message
    // box at once, and a leftover action would belong to a dialog of an earlier test.
    SpeedTestMsgBox::contents.clear();
    SpeedTestMsgBox::onOk = {};

    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc timeRow;
    timeRow.children = {Node("name", "text"), Node("num", "text")};
    pkg->AddComponentDesc("TimeRow", timeRow);
    platform::ObjectDesc itemRow;
    // The order fixes the page numbers the tests check: 0 when the player owns the item, 1 when
    // not.
    itemRow.controllers = {{"state", {"own", "none"}}};
    itemRow.children = {Node("name", "text"), Node("desc", "text"), Node("useBtn", "button"), Node("goBtn", "button")};
    pkg->AddComponentDesc("ItemRow", itemRow);
    platform::ObjectDesc tip;
    tip.controllers = {{"state", {"items", "empty"}}};
    platform::ObjectDesc tipList = Node("list", "list");
    // The list creates its cells from this address, which is why the same address is registered to
    // SlgTimeItem below.
    tipList.url = "ui://CampTest/TimeRow";
    tip.children = {Node("time", "text"), tipList};
    pkg->AddComponentDesc("FastTip", tip);
    platform::ObjectDesc dialog;
    // The state pages follow the kinds of queue: academy 0, building 1, beast 2, hospital 3. The
    // tests assert these indices, so a reordering here breaks them.
    dialog.controllers = {{"tip", {"hidden", "shown"}}, {"state", {"academy", "building", "beast", "hospital"}}};
    platform::ObjectDesc widget = Node("widget");
    platform::ObjectDesc list = Node("itemList", "list");
    list.url = "ui://CampTest/ItemRow";
    platform::ObjectDesc fastTip = Node("fastTip");
    fastTip.src = "ui://CampTest/FastTip";
    // Starts hidden so that finding it visible after a tap shows that the tap opened it.
    fastTip.visible = false;
    widget.children = {Node("name", "text"),      Node("level", "text"),        Node("time", "text"),
                       Node("fastBtn", "button"), Node("fastTipBtn", "button"), list,
                       Node("img", "loader"),     Node("loader", "loader"),     fastTip};
    dialog.children = {widget};
    pkg->AddComponentDesc("SpeedDetail", dialog);
    // Ties each component address to its C++ class. This has to precede the first dialog, since a
    // cell built earlier would be a plain component and the casts in the tests would give null.
    SlgTimeItem::Register("ui://CampTest/TimeRow");
    SlgItemSpeedListItem::Register("ui://CampTest/ItemRow");
    SlgItemSpeedTip::Register("ui://CampTest/FastTip");
    bed_.AddDialogRow("SlgItemSpeedDetailDialog", "SpeedDetail");
    // The message box and the source box borrow a simple component; the tests look at their data,
    // not their layout.
    bed_.AddDialogRow("MsgDialog", "Tip");
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog"),
                                                       ui::MakeDialogType<SpeedTestMsgBox>("MsgDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
  }
  // The dialogs are closed and two frames stepped while the tables are still loaded, so nothing on
  // screen reads an unloaded table. The services are reset because the offer hook captures this
  // fixture, which is about to be destroyed.
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgItemSpeedDetailDialog", true);
    ui::UIHelper::CloseDialog("MsgDialog", true);
    ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    bed_.Loop().StepFrames(2);
    hero::HeroScreenServices::Reset();
    config::ItemTable::Instance().Unload();
    config::CampAcademySkillTable::Instance().Unload();
    config::CampSoldierLevelTable::Instance().Unload();
  }

  // One bag entry as JSON; Item(611, 2) gives uid i611, item 611 and count 2. A count of 0 is
  // allowed and stands for an entry the player has used up.
  static std::string Item(std::int32_t id, std::int64_t num) {
    return "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
           ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  void Bag(const std::string& items) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + items + "]}"); }
  // House 10201 levelling up until Unix second 100000.
  void Upgrading(std::int64_t end = 100000) {
    bed_.Push("CampNotify",
              "{\"isInit\": false, \"infos\": [{\"CampId\": 10201, \"Level\": 1, \"StartTime\": 100, "
              "\"EndTime\": " +
                  std::to_string(end) + ", \"Skin\": 0, \"OpenCampAttr\": 0}]}");
  }
  // Opens the screen on a queue; null when it closed again or never opened.
  std::shared_ptr<SlgItemSpeedDetailDialog> Open(std::int32_t id, SpeedUpType type) {
    // Opening is asynchronous, so the loop runs until the task completes; Assign comes after that
    // and may close the screen again. The pointer is returned even then, which is why the tests
    // ask IsOpen() and don't rely on a null check.
    auto task = ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    std::shared_ptr<SlgItemSpeedDetailDialog> dialog = task.Result();
    if (dialog) dialog->Assign(id, type);
    bed_.Loop().StepFrames(1);
    return dialog;
  }
  static bool IsOpen() { return ui::UIHelper::IsDialogVisible("SlgItemSpeedDetailDialog"); }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  // Collects the camp speed-ups sent since the test began, not since the last call. A test that
  // taps more than once therefore compares with an earlier count.
  std::vector<pbproto::CampRequest> SpeedUps() {
    std::vector<pbproto::CampRequest> out;
    for (auto& r : bed_.Sent<pbproto::CampRequest>("CampRequest")) {
      if (r.reqType == pbproto::CampRequestType::CampReqSpeedUp) out.push_back(std::move(r));
    }
    return out;
  }
  // The item id of the item source box once it has opened; 0 until then.
  std::int32_t SourceItem() {
    // Waits in two stages, because the manager reports the box as opening before its instance
    // exists and has been given an item. The result is -1 when the box was reported but no
    // instance turned up.
    if (!bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); })) return 0;
    std::shared_ptr<item::ItemSourceDialog> box;
    bed_.Loop().StepUntil([&] {
      box = std::dynamic_pointer_cast<item::ItemSourceDialog>(ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog"));
      return box && box->_info.ID() != 0;
    });
    return box ? box->_info.ID() : -1;
  }

  CampTestBed bed_;
  std::vector<std::int32_t> pops_;
};

// Here both controllers sit on the widget child instead of the dialog root, and binding must find
// them there too. The component also has just three text fields, so the screen has to work with
// its buttons, list, loaders and tip panel unbound.
TEST_F(SpeedDetailDialogTest, TheContentChildsControllersAreBoundAsWell) {
  platform::ObjectDesc dialog;
  platform::ObjectDesc widget = Node("widget");
  widget.controllers = {{"tip", {"hidden", "shown"}}, {"state", {"academy", "building", "beast", "hospital"}}};
  widget.children = {Node("name", "text"), Node("level", "text"), Node("time", "text")};
  dialog.children = {widget};
  platform::UIPackage::GetByName("CampTest")->AddComponentDesc("SpeedDetailInner", dialog);
  // Points the dialog name at the component above in place of the one from SetUp.
  bed_.AddDialogRow("SlgItemSpeedDetailDialog", "SpeedDetailInner");
  Upgrading();
  // One hour before the end, so the queue is running and the screen stays open.
  bed_.SetNow(100000 - 3600);
  auto d = Open(10201, SpeedUpType::Building);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->_state, nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  ASSERT_NE(d->_tip, nullptr);
  EXPECT_EQ(d->_name->Text(), "House A");
}

// The bag holds two of 611 and one of 501 but no 612. The list must still offer 612, and the item
// that fits any queue comes after the two building items.
TEST_F(SpeedDetailDialogTest, ShowsTheBuildingQueueAndItsItems) {
  Bag(Item(611, 2) + "," + Item(501, 1));
  Upgrading();
  bed_.SetNow(100000 - 3600);
  auto dialog = Open(10201, SpeedUpType::Building);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(dialog->_name->Text(), "House A");
  EXPECT_EQ(dialog->_level->Text(), "(Lv.1)");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_tip->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_speedItemList, (std::vector<std::int32_t>{612, 611, 501}));
  ASSERT_EQ(dialog->_itemList->NumItems(), 3);
  // The cells in list order: a hammer the player lacks shows its find page, the owned ones their use page.
  auto* lacking = dynamic_cast<SlgItemSpeedListItem*>(dialog->_itemList->GetChildAt(0));
  auto* owned = dynamic_cast<SlgItemSpeedListItem*>(dialog->_itemList->GetChildAt(1));
  ASSERT_NE(lacking, nullptr);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(lacking->_name->Text(), "Hammer S");
  EXPECT_EQ(lacking->_desc->Text(), "Five minutes");
  EXPECT_EQ(lacking->_state->SelectedIndex(), 1);
  EXPECT_EQ(owned->_state->SelectedIndex(), 0);
  // The owned items add up to 2 x 20 + 10 = 50 minutes, less than the hour left, and the one-click
  // button is still enabled.
  EXPECT_FALSE(dialog->_fastBtn->Grayed());

  // One item per tap, once however often the cell was assigned; a lacking item is still sent.
  owned->Assign(611, 10201, SpeedUpType::Building);
  // The cell was assigned once by the list and again just above, so a handler added without
  // removing the old one would send two requests here and the count below would be 3.
  Tap(owned->_useBtn);
  Tap(lacking->_useBtn);
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 2));
  auto sent = SpeedUps();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].CampId, 10201);
  ASSERT_EQ(sent[0].speedUpItemList.size(), 1u);
  EXPECT_EQ(sent[0].speedUpItemList[0].ItemId, 611);
  EXPECT_EQ(sent[0].speedUpItemList[0].Num, 1);
  EXPECT_EQ(sent[1].speedUpItemList[0].ItemId, 612);

  // The go button opens the item's sources.
  Tap(lacking->_goBtn);
  EXPECT_EQ(SourceItem(), 612);
}

TEST_F(SpeedDetailDialogTest, OneClickSendsAtOnceOrAsksAboutTheWastedMinutes) {
  // One 20-minute hammer (1200 s) against 601 s and 600 s left: 599 s wasted goes at once,
  // 600 s asks with 10 minutes.
  struct Case {
    std::int64_t left;
    bool asks;
  };
  // The two cases lie on either side of tenMin: 1200 - 601 = 599 stays under 600, while 1200 - 600
  // = 600 reaches it, so the limit itself already asks.
  for (const Case& c : {Case{601, false}, Case{600, true}}) {
    SCOPED_TRACE(c.left);
    Bag(Item(611, 1));
    Upgrading();
    bed_.SetNow(100000 - 3600);
    auto dialog = Open(10201, SpeedUpType::Building);
    ASSERT_TRUE(IsOpen());
    // The clock moves on after the screen was drawn with an hour left. The click must work from
    // the time left at the tap; with the hour from opening, nothing would be wasted and no
    // question asked.
    bed_.SetNow(100000 - c.left);
    // Requests of the first round are still counted in the second, so each round checks for
    // exactly one more than before its tap.
    const std::size_t before = SpeedUps().size();
    Tap(dialog->_fastBtn);
    if (c.asks) {
      ASSERT_TRUE(bed_.Loop().StepUntil([] { return !SpeedTestMsgBox::contents.empty(); }));
      EXPECT_EQ(SpeedTestMsgBox::contents.back(), "Wastes 10 min");
      // Gives an early request two frames to show up, so the check proves that nothing is sent
      // until OK is pressed.
      bed_.Loop().StepFrames(2);
      EXPECT_EQ(SpeedUps().size(), before);
      EXPECT_TRUE(IsOpen());
      ASSERT_TRUE(SpeedTestMsgBox::onOk);
      SpeedTestMsgBox::onOk();
      SpeedTestMsgBox::contents.clear();
      ui::UIHelper::CloseDialog("MsgDialog", true);
    }
    ASSERT_TRUE(bed_.WaitFor("CampRequest", before + 1));
    const auto sent = SpeedUps();
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_EQ(sent.back().speedUpItemList.size(), 1u);
    EXPECT_EQ(sent.back().speedUpItemList[0].ItemId, 611);
    EXPECT_EQ(sent.back().speedUpItemList[0].Num, 1);
    // The screen closes itself after sending, in both cases; the next round opens a new one.
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(IsOpen());
  }
  EXPECT_TRUE(pops_.empty());  // a building queue triggers no offer
}

// The bag entry with count 0 must be treated like a missing item. A greyed button still takes the
// tap: it sends no request but opens the source of 631, the first hospital item, and triggers
// offer type 14.
TEST_F(SpeedDetailDialogTest, WithoutItemsTheGreyedButtonOpensTheFirstItemsSourceAndTheOffer) {
  Bag(Item(501, 0));
  // The hospital queue has its own notify message with its own end time, so the camp push used by
  // the building tests would not start it.
  bed_.Push("CampHospitalNotify", R"({"isInit": true, "Soldier": [{"Lv": 1, "Count": 2}], "StartTime": 1,
                                     "EndTime": 100000, "SpeedUpSecond": 0, "LastHealTime": 0})");
  bed_.SetNow(100000 - 3600);
  auto dialog = Open(10601, SpeedUpType::Hospital);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(dialog->_state->SelectedIndex(), 3);
  EXPECT_TRUE(dialog->_fastBtn->Grayed());
  Tap(dialog->_fastBtn);
  EXPECT_EQ(SourceItem(), 631);
  EXPECT_EQ(pops_, std::vector<std::int32_t>{14 * 100});
  EXPECT_TRUE(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest").empty());
}

// The bag is worth 20 + 3 x 5 = 35 minutes against 30 left, so the choice can cover the queue.
TEST_F(SpeedDetailDialogTest, TheTipListsTheChoiceWithoutTheBonusAndTogglesAway) {
  Bag(Item(611, 1) + "," + Item(612, 3));
  Upgrading();
  bed_.SetNow(100000 - 30 * 60);
  auto dialog = Open(10201, SpeedUpType::Building);
  ASSERT_TRUE(IsOpen());
  Tap(dialog->_fastTipBtn);
  EXPECT_EQ(dialog->_tip->SelectedIndex(), 1);
  ASSERT_NE(dialog->_fastTip, nullptr);
  EXPECT_TRUE(dialog->_fastTip->Visible());
  std::int64_t minutes = 0;
  // Adds up the chosen minutes independently of the panel. The exact mix is left open: 20 + 5 + 5
  // = 30 and 20 + 15 = 35 both pass, as long as the queue is covered.
  for (const auto& e : dialog->_fastTip->_speedUpList) minutes += (e.ItemId == 611 ? 20 : 5) * e.Num;
  EXPECT_GE(minutes, 30);
  // GetTimeTextSec takes ticks, so minutes are turned into seconds and then into ticks.
  EXPECT_EQ(dialog->_fastTip->_time->Text(), TimeViewHelper::GetTimeTextSec(minutes * 60 * TimeViewHelper::TicksPerSecond));
  EXPECT_EQ(dialog->_fastTip->_state->SelectedIndex(), 0);
  ASSERT_EQ(dialog->_fastTip->_list->NumItems(), static_cast<int>(dialog->_fastTip->_speedUpList.size()));
  auto* row = dynamic_cast<SlgTimeItem*>(dialog->_fastTip->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Hammer L");
  EXPECT_EQ(row->_num->Text(), "x1");
  Tap(dialog->_fastTipBtn);
  EXPECT_EQ(dialog->_tip->SelectedIndex(), 0);

  // An empty choice: the zero span and the empty page; a null list changes nothing.
  const std::vector<pbproto::AccelerateItem> none;
  dialog->_fastTip->Assign(&none);
  EXPECT_EQ(dialog->_fastTip->_time->Text(), TimeViewHelper::GetTimeTextSec(0));
  EXPECT_EQ(dialog->_fastTip->_state->SelectedIndex(), 1);
  dialog->_fastTip->Assign(nullptr);
  EXPECT_EQ(dialog->_fastTip->_state->SelectedIndex(), 1);
}

// Covers the ways the screen ends by itself. No research has been pushed, so skill 8 counts as
// finished as soon as it is assigned.
TEST_F(SpeedDetailDialogTest, ClosesWhenTheQueueIsOverOrTheKindIsUnknown) {
  // A finished research closes with the tip; a kind outside 1 to 4 closes silently.
  Open(8, SpeedUpType::Academy);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"SlbTechFin"});
  CampTestBed::Tips().clear();
  Open(10201, static_cast<SpeedUpType>(7));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(CampTestBed::Tips().empty());

  // A running queue closes by itself once the clock passes its end; the frame that closes it
  // still asks for a waiting gift.
  int giftChecks = 0;
  // The hook holds a reference to a local variable, so it is cleared on the last line of the test.
  // TearDown still steps frames before it resets the services, and a call then would touch a
  // variable that is gone.
  hero::HeroScreenServices::Get().checkPopGift = [&] { ++giftChecks; };
  Upgrading(5000);
  bed_.SetNow(4990);
  Open(10201, SpeedUpType::Building);
  ASSERT_TRUE(IsOpen());
  // Opening may already have asked for gifts, so the count starts here. Two frames are stepped but
  // one check is expected: the closed screen must not ask again in the second.
  const int before = giftChecks;
  bed_.SetNow(5001);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(giftChecks - before, 1);
  hero::HeroScreenServices::Get().checkPopGift = {};
}

// No level has been pushed for skill 8, so it stands at level 0, which has no table row; name,
// level and icon come from level 1.
TEST_F(SpeedDetailDialogTest, AResearchOfLevelZeroShowsLevelOneAndAPushRefreshes) {
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 8, "CompleteTime": 100000}})");
  bed_.SetNow(100000 - 3600);
  auto dialog = Open(8, SpeedUpType::Academy);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(dialog->_name->Text(), "Drill I");
  EXPECT_EQ(dialog->_level->Text(), "(Lv.1)");
  EXPECT_EQ(dialog->_loader->Url(), "ui://icons/drill1");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  // The skill reaches level 2: the name follows, the icon stays the level-1 one.
  bed_.Push("CampAcademySkillNotify", R"({"isInit": true, "infoList": [{"Id": 8, "Level": 2}]})");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_name->Text(), "Drill II");
  EXPECT_EQ(dialog->_level->Text(), "(Lv.2)");
  EXPECT_EQ(dialog->_loader->Url(), "ui://icons/drill1");
  // The research ends by push: the screen closes with the tip.
  CampTestBed::Tips().clear();
  // Skill id 0 means nothing is being researched. The clock is still an hour before the old end,
  // so it is the push that closes the screen, not the countdown.
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 0, "CompleteTime": 0}})");
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"SlbTechFin"});
}

}  // namespace
}  // namespace camp
