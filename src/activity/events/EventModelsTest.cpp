// The timed events' day rule and models on the activity test bed against the local game server:
// the UTC+8 days, the cumulative recharge days, the diamond rebate sums and days, the character
// collection's exchange rules and sign-in dot, and what the login reset clears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/events/DiamondReturnData.h"
#include "activity/events/EventDays.h"
#include "activity/events/ParadiseCollectionDialog.h"
#include "activity/events/ParadiseData.h"
#include "activity/events/ParadiseSignInDialog.h"
#include "activity/events/RechargeData.h"
#include "activity/events/SpringSignInDialog.h"
#include "activity/events/WelfareModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityCollectCharTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySignInTable.h"
#include "config/ActivityTotalPayTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "core/testing/FrameSteps.h"
#include "item/ItemServices.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/collectchar.pb.h"
#include "net/messages/diamond.pb.h"
#include "net/messages/nationalday.pb.h"
#include "net/messages/pay.pb.h"
#include "net/messages/turntable.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace event_models_test {

// 2025-06-16 00:00 UTC+8.
constexpr std::int64_t kMidnight = 1750003200;

// Checks the day rule alone, without a test bed: first the midnight of a moment, then which days
// of a track have begun, then how many days a span covers.
TEST(EventDaysTest, DaysStartAtMidnightUtcPlusEight) {
  struct Case {
    std::int64_t t, start;
  };
  // Time 0 is 08:00 in UTC+8, so its day began 28800 s earlier. The last case lies one second
  // before that midnight and must fall a whole day back, to -115200; a division that truncates
  // towards zero would keep it at -28800.
  for (const Case& c : std::vector<Case>{{kMidnight, kMidnight},
                                         {kMidnight - 1, kMidnight - 86400},
                                         {kMidnight + 86399, kMidnight},
                                         {0, -28800},
                                         {-1, -28800},
                                         {-28801, -28800 - 86400}}) {
    EXPECT_EQ(EventDays::DayStart(c.t), c.start) << c.t;
  }
  // A track started 23:59 yesterday: at 00:01 days 1 and 2 have begun, day 3 has not.
  const std::int64_t start = kMidnight - 60;
  const std::int64_t now = kMidnight + 60;
  EXPECT_TRUE(EventDays::DayBegun(start, 1, now));
  // Day 2 is the day holding start + 86400 = kMidnight + 86340, whose midnight is kMidnight, 60 s
  // before now. Day 3 starts at kMidnight + 86400, still ahead. The track has run for two minutes,
  // so begun days follow the calendar and not the time elapsed.
  EXPECT_TRUE(EventDays::DayBegun(start, 2, now));
  EXPECT_FALSE(EventDays::DayBegun(start, 3, now));
  EXPECT_FALSE(EventDays::DayBegun(start, 2, kMidnight)) << "strictly after the midnight";
  EXPECT_EQ(EventDays::DaysBegun(start, 7, now), 2);
  struct Span {
    std::int64_t seconds;
    std::int32_t days;
  };
  // A full day stays one day and one second more begins the next: 604801 s gives (604801 + 86399)
  // / 86400 = 8.
  for (const Span& s : std::vector<Span>{{-5, 0}, {0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {7 * 86400, 7}, {7 * 86400 + 1, 8}}) {
    EXPECT_EQ(EventDays::CeilDays(s.seconds), s.days) << s.seconds;
  }
}

// Gives the models three seasons: 71 with the recharge days, 72 with the diamond rebate and 73
// with the collection, its sign-in and its gifts. The helpers push server state or open a page,
// and most tests set the seasons and the clock first, because days and dots are worked out from
// both.
class EventModelsTest : public ::testing::Test {
 protected:
  EventModelsTest() : bed_({"testdata/server/activity.json", "testdata/server/welfare.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,1007,1\n72,1009,1\n73,1017,1\n");
    // The first 100 paid on a day make it a recharge day, and every 60 beyond that buy one make-up
    // day.
    bed_.Nested(71, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nRechargeGetCost,100\nRechargeResignCost,60\n");
    // Seven rows of Type 1 and one of Type 2. Only the first seven are pay days, so the day count
    // expected below is 7 and not 8.
    bed_.Nested(71, &config::ActivitySeason::ActivityTotalPayTable,
                "ID,Type,Award1\nint32,PayTotalType,List<int32>\na,b,c\n,,\n"
                "1,1,\"1,10,2,20\"\n2,1,\"1,11,2,21\"\n3,1,\"1,12,2,22\"\n4,1,\"1,13,2,23\"\n5,1,\"1,14,2,24\"\n6,1,\"1,15,2,"
                "25\"\n7,1,\"1,16,2,26\"\n8,2,\"9,9\"\n");
    // The counts 5, 6 and 7 differ from day to day, so a test can tell from a reward's count which
    // day it belongs to.
    bed_.Nested(73, &config::ActivitySeason::ActivitySignInTable,
                "Day,Award\nint32,List<int32>\na,b\n,\n1,\"1,5\"\n2,\"1,6\"\n3,\"1,7\"\n");
    // Row 1 is an ordinary exchange with two costs. The others each fail in their own way: row 2
    // has a Count of 0, row 3 has no cost and row 4 has a cost of 0, which must not be divided by.
    bed_.Nested(73, &config::ActivitySeason::ActivityCollectCharTable,
                "ID,Rewards,Combination,Count\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
                "1,\"900,1\",\"501,2,502,3\",5\n2,\"900,1\",\"501,1\",0\n3,\"900,1\",,5\n4,\"900,1\",\"501,0\",5\n");
    // The costs' items: 501 and 502 in the bag, 2 a currency (the coin).
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n2,100\n501,2\n502,2\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  // The item table is a shared instance and would keep its rows for the next test.
  void TearDown() override { config::ItemTable::Instance().Unload(); }
  // The welfare pages on the agent, the page of that row on the "Bonus" package.
  bool UseWelfarePage(const char* name) {
    RegisterWelfareComponents();
    bed_.Home().UseDialogs(WelfarePageTypes());
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {"Bonus"};
    row.Component = name;
    return platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json") != nullptr;
  }
  // The three seasons share one window and close a day after it ends, so a clock between end and
  // end + 86400 is in the claim phase. A failed ASSERT in a helper like this one returns from the
  // helper only, not from the test that called it.
  void Seasons(std::int64_t start, std::int64_t end) {
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 71,
                                   .ActivityID = 1007,
                                   .StartTime = static_cast<std::uint32_t>(start),
                                   .EndTime = static_cast<std::uint32_t>(end),
                                   .ClosedTime = static_cast<std::uint32_t>(end + 86400)},
                                  {.ID = 72,
                                   .ActivityID = 1009,
                                   .StartTime = static_cast<std::uint32_t>(start),
                                   .EndTime = static_cast<std::uint32_t>(end),
                                   .ClosedTime = static_cast<std::uint32_t>(end + 86400)},
                                  {.ID = 73,
                                   .ActivityID = 1017,
                                   .StartTime = static_cast<std::uint32_t>(start),
                                   .EndTime = static_cast<std::uint32_t>(end),
                                   .ClosedTime = static_cast<std::uint32_t>(end + 86400)}},
                                 true));
  }
  // Sends the server's whole recharge state for season 71: the amount paid today, the days
  // recharged so far and the days already claimed. Nothing is added to an earlier call.
  void Recharge(int payToday, int day, int drawDay) {
    ASSERT_TRUE(bed_.Deliver("TurntablePayNotify", R"({"TotalPay": 0, "TotalDrawID": 0, "PayToday": )" +
                                                       std::to_string(payToday) + R"(, "Day": )" + std::to_string(day) +
                                                       R"(, "DrawDay": )" + std::to_string(drawDay) +
                                                       R"(, "activityID": 1007, "turn": 1})"));
  }
  // Button states of days 1 to `days`: 0 closed, 1 claimable, 2 claimed and 3 open to a make-up.
  std::vector<std::int32_t> States(int days) {
    std::vector<std::int32_t> out;
    for (int d = 1; d <= days; ++d) out.push_back(RechargeHelper::GetButtonState(d, 71));
    return out;
  }
  // The bag: (item id, count) records.
  void Items(const std::vector<std::pair<int, int>>& items) {
    // The comma goes before every record but the first, and an empty bag gives an empty list. With
    // isInit true the message stands for the whole bag, so items left out of a later call are no
    // longer held.
    std::string list;
    for (const auto& [id, num] : items) {
      if (!list.empty()) list += ",";
      list += R"({"ItemUid": "u)" + std::to_string(id) + R"(", "ItemID": )" + std::to_string(id) + R"(, "Num": )" +
              std::to_string(num) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // The row is looked up on each call, so it comes from the latest load of the table. The pointer
  // is dereferenced unchecked: the id must be a row of the table.
  const config::ActivityCollectChar& Row(int id) { return *bed_.Season(73).ActivityCollectCharTable()->Get(id); }
  // The collection screen's dialog, row and package.
  // With `extra` dialogs (recording boxes) registered beside the screens.
  void UseCollectionScreen(std::vector<ui::DialogType> extra = {}) {
    // The extra types are added before the list is handed over, since UseDialogs receives it by
    // move and it is not used afterwards.
    RegisterWelfareComponents();
    std::vector<ui::DialogType> types = WelfarePageTypes();
    types.insert(types.end(), extra.begin(), extra.end());
    bed_.Home().UseDialogs(std::move(types));
    ui::UITemplateRow& row = bed_.Home().Row("ParadiseCollectionDialog");
    row.Package = {"Bonus"};
    row.Component = "ParadiseCollectionDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
  }
  // The collection screen of season 73; null when it did not open.
  std::shared_ptr<ParadiseCollectionDialog> OpenCollection() {
    // The season id is boxed as std::int32_t, as any_cast finds a value only under its exact type.
    auto task = ui::UIHelper::OpenDialog<ParadiseCollectionDialog>("ParadiseCollectionDialog", std::any(std::int32_t{73}));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  ActivityTestBed bed_;
};

// Walks one account through an ordinary day, the last day and the day before it. The season runs
// from three days before now to five days after, and the server's counts are replaced at each step
// while the table costs of 100 and 60 stay the same.
TEST_F(EventModelsTest, RechargeDaysClaimableAndMadeUpOnTheLastDay) {
  const std::int64_t now = kMidnight + 3600;
  Seasons(now - 3 * 86400, now + 5 * 86400);
  bed_.SetNow(now);
  Recharge(50, 3, 1);
  // With three days recharged and one claimed, day 1 is claimed, days 2 and 3 are claimable, and
  // days 4 and 5 are closed.
  EXPECT_EQ(States(5), (std::vector<std::int32_t>{2, 1, 1, 0, 0}));
  EXPECT_TRUE(RechargeHelper::CheckChargeRedDot(71));
  // 50 paid today is below the 100 that make a recharge day.
  EXPECT_FALSE(RechargeHelper::CheckTodayIsCharge(71));

  // The last day with 250 paid today: (250 - 100) / 60 = 2 make-ups.
  Recharge(250, 3, 3);
  // 86399 s before the end counts as the last day, while a clock 86400 s before it, set further
  // down, does not.
  bed_.SetNow(now + 5 * 86400 - 86399);
  EXPECT_TRUE(RechargeHelper::CheckIsLastDay(71));
  EXPECT_EQ(RechargeHelper::GetCanResignTimes(71), 2);
  // Two make-ups reach two days past the three recharged ones, so days 4 and 5 can be made up and
  // day 6 stays closed.
  EXPECT_EQ(States(6), (std::vector<std::int32_t>{2, 2, 2, 3, 3, 0}));
  EXPECT_TRUE(RechargeHelper::CheckChargeRedDot(71)) << "make-up days alone light the dot";
  EXPECT_TRUE(RechargeHelper::CheckTodayIsCharge(71));
  bed_.SetNow(now + 5 * 86400 - 86400);
  EXPECT_FALSE(RechargeHelper::CheckIsLastDay(71));
  // The same payments one second earlier offer no make-up, because make-up days open on the last
  // day alone.
  EXPECT_EQ(States(6), (std::vector<std::int32_t>{2, 2, 2, 0, 0, 0}));

  // Six of the seven days are recharged here, so one is missing and the text stays off. With four
  // recharged, three are missing and the text shows.
  Recharge(0, 6, 3);
  EXPECT_FALSE(RechargeHelper::CheckShowResignText(7, 71)) << "one day missing";
  Recharge(0, 4, 3);
  EXPECT_TRUE(RechargeHelper::CheckShowResignText(7, 71));

  // The server's counts at the int's ends on the last day: no overflow in the make-up sums.
  const struct {
    int payToday;
    int day;
    std::int32_t resign;
    std::vector<std::int32_t> states;
    bool text;
  } ends[] = {
      {-2147483647 - 1, 4, 0, {2, 2, 2, 1, 0, 0}, true},
      {2147483647, 2147483647, 35791392, {2, 2, 2, 1, 1, 1}, false},
      {250, -2147483647 - 1, 2, {2, 2, 2, 0, 0, 0}, true},
  };
  // The step before left the clock one second short of the last day, where the make-up states
  // could not show.
  bed_.SetNow(now + 5 * 86400 - 86399);
  ASSERT_TRUE(RechargeHelper::CheckIsLastDay(71));
  for (const auto& e : ends) {
    SCOPED_TRACE(e.day);
    Recharge(e.payToday, e.day, 3);
    EXPECT_EQ(RechargeHelper::GetCanResignTimes(71), e.resign);
    EXPECT_EQ(States(6), e.states);
    EXPECT_EQ(RechargeHelper::CheckShowResignText(7, 71), e.text);
  }
  bed_.SetNow(now + 5 * 86400 - 86400);

  EXPECT_EQ(RechargeHelper::GetPayDayCount(&bed_.Season(71)), 7);
  // The index counts from 0, so 2 gives the third row's award. An index past the seven pay days
  // gives an empty list.
  EXPECT_EQ(RechargeHelper::GetRewardList(&bed_.Season(71), 2), (std::vector<std::int32_t>{1, 12, 2, 22}));
  EXPECT_TRUE(RechargeHelper::GetRewardList(&bed_.Season(71), 8).empty());
  EXPECT_EQ(RechargeHelper::GetCanResignTimes(72), 0) << "no costs set: no make-up";
}

// One claim takes the days up to the last recharged one, and the model changes with the server's
// push and not with the request. The second half fills the other event models as well, so that the
// reset has something to clear in each.
TEST_F(EventModelsTest, RechargeClaimIsTheServersAndALoginResetForgetsTheAccount) {
  const std::int64_t now = kMidnight + 3600;
  Seasons(now - 3 * 86400, now + 5 * 86400);
  bed_.SetNow(now);
  Recharge(120, 3, 1);
  RechargeHelper::RequestRecharge(1007, 1);
  EXPECT_EQ(bed_.Agent().Get<RechargeData>().getDay, 1) << "nothing moves before the push";
  // Three days were recharged and one claimed. The single request settles days 2 and 3 together,
  // so the claimed count goes from 1 straight to 3.
  bed_.Loop().StepUntil([&] { return bed_.Agent().Get<RechargeData>().getDay == 3; });
  const auto sent = bed_.Sent<pbproto::ActivityDayAwardRequest>("ActivityDayAwardRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityPayReqType::ActivityPayReqPay);
  EXPECT_EQ(bed_.Agent().Get<RechargeData>().getDay, 3);

  ASSERT_TRUE(bed_.Deliver(
      "ActivityDiamondRebateDataInfoNotify",
      R"({"ActivityID": 1009, "Turn": 1, "isInit": true, "InfoList": [{"DayId": 1, "CostNum": 5, "RebateNum": 1, "IsReceived": false}]})"));
  ASSERT_TRUE(bed_.Deliver(
      "ActivityCollectCharInfoNotify",
      R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 1, "Num": 2, "UseRedPoint": false}]})"));
  ASSERT_TRUE(
      bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "DayList": [1]})"));
  // The models live on the agent and hold one account's data, so the next login must find them
  // empty.
  bed_.Home().ResetForLogin();
  EXPECT_EQ(bed_.Agent().Get<RechargeData>().chargeDay, 0);
  EXPECT_TRUE(bed_.Agent().Get<DiamondReturnData>().infoList.empty());
  EXPECT_TRUE(bed_.Agent().Get<ParadiseData>().CollectCharInfos.empty());
  EXPECT_TRUE(bed_.Agent().Get<ParadiseSignInData>().Infos.empty());
}

// Covers the rebate model without its page: the day, the sums, and the claim with its red dot. The
// season starts exactly at midnight, which puts the strict comparison of the day rule right at the
// edge.
TEST_F(EventModelsTest, RebateDaysSumsAndTheClaimOfItAll) {
  const std::int64_t start = kMidnight;
  Seasons(start, start + 7 * 86400);
  struct Case {
    std::int64_t at;
    std::int32_t day;
  };
  // One second after the start is day 1. Exactly 86400 s after it is still day 1, because the
  // second midnight must lie before now, and one second more gives day 2.
  for (const Case& c : std::vector<Case>{{start + 1, 1}, {start + 86400, 1}, {start + 86401, 2}}) {
    bed_.SetNow(c.at);
    EXPECT_EQ(DiamondReturnHelper::GetDiamondNowDay(72), c.day) << c.at - start;
  }
  EXPECT_EQ(DiamondReturnHelper::GetActivityDays(72), 7);
  ASSERT_TRUE(bed_.Deliver("ActivityDiamondRebateDataInfoNotify",
                           R"({"ActivityID": 1009, "Turn": 1, "isInit": true, "InfoList": [
                               {"DayId": 1, "CostNum": 100, "RebateNum": 10, "IsReceived": false},
                               {"DayId": 2, "CostNum": 50, "RebateNum": 5, "IsReceived": false},
                               {"DayId": 5, "CostNum": 30, "RebateNum": 3, "IsReceived": true}]})"));
  // The sums include day 5 although it is already received: 100 + 50 + 30 = 180 spent and 10 + 5 +
  // 3 = 18 back.
  EXPECT_EQ(DiamondReturnHelper::GetAllCostDiamond(), 180);
  EXPECT_EQ(DiamondReturnHelper::GetAllReturnDiamond(), 18);
  EXPECT_EQ(DiamondReturnHelper::GetTodayCostDiamond(2), 50);
  // Day 3 has no record, and a missing day counts as 0.
  EXPECT_EQ(DiamondReturnHelper::GetTodayReturnDiamond(3), 0);
  EXPECT_EQ(DiamondReturnHelper::GetCostDiamondDays(72), 3);
  // Day 5 is received but day 1 is not, and the state of the first record stands for the whole
  // claim.
  EXPECT_FALSE(DiamondReturnHelper::CheckDiamondReturnIsGetted()) << "the first record decides";
  EXPECT_FALSE(DiamondReturnHelper::CheckDiamondReturnRedDot(72)) << "still playing";
  // One second past the end and still before the close, which is the time to claim. The same
  // records that lit no dot during play light it now.
  bed_.SetNow(start + 7 * 86400 + 1);
  EXPECT_TRUE(DiamondReturnHelper::CheckDiamondReturnRedDot(72));

  DiamondReturnHelper::RequestDiamondReturn(1009, 1, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(DiamondReturnHelper::CheckDiamondReturnRedDot(72)) << "nothing moves before the push";
  bed_.Loop().StepUntil([] { return DiamondReturnHelper::CheckDiamondReturnIsGetted(); });
  EXPECT_TRUE(DiamondReturnHelper::CheckDiamondReturnIsGetted()) << "a first record received marks it all claimed";
  // The rebate sum is unchanged by the claim; it is the received mark that turns the dot off.
  EXPECT_FALSE(DiamondReturnHelper::CheckDiamondReturnRedDot(72));
  const auto sent = bed_.Sent<pbproto::ActivityDiamondRebateReceiveRequest>("ActivityDiamondRebateReceiveRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayList, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// Tries the exchange rules on pushed data alone, with no page open. The number of exchanges is the
// smallest of what each cost allows and the uses left, and a row that allows none must also report
// that there is not enough.
TEST_F(EventModelsTest, CollectionExchangesCountWhatIsOwnedAndWhatIsLeft) {
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  Items({{501, 7}, {502, 9}});
  struct Case {
    int id;
    int done;
    bool enough;
    std::int32_t num;
  };
  // Row 1 costs 2 x 501 and 3 x 502, five uses: min(7/2, 9/3, 5 - done). Rows 3 (no cost) and 4
  // (a cost of 0) offer no exchange.
  // A count done at the int's minimum (the server's) leaves every use open, counted without overflow.
  for (const Case& c : std::vector<Case>{{1, 0, true, 3},
                                         {1, 3, true, 2},
                                         {1, 5, false, 0},
                                         {2, 0, false, 0},
                                         {3, 0, false, 0},
                                         {4, 0, false, 0},
                                         {1, -2147483647 - 1, true, 3}}) {
    ASSERT_TRUE(bed_.Deliver("ActivityCollectCharInfoNotify",
                             R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": )" + std::to_string(c.id) +
                                 R"(, "Num": )" + std::to_string(c.done) + R"(, "UseRedPoint": true}]})"));
    EXPECT_EQ(ParadiseHelper::CheckEnoughColl(Row(c.id)), c.enough) << c.id << "/" << c.done;
    EXPECT_EQ(ParadiseHelper::CheckCollNum(Row(c.id)), c.num) << c.id << "/" << c.done;
  }
  // The dot needs an exchangeable row with its reminder on; no record counts as on.
  ASSERT_TRUE(bed_.Deliver("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [
                               {"ID": 1, "Num": 0, "UseRedPoint": false}, {"ID": 3, "Num": 5, "UseRedPoint": true}, {"ID": 4, "Num": 5, "UseRedPoint": true}]})"));
  // Each row is kept dark by a different condition: row 1 can be exchanged but its reminder is
  // off, row 2 has its reminder on for lack of a record but a Count of 0, and rows 3 and 4 have
  // the reminder on but offer no exchange.
  EXPECT_FALSE(ParadiseHelper::GetCollRedPointState(73));
  EXPECT_TRUE(ParadiseHelper::GetUseRedPointState(99));
  // The new bag replaces the old one: one 501 against the two needed, and no 502 at all.
  Items({{501, 1}});
  EXPECT_FALSE(ParadiseHelper::CheckEnoughColl(Row(1)));
  // 0 is no season, so there are no rows to look at and the dot stays off.
  EXPECT_FALSE(ParadiseHelper::GetCollRedPointState(0));

  ParadiseHelper::SendExchangeCharRequest(1017, 1, 1, 2);
  ParadiseHelper::SendRedPointState(1017, 1, 1, true);
  // The wait is for the second of the two requests, so the exchange sent before it can be checked
  // afterwards.
  bed_.Loop().StepUntil([&] {
    return bed_.Sent<pbproto::ActivityExchangeCharRedPointOperationRequest>("ActivityExchangeCharRedPointOperationRequest")
               .size() == 1;
  });
  const auto sent = bed_.Sent<pbproto::ActivityExchangeCharRequest>("ActivityExchangeCharRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Num(), 2);
  EXPECT_EQ(sent[0].ID, 1);
}

// The sign-in dot is on while a begun day is unclaimed. The season starts an hour before midnight,
// so two days have begun about an hour into it.
TEST_F(EventModelsTest, CollectionSignInDotFollowsTheBegunDaysUntilTheEnd) {
  const std::int64_t start = kMidnight - 3600;  // 23:00 the day before
  Seasons(start, kMidnight + 5 * 86400);
  // Day 2 holds start + 86400 = kMidnight + 82800, so it began at kMidnight, 60 s ago.
  bed_.SetNow(kMidnight + 60);
  EXPECT_TRUE(ParadiseHelper::GetSignInRedPointState(73));
  ASSERT_TRUE(
      bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "DayList": [1]})"));
  EXPECT_TRUE(ParadiseHelper::GetSignInRedPointState(73)) << "day 2 began at midnight; a missed day stays claimable";
  ParadiseHelper::SendSignInRequest(1017, 2, 1);
  // The model already holds day 1, so a size of 2 means that the server's answer for day 2 has
  // arrived.
  bed_.Loop().StepUntil([&] { return bed_.Agent().Get<ParadiseSignInData>().Infos.size() == 2; });
  EXPECT_FALSE(ParadiseHelper::GetSignInRedPointState(73));
  ASSERT_TRUE(bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": false})"));
  EXPECT_EQ(bed_.Agent().Get<ParadiseSignInData>().Infos, (std::vector<std::int32_t>{1, 2})) << "an empty list keeps the days";
  // The third day begins at kMidnight + 86400, and one second past it the dot is on again for that
  // day.
  bed_.SetNow(kMidnight + 86400 + 1);
  EXPECT_TRUE(ParadiseHelper::GetSignInRedPointState(73));
  // Days begun since the last claim are still open here, so the dot would be lit but for the end.
  // The comparison takes in the end itself: at exactly EndTime the dot is off.
  bed_.SetNow(kMidnight + 5 * 86400);
  EXPECT_FALSE(ParadiseHelper::GetSignInRedPointState(73)) << "off from EndTime";
}

// Opens the real page and checks three things that must agree for every row: its place in the
// list, the look of its cell and the step its button would take. Later pushes reach the page while
// it stays open.
TEST_F(EventModelsTest, CollectionPageOrdersRowsAndPlansEachExchange) {
  UseCollectionScreen();
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  // Row 1 used up, row 2 of Count 0, rows 3 and 4 open; 501 x 3 owned of row 1's 2 x 501 + 3 x 502.
  Items({{501, 3}});
  ASSERT_TRUE(
      bed_.Deliver("ActivityCollectCharInfoNotify",
                   R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 1, "Num": 5, "UseRedPoint": true}]})"));
  auto page = OpenCollection();
  ASSERT_TRUE(page);
  std::vector<std::int32_t> order = page->_collIds;
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 4, 1})) << "used-up rows last";
  // Looks the child up on each call, because a push can reorder the list and another row may then
  // stand at the same index.
  auto cell = [&](int i) { return dynamic_cast<CollectionListItem*>(page->_list->GetChildAt(i)); };
  // Row 2 is drawn as sold out but keeps its place in the order; the row moved to the end is the
  // one whose five uses are spent.
  EXPECT_EQ(cell(0)->_state->SelectedIndex(), 1) << "Count 0 is sold out";
  EXPECT_EQ(cell(3)->_state->SelectedIndex(), 1);
  EXPECT_EQ(cell(3)->PlanExchange(), CollectionListItem::Exchange::Source) << "502 is short";
  // Rows 3 (no cost) and 4 (a cost of 0) offer no exchange: their reminder lights no dot, the
  // button is grayed, and the page's tab has no dot from them.
  for (int i : {1, 2}) {
    // Indices 1 and 2 are rows 3 and 4 in the order checked above.
    EXPECT_FALSE(cell(i)->_enough) << i;
    EXPECT_TRUE(cell(i)->_buyBtn->Content()->Grayed()) << i;
    EXPECT_EQ(cell(i)->_buyBtn->redDot->SelectedIndex(), 0) << i;
  }
  EXPECT_FALSE(ParadiseHelper::GetCollRedPointState(73));

  // Row 1 open again with 3 of 5 owned of a cost: grayed, no dot, the item source.
  ASSERT_TRUE(bed_.Push("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": []})"));
  order = page->_collIds;
  ASSERT_EQ(order, (std::vector<std::int32_t>{1, 2, 3, 4}));
  CollectionListItem* one = cell(0);
  EXPECT_FALSE(one->_enough);
  EXPECT_TRUE(one->_buyBtn->Content()->Grayed());
  EXPECT_EQ(one->_buyBtn->redDot->SelectedIndex(), 0);
  auto* box = dynamic_cast<UnitBox*>(one->_list->GetChildAt(0));
  ASSERT_TRUE(box);
  // The box shows the number held and then the number one exchange costs, so 3 of item 501 against
  // 2 reads "3/2".
  EXPECT_EQ(box->_num->Text(), "3/2");

  // Enough for one exchange: a confirmation; for two: the redeem box, whose count goes as Num.
  Items({{501, 3}, {502, 3}});
  // 3 / 2 and 3 / 3 both give 1. A single possible exchange leaves no count to choose, so a plain
  // confirmation is enough.
  EXPECT_EQ(one->PlanExchange(), CollectionListItem::Exchange::Confirm);
  Items({{501, 4}, {502, 9}});
  // 4 / 2 = 2 and 9 / 3 = 3, so two exchanges are possible and the player has to choose how many.
  EXPECT_EQ(one->PlanExchange(), CollectionListItem::Exchange::Redeem);
  one->SendExchange(2);
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityExchangeCharRequest>("ActivityExchangeCharRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::ActivityExchangeCharRequest>("ActivityExchangeCharRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 1017);
  EXPECT_EQ(sent[0].ID, 1);
  EXPECT_EQ(sent[0].Num(), 2);
}

// The exchange boxes can outlive the cell that opened them (its list rebuilt by a push, its screen
// closed): the redeem box answered after the cell has gone sends nothing (it once read the freed
// cell). The confirmation's OK goes through the same guard.
TEST_F(EventModelsTest, CollectionExchangeBoxReachesNoCellThatHasGone) {
  // The recording dialog takes the place of the redeem box under the same name, so the test can
  // hold its onOk and call it at a time of its own choosing.
  UseCollectionScreen({ui::MakeDialogType<item::RecordingRedeemDialog>("CommonRedeemDialog")});
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  ASSERT_TRUE(
      bed_.Deliver("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": []})"));
  Items({{501, 4}, {502, 9}});  // enough of row 1's cost for two exchanges: the redeem box
  auto page = OpenCollection();
  ASSERT_TRUE(page);
  auto* one = dynamic_cast<CollectionListItem*>(page->_list->GetChildAt(0));
  ASSERT_TRUE(one && one->_buyBtn && one->_buyBtn->Content());
  ASSERT_EQ(one->PlanExchange(), CollectionListItem::Exchange::Redeem);
  ASSERT_TRUE(one->_buyBtn->Content()->FireClick());
  std::shared_ptr<item::RecordingRedeemDialog> redeem;
  // The box opens over some frames and may exist before its callback is set, so the wait asks for
  // both. The shared pointer kept here lets the box outlive the page.
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(),
      [&] {
        redeem = std::dynamic_pointer_cast<item::RecordingRedeemDialog>(
            ui::UIDialogManager::Instance().GetDialog("CommonRedeemDialog"));
        return redeem && redeem->onOk;
      },
      1.0 / 60, 30));
  ui::UIDialogManager::Instance().Close(page);
  std::weak_ptr<ui::UIDialog> gone = page;
  // The test's own pointer would keep the page and its cells alive. It has to be dropped before
  // the weak pointer can expire, and after that `one` must not be used.
  page.reset();
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(), [&] { return gone.expired(); }, 1.0 / 60, 30));
  // By now the cell is destroyed. The callback must notice this by itself, as nothing has told the
  // box that its page is gone.
  redeem->onOk(2);
  bed_.Loop().StepFrames(10);
  EXPECT_TRUE(bed_.Sent<pbproto::ActivityExchangeCharRequest>("ActivityExchangeCharRequest").empty());
}

// A count done at the int's minimum from the server: the row's cell shows every use left, counted
// in 64 bits, and stays open.
TEST_F(EventModelsTest, CollectionCellCountsTheUsesLeftOfAServerCountAtTheIntsEnd) {
  UseCollectionScreen();
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  ASSERT_TRUE(bed_.Deliver(
      "ActivityCollectCharInfoNotify",
      R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 1, "Num": -2147483648, "UseRedPoint": true}]})"));
  auto page = OpenCollection();
  ASSERT_TRUE(page);
  CollectionListItem* one = nullptr;
  // The cell is found by its row id, so the test does not depend on where the list puts row 1.
  for (int i = 0; i < page->_list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<CollectionListItem*>(page->_list->GetChildAt(i));
    if (cell && cell->_collId == 1) one = cell;
  }
  ASSERT_TRUE(one);
  // The uses left are 5 + 2147483648 = 2147483653. Cut to 32 bits this would be -2147483643, which
  // would read as nothing left and show the row as sold out.
  EXPECT_EQ(one->_state->SelectedIndex(), 0) << "not sold out";
}

// The season's exchange table loaded again while the screen is open (row 3 allowed 7 uses, row 4
// gone): the next refresh lists and draws the new rows, not those of the first load.
TEST_F(EventModelsTest, CollectionPageReadsAReloadedExchangeTableAfresh) {
  // A reload replaces the table's rows while the page and its cells live on. The cells must
  // therefore find their row again by id, and the test tries this once after a refresh and once
  // without one.
  UseCollectionScreen();
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  ASSERT_TRUE(
      bed_.Deliver("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": []})"));
  auto page = OpenCollection();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_list->NumItems(), 4);
  bed_.Nested(73, &config::ActivitySeason::ActivityCollectCharTable,
              "ID,Rewards,Combination,Count\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
              "1,\"900,1\",\"501,2,502,3\",5\n2,\"900,1\",\"501,1\",0\n3,\"900,1\",,7\n");
  // The push changes no record. It is there to make the open page refresh, which is when the list
  // takes in the new table.
  ASSERT_TRUE(bed_.Push("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": []})"));
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(page->_list->NumItems(), 3);
  auto* three = dynamic_cast<CollectionListItem*>(page->_list->GetChildAt(2));
  ASSERT_TRUE(three && three->Coll());
  EXPECT_EQ(three->Coll()->ID, 3);
  EXPECT_EQ(three->Coll()->Count, 7) << "the row of the new load";

  // Loaded again without row 3, and its cell tapped before the next frame: no row, no request.
  bed_.Nested(73, &config::ActivitySeason::ActivityCollectCharTable,
              "ID,Rewards,Combination,Count\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
              "1,\"900,1\",\"501,2,502,3\",5\n2,\"900,1\",\"501,1\",0\n");
  ASSERT_TRUE(three->_selectBtn);
  // No push follows the second reload, so the cell of row 3 is still on screen. Its tap has to
  // look for the row, find it gone and stop before sending.
  three->_selectBtn->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(
      bed_.Sent<pbproto::ActivityExchangeCharRedPointOperationRequest>("ActivityExchangeCharRedPointOperationRequest").empty());
}

// A cost that mixes a bag item and a currency counts the currency's balance as held: the coin of
// row 5 (50 a time) limits the exchanges as the bag's 501 does.
TEST_F(EventModelsTest, CollectionExchangesCountACurrencyInTheCostAsHeld) {
  // Item 2 is a currency, whose balance arrives with MoneyNotify and not with the bag. Both kinds
  // of cost have to be counted for the one row.
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  bed_.Nested(73, &config::ActivitySeason::ActivityCollectCharTable,
              "ID,Rewards,Combination,Count\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
              "5,\"900,1\",\"501,1,2,50\",9\n");
  Items({{501, 7}});
  ASSERT_TRUE(
      bed_.Deliver("ActivityCollectCharInfoNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": []})"));
  struct Case {
    int coins;
    bool enough;
    std::int32_t num;
  };
  // 49 coins are one short of a single exchange, and 120 / 50 rounds down to 2. With 1000 coins
  // the balance would allow 20 and the row 9, so the seven 501 in the bag set the limit.
  for (const Case& c : std::vector<Case>{{0, false, 0}, {49, false, 0}, {50, true, 1}, {120, true, 2}, {1000, true, 7}}) {
    ASSERT_TRUE(bed_.Deliver("MoneyNotify",
                             R"({"isInit": true, "infoList": [{"MoneyID": 2, "Amount": )" + std::to_string(c.coins) + "}]}"));
    EXPECT_EQ(ParadiseHelper::CheckEnoughColl(Row(5)), c.enough) << c.coins;
    EXPECT_EQ(ParadiseHelper::CheckCollNum(Row(5)), c.num) << c.coins;
  }
}

// Follows two packs from open to bought up and a third that has no store row. A pack's gift id is
// also its goods id in the store, which is where its title and purchase limit come from.
TEST_F(EventModelsTest, CollectionGiftTabListsThePacksAsPayGiftBoxes) {
  UseCollectionScreen();
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                      "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                      "a,b,c,d,e,f,g,h\n,,,,,,,\n81,1,First pack,600,0,1,,All\n82,1,Second pack,300,0,2,,All\n");
  // Pack 81 bought up, 82 open, 83 without a store row.
  bed_.Nested(73, &config::ActivitySeason::ActivityGiftTable,
              "ID,Name,Type,Cost,Award,Count,SubId,DayRefresh\n"
              "int32,string,int32,List<int32>,List<int32>,int32,List<int32>,int32\n"
              "a,b,c,d,e,f,g,h\n,,,,,,,\n81,,2,,\"900,1\",0,,0\n82,,2,,\"900,2\",0,,0\n83,,2,,\"900,3\",0,,0\n");
  // Pack 81 may be bought once and has been, while pack 82 has both of its purchases left.
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "81", "Count": 1, "ADCount": 0}]})"));
  Seasons(kMidnight, kMidnight + 7 * 86400);
  bed_.SetNow(kMidnight + 10);
  auto page = OpenCollection();
  ASSERT_TRUE(page);
  page->ClickTab(1);
  ASSERT_EQ(page->_page->SelectedIndex(), 1);
  std::vector<std::int32_t> order = page->_giftIds;
  // 81 and 83 have nothing to buy and follow in table order.
  EXPECT_EQ(order, (std::vector<std::int32_t>{82, 81, 83})) << "packs with a purchase left first";
  ASSERT_EQ(page->_list2->NumItems(), 3);
  auto box = [&](int i) { return page->_list2->GetChildAt(i)->AsCom(); };
  auto title = [&](int i) { return dynamic_cast<platform::GTextField*>(box(i)->GetChild("title"))->Text(); };
  EXPECT_EQ(title(0), "Second pack");
  EXPECT_EQ(title(1), "First pack");
  EXPECT_EQ(box(1)->GetController("sold")->SelectedIndex(), 1);
  EXPECT_EQ(title(2), "") << "no store row: the cell stays as it is";

  // The box's buy button pays the pack; its count comes back with the pay push.
  dynamic_cast<platform::GButton*>(box(0)->GetChild("btnBuy"))->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PayStartRequest>("PayStartRequest").empty(); });
  const auto sent = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "82");
  // The request alone does not count as a purchase, so the box stays open until the server reports
  // it.
  EXPECT_EQ(box(0)->GetController("sold")->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "81", "Count": 1, "ADCount": 0},
      {"GoodsID": "82", "Count": 2, "ADCount": 0}]})"));
  order = page->_giftIds;
  // Two purchases reach the limit of pack 82. With no pack left to buy, nothing is moved forward
  // and the order is the table's again.
  EXPECT_EQ(order, (std::vector<std::int32_t>{81, 82, 83}));
  EXPECT_EQ(box(1)->GetController("sold")->SelectedIndex(), 1);

  // After the play end the gift tab is refused.
  page->ClickTab(0);
  // One second past the end the season is not closed yet, but the packs can no longer be bought.
  // The tab clicked first stays selected, so the page index remains 0.
  bed_.SetNow(kMidnight + 7 * 86400 + 1);
  page->ClickTab(1);
  EXPECT_EQ(page->_page->SelectedIndex(), 0);
  // TearDown does not unload this table, as no other test in the fixture loads it.
  config::PayStoreTable::Instance().Unload();
}

// Uses the same sign-in table as the collection, in another page. A tap does one of two things: it
// claims a begun day, or it selects a day ahead to show its reward.
TEST_F(EventModelsTest, SpringSignInOpensOnTodayAndClaimsOnlyBegunDays) {
  ASSERT_TRUE(UseWelfarePage("SpringSignInDialog"));
  Seasons(kMidnight - 3600, kMidnight + 9 * 86400);  // started 23:00 yesterday
  bed_.SetNow(kMidnight + 60);
  // The zone is a static shared by the whole process, so its value is kept and put back once the
  // page has opened.
  const int zone = net::ServerTimeHelper::SerTzong;
  net::ServerTimeHelper::SerTzong = 28800;  // the season's day count is the server zone's
  auto task = ui::UIHelper::OpenDialog<SpringSignInDialog>("SpringSignInDialog", std::any(std::int32_t{73}));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto page = task.Result();
  net::ServerTimeHelper::SerTzong = zone;
  EXPECT_EQ(page->_totalDay, 3);
  // The season is about an hour old, but midnight has passed since its start, so today is day 2.
  EXPECT_EQ(page->_today, 2);
  auto day = [&](int i) { return dynamic_cast<SpringSignInItem*>(page->_dayList->GetChildAt(i)); };
  // In this page's cells 0 is claimed, 1 claimable and 2 a day ahead. Two days have begun and
  // neither is claimed.
  EXPECT_EQ(day(0)->_stateValue, 1);
  EXPECT_EQ(day(1)->_stateValue, 1);
  EXPECT_EQ(day(2)->_stateValue, 2);
  EXPECT_EQ(day(2)->_special->SelectedIndex(), 1);
  // Only a day ahead that is not the last reads dark red; the last day keeps the light colour.
  const platform::UIColor dark{0.6941f, 0.2196f, 0.2196f, 1.0f};
  const platform::UIColor light{1.0f, 0.9451f, 0.7961f, 1.0f};
  EXPECT_EQ(day(0)->_title->Color(), light);
  EXPECT_EQ(day(2)->_title->Color(), light);
  day(0)->Assign(73, 1, 2, 2, 3);  // a day ahead before the last
  EXPECT_EQ(day(0)->_title->Color(), dark);
  page->Assign();
  ASSERT_EQ(page->_reward.size(), 1u);
  // The reward shown is that of the selected day: 6 is the count in day 2's row.
  EXPECT_EQ(page->_reward[0].Num(), 6);

  day(2)->FireClick();  // a day ahead is shown
  EXPECT_EQ(page->_today, 3);
  day(1)->FireClick();  // a claimable day is claimed; the selection stays
  bed_.Loop().StepUntil([&] { return day(1)->_stateValue == 0; });
  EXPECT_EQ(page->_today, 3);
  // The request named day 2 alone, yet day 1 reads claimed as well after the answer.
  EXPECT_EQ(day(0)->_stateValue, 0);
  const auto sent = bed_.Sent<pbproto::ActivityNationalDaySignInRequest>("ActivityNationalDaySignInRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayID, 2);
}

// The last row of the table is not in the list but in a cell of its own, which opens by a rule of
// its own. The test claims from a list cell first and then moves the clock to open the final one.
TEST_F(EventModelsTest, CollectionSignInCellsAndTheFinalCellFollowTheClaimedDays) {
  ASSERT_TRUE(UseWelfarePage("ParadiseSignInDialog"));
  Seasons(kMidnight, kMidnight + 9 * 86400);
  bed_.SetNow(kMidnight + 86400 + 60);  // the second day
  ASSERT_TRUE(
      bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "DayList": [1]})"));
  auto task = ui::UIHelper::OpenDialog<ParadiseSignInDialog>("ParadiseSignInDialog", std::any(std::int32_t{73}));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto page = task.Result();
  ASSERT_EQ(page->_award->NumChildren(), 2) << "three rows, the last one in the final cell";
  auto cell = [&](int i) { return dynamic_cast<ParaItemSignIn*>(page->_award->GetChildAt(i)); };
  // Here 0 is not open yet, 1 claimed and 2 claimable, which differs from the numbering of the
  // SpringSignInDialog cells.
  EXPECT_EQ(cell(0)->_stateInt, 1);
  EXPECT_EQ(cell(1)->_stateInt, 2);
  // Each reward slot's loader "item" holds the item cell; the day's one reward shows in the first
  // and the spare two hide.
  ASSERT_EQ(cell(1)->_list.size(), 3u);
  // The three slots are always there, named item1 to item3, so a spare one has to be hidden and
  // not just left unfilled.
  for (int k = 1; k <= 3; ++k) {
    auto* slot = dynamic_cast<platform::GComponent*>(cell(1)->GetChild("item" + std::to_string(k)));
    auto* loader = slot ? dynamic_cast<platform::GLoader*>(slot->GetChild("item")) : nullptr;
    ASSERT_NE(loader, nullptr) << k;
    auto* shown = dynamic_cast<item::UnitItem*>(loader->Component());
    ASSERT_NE(shown, nullptr) << k;
    EXPECT_EQ(shown->Visible(), k == 1) << k;
  }
  EXPECT_EQ(page->_finaward->_stateInt, 0) << "the final cell opens on the seventh day";
  // The final cell stands for row 3 of the table, although it waits for the seventh day. Its
  // claims below name day 3 accordingly.
  EXPECT_EQ(page->_finaward->_index, 3);
  EXPECT_TRUE(page->_vfx->Visible());

  cell(0)->ClickReward(0);  // claimed: the item's tip, nothing sent
  // -1 names no reward slot; on a claimable day the tap claims the day.
  cell(1)->ClickReward(-1);
  bed_.Loop().StepUntil([&] { return cell(1)->_stateInt == 1; });
  const auto sent = bed_.Sent<pbproto::ActivityNationalDaySignInRequest>("ActivityNationalDaySignInRequest");
  // One request in all shows that the tap on the claimed cell sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayID, 2);
  // The seventh day began one second ago, at kMidnight + 6 * 86400, and the refresh draws the
  // cells for the new time.
  bed_.SetNow(kMidnight + 6 * 86400 + 1);
  page->Refresh();
  EXPECT_EQ(page->_finaward->_stateInt, 2);

  // On the seventh day the final cell claims through its touch areas: the whole cell, and a reward
  // area the day's row has no item for (a claimable day claims from every area).
  for (platform::GObject* area : {static_cast<platform::GObject*>(page->_finaward->_click),
                                  static_cast<platform::GObject*>(page->_finaward->_clickitem3)}) {
    ASSERT_NE(area, nullptr);
    area->FireClick();
  }
  auto claimsSent = [&] { return bed_.Sent<pbproto::ActivityNationalDaySignInRequest>("ActivityNationalDaySignInRequest"); };
  // One claim was sent earlier and the two taps add two more. No frame runs between the taps, so
  // the second still finds the day claimable.
  bed_.Loop().StepUntil([&] { return claimsSent().size() >= 3; });
  const auto claims = claimsSent();
  ASSERT_EQ(claims.size(), 3u);
  EXPECT_EQ(claims[1].DayID, 3);
  EXPECT_EQ(claims[2].DayID, 3);
}

// The season's sign-in table loaded again between the drawing of the days and a tap on the claimed
// first day's reward (day 1 now gives hero card 25): the tap opens the new load's reward, the
// hero's preview.
TEST_F(EventModelsTest, ACollectionSignInRewardTapAfterAReloadReadsTheNewRow) {
  ASSERT_TRUE(UseWelfarePage("ParadiseSignInDialog"));
  // Item 25 is the hero card, and the hero id expected from the preview, 9, stands in its Value1.
  // Item 1 is an ordinary item, so the reward of the first load would open no preview.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n1,1,0\n25,101,9\n");
  std::vector<std::int32_t> previews;
  // The hook captures the local vector by reference and sits in a shared service, so it must be
  // cleared before the test ends.
  item::ItemServices::Get().openHeroPreview = [&](std::int32_t hero) { previews.push_back(hero); };
  Seasons(kMidnight, kMidnight + 9 * 86400);
  bed_.SetNow(kMidnight + 86400 + 60);
  ASSERT_TRUE(
      bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "DayList": [1]})"));
  auto task = ui::UIHelper::OpenDialog<ParadiseSignInDialog>("ParadiseSignInDialog", std::any(std::int32_t{73}));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto page = task.Result();
  auto* first = dynamic_cast<ParaItemSignIn*>(page->_award->GetChildAt(0));
  ASSERT_TRUE(first && first->_clickitem && first->_stateInt == 1);
  // Nothing refreshes the page after this load, so the cell still shows the old reward when it is
  // tapped.
  bed_.Nested(73, &config::ActivitySeason::ActivitySignInTable,
              "Day,Award\nint32,List<int32>\na,b\n,\n1,\"25,1\"\n2,\"1,6\"\n3,\"1,7\"\n");
  first->_clickitem->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(previews, std::vector<std::int32_t>{9});
  item::ItemServices::Get().openHeroPreview = nullptr;
  config::ItemTable::Instance().Unload();
}

// The second skin: the days left, the fixed day cells filled like list cells, the claim naming the
// last push's activity and turn, and the final cell opening on the last row's day.
TEST_F(EventModelsTest, TheSecondCollectionSignInSkinFillsItsFixedCellsAndOpensTheFinalOnTheLastDay) {
  // Shares the season, the clock and the claimed first day with the first skin's test, so the
  // differences come from the skin: the fixed cells, the days left and an earlier opening of the
  // final cell.
  ASSERT_TRUE(UseWelfarePage("AliceParadiseSignInDialog"));
  Seasons(kMidnight, kMidnight + 9 * 86400);
  bed_.SetNow(kMidnight + 86400 + 60);  // the second day
  ASSERT_TRUE(
      bed_.Deliver("ActivityNationalDaySignInNotify", R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "DayList": [1]})"));
  auto task = ui::UIHelper::OpenDialog<AliceParadiseSignInDialog>("AliceParadiseSignInDialog", std::any(std::int32_t{73}));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  ASSERT_TRUE(task.IsCompleted() && task.Result());
  auto page = task.Result();
  EXPECT_EQ(page->actSeasonId, 73);
  // 9 * 86400 - 86460 = 691140 s are left, just under eight days, and a begun day counts whole.
  EXPECT_EQ(page->_dayTime->Text(), "8");
  ASSERT_EQ(page->_awardItemsLst.size(), 2u);
  EXPECT_EQ(page->_awardItemsLst[0]->_stateInt, 1);
  EXPECT_EQ(page->_awardItemsLst[1]->_stateInt, 2);
  EXPECT_EQ(page->_awardItemsLst[1]->_index, 2);
  EXPECT_EQ(page->_finaward->_stateInt, 0) << "the final cell opens on the third day";

  page->_awardItemsLst[1]->ClickReward(-1);
  bed_.Loop().StepUntil([&] { return page->_awardItemsLst[1]->_stateInt == 1; });
  EXPECT_EQ(page->_awardItemsLst[1]->_stateInt, 1);
  const auto sent = bed_.Sent<pbproto::ActivityNationalDaySignInRequest>("ActivityNationalDaySignInRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 1017);
  EXPECT_EQ(sent[0].DayID, 2);
  // The third day has begun, and the table's last row is day 3, so the final cell is claimable
  // now; the first skin would still keep it shut.
  bed_.SetNow(kMidnight + 2 * 86400 + 1);
  page->Refresh();
  EXPECT_EQ(page->_finaward->_stateInt, 2);
}

}  // namespace event_models_test
}  // namespace activity
