/*
 * Opens the building dialogs on a logged-in test bed, taps their controls and checks the texts,
 * pages and requests that result. The usual path is Open, which steps the loop until the dialog
 * exists, then the dialog's Assign, then taps or server pushes, and last the widgets or the
 * messages the local server received. Tables, unlock state and recorded tips are shared by the
 * whole process, so SetUp fills them before the login and TearDown unloads the tables. A test that
 * reloads a table does so before the step that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "camp/base/HomeBuildingWidgets.h"
#include "camp/base/SLBDialog.h"
#include "commerce/MonthCardData.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/CampTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/SystemUnlockTable.h"
#include "config/VipAdditionTable.h"
#include "home/building/BuffDetailDialog.h"
#include "home/building/BuildConfirmDialog.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingHeroExchangeDialog.h"
#include "home/building/BuildingVIPBuyDialog.h"
#include "home/testing/HomeStateTestBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/building.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace home {
namespace building_screens_test {

// Takes the place of the system tip dialog and keeps each text it is given. The list is static
// because the UI creates the instance itself; it therefore outlives the dialog and has to be
// cleared before a test counts on it.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "TipRecorder"; }
  static inline std::vector<std::string> texts;
};

// The base screen as far as its routing goes: opened without its scene and map, it routes on
// its tables and the player's records alone.
class BaseScreen : public camp::SLBDialog {
 public:
  platform::Task<bool> WaitReady() override { co_return true; }
  // Calls UIDialog's version directly, past SLBDialog's own opening, which is what lets the screen
  // open without its scene.
  void OnOpen() override { ui::UIDialog::OnOpen(); }
};

// A controller that was not bound gives -1, so it cannot pass for page 0.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

using ui::testkit::Tap;

std::string ChildText(platform::GObject* cell, const char* name) {
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  auto* child = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr;
  return child ? child->Text() : "<none>";
}

// The local server on building-screens.json: Ann (VIP 3) has the hall 1 at level 3 with h2 in
// its slot, the farm 2 at level 1 with h1 in slot 0 and slot 1 empty, the lab 3 at level 1, and
// 100 of item 7. Heroes: h1 500, h2 900, h3 700.
class BuildingScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TipRecorder::texts.clear();
    using player::LoadCsvText;
    // Buildings 4, 5 and 6 are not among the player's records and serve the build confirmation.
    // The farm's two slots both open at level 1; the mill is the one tied to an unlock, and the
    // well is bare.
    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Name,Type,SystemID,ProduceItemID,MaxProduceTime,Slots,LevelTitle,Desc,Icon,Model\n"
                "int32,string,BuildingType,SystemUnlockID,int32,int32,list<int32>,string,string,string,string\n"
                "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
                "1,Hall,1,,0,60,\"1\",Hall title,,,hall_model\n"
                "2,Farm,2,,7,120,\"1,1\",Farm title,Grows food,farm_icon,\n"
                "3,Lab,3,,0,0,,Lab title,,,\n"
                "4,Mill,2,SlbNoOpenCamp,7,0,,,Grinds,,\n"
                "5,Well,2,,0,0,,,,,\n"
                "6,Mine,2,,0,0,,,,,\n");
    // PreLevel holds pairs of building and level, Cost pairs of item and count. The well has no
    // row, the lab no second level, and the mine's cost names item 7 twice, each for a test below.
    LoadCsvText(config::BuildingLevelTable::Instance(),
                "ID,Level,PreLevel,Cost,Show,ProduceNum,AddRate\nint32,int32,list<int32>,list<int32>,bool,int32,double\n"
                "a,b,c,d,e,f,g\n,,,,,,\n"
                "1,3,,,true,0,0\n1,4,,\"9,50\",true,0,0\n"
                "2,1,,,true,30,0.125\n2,2,\"1,3\",\"7,10\",true,40,0.255\n2,3,,\"7,10\",false,0,0\n"
                "3,1,,,true,0,0\n"
                "4,1,\"1,2\",\"7,5\",false,0,0\n"
                "6,1,\"1,9,2,1\",\"7,1,8,2,7,3,9,4,10,5\",false,0,0\n");
    LoadCsvText(config::BuildingWorkerTable::Instance(), "ID,CostNum,AddRate\nint32,int32,double\na,b,c\n,,\n1,10,2.5\n");
    LoadCsvText(
        config::ItemTable::Instance(),
        "ID,Type,Quality,Style,Name\nint32,ItemType,int32,ItemStyle,string\ni,t,q,s,n\n,,,,\n7,1,1,1,Food\n9,1,1,1,Gold\n");
    LoadCsvText(config::SystemUnlockTable::Instance(),
                "Name,Desc,Section\nstring,string,int32\na,b,c\n,,\nSlbNoOpenCamp,Opens later,999\n");
    LoadCsvText(config::HeroTable::Instance(), "ID,Race,Name\nint32,int32,string\na,b,c\n,,\n101,1,Ann hero\n");
    // Only these keys have texts. A key that is not loaded shows as itself, which some
    // expectations use.
    player::PlayerTestBed::LoadTexts(
        "RateShow,{0}%\nTextPerMinute,{0}/min\nBuffDetailDesc_1,Heroes\nBuffDetailDesc_6,Workers\n"
        "SLBBuildLVCondition1,{0} Lv.{1} ok\nSLBBuildLVCondition2,{0} Lv.{1} needed\n");
    bed_.UseDialogs(
        {ui::MakeDialogType<BuffDetailDialog>("BuffDetailDialog"), ui::MakeDialogType<BuildConfirmDialog>("BuildConfirmDialog"),
         ui::MakeDialogType<BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog"),
         ui::MakeDialogType<BuildingDetailDialog>("BuildingDetailDialog"),
         ui::MakeDialogType<BuildingVIPBuyDialog>("BuildingVIPBuyDialog"), ui::MakeDialogType<TipRecorder>("SystemTipDialog"),
         ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"), ui::MakeDialogType<BaseScreen>("SLBDialog")});
    // The template row of each dialog has to name the package and its component, since the dialog
    // is built from them when it opens.
    for (const char* name : {"BuffDetailDialog", "BuildConfirmDialog", "BuildingHeroExchangeDialog", "BuildingDetailDialog",
                             "BuildingVIPBuyDialog"}) {
      ui::UITemplateRow& row = bed_.Row(name);
      row.Package = {"Slb_Building"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Slb_Building.json"));
    // The cell classes are bound to their package items before a dialog is opened; cells created
    // earlier would be plain components and the casts in the tests would give null.
    Condition::Register();
    BuildingExchangeRole::Register();
    camp::UnitBuildingRole::Register("ui://Slb_Building/Unit_RoleSlot");
    widget::SysFuncButton::Register(BuildingDetailDialog::VipCardBtnUrl);
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    bed_.Agent().Get<commerce::MonthCardData>();
  }
  void TearDown() override {
    // Includes tables that only single tests load, so a test needs no clean-up of its own for
    // them.
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::BuildingTable::Instance(), &config::BuildingLevelTable::Instance(),
             &config::BuildingWorkerTable::Instance(), &config::ItemTable::Instance(), &config::SystemUnlockTable::Instance(),
             &config::HeroTable::Instance(), &config::VipAdditionTable::Instance(), &config::MonthCardTable::Instance(),
             &config::MonthCardAdditionTable::Instance(), &config::PayStoreTable::Instance(), &config::PopGiftTable::Instance(),
             &config::CampTable::Instance()}) {
      t->Unload();
    }
  }

  // Opening is asynchronous, so the loop is stepped until the task completes. The check is an
  // EXPECT because an ASSERT cannot be used in a function that returns a value; a dialog that did
  // not open comes back as null for the caller to assert on.
  template <class T>
  std::shared_ptr<T> Open(const char* name, ui::UIDialog::Args args = {}) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) << name;
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The source dialog opens some frames after the tap that asks for it. Null means it had not
  // appeared when the wait ran out.
  std::shared_ptr<item::ItemSourceDialog> Source() {
    std::shared_ptr<item::ItemSourceDialog> out;
    bed_.Loop().StepUntil([&] {
      out = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
      return out != nullptr;
    });
    return out;
  }

  HomeStateTestBed bed_{{"testdata/server/building-screens.json"}};
};

// ---- the bonus detail ----

TEST_F(BuildingScreensTest, TheBonusDetailBreaksTheRateDownBySourceAndListsTheShownLevels) {
  // The ID column is the VIP level of the row. For the farm, type 101 with id 2 counts; the row
  // for id 1 belongs to the hall, and type 104 with id 0 is the lab's research bonus.
  player::LoadCsvText(config::VipAdditionTable::Instance(),
                      "ID,AdditionType,AdditionValue,AdditionID\nint32,AdditionType,float,int32\na,b,c,d\n,,,\n"
                      "1,101,0.05,2\n2,101,0.2,1\n3,101,0.1,2\n4,101,0.9,2\n3,104,0.3,0\n");
  player::LoadCsvText(config::MonthCardTable::Instance(), "ID,Name\nint32,string\na,b\n,\n5,Card A\n6,Card B\n8,Card C\n");
  player::LoadCsvText(config::MonthCardAdditionTable::Instance(),
                      "ID,AdditionType,AdditionID,AdditionValue\nint32,AdditionType,int32,float\na,b,c,d\n,,,\n"
                      "5,101,2,0.05\n6,101,2,0.05\n6,104,0,0.5\n8,101,2,0.4\n");
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 5, "ExpireDay": 30, "ExpireTime": 0, "IsDraw": false},
                                                               {"ID": 6, "ExpireDay": 30, "ExpireTime": 0, "IsDraw": false}]})");
  // VIP 3: level 1 gives 0.05, level 3 gives 0.1 and the last counting row wins (level 4 is above the player).
  EXPECT_DOUBLE_EQ(BuffDetailDialog::VipRate(2), 10);
  // Two held cards of 0.05 each; card 8 is not held.
  EXPECT_NEAR(BuffDetailDialog::MonthCardRate(2), 10, 1e-4);
  // The lab reads the research additions: 0.3 from the VIP row of level 3, and 0.5 from card 6,
  // the one held card with such a row.
  EXPECT_NEAR(BuffDetailDialog::VipRate(3), 30, 1e-4);
  EXPECT_NEAR(BuffDetailDialog::MonthCardRate(3), 50, 1e-4);

  auto farm = Open<BuffDetailDialog>("BuffDetailDialog");
  ASSERT_TRUE(farm && farm->_list);
  farm->Assign(2);
  // The dialog keeps twelve descriptions but lists six for the farm and, further down, five for
  // the lab, so the count of cells has to be taken from the list.
  EXPECT_EQ(farm->_buffDescList.size(), 12u);
  EXPECT_EQ(farm->_list->NumItems(), 6);
  EXPECT_EQ(ChildText(farm->_list->GetItemAt(0), "name"), "Heroes");
  // The third line is the VIP share, as the lab's 30% in the same place confirms.
  EXPECT_EQ(ChildText(farm->_list->GetItemAt(2), "num"), "10%");
  EXPECT_EQ(ChildText(farm->_list->GetItemAt(5), "name"), "Workers");
  EXPECT_EQ(farm->_num->Text(), "30/min");
  EXPECT_EQ(farm->_title->Text(), "Farm");
  EXPECT_EQ(farm->_level->Text(), "Lv.1");
  EXPECT_EQ(Page(farm->_state), 0);
  // Levels 1 and 2 are shown; the farm has reached level 1 only.
  ASSERT_EQ(farm->_buffList->NumItems(), 2);
  auto* line = dynamic_cast<platform::GComponent*>(farm->_buffList->GetItemAt(1));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Page(line->GetController("state")), 0);
  // No text is loaded under this key here, so the key itself appears; the next test loads a
  // pattern and checks the filled line.
  EXPECT_EQ(ChildText(line, "text"), "BuildingBuffTip");

  farm->Assign(3);
  EXPECT_EQ(farm->_list->NumItems(), 5);
  EXPECT_EQ(farm->_num->Text(), "0%");
  EXPECT_EQ(Page(farm->_state), 1);
  EXPECT_EQ(ChildText(farm->_list->GetItemAt(2), "num"), "30%");

  // A VIP level at the int's ends: every level's rows count at the top, none below 0; the lines
  // are built over the table's rows.
  for (const auto& [vip, rate] : {std::pair<std::int64_t, double>{2147483647, 90}, {-2147483648LL, 0}}) {
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1, "vipLevel": )" +
                                      std::to_string(vip) + "}}");
    EXPECT_NEAR(BuffDetailDialog::VipRate(2), rate, 1e-4) << "VIP " << vip;
    farm->Assign(2);
    EXPECT_EQ(farm->_list->NumItems(), 6) << "VIP " << vip;
  }
}

// The level table loaded again while the bonus detail shows the farm: the level list's next draw
// reads the new load's rates, and a level the reload took away keeps its line as drawn.
TEST_F(BuildingScreensTest, TheBonusLevelsDrawnAfterAReloadReadTheNewRows) {
  player::PlayerTestBed::LoadTexts("BuildingBuffTip,{0} Lv.{1} +{2}\n");
  auto farm = Open<BuffDetailDialog>("BuffDetailDialog");
  ASSERT_TRUE(farm && farm->_buffList);
  farm->Assign(2);
  ASSERT_EQ(farm->_buffList->NumItems(), 2);
  // Rates are rounded to two decimals with ties to even: 0.125 shows as 0.12, while 0.255 shows as
  // 0.26.
  ASSERT_EQ(ChildText(farm->_buffList->GetItemAt(0), "text"), "Farm Lv.1 +0.12");
  // The new load has level 1 alone. The dialog is not assigned again, so its list still has two
  // lines, and the second one has no row left to read.
  player::LoadCsvText(config::BuildingLevelTable::Instance(),
                      "ID,Level,PreLevel,Cost,Show,ProduceNum,AddRate\nint32,int32,list<int32>,list<int32>,bool,int32,double\n"
                      "a,b,c,d,e,f,g\n,,,,,,\n2,1,,,true,30,0.5\n");
  // Redraws the cells without going through Assign, which would build the list afresh and hide
  // what this test is after.
  farm->_buffList->RefreshVirtualList();
  EXPECT_EQ(ChildText(farm->_buffList->GetItemAt(0), "text"), "Farm Lv.1 +0.5");
  EXPECT_EQ(ChildText(farm->_buffList->GetItemAt(1), "text"), "Farm Lv.2 +0.26") << "no row any more: the line stays as drawn";
}

// ---- the build confirmation ----

TEST_F(BuildingScreensTest, BuildConfirmationShowsConditionsAndCostsAndBuildsOnlyWhenPaid) {
  auto d = Open<BuildConfirmDialog>("BuildConfirmDialog");
  ASSERT_TRUE(d && d->_conds);
  // An unknown id leaves the screen unfilled.
  d->Assign(99, true);
  EXPECT_EQ(d->_title->Text(), "");
  EXPECT_TRUE(d->_conditionDatas.empty());

  // The mill's unlock is SlbNoOpenCamp: one row, the unlock's, and no level rows.
  d->Assign(4, true);
  EXPECT_EQ(d->_title->Text(), "Mill");
  ASSERT_EQ(d->_conditionDatas.size(), 1u);
  EXPECT_EQ(d->_conditionDatas[0].desc, "Opens later");
  EXPECT_EQ(d->_conds->NumItems(), 1);
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_EQ(d->_itemName->Text(), "Food");

  // The well has no level-1 row: no cost cells, and OK builds at once.
  d->Assign(5, true);
  EXPECT_TRUE(d->_conditionDatas.empty());
  EXPECT_TRUE(d->checkItemsOK);
  EXPECT_EQ(Page(d->_numItem), 0);
  EXPECT_EQ(Page(d->_state), 0);
  ASSERT_TRUE(d->_okBtn);
  d->_okBtn->FireClick();
  // The request reaches the server some frames after the click, so the loop is stepped until it is
  // there.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::BuildingRequest>("BuildingRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::BuildingRequestType::BuildingRequestUnlock);
  EXPECT_EQ(sent[0].ID, 5);
}

// The five cost pairs merge to four entries, because item 7 is named twice: 1 + 3 = 4. The item
// counter's page follows the four entries although there are three cells.
TEST_F(BuildingScreensTest, FourCostsFillThreeCellsASummedItemShowsOnceAndShortOpensTheSource) {
  auto d = Open<BuildConfirmDialog>("BuildConfirmDialog");
  ASSERT_TRUE(d);
  // Mine 6: hall at level 9 (unmet), farm at level 1 (met); costs 7 x1, 8 x2, 7 x3, 9 x4, 10 x5.
  d->Assign(6, true);
  ASSERT_EQ(d->_conditionDatas.size(), 2u);
  EXPECT_EQ(d->_conditionDatas[0].desc, "Hall Lv.9 needed");
  EXPECT_FALSE(d->_conditionDatas[0].isOK);
  EXPECT_EQ(d->_conditionDatas[1].desc, "Farm Lv.1 ok");
  EXPECT_FALSE(d->_condOK);
  EXPECT_EQ(Page(d->_layout), 0);
  ASSERT_EQ(d->needItems.size(), 4u);
  EXPECT_EQ(d->needItems[0], (std::pair<std::int32_t, std::int64_t>{7, 4}));
  EXPECT_EQ(Page(d->_numItem), 4);
  ASSERT_TRUE(d->_asset3 && d->_asset3->Content());
  // The third cell holds the fourth entry.
  EXPECT_NE(d->_asset3->_title->Text().find('5'), std::string::npos);
  EXPECT_FALSE(d->checkItemsOK);
  ASSERT_TRUE(d->_okBtn);
  d->_okBtn->FireClick();
  auto source = Source();
  // Item 7 is covered by the 100 in the bag, so item 8 is the first one short, and its needed
  // count of 2 is passed as the target. The source opens although the level condition is unmet as
  // well, so the items are looked at first.
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), 8);
  EXPECT_EQ(source->_target, 2);
  EXPECT_TRUE(bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty());
}

TEST_F(BuildingScreensTest, GoWithTheBaseScreenHiddenSkipsLevelRowsAndActsOnTheUnlockRow) {
  auto d = Open<BuildConfirmDialog>("BuildConfirmDialog");
  ASSERT_TRUE(d);
  d->Assign(6, true);  // two level rows, no unlock row: Go only closes
  ASSERT_TRUE(d->_goBtn);
  d->_goBtn->FireClick();
  // Closing is not finished within the click, so the loop is stepped until the dialog is gone; the
  // loop below opens it anew.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::GetDialog<BuildConfirmDialog>(); }));
  EXPECT_TRUE(TipRecorder::texts.empty());

  // The mill's unlock row after a level row that names no unlock: a feature whose chapter the
  // player has reached shows the row's text as a tip; one still ahead jumps to the main screen's
  // entry (whose row here opens the buff details, to be seen) and shows no tip.
  for (const char* section : {"0", "999"}) {
    SCOPED_TRACE(section);
    const bool reached = std::string(section) == "0";
    // Called before each load of the unlock table and once more at the end, so that no unlock
    // state passes from one section value to the next or out of the test.
    unlock::SysFuncHelper::ClearALL();
    TipRecorder::texts.clear();
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        std::string("Name,Desc,Section,Dialog,PlatformTags\nstring,string,int32,string,List<PlatformFlag>\n"
                                    "a,b,c,d,e\n,,,,\nMain,Home,0,BuffDetailDialog,All\nSlbNoOpenCamp,Opens later,") +
                            section + ",,All\n");
    d = Open<BuildConfirmDialog>("BuildConfirmDialog");
    ASSERT_TRUE(d);
    d->Assign(4, true);
    // A level row in front, with an empty unlock id. Go has to pass over it and act on the
    // unlock's row behind it.
    d->_conditionDatas.insert(d->_conditionDatas.begin(), ConditionCell(false, "Hall", 1, config::SystemUnlockID{}));
    ASSERT_TRUE(d->_goBtn);
    d->_goBtn->FireClick();
    // The result is not checked here on purpose: for section 0 no such dialog opens and the wait
    // simply runs out, which also gives a wrong jump the time to show. The expectations below
    // judge both cases.
    bed_.Loop().StepUntil([&] { return ui::UIHelper::GetDialog<BuffDetailDialog>() != nullptr; });
    EXPECT_FALSE(ui::UIHelper::GetDialog<BuildConfirmDialog>());
    EXPECT_EQ(TipRecorder::texts, reached ? std::vector<std::string>{"Opens later"} : std::vector<std::string>{});
    EXPECT_EQ(ui::UIHelper::GetDialog<BuffDetailDialog>() != nullptr, !reached);
    // The jump's target has to be gone before the next round, where finding it open would be read
    // as a new jump.
    ui::UIHelper::CloseDialog("BuffDetailDialog");
    bed_.Loop().StepFrames(2);
  }
  unlock::SysFuncHelper::ClearALL();
}

// ---- the hero exchange ----

TEST_F(BuildingScreensTest, TheExchangeListsTheSlotsHeroFirstAndTheSecondTabDropsWorkingHeroes) {
  auto d = Open<BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog");
  ASSERT_TRUE(d && d->_workerList);
  // The farm's empty slot 1: no hero first, by power only.
  d->Assign(1, 2);
  // The powers are h2 900, h3 700 and h1 500. h2 works in the hall and h1 in the farm, so the
  // second tab leaves h3 alone.
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"h2", "h3", "h1"}));
  EXPECT_EQ(d->_heroUidList, *BuildingHelper::GetHeroUidListById(bed_.Agent(), 2));
  EXPECT_EQ(d->_heroUidList.front(), "h1");
  Tap(d->_tab2);
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"h3"}));
  // Slot 0 holds h1: it stays first on both tabs.
  d->Assign(0, 2);
  // h1 is the weakest and at work, but as the slot's own hero it leads on the first tab and is
  // spared by the filter of the second.
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"h1", "h2", "h3"}));
  Tap(d->_tab2);
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"h1", "h3"}));
  Tap(d->_tab1);
  struct RowCase {
    int index;
    int state;
    const char* building;
  };
  // The state page tells where the hero stands: 2 for the hero of this very slot, 1 for one
  // working elsewhere, 0 for one without work, whose building name is empty.
  for (const RowCase& c : {RowCase{0, 2, "Farm"}, RowCase{1, 1, "Hall"}, RowCase{2, 0, ""}}) {
    auto* row = dynamic_cast<BuildingExchangeRole*>(d->_workerList->GetItemAt(c.index));
    ASSERT_NE(row, nullptr) << c.index;
    EXPECT_EQ(Page(row->_state), c.state) << c.index;
    EXPECT_EQ(row->_buildingName->Text(), c.building) << c.index;
    EXPECT_EQ(row->_name->Text(), "Ann hero") << c.index;
  }
}

TEST_F(BuildingScreensTest, ARowTapSendsOneRequestHoweverOftenTheListRedrew) {
  auto d = Open<BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog");
  ASSERT_TRUE(d);
  d->Assign(1, 2);
  // Each redraw assigns the rows again. If handlers were added without clearing the old ones, a
  // single tap would now send six requests.
  for (int i = 0; i < 5; ++i) d->Show();
  auto* row = dynamic_cast<BuildingExchangeRole*>(d->_workerList->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  Tap(row->_upBtn);
  Tap(row->_offBtn);
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::BuildingSlotSetRequest>("BuildingSlotSetRequest").size() >= 2; }));
  // The wait above ends at the second request; these frames give surplus ones time to arrive
  // before the count is checked.
  bed_.Loop().StepFrames(3);
  const auto sent = bed_.Sent<pbproto::BuildingSlotSetRequest>("BuildingSlotSetRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ID, 2);
  EXPECT_EQ(sent[0].index, 1);
  EXPECT_EQ(sent[0].heroUid, "h3");
  // The second tap, on the off button, asks for the slot to be emptied: the request has the same
  // shape with an empty uid.
  EXPECT_EQ(sent[1].heroUid, "");
  // Nothing changes before the push.
  EXPECT_EQ(d->_heroUidList.at(1), "");
  bed_.Push("BuildingNotify", R"({"isInit": false, "infoList": [{"ID": 2, "Level": 1, "Worker": 1, "StartTime": 0,
      "slots": ["h1", "h3"], "ProduceNum": 5, "TotalProduce": 0, "TalentID": 0, "UnlockTime": 0}]})");
  // No call is made on the dialog after the push: its own update sees the dirty building data and
  // redraws, and h3 now leads as the slot's hero.
  EXPECT_EQ(d->_heroUidList.at(1), "h3");
  EXPECT_EQ(d->_allHeroUidList.front(), "h3");
}

// ---- the building card ----

TEST_F(BuildingScreensTest, ACardGoodsIdWithoutItsStoreRowLeavesTheOfferEmptyAndWithItOffersTheCard) {
  // The table has a row for goods 506 but not for 505, the building card's. The offer has to stay
  // at id 0 and not take the other card's row.
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Param1\nstring,int32\na,b\n,\n506,5\n");
  auto d = Open<BuildingVIPBuyDialog>("BuildingVIPBuyDialog");
  ASSERT_TRUE(d && d->_widget);
  EXPECT_EQ(d->_widget->_id, 0);
  d->Close();
  // Waits until the first dialog is gone, so that the next Open builds a new one that reads the
  // reloaded table.
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::GetDialog<BuildingVIPBuyDialog>(); }));
  // With the building card's row the cell offers its card.
  config::PayStoreTable::Instance().Unload();
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Param1\nstring,int32\na,b\n,\n505,8\n506,5\n");
  d = Open<BuildingVIPBuyDialog>("BuildingVIPBuyDialog");
  ASSERT_TRUE(d && d->_widget);
  // Param1 of the goods row is the card's id: 505 leads to card 8.
  EXPECT_EQ(d->_widget->_id, 8);
  EXPECT_EQ(d->_widget->_goodId, "505");
}

// ---- the building detail ----

TEST_F(BuildingScreensTest, BrowsingWrapsAndAnIdOutsideTheListStartsFromMinusOne) {
  auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
  ASSERT_TRUE(d);
  d->Assign(2, {1, 2, 3});
  EXPECT_EQ(d->_selectIndex, 1);
  EXPECT_EQ(d->_name->Text(), "Farm");
  // The index moves by one and wraps at both ends of the list: 3 is followed by 1, and a step left
  // from 1 returns to 3.
  d->_rightBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 3);
  d->_rightBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 1);
  d->_leftBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 3);
  d->Assign(5, {1, 2, 3});
  // Building 5 is not in the list, so the index is -1. A step right gives 0, building 1. A step
  // left gives (-1 - 1 + 3) % 3 = 1, building 2, and not the last entry.
  EXPECT_EQ(d->_selectIndex, -1);
  d->_rightBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 1);
  d->Assign(5, {1, 2, 3});
  d->_leftBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 2);
}

TEST_F(BuildingScreensTest, EachBrowseStepTellsTheOpenBaseScreenOfTheBuildingNowShown) {
  // Camp 3 shares the lab's id and Ann has not built it: the base screen, told of building 3
  // with the camp flag, opens the camp's build confirmation; building 2 has no camp row.
  player::LoadCsvText(config::CampTable::Instance(), "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n3,2,Twin camp\n");
  auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
  ASSERT_TRUE(d);
  d->Assign(2, {1, 2, 3});
  // The dialog has to bear the absence of the base screen. The frames stepped afterwards give a
  // wrongly opened confirmation time to appear.
  d->_rightBtn->FireClick();  // no base screen open: nobody to tell
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<BuildConfirmDialog>(), nullptr);

  ASSERT_TRUE(Open<BaseScreen>("SLBDialog"));
  d->_leftBtn->FireClick();  // building 2: the base screen has no camp of that id
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<BuildConfirmDialog>(), nullptr);
  d->_rightBtn->FireClick();
  EXPECT_EQ(d->_buildingId, 3);
  std::shared_ptr<BuildConfirmDialog> confirm;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (confirm = ui::UIHelper::GetDialog<BuildConfirmDialog>()) != nullptr; }));
  EXPECT_EQ(confirm->_buildID, 3);
  // The confirmation was opened for the camp with id 3, not for the building of the same id; the
  // flag is what tells them apart.
  EXPECT_FALSE(confirm->_isBuilding);
}

TEST_F(BuildingScreensTest, TheCardButtonIsTheBuildingCardsFeatureButton) {
  // Unlocked, a tap opens what the feature's row names; locked, the row's lock text shows.
  player::SystemTipHelper::ShowTip = [](const std::string& text) { TipRecorder::texts.push_back(text); };
  // A chapter of 0 has been reached by the player and one of 999 has not, so the two rounds run
  // the unlocked and the locked path over otherwise equal rows.
  for (const char* section : {"0", "999"}) {
    SCOPED_TRACE(section);
    TipRecorder::texts.clear();
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        std::string("Name,Desc,Section,Dialog,PlatformTags\n"
                                    "string,string,int32,string,list<PlatformFlag>\na,b,c,d,e\n,,,,\n"
                                    "SlbNoOpenCamp,Opens later,999,,All\nBuildingVIPCard,Card locked,") +
                            section + ",BuildingVIPBuyDialog,All\n");
    auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
    ASSERT_TRUE(d && d->_vipCardBtn);
    EXPECT_EQ(d->_vipCardBtn->SysID, config::SystemUnlockID::BuildingVIPCard);
    ASSERT_TRUE(d->_vipCardBtn->Impl());
    // The cell is its own feature button: what the shared logic holds as its button has to be this
    // same object, or its updates would go elsewhere.
    EXPECT_EQ(d->_vipCardBtn->Impl()->GetBtn().get(), static_cast<unlock::ISystemFuncBtn*>(d->_vipCardBtn));
    d->Assign(2, {1, 2, 3});
    bed_.Loop().StepFrames(2);
    Tap(d->_vipCardBtn);
    if (std::string(section) == "0") {
      EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<BuildingVIPBuyDialog>() != nullptr; }));
      EXPECT_TRUE(TipRecorder::texts.empty());
      ui::UIHelper::CloseDialog("BuildingVIPBuyDialog", true);
    } else {
      // The tip is waited for first, so that the check for an unopened dialog below comes after
      // the tap has been handled.
      ASSERT_TRUE(bed_.Loop().StepUntil([] { return !TipRecorder::texts.empty(); }));
      EXPECT_EQ(TipRecorder::texts.back(), "Card locked");
      EXPECT_EQ(ui::UIHelper::GetDialog<BuildingVIPBuyDialog>(), nullptr);
    }
    d->Close();
    // The next round must not find this dialog still open, since the new one has to bind its
    // button to the reloaded unlock row.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::GetDialog<BuildingDetailDialog>(); }));
  }
  player::SystemTipHelper::ShowTip = nullptr;
}

TEST_F(BuildingScreensTest, TheStorageTipShowsWhileTheInfoButtonHoldsTheFocus) {
  auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
  ASSERT_TRUE(d && d->_infoBtn && d->_tip && d->_rightBtn);
  d->Assign(2, {1, 2, 3});
  EXPECT_EQ(d->_tip->SelectedIndex(), 0);
  // Within this test the name hides the Tap function, so the steps use FireClick and raw touches.
  struct Tap {
    const char* what;
    std::function<void()> tap;
    int page;
  };
  // The steps run in this order on one dialog and build on each other: the second does nothing and
  // checks that the tip stays, and the touch on the empty stage starts from the tip opened just
  // before.
  const std::vector<Tap> taps = {
      {"a tap on the info button", [&] { d->_infoBtn->FireClick(); }, 1},
      {"the tap lifted, the focus stays", [&] {}, 1},
      {"a second tap on it", [&] { d->_infoBtn->FireClick(); }, 1},
      {"a tap on another button", [&] { d->_rightBtn->FireClick(); }, 0},
      {"the finger down on the info button",
       [&] {
         auto [x, y] = platform::touch::Centre(*d->_infoBtn);
         platform::touch::Down(*d->_infoBtn, x, y);
         platform::touch::Up(*d->_infoBtn, x, y);
       },
       1},
      {"a tap on an empty part of the stage", [&] { platform::Stage::Inst().Touch(nullptr); }, 0},
  };
  for (const Tap& t : taps) {
    t.tap();
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(d->_tip->SelectedIndex(), t.page) << t.what;
  }
}

TEST_F(BuildingScreensTest, TheOutputEffectReplaysOnlyWhenTheFigureChangesAndTheStorageShowsItsFullTime) {
  auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
  ASSERT_TRUE(d && d->_vfx);
  d->Assign(2, {1, 2, 3});
  EXPECT_FALSE(d->_vfx->Visible());  // the first figure shown never replays
  // A redraw with the same output figure, which must not start the effect; only a figure differing
  // from the one last shown does.
  d->Show();
  EXPECT_FALSE(d->_vfx->Visible());
  // The storage has not started: the farm's 120 minutes as fixed text.
  ASSERT_TRUE(d->_storage);
  // A start time of 0 means the storage is not running, so the field stops counting and shows the
  // farm's 120 minutes from the table as 02:00:00.
  EXPECT_TRUE(d->_storage->StopUpdate);
  EXPECT_EQ(d->_storageField->Text(), "02:00:00");
  EXPECT_EQ(d->_levelNum->Text(), "Lv.1");
  // Raises the level and the output together; the changed output is what makes the effect visible,
  // without a further call on the dialog.
  bed_.Push("BuildingNotify", R"({"isInit": false, "infoList": [{"ID": 2, "Level": 2, "Worker": 1, "StartTime": 0,
      "slots": ["h1", ""], "ProduceNum": 6, "TotalProduce": 0, "TalentID": 0, "UnlockTime": 0}]})");
  EXPECT_TRUE(d->_vfx->Visible());
  EXPECT_EQ(d->_levelNum->Text(), "Lv.2");
}

TEST_F(BuildingScreensTest, TheUpgradeIsIgnoredAtTheLastLevelAndShortOfGoldOffersTheGiftAndTheSource) {
  auto d = Open<BuildingDetailDialog>("BuildingDetailDialog");
  ASSERT_TRUE(d);
  d->Assign(3, {1, 2, 3});  // the lab has no next level
  d->_upGradeBtn->FireClick();
  // Nothing is expected to happen, so some frames have to pass before the absence of a dialog and
  // a request means anything.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty());
  // Nor has a level at the int maximum (the server's): no next level, not an overflow.
  bed_.Push("BuildingNotify", R"({"isInit": false, "infoList": [{"ID": 2, "Level": 2147483647, "Worker": 1, "StartTime": 0,
      "slots": ["h1", ""], "ProduceNum": 6, "TotalProduce": 0, "TalentID": 0, "UnlockTime": 0}]})");
  d->Assign(2, {1, 2, 3});
  d->Show();
  d->_upGradeBtn->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty());

  // Loaded just now, so that the shortage below finds a gift to ask for; the request for it goes
  // to the server, next to the source dialog.
  player::LoadCsvText(config::PopGiftTable::Instance(), "ID,Type,SectionCount\nint32,PopGiftType,int32\na,b,c\n,,\n1,8,0\n");
  d->Assign(1, {1, 2, 3});  // the hall's next level costs 50 of item 9, of which Ann has none
  d->_upGradeBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Loop().Server().ReceivedOf("PopGiftOpenRequest").empty(); }));
  auto source = Source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), 9);
  // The target is 0 here, unlike the build confirmation, which passes the needed count.
  EXPECT_EQ(source->_target, 0);
  EXPECT_TRUE(bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty());
}

}  // namespace building_screens_test
}  // namespace home
