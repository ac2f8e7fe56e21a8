/*
 * Opens the main city's screen and its queue dialogs on a logged-in test bed, taps their controls
 * or pushes server messages, and compares the fields they then show. Dialogs open asynchronously,
 * so a tap is followed by stepping the bed's loop until the named dialog exists. The fixture binds
 * dialog names to types, some of them recorders that only note what they were given. Those
 * recorders, the config tables and the parameter list are static, so what one test leaves there is
 * visible to the next unless it is cleared or put back.
 */
#include "camp/buildings/SlgMainCityDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/CampBubbles.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgQueueDialog.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampBuilderTable.h"
#include "config/CampCityLevelTable.h"
#include "config/PayStoreTable.h"
#include "data/params/CampBuildings.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace camp {
namespace main_city_test {

// The war college's research screen as a test sees it: the label and research it was shown on.
class RecordingLearningDialog : public ui::UIDialog, public ISlgWarCollegeLearningDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingWarCollegeLearningDialog"; }
  // Packs both numbers into one: label 2 with research 7 is noted as 2007. The two stay
  // distinguishable while research ids are below 1000.
  void Assign(std::int32_t label, std::int32_t skillId) override { assigned.push_back(label * 1000 + skillId); }
  // Static, so a test can read it without holding the dialog, and also after the dialog has
  // closed.
  static inline std::vector<std::int32_t> assigned;
};

// The fixture login: the city 10101 at level 2 (level 3 needs season 2 and 30 people; the houses hold
// 25), queue 1 building house 10201, queue 2 idle, queue 3 bought with goods 88, queue 4 bought or
// researched (research 7 at level 5).
class MainCityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    CampTestBed::AddPackageFile("Slb_MainCity.json");
    for (const char* name : {"SlgMainCityDialog", "SlgQueueDialog", "SlgWaitQueueDialog"}) {
      bed_.AddDialogRow(name, name).Package = {"Slb_MainCity"};
    }
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    bed_.AddDialogRow("NoticeDialog", "Tip");
    bed_.AddDialogRow("SlgUpgradeDialog", "Tip");
    bed_.AddDialogRow("SlgBuildingWarCollegeLearningDialog", "Tip");
    // The notice box, the upgrade confirmation and the research screen are bound to test types
    // under the names the camp code opens, so a tap that opens one of them ends in a recorder.
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgMainCityDialog>("SlgMainCityDialog"), ui::MakeDialogType<SlgQueueDialog>("SlgQueueDialog"),
         ui::MakeDialogType<SlgWaitQueueDialog>("SlgWaitQueueDialog"),
         ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"), ui::MakeDialogType<CampTestNoticeBox>("NoticeDialog"),
         ui::MakeDialogType<CampTestUpgradeTip>("SlgUpgradeDialog"),
         ui::MakeDialogType<RecordingLearningDialog>("SlgBuildingWarCollegeLearningDialog")});
    // The expected strings in the tests are these templates filled in: "Opens in season {0}" with
    // season 3 becomes "Opens in season 3". Changing a template here means changing the
    // expectations too.
    player::PlayerTestBed::LoadTexts(
        "SlgMainCitySeasonUnlock,Opens in season {0}\nSlgMainCityPayUnlock,Buy for {0}\n"
        "SlgMainCityStudyUnlock,Needs research\nBuyMainCityUnlockTip,Unlock for {0}\nBuyCommonTitle,Buy\n"
        "SlgQueueLevelUpTip,Building {0}\nSlgQueueLockTip,Research {0} to {1}\nSlgWaitQueueLevelUpTip,Waiting {0}\n");
    // Four heading lines come before the rows. Both rows are research 7, at levels 1 and 5; level
    // 5 is the one queue 4 asks for, and label 2 is what the research screen is later given.
    player::LoadCsvText(config::CampAcademySkillTable::Instance(),
                        "ID,Level,Name,Label,Icon\nint32,int32,string,AcademySkillLabelType,string\na,b,c,d,e\n,,,,\n"
                        "7,1,Masonry,2,ui://icons/masonry\n7,5,Masonry,2,ui://icons/masonry\n");
    // The parameter list is shared by the whole process, so the old names are kept for TearDown.
    // Two names here give the efficiency list two rows.
    savedNames_ = data::ClientParameterFields::SlgMainCityAttrAddList;
    data::ClientParameterFields::SlgMainCityAttrAddList = {"Base", "Other"};
    CampTestNoticeBox::titles.clear();
    CampTestNoticeBox::contents.clear();
    // With the handler empty at the start, a handler found later can only come from a box opened
    // by the running test.
    CampTestNoticeBox::onOk = nullptr;
    RecordingLearningDialog::assigned.clear();
    CampTestBed::Tips().clear();
  }
  void TearDown() override {
    for (const char* name : {"SlgMainCityDialog", "SlgQueueDialog", "SlgWaitQueueDialog", "ItemSourceDialog", "NoticeDialog",
                             "SlgUpgradeDialog", "SlgBuildingWarCollegeLearningDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    // Lets the closings run while the bed still exists; it is destroyed with the fixture right
    // after TearDown.
    bed_.Loop().StepFrames(2);
    data::ClientParameterFields::SlgMainCityAttrAddList = savedNames_;
    config::CampAcademySkillTable::Instance().Unload();
  }

  // Drives the open task to its end, then one more frame so the screen has updated once. A failed
  // wait gives null, hence the ASSERT_NE in the callers; EXPECT is used here because a gtest
  // ASSERT cannot stand in a function that returns a value.
  std::shared_ptr<SlgMainCityDialog> OpenCity() {
    auto task = ui::UIHelper::OpenDialog<SlgMainCityDialog>("SlgMainCityDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Waits up to 500 ms for a dialog of that name, then gives it two frames to draw. The result is
  // null both when nothing opened and when the dialog is not a T; callers that only care about
  // presence pass ui::UIDialog.
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    bed_.Loop().StepUntil([&] { return ui::UIDialogManager::Instance().GetDialog(name) != nullptr; },
                          std::chrono::milliseconds(500));
    bed_.Loop().StepFrames(2);
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // The index counts cells from 0, so queue 1 is index 0. The pointer belongs to the list, and the
  // tests fetch the cell again for each use instead of keeping it.
  static SlgBuildingUnlockItem* Queue(SlgMainCityDialog& d, int index) {
    return dynamic_cast<SlgBuildingUnlockItem*>(d._list->Content()->GetChildAt(index));
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  static std::string RowText(SlgMainCityDialog& d, int row, const char* child) {
    auto* cell = dynamic_cast<platform::GComponent*>(d._addList->GetChildAt(row));
    auto* text = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild(child)) : nullptr;
    return text ? text->Text() : "<none>";
  }

  CampTestBed bed_;
  std::vector<std::string> savedNames_;
};

TEST_F(MainCityTest, TheCityShowsPopulationEfficiencyAndItsLevelState) {
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_campId, 10101);
  EXPECT_EQ(d->_mainItem->_levelCur->Text(), "Lv.2");
  EXPECT_EQ(d->_humanResPre->Text(), "20");
  EXPECT_EQ(d->_totalRes->Text(), "/30");
  EXPECT_EQ(d->_curRes->Text(), "25");
  EXPECT_EQ(d->_addRes->Text(), "+40");
  EXPECT_DOUBLE_EQ(d->_resBar->Max(), 30);
  EXPECT_DOUBLE_EQ(d->_resBar->Value(), 25);
  EXPECT_EQ(d->_resState->SelectedIndex(), 0);
  EXPECT_EQ(d->_getState->SelectedIndex(), 0);
  EXPECT_EQ(d->_levelState->SelectedIndex(), 0);

  // Efficiency 1.25: the base row 100 %, the other row the rest.
  bed_.Push("CampCityNotify", R"({"isInit": false, "info": {"CampId": 10101, "TempPeople": 7, "People": 0,
      "Efficient": 1.25, "OutputPerDay": 1440}})");
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10101, "Level": 2, "StartTime": 0,
      "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  ASSERT_EQ(d->_addList->NumItems(), 2);
  EXPECT_EQ(RowText(*d, 0, "name"), "Base");
  // Efficiency 1.25 is split at 1: the first row takes 1.00 as 100.0%, the second the remaining
  // 0.25 as 25.0%, and the headline shows the sum, 125.0%.
  EXPECT_EQ(RowText(*d, 0, "attrNum"), "100.0%");
  EXPECT_EQ(RowText(*d, 1, "name"), "Other");
  EXPECT_EQ(RowText(*d, 1, "attrNum"), "25.0%");
  EXPECT_EQ(d->_campProPre->Text(), "125.0%");
  EXPECT_EQ(d->_getState->SelectedIndex(), 1);

  // At the highest level: page 2, the bar keeps what the last level needed.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10101, "Level": 3, "StartTime": 0,
      "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  EXPECT_EQ(d->_levelState->SelectedIndex(), 2);
  EXPECT_EQ(d->_totalRes->Text(), "/30");
  EXPECT_DOUBLE_EQ(d->_resBar->Max(), 30);

  // The detail tips open and close.
  Tap(d->_detailBtn);
  EXPECT_EQ(d->_tips->SelectedIndex(), 1);
  d->TipClose();
  EXPECT_EQ(d->_tips->SelectedIndex(), 0);
}

// One dialog stays open while the obstacles are removed one at a time, so each tap shows which
// check comes next: season, then population, then the confirmation.
TEST_F(MainCityTest, TheUpgradeIsRefusedByTheSeasonOrThePopulationBeforeTheConfirmation) {
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  // Level 3 from season 9: the season tip, page 1.
  player::LoadCsvText(config::CampCityLevelTable::Instance(),
                      "Level,Season,TempMaxPeople,UpgradeNeedPeople\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
                      "1,1,10,0\n2,1,20,10\n3,9,30,20\n");
  // Reloading a table is not a data push, so the screen is drawn again by hand before its page is
  // read.
  d->Show();
  EXPECT_EQ(d->_levelState->SelectedIndex(), 1);
  // Level 3 needs just 20 people in this table and the houses hold 25, so the season is the only
  // reason left to refuse.
  Tap(d->_upGradeBtn);
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "SlgMainCitySeasonTip");
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgUpgradeDialog"));

  // Season reached, 25 people against 30: the population item's source.
  player::LoadCsvText(config::CampCityLevelTable::Instance(),
                      "Level,Season,TempMaxPeople,UpgradeNeedPeople\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
                      "1,1,10,0\n2,1,20,10\n3,2,30,30\n");
  // There is no Show between the reload and this tap, so the upgrade has to read the level row
  // when tapped, not when drawn.
  Tap(d->_upGradeBtn);
  auto source = Shown<item::ItemSourceDialog>("ItemSourceDialog");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), data::ClientParameterFields::SlgHumanFireId);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgUpgradeDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);

  // Enough people: the upgrade confirmation with the city's id.
  bed_.Push("CampCityHouseNotify", R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 30}]})");
  // SetUp does not clear this list, so it is emptied just before the tap whose confirmation is
  // checked.
  CampTestUpgradeTip::opened.clear();
  Tap(d->_upGradeBtn);
  ASSERT_NE(Shown<ui::UIDialog>("SlgUpgradeDialog"), nullptr);
  EXPECT_EQ(CampTestUpgradeTip::opened, std::vector<std::int32_t>({10101}));
}

TEST_F(MainCityTest, QueueCellsShowTheirStateAndTapsOpenTipQueueResearchOrPurchase) {
  // The clock has to lie within the house's level-up time for queue 1 to be drawn as building.
  bed_.SetNow(150);
  std::vector<std::string> bought;
  // Notes the goods id in place of paying, which lets the test tell the moment a purchase starts.
  CampServices::Get().makePay = [&](const std::string& goods) { bought.push_back(goods); };
  // The price is held in hundredths: 648 appears in the confirmation as 6.48.
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n88,648\n");
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->Content()->NumItems(), 4);
  // Queue 1 builds the house in its level-up time, 2 is idle, 3 and 4 are locked.
  std::vector<int> pages;
  for (int i = 0; i < 4; ++i) pages.push_back(Queue(*d, i)->_state->SelectedIndex());
  // Page 1 is building, page 0 idle and page 3 locked, read in cell order.
  EXPECT_EQ(pages, std::vector<int>({1, 0, 3, 3}));
  EXPECT_EQ(Queue(*d, 0)->_name->Text(), "House A");
  EXPECT_EQ(Queue(*d, 2)->_unlock->Text(), "Opens in season 3");

  // The idle queue: a tip only.
  Tap(Queue(*d, 1));
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "SlgQueueEmptyTip");

  // The busy queue: its dialog names the building.
  Tap(Queue(*d, 0));
  auto queue = Shown<SlgQueueDialog>("SlgQueueDialog");
  ASSERT_NE(queue, nullptr);
  // The dialog is given the queue's number, 1, not the cell's index, 0.
  EXPECT_EQ(queue->_index, 1);
  EXPECT_EQ(queue->_state->SelectedIndex(), 0);
  EXPECT_EQ(queue->_desc->Text(), "Building House A");
  ui::UIHelper::CloseDialog("SlgQueueDialog", true);
  // Shown looks dialogs up by name, so the closed one must be gone before the next tap opens
  // another under the same name; otherwise the old dialog could be found.
  bed_.Loop().StepFrames(2);

  // Queue 4 is opened by purchase or research: its research comes first.
  Tap(Queue(*d, 3));
  queue = Shown<SlgQueueDialog>("SlgQueueDialog");
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->_index, 4);
  EXPECT_EQ(queue->_state->SelectedIndex(), 1);
  EXPECT_EQ(queue->_lockDesc->Text(), "Research Masonry to 5");
  // No purchase box appeared, although queue 4 can also be bought.
  EXPECT_TRUE(CampTestNoticeBox::contents.empty());
  ui::UIHelper::CloseDialog("SlgQueueDialog", true);
  bed_.Loop().StepFrames(2);

  // Queue 3 by purchase only: the exact price before the cash purchase.
  Tap(Queue(*d, 2));
  ASSERT_NE(Shown<ui::UIDialog>("NoticeDialog"), nullptr);
  ASSERT_EQ(CampTestNoticeBox::contents.size(), 1u);
  EXPECT_EQ(CampTestNoticeBox::titles[0], "Buy");
  EXPECT_EQ(CampTestNoticeBox::contents[0], "Unlock for 6.48");
  // Showing the price must not start the purchase; only the confirmation's handler, called below,
  // does.
  EXPECT_TRUE(bought.empty());
  ASSERT_TRUE(CampTestNoticeBox::onOk);
  CampTestNoticeBox::onOk();
  EXPECT_EQ(bought, std::vector<std::string>({"88"}));
}

TEST_F(MainCityTest, ALockedQueueWithoutGoodsOrResearchOpensTheSeasonItemsSourceAndPushesRedrawTheCells) {
  // Heading lines only: the store is loaded but has no goods at all.
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n");
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  // Goods 88 has no store row: nothing opens.
  Tap(Queue(*d, 2));
  // An opening takes frames to show up, so some are stepped before concluding that none was
  // started.
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("NoticeDialog"));

  // A builder push redraws the cells: queue 1 now idle.
  bed_.Push("CampCityNotify", R"({"isInit": false, "info": {"CampId": 10101, "TempPeople": 7, "People": 40,
      "Efficient": 1.0, "OutputPerDay": 1440, "BuilderList": [{"BuilderId": 1, "Unlock": 1, "BuildingCampId": 0}]}})");
  // No frame is stepped here, so the redraw has already happened within Push. Deliver, used in the
  // next test, leaves the cells undrawn.
  EXPECT_EQ(Queue(*d, 0)->_state->SelectedIndex(), 0);

  // A queue of the season without a purchase: the season item's source.
  player::LoadCsvText(config::CampBuilderTable::Instance(),
                      "ID,Season,PayStoreID,AcademyId\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n"
                      "1,0,0,\n2,0,0,\n3,3,0,\n4,0,88,\"7,5\"\n");
  // Queue 3's new row has season 3, goods 0 and no research, which leaves the season as its only
  // way to open. Nothing redrew the cell since the reload, so the tap itself reads the row.
  Tap(Queue(*d, 2));
  auto source = Shown<item::ItemSourceDialog>("ItemSourceDialog");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), data::ClientParameterFields::SlgSeasonItemId);
}

TEST_F(MainCityTest, AQueueTappedAfterABuilderPushReplacedTheListReadsTheNewRecord) {
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  // Makes sure the cell was drawn from a busy record first; without that, the idle tip at the end
  // would prove nothing about stale data.
  ASSERT_EQ(Queue(*d, 0)->_name->Text(), "House A");  // queue 1 builds the house
  // A full builder push, handled before the cells are drawn again (the frame's screens have not
  // stepped, or the screen was hidden): the list grows past its storage and moves, and queue 1 is
  // idle now.
  std::string builders = R"([{"BuilderId": 1, "Unlock": 1, "BuildingCampId": 0})";
  // Ids 2 to 20 join queue 1, making twenty records.
  for (int id = 2; id <= 20; ++id)
    builders += R"(, {"BuilderId": )" + std::to_string(id) + R"(, "Unlock": 1, "BuildingCampId": 0})";
  builders += "]";
  bed_.Deliver("CampCityNotify", R"({"isInit": true, "info": {"CampId": 10101, "TempPeople": 7, "People": 40,
      "Efficient": 1.0, "OutputPerDay": 1440, "BuilderList": )" +
                                     builders + "}}");
  // The cell still shows the house, but the tap finds the record again through _buildId. A record
  // pointer kept since the drawing would now point into storage the list has given up.
  Tap(Queue(*d, 0));
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "SlgQueueEmptyTip");
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgQueueDialog"));
}

TEST_F(MainCityTest, TheQueueDialogsGoButtonGoesToTheBuildingOrTheResearch) {
  auto d = OpenCity();
  ASSERT_NE(d, nullptr);
  // Opened for a locked factory slot without AssignLock: nothing shown, go does nothing.
  auto task = CampDialogs::Open("SlgQueueDialog", -1);
  auto queue = Shown<SlgQueueDialog>("SlgQueueDialog");
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->_lockName->Text(), "");
  Tap(queue->_btnGo);
  bed_.Loop().StepFrames(3);
  // Go without a research leaves the dialog open as well as starting nothing.
  EXPECT_NE(ui::UIDialogManager::Instance().GetDialog("SlgQueueDialog"), nullptr);
  EXPECT_TRUE(RecordingLearningDialog::assigned.empty());

  // With AssignLock the research shows; go closes both dialogs and opens the research on its label.
  queue->AssignLock(7, 5);
  EXPECT_EQ(queue->_state->SelectedIndex(), 1);
  EXPECT_EQ(queue->_lockName->Text(), "Masonry");
  EXPECT_EQ(queue->_lockDesc->Text(), "Research Masonry to 5");
  Tap(queue->_btnGo);
  ASSERT_NE(Shown<ui::UIDialog>("SlgBuildingWarCollegeLearningDialog"), nullptr);
  // A single entry shows that the research screen was assigned once. Level 5 is not handed over,
  // only the label and the research id.
  EXPECT_EQ(RecordingLearningDialog::assigned, std::vector<std::int32_t>({2007}));
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgQueueDialog"), nullptr);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgMainCityDialog"), nullptr);
}

TEST_F(MainCityTest, TheWaitQueueDialogNamesTheWaitingBuilding) {
  auto task = CampDialogs::Open("SlgWaitQueueDialog", 10201);
  auto wait = Shown<SlgWaitQueueDialog>("SlgWaitQueueDialog");
  ASSERT_NE(wait, nullptr);
  // Page 2 is the waiting state, beside 0 for building and 1 for locked in the queue dialog. The
  // argument here is the building's camp id, 10201, whereas SlgQueueDialog takes a queue number.
  EXPECT_EQ(wait->_state->SelectedIndex(), 2);
  EXPECT_EQ(wait->_buildName->Text(), "House A");
  EXPECT_EQ(wait->_buildLevel->Text(), "Lv.1");
  EXPECT_EQ(wait->_desc->Text(), "Waiting House A");
  Tap(wait->_btnGo);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgWaitQueueDialog"), nullptr);
}

TEST_F(MainCityTest, TheResBarSetsOnlyPagesItHas) {
  auto pkg = platform::UIPackage::GetByName("CampTest");
  platform::ObjectDesc bar;
  bar.type = "button";
  // Two pages per controller make 0 and 1 the only valid indexes, which the calls below
  // deliberately overstep.
  bar.controllers = {{"num", {"0", "1"}}, {"isMax", {"0", "1"}}};
  platform::ObjectDesc text;
  text.name = "bubbleNum";
  text.type = "text";
  platform::ObjectDesc progress;
  progress.name = "bar";
  progress.type = "progress";
  bar.children = {text, progress};
  // The description and the class registration both come before CreateObject: the registered url
  // is what makes the created object a ResBar, and without it the cast below gives null.
  pkg->AddComponentDesc("ResBar", bar);
  ResBar::Register("ui://CampTest/ResBar");
  auto object = platform::UIPackage::CreateObject("CampTest", "ResBar");
  auto* res = dynamic_cast<ResBar*>(object.get());
  ASSERT_NE(res, nullptr);
  res->SetNumController(1);
  // Pages 5 and -1 do not exist, so these calls change nothing: the number controller stays on 1
  // from the call before, the other on its initial 0.
  res->SetNumController(5);
  res->SetMaxState(-1);
  EXPECT_EQ(res->_num->SelectedIndex(), 1);
  EXPECT_EQ(res->_isMax->SelectedIndex(), 0);
  res->SetBarMax(80);
  res->SetBarValue(40);
  // Larger than 32 bits can hold, so a narrowing anywhere on the way to the text would show up.
  res->SetText(5000000000LL);
  EXPECT_DOUBLE_EQ(res->_bar->Max(), 80);
  EXPECT_DOUBLE_EQ(res->_bar->Value(), 40);
  EXPECT_EQ(res->_bubbleNum->Text(), "5000000000");
}

}  // namespace main_city_test
}  // namespace camp
