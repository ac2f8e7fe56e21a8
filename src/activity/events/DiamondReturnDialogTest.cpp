// The diamond rebate pages on the activity test bed against the local game server: the running
// phase's figures of the day, the claim phase's totals and claim, the pile per spending day of
// each skin, and the record page's days reached and to come.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/DiamondReturnDialog.h"
#include "activity/events/RechargeButtonItem.h"
#include "activity/events/WelfareModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/SystemTipTable.h"
#include "net/messages/diamond.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace diamond_return_dialog_test {

// This is midnight in UTC+8: 1750003200 + 28800 is exactly 20255 days of 86400 s. Day n of the
// season therefore begins at kStart + (n - 1) * 86400, and because a day has begun strictly after
// its midnight, the tests set the clock 10 s past one.
constexpr std::int64_t kStart = 1750003200;
// Seven whole days, which is why the record page has seven rows and the claim names days 1 to 7.
constexpr std::int64_t kEnd = kStart + 7 * 86400;

// Holds one season, row 72 of activity 1009, which plays until kEnd and stays open for the claim
// two days longer. A page test picks the phase with SetNow and pushes Records, or leaves them out,
// before it opens the page.
class DiamondReturnDialogTest : public ::testing::Test {
 protected:
  DiamondReturnDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/welfare.json"}) {}
  void SetUp() override {
    RegisterWelfareComponents();
    bed_.Home().UseDialogs(WelfarePageTypes());
    for (const char* name :
         {"DiamondReturnDialog", "AliceDiamondReturnDialog", "DiamondBuyRecordDialog", "AliceDiamondBuyRecordDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Bonus"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n72,1009,1\n");
    // The tip texts are short markers that the tests compare with _getTime: "playing" before the
    // end and "claiming" after it.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nDiamondReturnActTime,playing\nDiamondReturnGetTime,claiming\n"
                        "DiamondReturnDate,{0}/{1}\n");
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 72,
                                   .ActivityID = 1009,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kEnd),
                                   .ClosedTime = static_cast<std::uint32_t>(kEnd + 2 * 86400)}},
                                 true));
  }
  // The tip table is a shared instance that outlives the fixture, so it is emptied here and the
  // next test starts without these rows.
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  // Spending on days 1, 2 and 5 (rebate 10, 5 and 3), unclaimed.
  void Records() {
    // Day 5 is reported even to the test that stands on day 2. The totals and the pile count the
    // pushed records, whatever day the season has reached.
    ASSERT_TRUE(bed_.Push("ActivityDiamondRebateDataInfoNotify", R"({"ActivityID": 1009, "Turn": 1, "isInit": true, "InfoList": [
        {"DayId": 1, "CostNum": 100, "RebateNum": 10, "IsReceived": false},
        {"DayId": 2, "CostNum": 50, "RebateNum": 5, "IsReceived": false},
        {"DayId": 5, "CostNum": 30, "RebateNum": 3, "IsReceived": false}]})"));
  }
  // Runs frames until the open task is done. The result is null when the task did not finish, so
  // callers assert on it before they touch the page.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(std::int32_t{72}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  ActivityTestBed bed_;
};

// The first record alone puts the cost one above the int64 minimum, and the -9 would carry it 8
// below; the rebate already sits at the maximum before 243 is added. Both sums must stop at the
// limit instead of wrapping round.
TEST_F(DiamondReturnDialogTest, TotalsAreHeldAtTheEndsOfTheRange) {
  ASSERT_TRUE(bed_.Push("ActivityDiamondRebateDataInfoNotify", R"({"ActivityID": 1009, "Turn": 1, "isInit": true, "InfoList": [
      {"DayId": 1, "CostNum": -9223372036854775807, "RebateNum": 9223372036854775807, "IsReceived": false},
      {"DayId": 2, "CostNum": -9, "RebateNum": 243, "IsReceived": false}]})"));
  EXPECT_EQ(DiamondReturnHelper::GetAllReturnDiamond(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(DiamondReturnHelper::GetAllCostDiamond(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(DiamondReturnDialogTest, RunningPhaseShowsTheDayAndEachSkinsPile) {
  bed_.SetNow(kStart + 86400 + 10);  // day 2
  Records();
  auto page = Open<DiamondReturnDialog>("DiamondReturnDialog");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->actState, 0);
  EXPECT_EQ(page->nowDay, 2);
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
  EXPECT_EQ(page->_getTime->Text(), "playing");
  // The first two prices are day 2's own record, 50 spent and 5 back, while _price3 is the rebate
  // over the three records: 10 + 5 + 3 = 18.
  EXPECT_EQ(page->_price->Text(), "50");
  EXPECT_EQ(page->_price2->Text(), "5");
  EXPECT_EQ(page->_price3->Text(), "18");
  EXPECT_EQ(page->_image->SelectedIndex(), 2) << "three spending days";
  EXPECT_TRUE(page->_diamondShowVfx->Visible());
  EXPECT_FALSE(page->diamondGetVfx->Visible());

  // The first skin's page stays open beside this one. Each record page takes the day from the open
  // rebate page of its own skin, so both are needed for the checks below.
  auto alice = Open<AliceDiamondReturnDialog>("AliceDiamondReturnDialog");
  ASSERT_TRUE(alice);
  EXPECT_EQ(alice->_image->SelectedIndex(), 1) << "the second skin's pile grows by three days";
  EXPECT_TRUE(alice->_serverbtn->FireClick());  // the record page of the same skin
  std::shared_ptr<AliceDiamondBuyRecordDialog> aliceRecord;
  // The dialog can be registered before its fields are bound, so the wait also asks for
  // _recordList.
  bed_.Loop().StepUntil([&] {
    aliceRecord = std::dynamic_pointer_cast<AliceDiamondBuyRecordDialog>(
        ui::UIDialogManager::Instance().GetDialog("AliceDiamondBuyRecordDialog"));
    return aliceRecord && aliceRecord->_recordList;
  });
  ASSERT_TRUE(aliceRecord);
  EXPECT_EQ(aliceRecord->curDay, 2);
  EXPECT_EQ(aliceRecord->_recordList->NumChildren(), 7);

  auto record = Open<DiamondBuyRecordDialog>("DiamondBuyRecordDialog");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->curDay, 2);
  ASSERT_EQ(record->_recordList->NumChildren(), 7);
  // Children count from 0 and days from 1, so child 1 is day 2, the last day reached, and child 2
  // is day 3.
  auto* day2 = dynamic_cast<DiamondBuyRecordItem*>(record->_recordList->GetChildAt(1));
  auto* day3 = dynamic_cast<DiamondBuyRecordItem*>(record->_recordList->GetChildAt(2));
  ASSERT_TRUE(day2 && day3);
  EXPECT_EQ(day2->_state->SelectedIndex(), 0);
  EXPECT_EQ(day2->_cost->Text(), "50");
  EXPECT_EQ(day2->_get->Text(), "5");
  EXPECT_EQ(day3->_state->SelectedIndex(), 1) << "a day to come shows only its date";
  EXPECT_EQ(day3->_cost->Text(), "");
  EXPECT_FALSE(day3->_date->Text().empty());
}

TEST_F(DiamondReturnDialogTest, ClaimPhaseClaimsEveryDayOnceAndTheButtonShowsItClaimed) {
  bed_.SetNow(kEnd + 10);
  Records();
  auto page = Open<DiamondReturnDialog>("DiamondReturnDialog");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->actState, 1);
  // The clock is already in the eighth calendar day, yet the day shown stops at the season's
  // length of 7.
  EXPECT_EQ(page->nowDay, 7);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_getTime->Text(), "claiming");
  EXPECT_EQ(page->_price4->Text(), "180");
  EXPECT_EQ(page->_price5->Text(), "18");
  // Button state 1 is claimable and 2 is claimed; the red dot's page 1 is lit.
  EXPECT_EQ(page->_btn_get->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_btn_get->_redDot->SelectedIndex(), 1);
  EXPECT_TRUE(page->_btn_get->Content()->Visible());

  page->_btn_get->Content()->FireClick();
  EXPECT_TRUE(page->diamondGetVfx->Visible());
  EXPECT_EQ(page->_btn_get->_state->SelectedIndex(), 1) << "nothing moves before the push";
  bed_.Loop().StepUntil([&] { return page->_btn_get->_state->SelectedIndex() == 2; });
  EXPECT_EQ(page->_btn_get->_state->SelectedIndex(), 2);
  EXPECT_EQ(page->_btn_get->_redDot->SelectedIndex(), 0);
  EXPECT_TRUE(page->recordIsRewardGetted);
  page->_btn_get->Content()->FireClick();  // claimed: nothing more is sent
  // The frames give a second request the chance to go out, so that the count of one below means
  // something.
  bed_.Loop().StepFrames(3);
  const auto sent = bed_.Sent<pbproto::ActivityDiamondRebateReceiveRequest>("ActivityDiamondRebateReceiveRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The claim names the season's seven days, including 3, 4, 6 and 7, which have no record.
  EXPECT_EQ(sent[0].DayList, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// Records is not called here, so the sums are 0: the claim phase alone neither shows the button
// nor lights its dot.
TEST_F(DiamondReturnDialogTest, ClaimPhaseWithoutRebateHidesTheClaim) {
  bed_.SetNow(kEnd + 10);
  auto page = Open<DiamondReturnDialog>("DiamondReturnDialog");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->_btn_get->Content()->Visible());
  EXPECT_EQ(page->_btn_get->_redDot->SelectedIndex(), 0);
  EXPECT_EQ(page->_image->SelectedIndex(), 0);
  EXPECT_FALSE(page->_diamondShowVfx->Visible());
}

}  // namespace diamond_return_dialog_test
}  // namespace activity
