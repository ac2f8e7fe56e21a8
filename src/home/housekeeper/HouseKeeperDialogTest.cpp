/*
 * Opens the real dialog over small in-memory config tables and a scripted server, taps its button
 * and checks the requests that went out. Two month cards share one row, which shows how card and
 * page together choose the list. Cards, settings and task state are put in place before Open where
 * the first drawing depends on them. Requests and dialogs appear some frames after a tap, so the
 * tests step the loop until they are there.
 */
#include "home/housekeeper/HouseKeeperDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "commerce/MonthCardData.h"
#include "config/HousekeeperTable.h"
#include "config/PayStoreTable.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperReportDialog.h"
#include "home/housekeeper/ResultDialog.h"
#include "home/testing/HomeStateTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace housekeeper_dialog_test {

// Card 11 (goods 511, 30 a month) lists rows 1 (friend gifts, with a result text) and 2 (daily
// sections, no result text) on page 0 and row 3 on page 1; card 12 (goods 512) lists rows 2 and 4.
class HouseKeeperDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tip texts are static and outlive a test, so leftovers from an earlier one must go first.
    login::LoginTestTipList::texts.clear();
    player::LoadCsvText(config::HousekeeperTable::Instance(),
                        "ID,MonthCardID,SubType,Type,Item,ResultSuccess\n"
                        "int32,list<int32>,int32,HousekeeperMissionType,string,string\na,b,c,d,e,f\n,,,,,\n"
                        "1,11,1,1,ui://HouseKeeper/Unit_Mission,{0} gifts\n"
                        "2,\"11,12\",1,4,ui://HouseKeeper/Unit_Mission,\n"
                        "3,11,2,7,ui://HouseKeeper/Unit_Mission,glacier\n"
                        "4,12,2,12,ui://HouseKeeper/Unit_Mission,rhino\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Name,Param1,Price\nstring,string,int32,int32\ng,n,p,r\n,,,\n511,Keeper,11,3000\n"
                        "512,Grand keeper,12,9800\n");
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperDialog>("HouseKeeperDialog"), ui::MakeDialogType<ResultDialog>("ResultDialog"),
                     ui::MakeDialogType<HouseKeeperReportDialog>("HouseKeeperReportDialog"),
                     ui::MakeDialogType<login::LoginTestTipList>("SystemTipDialog")});
    // Ties each dialog name to the component of the same name in the HouseKeeper package.
    for (const char* name : {"HouseKeeperDialog", "ResultDialog", "HouseKeeperReportDialog"}) {
      ui::UITemplateRow& row = bed_.Row(name);
      row.Package = {"HouseKeeper"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    // This must be the same string as the Item column above: the dialog passes that column to the
    // list and then casts the created item to HouseKeeperBaseItem.
    HouseKeeperBaseItem::Register("ui://HouseKeeper/Unit_Mission");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // Removes the settings that login brought, so the rows start without a saved choice and a test
    // adds the one it needs.
    bed_.Agent().Get<HouseKeeperData>().settings.clear();
  }
  // The tables are singletons shared with other tests, so the rows loaded here must not stay
  // behind.
  void TearDown() override {
    config::HousekeeperTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }
  // Adds the card straight to the client data, with no purchase and no push.
  void Activate(std::int32_t card) {
    pbproto::MonthCardInfo info;
    info.ID = card;
    info.ExpireDay = 30;
    bed_.Agent().Get<commerce::MonthCardData>().MonthCardInfos.push_back(info);
  }
  // Steps the loop until the open task completes. If it does not, the expectation fails and the
  // caller gets null, which each test asserts on.
  std::shared_ptr<HouseKeeperDialog> Open(const std::string& goods) {
    auto task = ui::UIHelper::OpenDialog<HouseKeeperDialog>("HouseKeeperDialog", std::any(goods));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  std::vector<pbproto::HousekeeperRequest> Requests() { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest"); }
  // Reads the chosen config rows rather than the drawn items, so the filter by card and page is
  // checked on its own.
  std::vector<std::int32_t> Rows(const HouseKeeperDialog& d) {
    std::vector<std::int32_t> out;
    for (const auto& row : d._ShowCfg) out.push_back(row.ID);
    return out;
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-result.json"}};
};

TEST_F(HouseKeeperDialogTest, AnInactiveCardShowsItsPriceAndATapBuysIt) {
  auto d = Open("511");
  ASSERT_TRUE(d && d->_okBtn && d->_state);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  // The price column holds 3000 and the button divides it by 100.
  EXPECT_EQ(d->_okBtn->Title(), "￥30/Month");
  ASSERT_TRUE(d->_okBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").size() == 1; }));
  EXPECT_EQ(bed_.Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "511");
  // Buying ends the click handler, so no run request goes along with the payment.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(HouseKeeperDialogTest, ThePagesListTheCardsRowsAndARunTakesEveryShownRow) {
  Activate(11);
  auto d = Open("511");
  ASSERT_TRUE(d && d->_list && d->_page);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_TRUE(d->_awardBtn->Visible());
  // Row 3 also belongs to card 11 but has SubType 2, and row 4 belongs to card 12 alone.
  EXPECT_EQ(Rows(*d), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(d->_list->NumChildren(), 2);
  ASSERT_TRUE(d->_okBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Requests().size() == 1; }));
  const auto runs = Requests();
  // Both rows of the page are sent, although row 2 has no result text and so stays off the result
  // screen.
  ASSERT_EQ(runs[0].missionInput.size(), 2u);
  EXPECT_EQ(runs[0].missionInput[0].missionType, pbproto::HousekeeperMissionType::HousekeeperMissionRelation);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return ui::UIHelper::IsDialogVisible("ResultDialog"); }));
  auto result = std::dynamic_pointer_cast<ResultDialog>(ui::UIDialogManager::Instance().GetDialog("ResultDialog"));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->_housekeeperDatas.size(), 1u);  // only the row with a result text
  EXPECT_EQ(result->_housekeeperDatas[0]->Config().ID, 1);

  // Changing the page fires the dialog's change handler, which rebuilds the rows at once without a
  // frame step.
  d->_page->SetSelectedIndex(1);
  EXPECT_EQ(Rows(*d), (std::vector<std::int32_t>{3}));
}

TEST_F(HouseKeeperDialogTest, NothingToShowStillSendsTheRunThenTips) {
  Activate(11);
  pbproto::HousekeeperSetting off;
  // The setting key is the mission type's enum name. Value "0" unticks row 1, the one row on this
  // page with a result text.
  off.key = "HousekeeperMissionRelation";
  off.value = "0";
  bed_.Agent().Get<HouseKeeperData>().Setting(off);
  auto d = Open("511");
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->_okBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Requests().size() == 1; }));
  // Row 2 is still sent, yet it has nothing to show, so the tip replaces the result screen.
  EXPECT_EQ(Requests()[0].missionInput.size(), 1u);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return login::LoginTestTipList::texts.size() == 1; }));
  EXPECT_EQ(login::LoginTestTipList::texts[0], "NoHouseKeeper");
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("ResultDialog"));
}

TEST_F(HouseKeeperDialogTest, TheSecondCardsRunningWorkIsStoppedAndAStoppingOneLeftAlone) {
  Activate(12);
  // The work state arrives by push before the dialog opens, so the first drawing already shows
  // state 2.
  ASSERT_TRUE(bed_.Push("HousekeeperLoginNotify", R"({"SLGMissionWorking": "Doing"})"));
  auto d = Open("512");
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->_awardBtn->Visible());
  EXPECT_EQ(d->_state->SelectedIndex(), 2);
  ASSERT_TRUE(d->_okBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Requests().size() == 1; }));
  EXPECT_EQ(Requests()[0].reqType, pbproto::HousekeeperRequestType::HousekeeperReqStop);

  ASSERT_TRUE(bed_.Push("HousekeeperLoginNotify", R"({"SLGMissionWorking": "Stoping"})"));
  // The dialog notices the new state when it polls in OnUpdate, so a frame has to pass first.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_state->SelectedIndex(), 3);
  ASSERT_TRUE(d->_okBtn->FireClick());
  // A few frames give a wrongly sent request time to appear; the count must still be 1 from the
  // stop above.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(HouseKeeperDialogTest, HeldReportsOpenWithTheDialog) {
  Activate(12);
  // The report is held before any dialog exists, and OnOpen is what brings it up.
  ASSERT_TRUE(
      bed_.Push("HousekeeperReportNotify", R"({"info": [{"missionType": "HousekeeperMissionSweepRhinoceros", "coachIdx": 1}]})"));
  auto d = Open("512");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return ui::UIHelper::IsDialogVisible("HouseKeeperReportDialog"); }));
}

}  // namespace housekeeper_dialog_test
}  // namespace home
