// The congratulatory gift page and the cumulative recharge screen on the activity test bed against
// the local game server: the day cells (the gift page's final cell apart), today's progress, the
// make-up hint only on the last day, and the claims the server answers.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/events/CongratulatoryGiftDialog.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/RechargeButtonItem.h"
#include "activity/events/RechargeData.h"
#include "activity/events/RechargeDialog.h"
#include "activity/events/WelfareModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTotalPayTable.h"
#include "config/SystemTipTable.h"
#include "item/UnitItem.h"
#include "net/messages/turntable.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace activity {
namespace congratulatory_gift_test {

// The value lies 57600 seconds past a UTC midnight, so it is midnight at UTC+8. Season ends are
// written as offsets from it: plus 3 * 86400 leaves three whole days, plus 86399 is the last
// second of the day that begins here.
constexpr std::int64_t kMidnight = 1750003200;

// The fixture sets up one season, 71 of activity 1007, with seven paid days. A test sets the
// clock, then calls Season and Recharge before it opens a page, because a page draws its cells
// from the state those pushes left.
class CongratulatoryGiftTest : public ::testing::Test {
 protected:
  CongratulatoryGiftTest() : bed_({"testdata/server/activity.json", "testdata/server/welfare.json"}) {}
  void SetUp() override {
    RegisterWelfareComponents();
    bed_.Home().UseDialogs(WelfarePageTypes());
    // Each row is filled in before the next one is asked for, so no reference is used after a
    // later Row call.
    ui::UITemplateRow& row = bed_.Home().Row("AliceCongratulatoryGiftDialog");
    row.Package = {"Bonus"};
    row.Component = "AliceCongratulatoryGiftDialog";
    ui::UITemplateRow& newYear = bed_.Home().Row("NewYearCongratulatoryGiftDialog");
    newYear.Package = {"Bonus"};
    newYear.Component = "NewYearCongratulatoryGiftDialog";
    ui::UITemplateRow& recharge = bed_.Home().Row("RechargeDialog");
    recharge.Package = {"Bonus"};
    recharge.Component = "RechargeDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
    // Four header lines come before the data: names, types, a second line of names and a blank
    // one. The one data row ties season 71 to activity 1007, turn 1, the pair Recharge sends in
    // its push.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,1007,1\n");
    // A day costs 100 to reach and 60 to make up. The expected texts come from these two numbers,
    // such as 50/100 for the progress and 60 in the make-up hint, so changing them changes the
    // assertions.
    bed_.Nested(71, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nRechargeGetCost,100\nRechargeResignCost,60\n");
    std::string days = "ID,Type,Award1\nint32,PayTotalType,List<int32>\na,b,c\n,,\n";
    // Day d awards d of item 1 and d of item 2; day 3 becomes 3,1,"1,3,2,3". The quotes keep the
    // award list in one column. The amounts differ by day, so a test can tell from a count which
    // row a cell was filled from.
    for (int d = 1; d <= 7; ++d) days += std::to_string(d) + ",1,\"1," + std::to_string(d) + ",2," + std::to_string(d) + "\"\n";
    bed_.Nested(71, &config::ActivitySeason::ActivityTotalPayTable, days);
    // The tips are reduced to their bare arguments, so an assertion on a text checks the numbers
    // and their order rather than wording.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nCongratulatoryGiftRechargeNumTip,{0}/"
                        "{1}\nCongratulatoryGiftTip,{0} {1} {2} {3}\nTexDay,days {0}\nDayIndex,day {0}\n");
    // Logging in comes last, once the tables, package and dialog rows are in place.
    ASSERT_TRUE(bed_.LogIn());
  }
  // The tip table is a singleton that outlives the fixture, so its test texts are unloaded here or
  // the next test in the process would still find them.
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  // Pushes season 71 as seven days long, ending at the given second and closing a day later. With
  // an end three days after kMidnight the season began four days before it, so the clock is inside
  // the season in all the tests.
  void Season(std::int64_t end) {
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 71,
                                   .ActivityID = 1007,
                                   .StartTime = static_cast<std::uint32_t>(end - 7 * 86400),
                                   .EndTime = static_cast<std::uint32_t>(end),
                                   .ClosedTime = static_cast<std::uint32_t>(end + 86400)}},
                                 true));
  }
  // Pushes the player's pay state: what was paid today, the days reached and the days already
  // claimed. The days reached are set here and not derived from the season's start, so a test may
  // say 3 or 7 under the same clock.
  void Recharge(int payToday, int day, int drawDay) {
    ASSERT_TRUE(bed_.Push("TurntablePayNotify", R"({"TotalPay": 0, "TotalDrawID": 0, "PayToday": )" + std::to_string(payToday) +
                                                    R"(, "Day": )" + std::to_string(day) + R"(, "DrawDay": )" +
                                                    std::to_string(drawDay) +
                                                    R"(, "activityID": 1007, "turn": 1, "ReSignTimes": 1})"));
  }
  // Steps the loop until the dialog task completes and gives null if it did not, which is why
  // callers assert the page before they dereference it. The argument is the season ID, not the
  // activity ID.
  std::shared_ptr<AliceCongratulatoryGiftDialog> Open() {
    auto task =
        ui::UIHelper::OpenDialog<AliceCongratulatoryGiftDialog>("AliceCongratulatoryGiftDialog", std::any(std::int32_t{71}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  std::shared_ptr<RechargeDialog> OpenRecharge() {
    auto task = ui::UIHelper::OpenDialog<RechargeDialog>("RechargeDialog", std::any(std::int32_t{71}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // A missing cell reads as -1, outside the states 0 to 3, so it fails the comparison with the
  // expected list instead of crashing the test.
  static std::vector<std::int32_t> States(const RechargeDialog& d) {
    std::vector<std::int32_t> out;
    for (const RechargeItem* cell : d.rechargeItems) out.push_back(cell ? cell->btnState : -1);
    return out;
  }
  // Reads the list cells only; the final day is checked through _finalDay. The cast is
  // dereferenced unchecked, so each child of the list has to be a CongratulatoryGiftItem, which
  // relies on the component registration in SetUp.
  static std::vector<std::int32_t> States(const AliceCongratulatoryGiftDialog& d) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < d._list->NumChildren(); ++i)
      out.push_back(dynamic_cast<CongratulatoryGiftItem*>(d._list->GetChildAt(i))->btnState);
    return out;
  }

  ActivityTestBed bed_;
};

TEST_F(CongratulatoryGiftTest, DaysProgressAndTheClaimTheServerAnswers) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 3 * 86400);
  // Three days are reached and one is claimed, so day 1 is 2 (claimed), days 2 and 3 are 1
  // (claimable) and the rest are 0 (locked). The 50 paid today is half of the daily 100.
  Recharge(50, 3, 1);
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 1, 1, 0, 0, 0})) << "six cells and the final cell apart";
  EXPECT_EQ(page->_finalDay->btnState, 0);
  EXPECT_EQ(page->_finalDay->_finally->SelectedIndex(), 1);
  EXPECT_EQ(page->_chargeText->Text(), "50/100");
  EXPECT_EQ(page->_text->SelectedIndex(), 0);
  EXPECT_EQ(page->_state->SelectedIndex(), 0) << "not the last day: no make-up hint";
  auto* day1 = dynamic_cast<CongratulatoryGiftItem*>(page->_list->GetChildAt(0));
  EXPECT_FALSE(day1->_click->Visible()) << "a claimed day has no touch area";
  EXPECT_EQ(day1->_item1->GetController("state")->SelectedIndex(), 1);

  auto* day2 = dynamic_cast<CongratulatoryGiftItem*>(page->_list->GetChildAt(1));
  EXPECT_TRUE(day2->_click->FireClick());
  // The click only sends the request. The cell must stay claimable until the server's answer
  // arrives, since the page does not predict the result.
  EXPECT_EQ(States(*page)[1], 1) << "nothing moves before the push";
  bed_.Loop().StepUntil([&] { return States(*page)[1] == 2; });
  // One tap on day 2 also settles day 3: the answer counts all the reached days as claimed. It
  // brings today's pay to 100 as well, which turns the text controller to its other page.
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 2, 2, 0, 0, 0}));
  EXPECT_EQ(page->_chargeText->Text(), "100/100");
  EXPECT_EQ(page->_text->SelectedIndex(), 1);
}

TEST_F(CongratulatoryGiftTest, TheLastDayOffersMakeUps) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 86399);
  // Of the 250 paid today, 100 go to the daily amount and 150 remain. At 60 a make-up that covers
  // two days with 30 left over, so days 4 and 5 show 3 and day 6 stays 0.
  Recharge(250, 3, 3);
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 2, 2, 3, 3, 0}));
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_contentDesc->Text(), "60 150 60 1");
  auto* day4 = dynamic_cast<CongratulatoryGiftItem*>(page->_list->GetChildAt(3));
  EXPECT_TRUE(day4->_click->Visible());
  day4->_click->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest");
  ASSERT_EQ(sent.size(), 1u);
  // A tap on a make-up cell uses the same request message as a claim; the request type alone tells
  // the two apart.
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityPayReqType::ActivityPayReqReSign);
}

// Today's pay at the int's minimum from the server on the last day: the make-up hint shows 0
// beyond the daily amount, worked out without overflowing.
TEST_F(CongratulatoryGiftTest, TheMakeUpHintHoldsTodaysPayAtTheIntsEnd) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 86399);
  // The minimum is written as a subtraction because 2147483648 does not fit in an int, so negating
  // it would not give an int. Taking the daily 100 from this value in 32 bits would overflow.
  Recharge(-2147483647 - 1, 3, 3);
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_contentDesc->Text(), "60 0 60 1");
}

// The final cell outside the list, on both pages: a tap on it claims while the last day is
// claimable; once claimed its touch area is gone and a tap sends nothing.
TEST_F(CongratulatoryGiftTest, TheFinalCellClaimsTheLastDayOnBothPages) {
  struct Case {
    const char* page;
    int reached;
    int claimed;
    std::int32_t finalState;
    bool sends;
  };
  // Each row gives the page, the days reached, the days claimed, the expected final state and
  // whether a tap sends. With 7 reached and 6 claimed the last day is claimable, with 7 and 7 it
  // is claimed, and with 6 and 6 it is still locked.
  const std::vector<Case> cases = {
      {"AliceCongratulatoryGiftDialog", 7, 6, 1, true},
      {"AliceCongratulatoryGiftDialog", 7, 7, 2, false},
      {"NewYearCongratulatoryGiftDialog", 7, 6, 1, true},
      {"NewYearCongratulatoryGiftDialog", 6, 6, 0, false},
  };
  bed_.SetNow(kMidnight);
  Season(kMidnight + 3 * 86400);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " reached " + std::to_string(c.reached) + " claimed " + std::to_string(c.claimed));
    Recharge(50, c.reached, c.claimed);
    // The base type is asked for under both names. The new-year page derives from it, so one loop
    // body can read the same fields on either.
    auto task = ui::UIHelper::OpenDialog<AliceCongratulatoryGiftDialog>(c.page, std::any(std::int32_t{71}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsCompleted() && task.Result());
    auto page = task.Result();
    ASSERT_NE(page->_finalDay, nullptr);
    EXPECT_EQ(page->_finalDay->btnState, c.finalState);
    // Sent requests pile up across the cases, so each case compares with the count taken just
    // before its own tap.
    const std::size_t before = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest").size();
    EXPECT_EQ(page->_finalDay->_click->FireClick(), c.sends);
    // A few frames pass before counting, so that a request sent late would still be seen in the
    // cases that expect none.
    bed_.Loop().StepFrames(3);
    const auto sent = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest");
    ASSERT_EQ(sent.size(), before + (c.sends ? 1u : 0u));
    if (c.sends) {
      EXPECT_EQ(sent.back().reqType, pbproto::ActivityPayReqType::ActivityPayReqPay);
      EXPECT_EQ(sent.back().activityID, 1007);
    }
    // The page is closed and given two frames before the next case, which may open the same dialog
    // name with other pushed state.
    ui::UIHelper::CloseDialog(c.page, true);
    bed_.Loop().StepFrames(2);
  }
}

// One missed day of seven on the last day: the gift page offers no make-up hint (one day missing),
// the new-year page shows it while day 10 is not reached.
TEST_F(CongratulatoryGiftTest, TheNewYearPageShowsTheMakeUpHintWhileDayTenIsOpen) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 86399);
  // Six of seven days are reached and claimed, so one is missing. The table has no day 10, so the
  // new-year page's condition, day 10 still locked or claimable, holds here and its hint shows.
  Recharge(100, 6, 6);
  auto alice = Open();
  ASSERT_TRUE(alice);
  EXPECT_EQ(alice->_state->SelectedIndex(), 0);
  auto task =
      ui::UIHelper::OpenDialog<NewYearCongratulatoryGiftDialog>("NewYearCongratulatoryGiftDialog", std::any(std::int32_t{71}));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto newYear = task.Result();
  EXPECT_EQ(newYear->_state->SelectedIndex(), 1);
  EXPECT_EQ(States(*newYear), (std::vector<std::int32_t>{2, 2, 2, 2, 2, 2})) << "filled when it opens";
}

// The recharge screen: seven cells with their rewards, titles, button pages and dots (the dot only on
// a claimable day); a claim moves nothing before the server's push, which refreshes the cells.
TEST_F(CongratulatoryGiftTest, TheRechargeScreenClaimsTheDaysTheServerCounts) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 3 * 86400);
  Recharge(50, 3, 1);
  auto page = OpenRecharge();
  ASSERT_TRUE(page);
  // Seven entries here against six on the gift page: this screen keeps the last day among its
  // other cells.
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(page->_time->Text(), "days 3");
  RechargeItem& day2 = *page->rechargeItems[1];
  EXPECT_EQ(day2._day_text->Text(), "day 2");
  EXPECT_EQ(day2._item1->itemId, 1);
  EXPECT_EQ(day2._item2->itemId, 2);
  EXPECT_EQ(day2._item2->num->Text(), "2");
  for (int d = 0; d < RechargeDialog::kDays; ++d) {
    const RechargeItem& cell = *page->rechargeItems[static_cast<std::size_t>(d)];
    // The button's page follows the day state number directly, while the dot is lit for state 1
    // alone, not for a make-up day in state 3.
    EXPECT_EQ(cell._btn->_state->SelectedIndex(), cell.btnState) << "day " << d + 1;
    EXPECT_EQ(cell._btn->_redDot->SelectedIndex(), cell.btnState == 1 ? 1 : 0) << "day " << d + 1;
  }

  ASSERT_TRUE(day2._btn->Content()->FireClick());
  EXPECT_EQ(States(*page)[1], 1) << "nothing moves before the push";
  bed_.Loop().StepUntil([&] { return States(*page)[1] == 2; });
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 2, 2, 0, 0, 0, 0}));
  const auto sent = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityPayReqType::ActivityPayReqPay);
  EXPECT_EQ(sent[0].activityID, 1007);
}

// On the last day the recharge screen shows the make-up days, but takes no make-up itself: those
// are the congratulatory gift screens'.
TEST_F(CongratulatoryGiftTest, TheRechargeScreenShowsMakeUpsWithoutTakingThem) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 86399);
  Recharge(250, 3, 3);
  auto page = OpenRecharge();
  ASSERT_TRUE(page);
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 2, 2, 3, 3, 0, 0}));
  EXPECT_EQ(page->rechargeItems[3]->_btn->_redDot->SelectedIndex(), 0);
  // Taps a make-up day (index 3, state 3) and a claimed one (index 0, state 2). The click results
  // are ignored, because what matters is that no request has left after five frames.
  for (const std::size_t day : {std::size_t{3}, std::size_t{0}}) {
    ASSERT_TRUE(page->rechargeItems[day]->_btn && page->rechargeItems[day]->_btn->Content());
    page->rechargeItems[day]->_btn->Content()->FireClick();
  }
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest").empty());
}

// The season table loaded again under the open recharge screen (a hot update, the push storm's
// reload): the screen's next refresh, at a pay push, reads the season row it opened with.
TEST_F(CongratulatoryGiftTest, TheRechargeScreenRefreshesFromItsSeasonRowAfterTheSeasonTableIsLoadedAgain) {
  bed_.SetNow(kMidnight);
  Season(kMidnight + 3 * 86400);
  Recharge(50, 3, 1);
  auto page = OpenRecharge();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->rechargeItems[1]->_item2->itemId, 2);

  // The new load holds more seasons than the table had room for: its rows are not where the
  // screen's row was.
  std::string seasons = "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n";
  // Two hundred other rows go in ahead of season 71 and make the table far larger than the single
  // row it held. A row pointer kept from before the reload would no longer point at season 71.
  for (int id = 1000; id < 1200; ++id) seasons += std::to_string(id) + ",1007,2\n";
  bed_.Seasons(seasons + "71,1007,1\n");
  // The push is what makes the screen refresh. Four days reached and two claimed give days 3 and 4
  // as claimable, so waiting for day 4 to become 1 shows that the refresh has run.
  Recharge(50, 4, 2);
  bed_.Loop().StepUntil([&] { return States(*page)[3] == 1; });
  EXPECT_EQ(States(*page), (std::vector<std::int32_t>{2, 2, 1, 1, 0, 0, 0}));
  ASSERT_TRUE(page->table);
  EXPECT_EQ(page->table->ID, 71);
  // The counts 2 and 4 belong to days 2 and 4 of season 71, so the rewards were still found
  // through the right season row.
  EXPECT_EQ(page->rechargeItems[1]->_item2->num->Text(), "2");
  EXPECT_EQ(page->rechargeItems[3]->_item2->num->Text(), "4");
}

}  // namespace congratulatory_gift_test
}  // namespace activity
