// The welfare screen's pages opened through the dialog framework on the activity test bed against
// the local game server, over the Bonus package: the month sign-in days and claims, the recharge
// totals, the draw-count track, the online rewards and the host's tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activity/events/BonusTabWidget.h"
#include "activity/events/DailyOfferDialog.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "activity/events/PopGiftDialog.h"
#include "activity/events/WelfareModule.h"
#include "activity/events/WelfarePages.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassData.h"
#include "commerce/DailyOfferData.h"
#include "commerce/PayInfoData.h"
#include "commerce/SignInData.h"
#include "commerce/TimeGiftData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/BattlePassTable.h"
#include "config/DailyOfferTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/OnlineAwardTable.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/SignInTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TimeGiftTable.h"
#include "config/TotalPayTable.h"
#include "config/rules/Commerce.h"
#include "core/testing/LogCapture.h"
#include "hero/ui/UnitRole.h"
#include "item/UnitItem.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/dailyoffer.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/pay.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/signin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace welfare_pages_test {

// 2025-06-16 00:00 UTC+8.
constexpr std::int64_t kMidnight = 1750003200;

// Each test gets a new fixture and so a new bed, but the config tables are singletons that outlive
// it. The usual order in a test is to load the tables, set the server time, deliver the pushes,
// open the page and then call its Assign. A reload case swaps a table after the drawing and taps a
// cell without a redraw in between.
class WelfarePagesTest : public ::testing::Test {
 protected:
  // The two files set up the local game server. Tests that click a claim and then wait for the
  // page to change without delivering a push themselves depend on its answers, so a change to the
  // files can leave those waits unfulfilled.
  WelfarePagesTest() : bed_({"testdata/server/activity.json", "testdata/server/welfare.json"}) {}
  void SetUp() override {
    // The helpers and tests cast list cells to classes such as UnitItemBonus and use the result at
    // once. The cell classes therefore have to be registered before a page builds its list, or
    // those casts give null.
    RegisterWelfareComponents();
    bed_.Home().UseDialogs(WelfarePageTypes());
    // Points each dialog's template row at the component of the same name in the Bonus package. A
    // page type added to WelfarePageTypes therefore needs a component with exactly its name in
    // Bonus.json.
    for (const ui::DialogType& t : WelfarePageTypes()) {
      ui::UITemplateRow& row = bed_.Home().Row(t.name);
      row.Package = {"Bonus"};
      row.Component = t.name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
    // The first line of such a text names the columns, the second gives their types, the next two
    // carry no data, and the rows follow. A later load replaces the table, so a test that loads
    // its own tips loses these two. A key without a row shows up as the key itself, which some
    // tests use as the expected text.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nThousandTimes,{0}/{1}\nSignInAwardPay_1,{0} days\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Price,PayAward\nstring,int32,List<int32>\na,b,c\n,,\n901,600,\"1,300\"\n902,3000,\"1,1500\"\n");
    // The purchase and pass nodes join the agent before the login, so that the pushes reach them.
    bed_.Agent().Get<commerce::SignInData>();
    bed_.Agent().Get<commerce::TotalPayData>();
    bed_.Agent().Get<commerce::TotalPaySeasonData>();
    bed_.Agent().Get<commerce::BattlePassData>();
    bed_.Agent().Get<commerce::TimeGiftData>();
    bed_.Agent().Get<commerce::DailyOfferData>();
    ASSERT_TRUE(bed_.LogIn());
  }
  // GoogleTest runs this even when SetUp stopped at a failed ASSERT. The tables are shared by the
  // whole process, so rows left here would reach the next test. A test that loads a table not
  // listed has to unload it itself, as the hero cell test does for HeroTable and ItemTable.
  void TearDown() override {
    config::SignInTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    config::TotalPayTable::Instance().Unload();
    config::BattlePassTable::Instance().Unload();
    config::OnlineAwardTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
    config::PopGiftTable::Instance().Unload();
    config::TimeGiftTable::Instance().Unload();
    config::DailyOfferTable::Instance().Unload();
    commerce::DailyOfferHelper::ResetLinks();
  }

  // Opening is asynchronous, so the loop is stepped until the task completes. If the wait ends
  // without that, the result is null, and callers have to check it before use. The recharge,
  // sign-in and draw-count pages still need their Assign afterwards, while the online rewards,
  // gift and offer dialogs are read right after opening.
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Days 1 .. n of the free track (row ids 100 + day), every sign season.
  void SignInRows(int n) {
    // Replaces the whole sign-in table. Day 3, for example, becomes the row 103,2,3,"1,30","0,99":
    // id 103, award type 2, 3 sign-ins needed, 30 of item 1, seasons 0 to 99. The quotes keep the
    // commas of a list inside one column.
    std::string csv =
        "ID,AwardType,NeedTimes,Award,SeasonRange\nint32,SignInAwardType,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n";
    for (int d = 1; d <= n; ++d)
      csv += std::to_string(100 + d) + ",2," + std::to_string(d) + ",\"1," + std::to_string(d * 10) + "\",\"0,99\"\n";
    player::LoadCsvText(config::SignInTable::Instance(), csv);
  }
  // Delivers one sign-in record. SignID 2 matches the AwardType 2 of SignInRows, the track the
  // tests show as SignInAwardFree. drawList goes unchanged between the JSON brackets, so it is
  // written as "1, 2, 4", and an empty string means no day taken. A failed ASSERT here ends just
  // this helper; the calling test goes on.
  void Track(std::int64_t start, const std::string& drawList, int signSeason = 0) {
    ASSERT_TRUE(bed_.Deliver("SignInNotify", R"({"isInit": true, "infoList": [{"SignID": 2, "StartTime": )" +
                                                 std::to_string(start) + R"(, "ExpireTime": 0, "IsUnlock": true, "DrawList": [)" +
                                                 drawList + R"(], "SignSeason": )" + std::to_string(signSeason) + "}]}"));
  }
  // Reads the state from the cells as drawn, not from the record, so a missing redraw shows up. 0
  // is a day not yet open, 1 claimable, 2 claimed. Entry i belongs to day i + 1.
  static std::vector<std::int32_t> DayStates(const MonthSignInDialog& page) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < page._list->NumChildren(); ++i)
      out.push_back(dynamic_cast<UnitMonthSignInItem*>(page._list->GetChildAt(i))->state);
    return out;
  }
  // Delivers player values of one type as pairs of SubType and Value. The push is sent with isInit
  // false, as a change to the values held and not as a first load.
  void Values(int type, const std::vector<std::pair<int, int>>& subs) {
    std::string list;
    for (const auto& [sub, v] : subs) {
      if (!list.empty()) list += ",";
      list += R"({"Type": )" + std::to_string(type) + R"(, "SubType": )" + std::to_string(sub) + R"(, "Value": )" +
              std::to_string(v) + "}";
    }
    ASSERT_TRUE(bed_.Deliver("PlayerValueNotify", R"({"isInit": false, "infoList": [)" + list + "]}"));
  }

  ActivityTestBed bed_;
};

// ---- month sign-in ----

TEST_F(WelfarePagesTest, SignInDaysOpenAtMidnightUtcPlusEightAndStayClaimable) {
  SignInRows(5);
  // One record and what the page must make of it. A start of 0 stands for no record at all and is
  // delivered as an empty list.
  struct Case {
    const char* what;
    std::int64_t start;
    std::string drawn;
    std::vector<std::int32_t> states;
    std::vector<std::int32_t> claimable;
  };
  // The server time is 00:01. In the first case the track is two minutes old, but a midnight lies
  // between, so days 1 and 2 are open. In the second it began at 23:59 four calendar days before,
  // which opens all five days; with 1, 2 and 4 taken, 3 and 5 remain claimable.
  const std::vector<Case> cases = {
      {"started 23:59 yesterday", kMidnight - 60, "", {1, 1, 0, 0, 0}, {1, 2}},
      {"missed days 3 and 5", kMidnight - 3 * 86400 - 60, "1, 2, 4", {2, 2, 1, 2, 1}, {3, 5}},
      {"no record", 0, "", {0, 0, 0, 0, 0}, {}},
  };
  bed_.SetNow(kMidnight + 60);
  auto page = Open<MonthSignInDialog>("MonthSignInDialog");
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    // The same page serves all the cases, so each push has to displace the record of the case
    // before. The checks after the loop rely on the case without a record being the last.
    if (c.start) {
      Track(c.start, c.drawn);
    } else {
      ASSERT_TRUE(bed_.Deliver("SignInNotify", R"({"isInit": true, "infoList": []})"));
    }
    page->Assign(pbproto::SignInAwardType::SignInAwardFree);
    EXPECT_EQ(DayStates(*page), c.states) << c.what;
    EXPECT_EQ(page->_canGetDay, c.claimable) << c.what;
  }
  // Still the state of the last case, with nothing to claim. The tip table has no row of this
  // name, so the key itself is the text.
  EXPECT_EQ(page->_desc2->Text(), "SignInNoAward");
  page->ClickGet();  // nothing claimable: the tip, no request
  // A request that must not be sent can be ruled out only after the loop has had frames in which
  // it could have gone out.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(bed_.Sent<pbproto::SignInRequest>("SignInRequest").empty());
}

// Follows a claim from the button to the redraw: the click sends the days of _canGetDay, the page
// stays as it was, and the server's push replaces the record. The second half taps single days,
// where the state of the day tapped decides whether a request goes out.
TEST_F(WelfarePagesTest, ClaimButtonSendsEveryClaimableDayAndThePushRedraws) {
  SignInRows(5);
  bed_.SetNow(kMidnight + 60);
  Track(kMidnight - 3 * 86400 - 60, "1, 2, 4");
  auto page = Open<MonthSignInDialog>("MonthSignInDialog");
  ASSERT_TRUE(page);
  page->Assign(pbproto::SignInAwardType::SignInAwardFree);
  // The two claimable days, 3 and 5, are counted into the tip SignInAwardPay_1, "{0} days", loaded
  // in SetUp.
  EXPECT_EQ(page->_desc2->Text(), "2 days");
  page->_get->FireClick();
  EXPECT_EQ(page->_canGetDay, (std::vector<std::int32_t>{3, 5})) << "claimable until the push";
  // The local server answers with the track it now holds (started 23:59 yesterday, days 1 and 2
  // taken); the page redraws in the frame of the push.
  bed_.Loop().StepUntil([&] { return page->_creatTime == kMidnight - 60; });
  const auto sent = bed_.Sent<pbproto::SignInRequest>("SignInRequest");
  // Both days travel in one request. A request per day would make the size 2 here and also shift
  // the index used at the end of the test.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].awardType, pbproto::SignInAwardType::SignInAwardFree);
  EXPECT_EQ(sent[0].params, (std::vector<std::int32_t>{3, 5}));
  EXPECT_EQ(DayStates(*page), (std::vector<std::int32_t>{2, 2, 0, 0, 0}));
  EXPECT_TRUE(page->_canGetDay.empty());

  // A single day: only a claimable one sends.
  Track(kMidnight - 60, "");
  // The page redraws in the frame after the push, so the cells show the new record only once a
  // frame has run.
  bed_.Loop().StepFrames(1);
  auto* day3 = dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(2));
  auto* day2 = dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(1));
  // Both taps report true because the button of a closed day takes the tap as well; the refusal
  // comes afterwards. Day 3 is tapped first on purpose: had it sent a request, that one would
  // stand at index 1 instead of the one for day 2.
  EXPECT_TRUE(day3->_click->FireClick());
  EXPECT_TRUE(day2->_click->FireClick());
  // The log of sent requests still holds the one from the claim button, so the single-day request
  // is the second entry.
  bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::SignInRequest>("SignInRequest").size() == 2; });
  EXPECT_EQ(bed_.Sent<pbproto::SignInRequest>("SignInRequest")[1].params, (std::vector<std::int32_t>{2}));
}

// The sign-in table loaded again between the drawing of the days and a tap (day 1's row gone, day
// 2's row now asking for 7 sign-ins): the tap on day 1 claims nothing, the one on day 2 claims
// what the new load's row says.
TEST_F(WelfarePagesTest, ADayTapAfterAReloadOfTheSignInTableReadsTheNewRow) {
  SignInRows(5);
  bed_.SetNow(kMidnight + 60);
  Track(kMidnight - 60, "");
  auto page = Open<MonthSignInDialog>("MonthSignInDialog");
  ASSERT_TRUE(page);
  page->Assign(pbproto::SignInAwardType::SignInAwardFree);
  ASSERT_EQ(DayStates(*page), (std::vector<std::int32_t>{1, 1, 0, 0, 0}));
  // Nothing redraws the list after this load. Child 0 is still the cell of day 1 and child 1 that
  // of day 2, and each has to look its row up again when tapped.
  player::LoadCsvText(
      config::SignInTable::Instance(),
      "ID,AwardType,NeedTimes,Award,SeasonRange\nint32,SignInAwardType,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n"
      "102,2,7,\"1,20\",\"0,99\"\n103,2,3,\"1,30\",\"0,99\"\n");
  EXPECT_TRUE(dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(0))->_click->FireClick());
  EXPECT_TRUE(dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(1))->_click->FireClick());
  bed_.Loop().StepFrames(3);
  const auto sent = bed_.Sent<pbproto::SignInRequest>("SignInRequest");
  ASSERT_EQ(sent.size(), 1u);
  // What is sent is the row's NeedTimes, neither its id nor the cell's position. Row 102 asked for
  // 2 sign-ins when it was drawn and asks for 7 now, so 7 goes out; row 101 is gone and adds no
  // request.
  EXPECT_EQ(sent[0].params, (std::vector<std::int32_t>{7}));
}

TEST_F(WelfarePagesTest, HighlightShowsOnceInASignSeasonOfThreeOrMore) {
  SignInRows(3);
  bed_.SetNow(kMidnight + 60);
  auto page = Open<MonthSignInDialog>("MonthSignInDialog");
  ASSERT_TRUE(page);
  // Sign season 2 lies just below the limit: neither the tag nor the effect on the first cell is
  // shown, although day 1 is claimable.
  Track(kMidnight - 60, "", 2);
  page->Assign(pbproto::SignInAwardType::SignInAwardFree);
  EXPECT_EQ(page->_tag->SelectedIndex(), 0);
  EXPECT_EQ(dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(0))->_showvfx->SelectedIndex(), 0);
  SignInRows(4);  // a new first row: a track not seen yet
  player::LoadCsvText(
      config::SignInTable::Instance(),
      "ID,AwardType,NeedTimes,Award,SeasonRange\nint32,SignInAwardType,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n"
      "201,2,1,\"1,10\",\"0,99\"\n202,2,2,\"1,20\",\"0,99\"\n");
  // With sign season 3 the tag and the effect both appear on the first drawing.
  Track(kMidnight - 60, "", 3);
  page->Assign(pbproto::SignInAwardType::SignInAwardFree);
  EXPECT_EQ(dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(0))->_showvfx->SelectedIndex(), 1);
  EXPECT_EQ(page->_tag->SelectedIndex(), 1);
  // Draws the same track a second time. The effect was shown by the Assign above and stays off
  // now, while the tag depends on the season and remains.
  page->Refresh();
  EXPECT_EQ(dynamic_cast<UnitMonthSignInItem*>(page->_list->GetChildAt(0))->_showvfx->SelectedIndex(), 0);
  EXPECT_EQ(page->_tag->SelectedIndex(), 1);
}

// ---- recharge totals ----

TEST_F(WelfarePagesTest, CumulativeTotalListsReachedConditionsClaimedLast) {
  // The amount is 500 throughout. Condition decides whether a row is listed and Value whether it
  // can be claimed, so a row may be shown long before it is reached. The test then takes the
  // countdown over its one-day limit and its end, and closes with the daily page, which measures
  // days instead of money.
  player::LoadCsvText(
      config::TotalPayTable::Instance(),
      "ID,Type,SeasonId,Value,Condition,Award1\nint32,PayTotalType,int32,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n"
      "21,2,0,300,0,\"1,10\"\n22,2,0,800,400,\"1,20\"\n23,2,0,2000,1000,\"1,30\"\n11,1,0,1,900,\"1,5\"\n12,1,0,3,900,\"1,6\"\n");
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nn,c\n,\nTotalPay,total {0}\nPrice,{0} yuan\n");
  bed_.SetNow(kMidnight);
  // The end lies 86401 s ahead, one second more than the span from which the countdown leaves out
  // days, so the first text has to contain the day sign.
  ASSERT_TRUE(bed_.Deliver("TotalPayNotify", R"({"PayCountToday": 0, "PayDay": 2, "DayAdd": false, "ExpireTime": )" +
                                                 std::to_string(kMidnight + 86401) +
                                                 R"(, "PayCount": 500, "PayCountTotal": 500})"));
  auto page = Open<TotalPriceDialog>("TotalPriceDialog");
  ASSERT_TRUE(page);
  int ended = 0;
  page->Assign(pbproto::PayTotalType::PayTotalTotal, [&] { ++ended; });
  // Row 23 is left out because its Condition 1000 is above 500. Row 21 has Value 300 and is
  // claimable; row 22 is listed since its Condition 400 is met, but its Value 800 is not.
  EXPECT_EQ(page->_KeyList, (std::vector<std::int32_t>{21, 22}));
  // The recharged amount goes into "Price" as the server counts it (an amount, not hundredths).
  EXPECT_EQ(page->_price->Text(), "total 500 yuan");
  auto state = [&](int i) { return dynamic_cast<UnitItemBonus*>(page->_list->GetChildAt(i))->_state->SelectedIndex(); };
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(state(1), 2);
  // The countdown text is written by the page's update, so it has to run once before the text is
  // read.
  page->Update();
  EXPECT_NE(page->_time->Content()->Text().find("天"), std::string::npos) << page->_time->Content()->Text();

  // The claim is the server's: the row moves last in the frame of its player value.
  dynamic_cast<UnitItemBonus*>(page->_list->GetChildAt(0))->_get->FireClick();
  // Straight after the click the order is unchanged: the page does not count the row as claimed
  // until the server has said so.
  EXPECT_EQ(page->_KeyList.front(), 21);
  bed_.Loop().StepUntil([&] { return page->_KeyList.front() == 22; });
  EXPECT_EQ(page->_KeyList, (std::vector<std::int32_t>{22, 21}));
  EXPECT_EQ(state(1), 0);

  // 86400 s left: hours, minutes and seconds; the end runs the host's callback once.
  bed_.SetNow(kMidnight + 1);
  // Exactly 86400 s are left now, which already counts as the form without days. This Assign also
  // takes the place of the countdown started by the first one. Both callbacks raise the same
  // counter, so the final 1 shows that the first no longer runs.
  page->Assign(pbproto::PayTotalType::PayTotalTotal, [&] { ++ended; });
  page->Update();
  EXPECT_EQ(page->_time->Content()->Text().find("天"), std::string::npos) << page->_time->Content()->Text();
  // One second past the end, so this update runs the callback.
  bed_.SetNow(kMidnight + 86402);
  page->Update();
  EXPECT_EQ(ended, 1);

  // The daily page lists every row of its type whatever the Condition.
  auto day = Open<DayPriceDialog>("DayPriceDialog");
  ASSERT_TRUE(day);
  day->Assign(pbproto::PayTotalType::PayTotalDay);
  // Both rows have Condition 900 while the measure is PayDay, 2. If the daily page applied the
  // Condition, its list would be empty.
  EXPECT_EQ(day->_KeyList, (std::vector<std::int32_t>{11, 12}));
  // Two paid days against the rows' Value: 2 reaches the 1 of row 11, which is claimable, but not
  // the 3 of row 12.
  EXPECT_EQ(day->RowState(*config::TotalPayTable::Instance().Get(11)), 1);
  EXPECT_EQ(day->RowState(*config::TotalPayTable::Instance().Get(12)), 2);
}

// The recharge-total table loaded again between the drawing of the rows and a tap on the first
// row's claim (row 21 gone): the tap claims nothing.
TEST_F(WelfarePagesTest, ATotalClaimTapAfterAReloadOfTheTableReadsTheNewRows) {
  const std::string header =
      "ID,Type,SeasonId,Value,Condition,Award1\nint32,PayTotalType,int32,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n";
  player::LoadCsvText(config::TotalPayTable::Instance(), header + "21,2,0,300,0,\"1,10\"\n22,2,0,800,400,\"1,20\"\n");
  bed_.SetNow(kMidnight);
  ASSERT_TRUE(bed_.Deliver("TotalPayNotify", R"({"PayCountToday": 0, "PayDay": 2, "DayAdd": false, "ExpireTime": )" +
                                                 std::to_string(kMidnight + 86401) +
                                                 R"(, "PayCount": 500, "PayCountTotal": 500})"));
  auto page = Open<TotalPriceDialog>("TotalPriceDialog");
  ASSERT_TRUE(page);
  page->Assign(pbproto::PayTotalType::PayTotalTotal, [] {});
  ASSERT_EQ(page->_KeyList, (std::vector<std::int32_t>{21, 22}));
  // The page is not redrawn, so its first cell still holds the row id 21. The lookup on the tap
  // finds no such row, and the tap must not fall through to row 22, which now stands first in the
  // table.
  player::LoadCsvText(config::TotalPayTable::Instance(), header + "22,2,0,800,400,\"1,20\"\n");
  dynamic_cast<UnitItemBonus*>(page->_list->GetChildAt(0))->_get->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::TotalPayAwardRequest>("TotalPayAwardRequest").empty());
}

// The season page: the rows of the player's season only, unclaimed first and claimed (in the
// season push's list) last, the rows whose Condition the season's amount has not reached left
// out; the amount in the price text; a claim asks the server by row id, and its push redraws.
TEST_F(WelfarePagesTest, SeasonTotalListsThePlayersSeasonRowsAndItsPushRedraws) {
  // The rows are built around the season of the logged-in player instead of a fixed number, so the
  // test does not depend on what the server's login data says.
  const std::int32_t season = bed_.Agent().Get<player::PlayerData>().info.seasonID;
  auto row = [](int id, int type, std::int32_t rowSeason, int value, int condition) {
    return std::to_string(id) + "," + std::to_string(type) + "," + std::to_string(rowSeason) + "," + std::to_string(value) + "," +
           std::to_string(condition) + ",\"1,10\"\n";
  };
  // With an amount of 500 in the player's season, 31 is claimable, 32 is listed but not reached,
  // 33 drops out by its Condition 1000 and 34 is already claimed. Row 41 belongs to the next
  // season and row 21 to another total type, so neither may appear.
  player::LoadCsvText(
      config::TotalPayTable::Instance(),
      "ID,Type,SeasonId,Value,Condition,Award1\nint32,PayTotalType,int32,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n" +
          row(31, 3, season, 300, 0) + row(32, 3, season, 800, 400) + row(33, 3, season, 2000, 1000) +
          row(34, 3, season, 100, 0) + row(41, 3, season + 1, 100, 0) + row(21, 2, 0, 100, 0));
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nn,c\n,\nTotalPay,total {0}\nPrice,{0} yuan\n");
  bed_.SetNow(kMidnight);
  const std::string expire = std::to_string(kMidnight + 86401);
  ASSERT_TRUE(
      bed_.Deliver("SeasonTotalPayInfoNotify", R"({"Total": 500, "ExpireTime": )" + expire + R"(, "ReceivedList": [34]})"));
  auto page = Open<TotalPriceSeasonDialog>("TotalPriceSeasonDialog");
  ASSERT_TRUE(page);
  // Read before Assign: the page picks its form of the price text while it opens, not when it is
  // filled.
  EXPECT_EQ(page->_priceType->SelectedIndex(), 1) << "the season page of the shared price text";
  page->Assign(pbproto::PayTotalType::PayTotalSeason, [] {});
  EXPECT_EQ(page->_seasonId, season);
  // Row 34 comes last although its Value is the lowest, because claimed rows follow the unclaimed
  // ones.
  EXPECT_EQ(page->_KeyList, (std::vector<std::int32_t>{31, 32, 34}));
  EXPECT_EQ(page->_price->Text(), "total 500 yuan");
  auto state = [&](int i) { return dynamic_cast<UnitItemBonus*>(page->_list->GetChildAt(i))->_state->SelectedIndex(); };
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(state(1), 2);
  EXPECT_EQ(state(2), 0);

  dynamic_cast<UnitItemBonus*>(page->_list->GetChildAt(0))->_get->FireClick();
  // The request leaves through the loop, so it is waited for. The log is empty until then, and
  // front() on it would be undefined.
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [&] { return !bed_.Sent<pbproto::ReceiveSeasonTotalPayRequest>("ReceiveSeasonTotalPayRequest").empty(); }));
  EXPECT_EQ(bed_.Sent<pbproto::ReceiveSeasonTotalPayRequest>("ReceiveSeasonTotalPayRequest").front().ID, 31);
  // The season's claims go out as a message of their own. The cells are of the same class as on
  // the cumulative page, so the row's type has to pick the message.
  EXPECT_TRUE(bed_.Sent<pbproto::TotalPayAwardRequest>("TotalPayAwardRequest").empty());
  // Only the season node's push redraws the page: the claim moves the row last.
  ASSERT_TRUE(
      bed_.Deliver("SeasonTotalPayInfoNotify", R"({"Total": 1200, "ExpireTime": )" + expire + R"(, "ReceivedList": [34, 31]})"));
  // The fourth row is the sign that the push was drawn: an amount of 1200 now meets the Condition
  // 1000 of row 33.
  bed_.Loop().StepUntil([&] { return page->_KeyList.size() == 4; });
  // The claimed rows keep the table's order, 31 before 34, although the push lists 34 first. Row
  // 33 is among the unclaimed ones even though its Value 2000 is still out of reach.
  EXPECT_EQ(page->_KeyList, (std::vector<std::int32_t>{32, 33, 31, 34}));
  EXPECT_EQ(page->_price->Text(), "total 1200 yuan");

  // A season without rows: an empty list, the amount still shown.
  bed_.Agent().Get<player::PlayerData>().info.seasonID = season + 7;
  page->Assign(pbproto::PayTotalType::PayTotalSeason, [] {});
  EXPECT_TRUE(page->_KeyList.empty());
  EXPECT_EQ(page->_list->NumItems(), 0);
  EXPECT_EQ(page->_price->Text(), "total 1200 yuan");
  bed_.Agent().Get<player::PlayerData>().info.seasonID = season;
}

// ---- draw-count track ----

TEST_F(WelfarePagesTest, DrawCountTrackCountsClaimedOfTotalAndClaimsReachedRows) {
  // Row 1 is claimed, row 2 is reached since it asks for 0 draws, row 3 asks for 99999 and is not
  // reached. Row 4 has PhaseAward 99, above the player's season, and must count neither as a row
  // nor in the total.
  player::LoadCsvText(
      config::BattlePassTable::Instance(),
      "ID,Type,Index,Value,Title,Award1,PhaseAward\nint32,BattlePassType,int32,int32,string,List<int32>,int32\n"
      "a,b,c,d,e,f,g\n,,,,,,\n"
      "40,4,1,0,r1,\"501,100\",0\n40,4,2,0,r2,\"501,200\",0\n40,4,3,99999,r3,\"501,700\",0\n40,4,4,0,r4,\"501,5\",99\n");
  ASSERT_TRUE(bed_.Deliver("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1],
                                                   "Level2Unlock": false, "ExpireTime": 0}]})"));
  auto page = Open<KiloRakedDialog>("KiloRakedDialog");
  ASSERT_TRUE(page);
  page->Assign(pbproto::BattlePassType::BattlePassThousandDraw);
  ASSERT_EQ(page->_passIndexes, (std::vector<std::int32_t>{1, 2, 3})) << "the row above the player's season is left out";
  // The claimed award over the sum of the rows shown: 100 of 100 + 200 + 700. With row 4 counted
  // the total would read 1005.
  EXPECT_EQ(page->_time->Text(), "100/1000");
  // Holds the Index of each reached and unclaimed row, the same numbers as in DrawLevel, not
  // positions in the list.
  EXPECT_EQ(page->_getIndex, (std::vector<std::int32_t>{2}));

  page->ClickRow(3);  // not reached: a tip, nothing sent
  page->ClickRow(1);  // claimed: nothing
  page->_get->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  // The clicks on rows 3 and 1 came earlier, so a request from either would be in the log as well.
  // The single entry shows that both sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 40);
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{2}));

  ASSERT_TRUE(
      bed_.Deliver("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1, 2],
                                                   "Level2Unlock": false, "ExpireTime": 0}]})"));
  // The push changes the pass data, and the page picks it up in its update. Row 2 then counts as
  // claimed: 100 + 200 of 1000, and nothing is left to collect.
  page->Update();
  EXPECT_EQ(page->_time->Text(), "300/1000");
  EXPECT_TRUE(page->_getIndex.empty());
}

// The pass table loaded again between the drawing of the track and a tap on row 2 (now asking for
// 99999 draws): the tap reads the new load's row and claims nothing.
TEST_F(WelfarePagesTest, ADrawCountRowTapAfterAReloadReadsTheNewRow) {
  const std::string header =
      "ID,Type,Index,Value,Title,Award1,PhaseAward\nint32,BattlePassType,int32,int32,string,List<int32>,int32\n"
      "a,b,c,d,e,f,g\n,,,,,,\n";
  player::LoadCsvText(config::BattlePassTable::Instance(), header + "40,4,1,0,r1,\"501,100\",0\n40,4,2,0,r2,\"501,200\",0\n");
  ASSERT_TRUE(bed_.Deliver("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1],
                                                   "Level2Unlock": false, "ExpireTime": 0}]})"));
  auto page = Open<KiloRakedDialog>("KiloRakedDialog");
  ASSERT_TRUE(page);
  page->Assign(pbproto::BattlePassType::BattlePassThousandDraw);
  // Makes sure that row 2 was claimable when drawn; otherwise the missing request at the end would
  // prove nothing.
  ASSERT_EQ(page->_getIndex, (std::vector<std::int32_t>{2}));
  ASSERT_EQ(page->_award->NumChildren(), 2);
  // Only the Value of row 2 differs, from 0 to 99999 draws. The cells and _getIndex still date
  // from the first load, so the tap has to judge the row afresh instead of trusting either.
  player::LoadCsvText(config::BattlePassTable::Instance(), header + "40,4,1,0,r1,\"501,100\",0\n40,4,2,99999,r2,\"501,200\",0\n");
  EXPECT_TRUE(page->_award->GetChildAt(1)->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest").empty());
}

// ---- online rewards ----

TEST_F(WelfarePagesTest, OnlineRowsCountDownOneAfterAnother) {
  player::LoadCsvText(config::OnlineAwardTable::Instance(),
                      "ID,Day,Time,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n1,1,5,\"1,10\"\n2,1,15,\"1,20\"\n3,1,30,"
                      "\"1,30\"\n4,2,1,\"1,1\"\n");
  const std::int64_t login = kMidnight + 2 * 3600;  // 10:00:00 UTC+8
  ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 4, "todayLastLoginTime": )" +
                                                   std::to_string(login) + "}}"));
  // 600 s already spent online when the player logs in. They are taken off each row's Time, which
  // is in minutes.
  Values(124, {{0, 600}});
  bed_.SetNow(login);
  // Created before the dialog opens, so that what is logged while it opens is caught.
  core::LogCapture log;
  auto dialog = Open<OnlineRewardsDialog>("OnlineRewardsDialog");
  ASSERT_TRUE(dialog);
  // Row 4 belongs to day 2 and is left out.
  ASSERT_EQ(dialog->Awards.size(), 3u);
  auto row = [&](int i) { return dynamic_cast<OnlineRewardsItem*>(dialog->_list->GetChildAt(i)); };
  // The 5 minutes of row 1 are covered by the 600 s. Row 2 needs 900 s and counts down the
  // remaining 300. Row 3 waits, as its countdown does not start before that of row 2 has ended.
  EXPECT_EQ(row(0)->state, OnlineRewardsItem::kClaimable);
  EXPECT_EQ(row(1)->state, OnlineRewardsItem::kCounting);
  EXPECT_EQ(row(2)->state, OnlineRewardsItem::kWaiting);
  // EndOf and StartOf take the position in Awards. Position 1: 15 * 60 - 600 = 300 s after the
  // login. Position 2 starts where position 1 ends and runs to 30 * 60 - 600 = 1200 s.
  EXPECT_EQ(dialog->EndOf(1), login + 300);
  EXPECT_EQ(dialog->StartOf(2), login + 300);
  EXPECT_EQ(dialog->EndOf(2), login + 1200);
  EXPECT_TRUE(log.Contains("ConfigId:3"));

  // The countdown's end redraws: the second row at exactly its end is claimable.
  bed_.SetNow(login + 300);
  bed_.Loop().StepFrames(1);
  // The time equals the row's end exactly, and that already counts as reached.
  EXPECT_EQ(row(1)->state, OnlineRewardsItem::kClaimable);
  EXPECT_EQ(row(2)->state, OnlineRewardsItem::kCounting);

  row(2)->ClickGet();  // not claimable: nothing
  row(0)->_click->FireClick();
  // The state turns to claimed by the server's answer, not by the click, hence the wait.
  bed_.Loop().StepUntil([&] { return row(0)->state == OnlineRewardsItem::kClaimed; });
  const auto sent = bed_.Sent<pbproto::OnlineAwardRequest>("OnlineAwardRequest");
  // The click on the waiting row came first and would be in the log too, had it sent anything.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 1);
}

// The table reloaded under the open dialog: the rows it shows stay whole until it redraws.
TEST_F(WelfarePagesTest, OnlineRowsReloadedUnderTheOpenDialogStayWholeUntilItRedraws) {
  player::LoadCsvText(
      config::OnlineAwardTable::Instance(),
      "ID,Day,Time,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n1,1,5,\"1,10\"\n2,1,15,\"1,20\"\n3,1,30,\"1,30\"\n");
  const std::int64_t login = kMidnight + 2 * 3600;
  ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 4, "todayLastLoginTime": )" +
                                                   std::to_string(login) + "}}"));
  Values(124, {{0, 600}});
  bed_.SetNow(login);
  auto dialog = Open<OnlineRewardsDialog>("OnlineRewardsDialog");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->Awards.size(), 3u);
  auto row = [&](int i) { return dynamic_cast<OnlineRewardsItem*>(dialog->_list->GetChildAt(i)); };
  ASSERT_EQ(row(0)->state, OnlineRewardsItem::kClaimable);

  // The new load has other ids, other times and one row fewer. The dialog goes on with the rows in
  // Awards, so a time or a tap still refers to what the player sees.
  player::LoadCsvText(config::OnlineAwardTable::Instance(),
                      "ID,Day,Time,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n11,1,7,\"1,10\"\n12,1,20,\"1,20\"\n");
  EXPECT_EQ(dialog->EndOf(1), login + 300);
  EXPECT_EQ(dialog->StartOf(2), login + 300);
  row(0)->_click->FireClick();
  bed_.Loop().StepFrames(1);
  const auto sent = bed_.Sent<pbproto::OnlineAwardRequest>("OnlineAwardRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 1) << "the row shown, not the reloaded table's";

  // Refresh takes over the new table. Position 0 is now row 11 with 7 minutes, whose end, login +
  // 420 - 600, lies 180 s before the login.
  dialog->Refresh();
  ASSERT_EQ(dialog->Awards.size(), 2u);
  EXPECT_EQ(dialog->Awards[0].ID, 11);
  EXPECT_EQ(dialog->EndOf(0), login + 7 * 60 - 600);
}

// ---- pop-up gifts ----

class PopGiftTest : public WelfarePagesTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first, because it loads its own PayStore rows, which would otherwise
    // replace the goods loaded here, and because it logs in.
    WelfarePagesTest::SetUp();
    // Gifts 1 (A) and 2 (B) of type 1 group 3; gift 3 of type 17; goods priced 600, 300, 100.
    player::LoadCsvText(
        config::PopGiftTable::Instance(),
        "ID,Type,Group,ExtraItemNum,GoodsID,Style\nint32,PopGiftType,int32,int32,string,int32\na,b,c,d,e,f\n,,,,,\n"
        "1,1,3,5,g1,0\n2,1,3,0,g2,0\n3,17,1,0,g3,1\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Name,Price,PayAward\nstring,string,int32,List<int32>\na,b,c,d\n,,,\n"
                        "g1,Gift A,600,\"1,10\"\ng2,Gift B,300,\"1,20,2,5\"\ng3,Gift C,100,\"1,30\"\n");
    player::LoadCsvText(config::TimeGiftTable::Instance(), "ID\nint32\na\n,\n1\n");
    bed_.SetNow(kMidnight);
  }
  // Each tuple is one gift instance: its ID, the gift's id in the table (popID), its end time and
  // the purchases left. Instances of gift 1 carry Param1 77, the extra item whose number comes
  // from the table's ExtraItemNum. With init true the list stands for all instances, so one that
  // is not named is gone.
  void Gifts(const std::vector<std::tuple<std::string, int, std::int64_t, int>>& gifts, bool init = true) {
    std::string list;
    for (const auto& [id, pop, end, count] : gifts) {
      if (!list.empty()) list += ",";
      list += R"({"ID": ")" + id + R"(", "DurationTime": )" + std::to_string(end) + R"(, "popID": )" + std::to_string(pop) +
              R"(, "Param1": )" + (pop == 1 ? "77" : "0") + R"(, "Count": )" + std::to_string(count) + "}";
    }
    ASSERT_TRUE(bed_.Deliver("PopUpPayNotify",
                             std::string(R"({"isInit": )") + (init ? "true" : "false") + R"(, "infoList": [)" + list + "]}"));
  }
  // The instance IDs page by page, in the order in which _showInfos holds them. The order on the
  // open page is that of _curInfos and may differ.
  static std::vector<std::vector<std::string>> Pages(const PopGiftDialog& d) {
    std::vector<std::vector<std::string>> out;
    for (const auto& page : d._showInfos) {
      out.emplace_back();
      for (const auto& i : page.second) out.back().push_back(i.ID);
    }
    return out;
  }
};

TEST_F(PopGiftTest, RepeatedGiftsOpenFurtherPagesAndAnIdOpensItsPage) {
  const std::int64_t later = kMidnight + 3600;
  // "old" ends exactly at the server time and counts as expired; "gone" has no purchases left. Of
  // the rest, a1 and b1 are the first instances of gifts 1 and 2 and share the page of their
  // group, while the repeats a2 and b2 each get a page of their own.
  Gifts({{"a1", 1, later, 1},
         {"b1", 2, later, 1},
         {"old", 2, kMidnight, 1},
         {"a2", 1, later, 1},
         {"b2", 2, later, 1},
         {"gone", 1, later, 0}});
  auto dialog = Open<PopGiftDialog>("PopGiftDialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Pages(*dialog), (std::vector<std::vector<std::string>>{{"a1", "b1"}, {"a2"}, {"b2"}}))
      << "the expired and the sold-out instances are not shown";
  EXPECT_EQ(dialog->_curType, "PopGiftNormal30");
  // The open page is sorted by the price of the goods: b1 costs 300 and a1 600, although a1 was
  // sent first and comes first in _showInfos.
  EXPECT_EQ(dialog->_curInfos.front().ID, "b1") << "cheapest first";
  // a2 is marked as shown already, although its page has not been opened yet.
  EXPECT_TRUE(bed_.Agent().Get<commerce::TimeGiftData>().showIds.at("a2"));

  // An instance ID selects its page, here the third. It has to be the instance and not the gift,
  // as b1 is the same gift on the first page.
  dialog->Assgin("b2");
  EXPECT_EQ(dialog->_curIndex, 2);
  EXPECT_EQ(dialog->_title->Text(), "Buy Gift B");
  dialog->ClickRight();
  EXPECT_EQ(dialog->_curIndex, 2) << "right on the last page";
  // Three clicks for two steps: from page 2 to 1 to 0, and the third finds no page further left.
  dialog->ClickLeft();
  dialog->ClickLeft();
  dialog->ClickLeft();
  EXPECT_EQ(dialog->_curIndex, 0);
  // The position counts in price order, so 1 is a1, the dearer gift.
  dialog->ClickGift(1);
  EXPECT_EQ(dialog->_curInfos[1].ID, "a1");
  ASSERT_EQ(dialog->_itemWrapInfos.size(), 2u) << "the goods' reward and the instance's extra item";
  // The second entry is built from two sources: the item id 77 is the instance's Param1, and the
  // number 5 is the ExtraItemNum of gift 1.
  EXPECT_EQ(dialog->_itemWrapInfos[1].ID(), 77);
  EXPECT_EQ(dialog->_itemWrapInfos[1].Num(), 5);

  // The purchase names the instance; a push that removes what is left closes the dialog.
  dialog->ClickPay();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The server is told which instance was bought. The goods id would not do, as a1 and a2 are sold
  // as the same goods.
  EXPECT_EQ(sent[0].notifyExt, "a1");
  // With isInit true and a1 sold out, none of the earlier instances is left, so there is no page
  // to show and the dialog closes.
  Gifts({{"a1", 1, later, 0}});
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::GetDialog<PopGiftDialog>());
}

// The gift table loaded again between the drawing of the gift and a tap on its pay button (gift 1
// now sold as goods g3): the tap pays for the new load's goods.
TEST_F(PopGiftTest, APayTapAfterAReloadOfTheGiftTablePaysForTheNewGoods) {
  Gifts({{"a1", 1, kMidnight + 3600, 1}});
  auto dialog = Open<PopGiftDialog>("PopGiftDialog");
  ASSERT_TRUE(dialog && dialog->_pay && dialog->_pay->Content());
  // Gift 1 changes its GoodsID from g1 to g3 while the dialog still shows what it drew for g1. The
  // instance a1 is not touched, so the request must pair the new goods with the same instance.
  player::LoadCsvText(config::PopGiftTable::Instance(),
                      "ID,Type,Group,ExtraItemNum,GoodsID,Style\nint32,PopGiftType,int32,int32,string,int32\na,b,c,d,e,f\n,,,,,\n"
                      "1,1,3,5,g3,0\n2,1,3,0,g2,0\n");
  dialog->_pay->Content()->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "g3");
  EXPECT_EQ(sent[0].notifyExt, "a1");
}

// Left on the first page and right on the last do nothing: the chosen gift of the page stays
// chosen (a move would start the page again at its first gift).
TEST_F(PopGiftTest, LeftOnTheFirstPageAndRightOnTheLastKeepTheChosenGift) {
  Gifts({{"a1", 1, kMidnight + 3600, 1}, {"b1", 2, kMidnight + 3600, 1}});
  auto dialog = Open<PopGiftDialog>("PopGiftDialog");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(Pages(*dialog), (std::vector<std::vector<std::string>>{{"a1", "b1"}}));
  // With one page, the first is also the last, so both directions are at their end. ClickGift(1)
  // is repeated for each, because a wrong move in the first round would already have put the
  // choice back to 0.
  for (void (PopGiftDialog::*click)() : {&PopGiftDialog::ClickLeft, &PopGiftDialog::ClickRight}) {
    dialog->ClickGift(1);
    ASSERT_EQ(dialog->_curInfos[static_cast<std::size_t>(dialog->_curMenu)].ID, "a1");
    ((*dialog).*click)();
    EXPECT_EQ(dialog->_curIndex, 0);
    EXPECT_EQ(dialog->_curMenu, 1);
    EXPECT_EQ(dialog->_btnlist->SelectedIndex(), 1);
    EXPECT_EQ(dialog->_title->Text(), "Buy Gift A");
  }
}

TEST_F(PopGiftTest, SaveGiftsKeepTheOneEndingFirstAndTheShownGiftsEndCloses) {
  // Three instances of gift 3, which is of type 17, in mixed order of their end times, and one
  // instance of another type that must stay out of this view.
  Gifts({{"c3", 3, kMidnight + 300, 1},
         {"c1", 3, kMidnight + 100, 1},
         {"c2", 3, kMidnight + 200, 1},
         {"a1", 1, kMidnight + 900, 1}});
  auto dialog = Open<PopGiftDialog>("PopGiftDialog");
  ASSERT_TRUE(dialog);
  // Opens by type. The three instances collapse into one page with c1, which ends first, and the
  // number of them appears as "x3".
  dialog->Assgin2(pbproto::PopGiftType::PopGiftSaveAQiu);
  EXPECT_EQ(Pages(*dialog), (std::vector<std::vector<std::string>>{{"c1"}}));
  EXPECT_EQ(dialog->_addCount->Text(), "x3") << "the count goes into the package's template";
  EXPECT_EQ(dialog->_title2->Text(), "Pack Gift C");
  // The server time equals the end of c1. The dialog closes although c2, c3 and a1 have time left:
  // what counts is the gift on show.
  bed_.SetNow(kMidnight + 100);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::GetDialog<PopGiftDialog>()) << "the shown gift's end closes the dialog";
}

// ---- daily offers ----

TEST_F(WelfarePagesTest, DailyOffersFollowTheCountersAndTheHeroChoiceSendsTheSeason) {
  // The old-season set 712 .. 716 (no hero chosen): 712 free, 713 and 714 packs, 716 the bundle of both.
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,Name,Price,LimitTimes,PayAward,ParamList\nstring,string,int32,int32,List<int32>,List<int32>\n"
      "a,b,c,d,e,f\n,,,,,\n"
      "701,Free box,0,1,\"1,5\",\n707,Free box,0,1,\"1,5\",\n712,Free box,0,1,\"1,5\",\n713,Pack,600,1,\"1,50\",\n"
      "714,Pack 2,1200,1,\"1,120\",\n715,Pack 3,1800,1,\"1,200\",\n716,Bundle,2400,1,,\"713,714,715,999\"\n");
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nPrice,{0}\n");
  bed_.SetNow(kMidnight);
  auto shop = Open<DailyOfferDialog>("DailyOfferDialog");
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->_ids.front(), "712");
  auto cell = [&](int i) { return dynamic_cast<Dailyitem*>(shop->_list->GetChildAt(i)); };
  // Cell i shows the goods at place i of the set, so cell 0 is the free box 712 and cell 1 the
  // pack 713, on which the later checks rely.
  ASSERT_EQ(shop->_list->NumChildren(), 4);
  EXPECT_EQ(cell(0)->_freeContent->Text(), "Free box") << "a free goods shows its name";
  EXPECT_TRUE(shop->_red->Visible());
  // The bundle names 713, 714, 715 and 999. There are no goods 999, so the sum is 600 + 1200 +
  // 1800 = 3600 hundredths, shown as 36.
  EXPECT_EQ(shop->_discount->Text(), "36") << "the parts that exist";

  // "701" taken counts for the free gift of every set; the switch still opens.
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "701", "Count": 1, "ADCount": 0}]})"));
  EXPECT_EQ(cell(0)->_state->SelectedIndex(), 1);
  EXPECT_FALSE(shop->_red->Visible());
  EXPECT_EQ(shop->_state->SelectedIndex(), 0) << "the bundle is still offered";

  // One pack bought: the bundle goes and the hero cannot be changed.
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": "713", "Count": 1, "ADCount": 0}]})"));
  // One purchase of a part is enough to switch the shop to the state without the bundle.
  EXPECT_EQ(shop->_state->SelectedIndex(), 1);
  shop->_btnSwitch->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<DailyOfferChooseDialog>());

  // Without pack purchases the choice opens; "no hero" sends 0.
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": []})"));
  // The push before it has an empty list with isInit true, which clears the counts of 701 and 713
  // and so lifts the bar on changing the hero.
  shop->_btnSwitch->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<DailyOfferChooseDialog>(); });
  auto choose = ui::UIHelper::GetDialog<DailyOfferChooseDialog>();
  ASSERT_TRUE(choose);
  // The season 0 leads the list as the "no hero" entry. Nothing was chosen before, so it is also
  // the one selected.
  EXPECT_EQ(choose->_seasons.front(), 0);
  EXPECT_EQ(choose->_selectIndex, 0);
  choose->_okBtn->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::DailyOfferSelectRequest>("DailyOfferSelectRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::DailyOfferSelectRequest>("DailyOfferSelectRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 0);
  // The tip table loaded by this test has just the Price row, so the name shows its key.
  EXPECT_EQ(shop->_giftName->Text(), "DailyOfferDefaultName");
  EXPECT_TRUE(shop->_box->Visible());

  // A pack bought at the int's low end: the purchases left are worked out in 64 bits.
  ASSERT_TRUE(
      bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "713", "Count": -2147483648, "ADCount": 0}]})"));
  // One purchase is allowed and -2147483648 were made, which leaves 1 + 2147483648 = 2147483649.
  // That is more than an int32 holds.
  EXPECT_EQ(cell(1)->_costNum->Text(), player::UITextHelper::GetStr("Dailyoffer_1", std::int64_t{2147483649}, std::int64_t{1}));
}

// The offer table loaded again while the shop shows: the goods cells drawn again take their
// rewards from the new load's offer row.
TEST_F(WelfarePagesTest, DailyOfferCellsReadTheOfferTableAfterAReload) {
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Name,Price,LimitTimes,PayAward,ParamList\nstring,string,int32,int32,List<int32>,List<int32>\n"
                      "a,b,c,d,e,f\n,,,,,\n712,Free box,0,1,\"1,5\",\n713,Pack,600,1,\"1,50\",\n714,Pack 2,1200,1,\"1,120\",\n"
                      "715,Pack 3,1800,1,\"1,200\",\n716,Bundle,2400,1,,\"713,714,715\"\n");
  const std::string offers =
      "Season,HeroId,PayStoreIdSelected,PayStoreSelectedRewards\nint32,int32,string,List<int32>\na,b,c,d\n,,,\n";
  // The selected goods here are 713, so the first cell, 712, has no offer rewards from this load.
  // The checks below thus depend on the later ones.
  player::LoadCsvText(config::DailyOfferTable::Instance(), offers + "0,0,713,\"1,77\"\n");
  bed_.SetNow(kMidnight);
  auto shop = Open<DailyOfferDialog>("DailyOfferDialog");
  ASSERT_TRUE(shop && shop->_list->NumChildren() >= 1);
  // The number of the first cell's first reward, or -1 when the cell or its rewards are missing,
  // so that such a case fails the comparison instead of crashing.
  auto first = [&] {
    auto* cell = dynamic_cast<Dailyitem*>(shop->_list->GetChildAt(0));
    return cell && !cell->_itemWrapInfos.empty() ? cell->_itemWrapInfos.front().Num() : -1;
  };
  ASSERT_EQ(shop->_ids.front(), "712");
  // The rows of the player's season.
  const std::string season = std::to_string(shop->_curSeason);
  // The row now names 712 as the selected goods. Its reward "1,77" is item 1, 77 times, and takes
  // the place of the 5 from the pay store.
  player::LoadCsvText(config::DailyOfferTable::Instance(), offers + season + ",0,712,\"1,77\"\n");
  shop->_list->RefreshVirtualList();
  EXPECT_EQ(first(), 77) << "the first cell's goods is the new row's selected goods";
  // The same row with another number. A cell that had kept the row found at the last drawing would
  // still show 77.
  player::LoadCsvText(config::DailyOfferTable::Instance(), offers + season + ",0,712,\"1,88\"\n");
  shop->_list->RefreshVirtualList();
  EXPECT_EQ(first(), 88);
}

// The seasons offered to choose from run from the first offer season to the player's, and end at
// the table's latest season whatever the server's season number is (a season near the int's end
// once counted up to it one by one).
TEST_F(WelfarePagesTest, TheSeasonChoiceEndsAtTheTablesLatestSeason) {
  player::LoadCsvText(config::DailyOfferTable::Instance(), "Season,HeroId\nint32,int32\na,b\n,\n1,11\n2,12\n3,13\n");
  // Puts the static parameter back in its destructor, so it is also restored when a failed ASSERT
  // leaves the test early. Without that, later tests would run with the changed first season.
  struct BeginSeason {
    std::int32_t saved = config::ParameterTable::DailyOfferBeginSeason;
    ~BeginSeason() { config::ParameterTable::DailyOfferBeginSeason = saved; }
  } restore;
  config::ParameterTable::DailyOfferBeginSeason = 1;
  // The first season is 1 and the table ends at 3. Season 2 stops the list at 2, the largest int
  // stops it at 3, and 0 or the lowest int lies before the first season, which leaves the "no
  // hero" entry 0. The lowest int is written as a difference to stay within the int range.
  const struct {
    std::int32_t season;
    std::vector<std::int32_t> seasons;
  } cases[] = {
      {2, {0, 1, 2}}, {3, {0, 1, 2, 3}}, {2147483647, {0, 1, 2, 3}}, {0, {0}}, {-2147483647 - 1, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify",
                             R"({"playerInfo": {"playerUid": "1001", "seasonID": )" + std::to_string(c.season) + "}}"));
    auto choose = Open<DailyOfferChooseDialog>("DailyOfferChooseDialog");
    ASSERT_TRUE(choose);
    EXPECT_EQ(choose->_seasons, c.seasons);
    EXPECT_EQ(choose->_list->NumItems(), static_cast<int>(c.seasons.size()));
    // The dialog builds its season list when it opens. It has to be gone before the next case, so
    // that the next Open fills it for the new season.
    choose->Close();
    bed_.Loop().StepUntil([] { return !ui::UIHelper::IsDialogVisible<DailyOfferChooseDialog>(); });
  }
}

// A hero season chosen before: the choice opens on its cell; a tap on the "no hero" cell moves the
// selection there, hides the hero detail button and shows the default item, and ok sends 0.
TEST_F(WelfarePagesTest, ATapOnACellOfTheHeroChoiceSelectsIt) {
  player::LoadCsvText(config::DailyOfferTable::Instance(), "Season,HeroId\nint32,int32\na,b\n,\n1,\n2,7\n");
  struct BeginSeason {
    std::int32_t saved = config::ParameterTable::DailyOfferBeginSeason;
    ~BeginSeason() { config::ParameterTable::DailyOfferBeginSeason = saved; }
  } restore;
  config::ParameterTable::DailyOfferBeginSeason = 1;
  ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 2}})"));
  // Records season 2 as the choice made earlier; the dialog opens on its place in {0, 1, 2}, which
  // is index 2.
  ASSERT_TRUE(bed_.Deliver("DailyOfferInfoNotify", R"({"Id": 2})"));
  auto choose = Open<DailyOfferChooseDialog>("DailyOfferChooseDialog");
  ASSERT_TRUE(choose);
  ASSERT_EQ(choose->_seasons, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(choose->_selectIndex, 2);
  EXPECT_TRUE(choose->_btnCheck->Visible());
  auto selected = [&](int i) { return dynamic_cast<DailyChooseItem*>(choose->_list->GetChildAt(i))->state->SelectedIndex(); };
  EXPECT_EQ(selected(0), 0);
  ASSERT_TRUE(choose->_list->GetChildAt(0)->FireClick());
  // The selection is shown on the cells when they are drawn again, which takes a frame.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(choose->_selectIndex, 0);
  EXPECT_EQ(selected(0), 1);
  EXPECT_FALSE(choose->_btnCheck->Visible());
  EXPECT_EQ(choose->_raceName->Text(), "");
  choose->_okBtn->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::DailyOfferSelectRequest>("DailyOfferSelectRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::DailyOfferSelectRequest>("DailyOfferSelectRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 0);
}

// The hero choice's cells: the "no hero" cell is the item cell of the default item, a season's
// cell and the big cell are the hero cell of its hero, without count or level tag; an item
// shown in a cell keeps its uid as the loader's data.
TEST_F(WelfarePagesTest, TheHeroChoiceShowsHeroCellsWithoutCountOrLevelTag) {
  // The hero and item cells are not part of the Bonus package loaded by SetUp and need this second
  // one.
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
  hero::UnitRole::RegisterAll();
  item::UnitItem::InstallItemCells();  // the cells' addresses, as the start-up sets them
  player::LoadCsvText(config::DailyOfferTable::Instance(), "Season,HeroId\nint32,int32\na,b\n,\n1,7\n");
  player::LoadCsvText(config::HeroTable::Instance(),
                      "ID,Race,Name,Icon\nint32,HeroRaceType,string,string\ni,r,n,c\n,,,\n"
                      "7,1,Archer,ui://Icons/archer\n");
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n501,1,ui://Icons/ticket\n");
  // Besides the first offer season this also unloads the two tables that the fixture's TearDown
  // does not know.
  struct Restore {
    std::int32_t saved = config::ParameterTable::DailyOfferBeginSeason;
    ~Restore() {
      config::ParameterTable::DailyOfferBeginSeason = saved;
      config::HeroTable::Instance().Unload();
      config::ItemTable::Instance().Unload();
    }
  } restore;
  config::ParameterTable::DailyOfferBeginSeason = 1;
  ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 1}})"));
  ASSERT_TRUE(bed_.Deliver("DailyOfferInfoNotify", R"({"Id": 1})"));
  auto choose = Open<DailyOfferChooseDialog>("DailyOfferChooseDialog");
  ASSERT_TRUE(choose);
  ASSERT_EQ(choose->_seasons, (std::vector<std::int32_t>{0, 1}));
  // Gives the hero cell a loader shows, or null when the loader is missing, empty or shows a cell
  // of another class. The "no hero" check below relies on the last case.
  const auto roleIn = [](platform::GLoader* loader) {
    return loader ? dynamic_cast<hero::UnitRole*>(loader->Component()) : nullptr;
  };
  auto* cell = dynamic_cast<DailyChooseItem*>(choose->_list->GetChildAt(1));
  ASSERT_TRUE(cell && cell->item);
  // The cell in the list and the big cell are filled separately, so the same three properties are
  // checked on both.
  for (hero::UnitRole* role : {roleIn(cell->item), roleIn(choose->_item)}) {
    ASSERT_TRUE(role);
    EXPECT_EQ(role->heroName->Text(), "Archer");
    EXPECT_EQ(role->hasLevel->SelectedIndex(), 0) << "no level tag";
    // The two controllers count the opposite way: for hasLevel index 0 means hidden, for hasNum it
    // is index 1.
    EXPECT_EQ(role->hasNum->SelectedIndex(), 1) << "no count";
  }
  auto* noHero = dynamic_cast<DailyChooseItem*>(choose->_list->GetChildAt(0));
  ASSERT_TRUE(noHero);
  EXPECT_EQ(roleIn(noHero->item), nullptr);
  auto held = std::make_shared<pbproto::ItemInfo>();
  held->ItemUid = "u-501";
  held->ItemID = 501;
  held->Num = 3;
  // Takes an item with a uid of its own, unlike the default item, to check that the uid ends up in
  // the loader's data.
  noHero->SetInfo(item::ItemWrapInfo(held), false, true);
  EXPECT_EQ(noHero->item->CustomData(), "u-501");
}

// ---- the host ----

TEST_F(WelfarePagesTest, HostHidesTabsByTheirChecksAndOpensTheSelectedPage) {
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
      "FreeSignIn,0,All,\nTotalPay,0,All,\nDayPay,0,All,\nTotalPaySeason,0,All,\n");
  SignInRows(2);
  player::LoadCsvText(config::TotalPayTable::Instance(),
                      "ID,Type,SeasonId,Value,Condition,Award1\nint32,PayTotalType,int32,int32,int32,List<int32>\na,b,c,d,e,f\n,,"
                      ",,,\n21,2,0,300,0,\"1,10\"\n");
  // The pass table holds one row of type 2 and none of type 4, so the draw-count tab has nothing
  // to show and is hidden.
  player::LoadCsvText(
      config::BattlePassTable::Instance(),
      "ID,Type,Index,Value,Award1\nint32,BattlePassType,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n9,2,1,0,\"1,1\"\n");
  bed_.SetNow(kMidnight);
  // The total ends exactly at the server time. That counts as over, so tab 3 is hidden although an
  // amount of 500 is there.
  ASSERT_TRUE(bed_.Deliver("TotalPayNotify", R"({"PayCountToday": 0, "PayDay": 2, "DayAdd": false, "ExpireTime": )" +
                                                 std::to_string(kMidnight) + R"(, "PayCount": 500, "PayCountTotal": 500})"));
  auto host = Open<BonusTabWidget>("BonusTabWidget");
  ASSERT_TRUE(host);
  // The host opens the page of its selected tab on its own and not in the frame of its opening, so
  // the page is waited for.
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<MonthSignInDialog>(); });
  EXPECT_EQ(host->SelectedTab(), 1) << "no type-4 pass: the sign-in tab";
  EXPECT_FALSE(host->Tab(0)->Content()->Visible());
  EXPECT_TRUE(host->Tab(1)->Content()->Visible());
  EXPECT_FALSE(host->Tab(3)->Content()->Visible()) << "ExpireTime equal to the server time";
  EXPECT_TRUE(host->Tab(2)->Content()->Visible());
  ASSERT_TRUE(ui::UIHelper::GetDialog<MonthSignInDialog>());
  EXPECT_EQ(ui::UIHelper::GetDialog<MonthSignInDialog>()->_type, pbproto::SignInAwardType::SignInAwardFree);

  // A tab click opens its page; the countdown's end falls back to the draw-count page only.
  host->SelectTab(3);
  // SelectTab alone just moves the selection; ClickIndex then opens the page that belongs to it.
  host->ClickIndex();
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<TotalPriceDialog>(); });
  auto total = ui::UIHelper::GetDialog<TotalPriceDialog>();
  ASSERT_TRUE(total);
  // The same call the recharge pages get as their countdown callback. It must select tab 0 and
  // open that page even though the tab is hidden here, and must not open the daily page on the
  // way.
  host->FallBack();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(host->SelectedTab(), 0);
  EXPECT_TRUE(ui::UIHelper::GetDialog<KiloRakedDialog>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<DayPriceDialog>());

  // The pages are dialogs of their own, so closing the host has to close those it opened along
  // with it.
  host->DoClose();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<MonthSignInDialog>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<TotalPriceDialog>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<BonusTabWidget>());
}

TEST_F(WelfarePagesTest, HostWithALockedSignInKeepsItsTabHiddenAndOpensItsPage) {
  // Section 999 keeps the sign-in locked, which hides its tab whatever the sign-in rows say.
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
      "FreeSignIn,999,All,\n");
  SignInRows(2);
  // The track has a single row, Index 1, and the push below reports it as drawn. With its last row
  // claimed the track is finished and its tab hidden too, so neither of the first two tabs is
  // visible.
  player::LoadCsvText(
      config::BattlePassTable::Instance(),
      "ID,Type,Index,Value,Award1\nint32,BattlePassType,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n40,4,1,0,\"1,1\"\n");
  ASSERT_TRUE(bed_.Deliver("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1],
                                                   "Level2Unlock": false, "ExpireTime": 0}]})"));
  auto host = Open<BonusTabWidget>("BonusTabWidget");
  ASSERT_TRUE(host);
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<MonthSignInDialog>(); });
  EXPECT_FALSE(host->Tab(0)->Content()->Visible()) << "the track's last row is claimed";
  EXPECT_FALSE(host->Tab(1)->Content()->Visible());
  // The host still falls to the sign-in tab and opens its page, so it never starts without one:
  // the selection does not depend on the tab being visible.
  EXPECT_EQ(host->SelectedTab(), 1);
  // Runs the tab checks again with the sign-in page open; being selected must not bring the hidden
  // tab back.
  host->CheckBtn();
  EXPECT_FALSE(host->Tab(1)->Content()->Visible()) << "a hidden tab stays hidden";
}

}  // namespace welfare_pages_test
}  // namespace activity
