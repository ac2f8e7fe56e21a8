// The day sign-in page against the local game server (testdata/server/season-signin.json
// answers the free line's claim and the paid line's gift): the day states from the season's
// start in UTC+8 days, the claim and gift buttons, the line tabs with their red dots and the
// sign-in records' merge and login reset.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/pages/ActivitySignIn.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDaySignInTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/daysignin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace activity_sign_in_test {

// 23:00 UTC+8 of a day: the next day starts one hour later.
constexpr std::uint32_t kStart = 10 * 86400 + 15 * 3600;
constexpr std::int64_t kDay = 86400;

// Season 11 of activity 100, turn 1: the free line "0" of five days, the paid line "p1" of
// three days (goods p1 at 6.00) and a free row of p1 (Day -1) that the page never shows.
class ActivitySignInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data();  // joins the agent before the login, so that the pushes reach it
    RegisterSeasonPageComponents();
    player::PlayerTestBed::LoadTexts("DayIndex,Day {0}\nPrice,${0}\nThousandNoAward,nothing to claim\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,PlatformTags\nstring,PayStoreType,string,int32,List<PlatformFlag>\n"
                        "a,b,c,d,e\n,,,,\np1,1,Sign line,699,All\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityDaySignInTable,
                "ID,Day,PayId,ShowType,Award,Param\nint32,int32,string,int32,List<int32>,string\na,b,c,d,e,f\n,,,,,\n"
                "1,1,0,0,\"28,1\",\n2,2,0,1,\"28,2\",\n3,3,0,0,\"28,3\",\n4,4,0,0,\"28,4\",\n5,5,0,0,\"28,5\",\n"
                "6,-1,p1,0,\"28,9\",\n7,1,p1,0,\"29,1\",\n8,2,p1,0,\"29,2\",\n9,3,p1,0,\"29,3\",\n");
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\na,b,c,d,e\n,,,,\n"
                "TemplateSignIn,1,0,SubMain,ActivitySignInDialog\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("ActivitySignInDialog");
    row.Package = {"SeasonSignIn"};
    row.Component = "ActivitySignInDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonSignIn.json"));
    item::RecordingTipDialog::Texts().clear();
    // As the start-up does: the short tips show as the framework's floating tip.
    player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons(
        {{.ID = 11, .ActivityID = 100, .StartTime = kStart, .EndTime = kStart + 30 * kDay, .ClosedTime = kStart + 31 * kDay}}));
    ActivityTemplateData::ActivitySeasonId = 11;
  }
  void TearDown() override {
    ActivityTemplateData::ActivitySeasonId = -1;
    config::PayStoreTable::Instance().Unload();
    player::SystemTipHelper::ShowTip = nullptr;
  }
  // The sign-in records of season 11 as the server pushes them: lines as JSON objects.
  void PushSignIn(const std::string& lines, const std::string& unlock, bool isInit) {
    ASSERT_TRUE(bed_.Deliver("ActivityDaySignInNotify", R"({"ActivityID": 100, "Turn": 1, "isInit": )" +
                                                            std::string(isInit ? "true" : "false") + R"(, "DayList": [)" + lines +
                                                            R"(], "Unlock": [)" + unlock + "]}"));
  }
  std::shared_ptr<ActivitySignInDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<ActivitySignInDialog>("ActivitySignInDialog", std::any(ActParam(11, 1)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  static std::vector<int> States(const ActivitySignInDialog& page) {
    std::vector<int> states;
    for (int i = 0; i < page._list->NumChildren(); ++i) {
      states.push_back(dynamic_cast<ActivityMonthSignInItem*>(page._list->GetChildAt(i))->_state->SelectedIndex());
    }
    return states;
  }
  static ActivityMonthSignInItem* Cell(const ActivitySignInDialog& page, int i) {
    return dynamic_cast<ActivityMonthSignInItem*>(page._list->GetChildAt(i));
  }
  std::vector<pbproto::ActivityDaySignInRequest> Sent() {
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::ActivityDaySignInRequest>("ActivityDaySignInRequest");
  }
  std::vector<std::string>& Tips() {
    bed_.Loop().StepFrames(3);
    return item::RecordingTipDialog::Texts();
  }
  ActivitySignData& Data() { return bed_.Agent().Get<ActivitySignData>(); }

  ActivityTestBed bed_{{"testdata/server/activity.json", "testdata/server/season-signin.json"}};
};

TEST_F(ActivitySignInTest, TheSecondDayOpensAtTheNextMidnightInUtcPlusEight) {
  PushSignIn(R"({"DayID": [], "PayID": "0"})", R"("0")", true);
  struct Case {
    std::int64_t now;
    std::vector<int> states;
  };
  const Case cases[] = {{kStart + 1, {1, 0, 0, 0, 0}}, {kStart + 3599, {1, 0, 0, 0, 0}}, {kStart + 3601, {1, 1, 0, 0, 0}}};
  bed_.SetNow(kStart + 1);
  auto page = Open();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    bed_.SetNow(c.now);
    page->Refresh();  // the page runs no timer of its own
    EXPECT_EQ(States(*page), c.states) << c.now;
  }
}

TEST_F(ActivitySignInTest, ClaimedDaysAndTheClaimOfEveryReachedDay) {
  bed_.SetNow(kStart + 3 * kDay);  // day 4
  PushSignIn(R"({"DayID": [1, 2], "PayID": "0"})", R"("0")", true);
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(States(*page), (std::vector<int>{2, 2, 1, 1, 0}));
  EXPECT_EQ(page->_canGetDay, (std::vector<int>{3, 4}));
  EXPECT_EQ(page->_buy->SelectedIndex(), 1);
  EXPECT_TRUE(Cell(*page, 2)->_box->Visible());
  EXPECT_FALSE(Cell(*page, 4)->_box->Visible());
  EXPECT_EQ(Cell(*page, 1)->_title->Text(), "Day 2");
  EXPECT_EQ(Cell(*page, 1)->_c1->SelectedIndex(), 1);
  Tap(page->_get);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_EQ(sent[0].Turn, 1);
  EXPECT_EQ(sent[0].DayID, 0);
  EXPECT_EQ(sent[0].PayID, "0");
  // The server's answer claims days 1 to 4; the page redraws in the push's frame.
  EXPECT_EQ(States(*page), (std::vector<int>{2, 2, 2, 2, 0}));
  EXPECT_TRUE(page->_canGetDay.empty());
}

TEST_F(ActivitySignInTest, ADayCellClaimsItsOwnDayOnlyWhenClaimable) {
  bed_.SetNow(kStart + 3 * kDay);
  PushSignIn(R"({"DayID": [1], "PayID": "0"})", R"("0")", true);
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(Cell(*page, 0)->_click);  // claimed
  Tap(Cell(*page, 4)->_click);  // not yet
  EXPECT_TRUE(Sent().empty());
  Tap(Cell(*page, 2)->_click);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayID, 3);
  EXPECT_EQ(sent[0].PayID, "0");
}

// The season table loaded again while the page shows, with sign-in rows of the new load: a day
// cell's tap sends its row's day of the new load (nothing when the reload took the row away), and
// the next render of the list draws the new load's rows.
TEST_F(ActivitySignInTest, ADayTapOrRenderAfterAReloadOfTheSeasonTableReadsTheNewRows) {
  bed_.SetNow(kStart + 3 * kDay);
  PushSignIn(R"({"DayID": [1], "PayID": "0"})", R"("0")", true);
  auto page = Open();
  ASSERT_TRUE(page);
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
  bed_.Nested(11, &config::ActivitySeason::ActivityDaySignInTable,
              "ID,Day,PayId,ShowType,Award,Param\nint32,int32,string,int32,List<int32>,string\na,b,c,d,e,f\n,,,,,\n"
              "1,1,0,0,\"28,1\",\n3,30,0,0,\"28,3\",\n4,4,0,0,\"28,4\",\n5,5,0,0,\"28,5\",\n");
  Tap(Cell(*page, 1)->_click);  // row 2 is gone
  EXPECT_TRUE(Sent().empty());
  Tap(Cell(*page, 2)->_click);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayID, 30);
  page->_list->RefreshVirtualList();
  EXPECT_EQ(Cell(*page, 2)->_title->Text(), "Day 30");
}

TEST_F(ActivitySignInTest, NothingClaimableTipsAndSendsNothing) {
  bed_.SetNow(kStart + 10);
  PushSignIn(R"({"DayID": [1], "PayID": "0"})", R"("0")", true);
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(page->_get);
  EXPECT_EQ(Tips(), std::vector<std::string>{"nothing to claim"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ActivitySignInTest, APaidLineKeepsItsTabDotUntilItsGiftIsTaken) {
  bed_.SetNow(kStart + 10);
  // Free line: day 1 claimed, its gift not taken; the paid line is not bought.
  PushSignIn(R"({"DayID": [1], "PayID": "0"}, {"DayID": [], "PayID": "p1"})", R"("0")", true);
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_freeBtn->redDot->SelectedIndex(), 0);
  EXPECT_EQ(page->_payBtn->redDot->SelectedIndex(), 1);
  EXPECT_EQ(page->_payhighBtn->redDot->SelectedIndex(), 0);  // no third line
  EXPECT_EQ(page->_gift->redDot->SelectedIndex(), 1);
  // The paid line's tab: locked, priced in whole units, its gift tap sends day -1.
  auto* tab = dynamic_cast<UnitMonthSignInTab*>(page->_menu->GetChildAt(1));
  ASSERT_NE(tab, nullptr);
  Tap(tab);
  EXPECT_EQ(page->CurrentLine(), "p1");
  EXPECT_EQ(page->_page->SelectedIndex(), 1);
  EXPECT_EQ(page->_buy->SelectedIndex(), 0);
  EXPECT_EQ(page->_pay->Content()->Title(), "$6");
  EXPECT_EQ(page->_list->NumItems(), 3);
  EXPECT_EQ(States(*page), (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(Cell(*page, 0)->_box->Visible());
  Tap(page->_gift->Content());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DayID, -1);
  EXPECT_EQ(sent[0].PayID, "p1");
  // The answer records the gift: the paid tab's dot goes (the line is locked, so its days give
  // none); a second gift tap sends nothing.
  EXPECT_EQ(page->_payBtn->redDot->SelectedIndex(), 0);
  EXPECT_EQ(page->_gift->redDot->SelectedIndex(), 0);
  Tap(page->_gift->Content());
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ActivitySignInTest, TheRedDotQueryOverLines) {
  bed_.SetNow(kStart + kDay + 10);  // day 2
  const std::vector<std::string> free{"0"}, paid{"p1"}, none{};
  struct Case {
    const char* lines;
    const char* unlock;
    bool free, paid;
  };
  const Case cases[] = {
      {R"({"DayID": [1, 2], "PayID": "0"}, {"DayID": [-1], "PayID": "p1"})", R"("0")", false, false},
      {R"({"DayID": [1], "PayID": "0"}, {"DayID": [-1], "PayID": "p1"})", R"("0")", true, false},
      // A bought paid line with an unclaimed reached day.
      {R"({"DayID": [1, 2], "PayID": "0"}, {"DayID": [-1, 1], "PayID": "p1"})", R"("0", "p1")", false, true},
      // The free line's days count even while it is not listed as unlocked; a paid line's not.
      {R"({"DayID": [], "PayID": "0"}, {"DayID": [-1], "PayID": "p1"})", "", true, false},
  };
  for (const Case& c : cases) {
    PushSignIn(c.lines, c.unlock, true);
    EXPECT_EQ(ActivitySignInHelper::CheckSignHighInRedDot(11, free), c.free) << c.lines;
    EXPECT_EQ(ActivitySignInHelper::CheckSignHighInRedDot(11, paid), c.paid) << c.lines;
  }
  EXPECT_FALSE(ActivitySignInHelper::CheckSignHighInRedDot(11, none));
  EXPECT_FALSE(ActivitySignInHelper::CheckSignHighInRedDot(99, paid));  // no season row
}

TEST_F(ActivitySignInTest, PushesMergeByLineAndTheLoginResetEmptiesTheRecords) {
  PushSignIn(R"({"DayID": [1], "PayID": "0"}, {"DayID": [], "PayID": "p1"})", R"("0")", true);
  PushSignIn(R"({"DayID": [1, 2], "PayID": "0"})", R"("p1")", false);
  const pbproto::ActivityDaySignInInfo* free = ActivitySignInHelper::GetActivityDaySignInInfo(11, "0");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->DayID, (std::vector<int>{1, 2}));
  EXPECT_NE(ActivitySignInHelper::GetActivityDaySignInInfo(11, "p1"), nullptr);
  EXPECT_TRUE(ActivitySignInHelper::IsActivitySignInUnlock(11, "0"));
  EXPECT_TRUE(ActivitySignInHelper::IsActivitySignInUnlock(11, "p1"));
  // isInit replaces both lists of the key.
  PushSignIn(R"({"DayID": [3], "PayID": "p1"})", R"("p1")", true);
  EXPECT_EQ(ActivitySignInHelper::GetActivityDaySignInInfo(11, "0"), nullptr);
  EXPECT_FALSE(ActivitySignInHelper::IsActivitySignInUnlock(11, "0"));
  EXPECT_EQ(ActivitySignInHelper::GetActivityDaySignInInfo(11, "p1")->DayID, std::vector<int>{3});
  // A new login starts without the last account's records.
  bed_.Home().ResetForLogin();
  EXPECT_TRUE(Data().DaySignInInfos.empty());
  EXPECT_TRUE(Data().DaySignInInfosUnlock.empty());
  EXPECT_EQ(ActivitySignInHelper::GetActivityDaySignInInfo(11, "p1"), nullptr);
}

TEST_F(ActivitySignInTest, ASeasonWithoutSignInRowsShowsNoLines) {
  bed_.SetNow(kStart + 10);
  player::LoadCsvText(*bed_.Season(11).ActivityDaySignInTable(),
                      "ID,Day,PayId,ShowType,Award,Param\nint32,int32,string,int32,List<int32>,string\na,b,c,d,e,f\n,,,,,\n");
  auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentLine(), "");
  EXPECT_FALSE(page->_keyLst.has_value());
  EXPECT_EQ(page->_list->NumItems(), 0);
  Tap(page->_get);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(page->_payBtn->redDot->SelectedIndex(), 0);
}

// Each season keeps its own records by activity id and turn: activity 99's turn 1001 is not
// season 11's activity 100 turn 1, whatever large turns the server counts to.
TEST_F(ActivitySignInTest, ALargeTurnOfAnotherActivityIsKeptApart) {
  PushSignIn(R"({"DayID": [1], "PayID": "0"})", R"("0")", true);
  ASSERT_TRUE(bed_.Deliver(
      "ActivityDaySignInNotify",
      R"({"ActivityID": 99, "Turn": 1001, "isInit": true, "DayList": [{"DayID": [1, 2, 3], "PayID": "p9"}], "Unlock": ["p9"]})"));
  EXPECT_EQ(ActivitySignInHelper::GetActivityDaySignInInfo(11, "p9"), nullptr);
  EXPECT_FALSE(ActivitySignInHelper::IsActivitySignInUnlock(11, "p9"));
  const pbproto::ActivityDaySignInInfo* free = ActivitySignInHelper::GetActivityDaySignInInfo(11, "0");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->DayID, std::vector<int>{1});
  EXPECT_TRUE(ActivitySignInHelper::IsActivitySignInUnlock(11, "0"));
  EXPECT_EQ(Data().DaySignInInfos.size(), 2u);
  EXPECT_EQ(ActivitySignInHelper::ActivityIdTurnKey(99, 1001), (SignInKey{99, 1001}));
}

}  // namespace activity_sign_in_test
}  // namespace activity
