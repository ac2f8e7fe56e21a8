// The seven-day sign-in on the activity test bed against the local game server: the day states
// from the record's start in UTC+8 days, the claim of a claimable day and the redraw on the
// server's answer, the final day's effect, and the dialog closing without a record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/events/Day7EventsModule.h"
#include "activity/events/Day7SignInDialog.h"
#include "activity/events/WelfareModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/SignInData.h"
#include "config/ItemTable.h"
#include "config/SignInTable.h"
#include "config/SystemTipTable.h"
#include "item/ItemServices.h"
#include "net/messages/signin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace day7_sign_in_test {

// 2025-06-16 00:00 UTC+8.
constexpr std::int64_t kMidnight = 1750003200;

// Shared setup for the sign-in dialog tests: a logged-in test bed, the two UI packages and small
// hand-written tables. A test sets the clock, pushes a record with Record, opens the dialog with
// Open and reads the day cells through Cell and States.
class Day7SignInDialogTest : public ::testing::Test {
 protected:
  Day7SignInDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/events7.json"}) {}
  void SetUp() override {
    RegisterWelfareComponents();
    RegisterDay7Components();
    bed_.Home().UseDialogs(Day7EventTypes());
    ui::UITemplateRow& row = bed_.Home().Row("Day7SignInDialog");
    row.Package = {"Day7SignIn", "Bonus"};
    row.Component = "Day7SignInDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Day7SignIn.json"));
    // The DayIndex text is what turns a day number into a cell title, so day 3 reads "day 3" in
    // the tests below.
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nDayIndex,day {0}\n");
    std::string csv = "ID,AwardType,NeedTimes,Award,ShowType\nint32,SignInAwardType,int32,List<int32>,int32\na,b,c,d,e\n,,,,\n";
    // Rows 11 to 17 stand for days 1 to 7, each giving item 24 in an amount of five times the day:
    // day 3 has id 13 and award "24,15". Only day 7 has ShowType 1.
    for (int d = 1; d <= 7; ++d)
      csv += std::to_string(10 + d) + ",1," + std::to_string(d) + ",\"24," + std::to_string(d * 5) + "\"," +
             (d == 7 ? "1" : "0") + "\n";
    player::LoadCsvText(config::SignInTable::Instance(), csv);
    bed_.Agent().Get<commerce::SignInData>();
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    // The tables are singletons that outlive the fixture, so rows left loaded would carry over
    // into the next test.
    config::SignInTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }
  // Pushes a sign-in record as the only one in the list. drawList is pasted as it stands into the
  // JSON array, so "1, 2" means days 1 and 2 are claimed and an empty string means none. The
  // function returns void because ASSERT_TRUE needs that; a failed assert leaves this helper but
  // not the calling test.
  void Record(std::int64_t start, const std::string& drawList) {
    ASSERT_TRUE(bed_.Deliver("SignInNotify", R"({"isInit": true, "infoList": [{"SignID": 1, "StartTime": )" +
                                                 std::to_string(start) + R"(, "ExpireTime": 0, "IsUnlock": true, "DrawList": [)" +
                                                 drawList + "]}]}"));
  }
  // Steps the loop until the open task completes. Gives null if the task is still unfinished when
  // the stepping stops, so callers assert on the result before using it.
  std::shared_ptr<Day7SignInDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<Day7SignInDialog>("Day7SignInDialog");
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // i counts from 0, so day 3 is cell 2. Day 7 is not in the list; it is _finaward.
  static UIDay7Item* Cell(const Day7SignInDialog& d, int i) { return dynamic_cast<UIDay7Item*>(d._award->GetChildAt(i)); }
  // The list's days in order with the final cell appended, so a full page gives seven values and
  // the last is day 7.
  static std::vector<int> States(const Day7SignInDialog& d) {
    std::vector<int> out;
    for (int i = 0; i < d._award->NumChildren(); ++i) out.push_back(Cell(d, i)->_stateInt);
    out.push_back(d._finaward->_stateInt);
    return out;
  }

  ActivityTestBed bed_;
};

TEST_F(Day7SignInDialogTest, DaysOpenAtMidnightUtcPlusEightFromTheRecordsStart) {
  struct Case {
    const char* what;
    std::int64_t start;
    const char* drawn;
    std::int64_t now;
    std::vector<int> states;
  };
  // Days turn at midnight, not 24 hours after the start. A start at 23:30 still has one open day
  // at 23:59, but at 00:00:01 day 2 opens too, after only half an hour. In the first case the
  // start lies three days before midnight, so days 1 to 4 are open; 1 and 2 are drawn, which
  // leaves 3 and 4 claimable.
  const std::vector<Case> cases = {
      {"day 4, days 1 and 2 taken", kMidnight - 3 * 86400, "1, 2", kMidnight + 60, {1, 1, 2, 2, 0, 0, 0}},
      {"started 23:30, 29 minutes later", kMidnight - 1800, "", kMidnight - 60, {2, 0, 0, 0, 0, 0, 0}},
      {"started 23:30, 30 minutes later", kMidnight - 1800, "", kMidnight + 1, {2, 2, 0, 0, 0, 0, 0}},
      {"a week on, day 7 waits", kMidnight - 6 * 86400, "1, 2, 3, 4, 5, 6", kMidnight + 60, {1, 1, 1, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    bed_.SetNow(c.now);
    Record(c.start, c.drawn);
    auto d = Open();
    ASSERT_TRUE(d) << c.what;
    EXPECT_EQ(States(*d), c.states) << c.what;
    EXPECT_EQ(d->_award->NumChildren(), 6) << c.what;
    // No case has day 7 claimed, so the effect shows in all of them, whether that day is locked or
    // waiting.
    EXPECT_TRUE(d->_vfx->Visible()) << c.what;
    d->Close();
    bed_.Loop().StepFrames(1);
  }
}

TEST_F(Day7SignInDialogTest, AClaimableDaySendsItsClaimAndTheAnswerRedraws) {
  bed_.SetNow(kMidnight + 60);
  Record(kMidnight - 3 * 86400, "1, 2");
  auto d = Open();
  ASSERT_TRUE(d);
  UIDay7Item* day3 = Cell(*d, 2);
  EXPECT_EQ(day3->_title->Text(), "day 3");
  EXPECT_EQ(day3->_costNum->Text(), "X15");
  EXPECT_EQ(d->_finaward->_finally->SelectedIndex(), 1);
  EXPECT_EQ(d->_finaward->_showtype->SelectedIndex(), 1);
  // These two taps come before the valid one, so the single request counted below also proves that
  // neither of them sent a claim.
  Cell(*d, 0)->_click->FireClick();  // claimed
  Cell(*d, 4)->_click->FireClick();  // not open yet
  day3->_click->FireClick();
  // The cell is fetched again on each pass, so the wait does not depend on the list keeping the
  // same object for day 3 across a redraw.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Cell(*d, 2)->_stateInt == UIDay7Item::kClaimed; }));
  const auto sent = bed_.Sent<pbproto::SignInRequest>("SignInRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].awardType, pbproto::SignInAwardType::SignInAwardSeven);
  // The claim carries the day number, 3, and not the row id, 13.
  EXPECT_EQ(sent[0].params, std::vector<std::int32_t>{3});
  EXPECT_EQ(States(*d), (std::vector<int>{1, 1, 1, 2, 0, 0, 0}));
}

// The sign-in table loaded again between the drawing of the days and a tap on a locked day's
// reward (day 5 now gives hero card 25): the tap opens the new load's reward, the hero's preview.
TEST_F(Day7SignInDialogTest, ARewardTapAfterAReloadReadsTheNewRow) {
  // Item 25 carries 9 in Value1, and that is the hero id the preview hook is expected to receive.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n24,1,0\n25,101,9\n");
  std::vector<std::int32_t> previews;
  item::ItemServices::Get().openHeroPreview = [&](std::int32_t hero) { previews.push_back(hero); };
  bed_.SetNow(kMidnight + 60);
  Record(kMidnight - 3 * 86400, "1, 2");
  auto d = Open();
  ASSERT_TRUE(d && Cell(*d, 4) && Cell(*d, 4)->_clickitem);
  std::string csv = "ID,AwardType,NeedTimes,Award,ShowType\nint32,SignInAwardType,int32,List<int32>,int32\na,b,c,d,e\n,,,,\n";
  // The ids stay 11 to 17, so the id a drawn cell holds still finds a row; only day 5 has a new
  // award.
  for (int day = 1; day <= 7; ++day)
    csv += std::to_string(10 + day) + ",1," + std::to_string(day) + (day == 5 ? ",\"25,1\",0\n" : ",\"24,5\",0\n");
  player::LoadCsvText(config::SignInTable::Instance(), csv);
  // Day 5 is still locked on day 4 of the record; the reward has its own button, apart from the
  // claim button.
  Cell(*d, 4)->_clickitem->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(previews, std::vector<std::int32_t>{9});
  // The hook refers to the local vector, so it must not stay installed after the test returns.
  item::ItemServices::Get().openHeroPreview = nullptr;
  config::ItemTable::Instance().Unload();
}

TEST_F(Day7SignInDialogTest, TheFinalDaysEffectGoesWithItsClaimAndNoRecordCloses) {
  bed_.SetNow(kMidnight + 60);
  Record(kMidnight - 6 * 86400, "1, 2, 3, 4, 5, 6");
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_vfx->Visible());
  d->_finaward->_click->FireClick();  // the whole final cell claims day 7
  bed_.Loop().StepFrames(1);
  const auto sent = bed_.Sent<pbproto::SignInRequest>("SignInRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].params, std::vector<std::int32_t>{7});
  // The claimed state is pushed by hand here, so the next frame's redraw is checked without
  // waiting for the server's own answer.
  Record(kMidnight - 6 * 86400, "1, 2, 3, 4, 5, 6, 7");
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(d->_vfx->Visible());
  EXPECT_EQ(d->_finaward->_stateInt, UIDay7Item::kClaimed);
  // An empty list removes the record while the dialog is open.
  ASSERT_TRUE(bed_.Deliver("SignInNotify", R"({"isInit": true, "infoList": []})"));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("Day7SignInDialog"));
}

}  // namespace day7_sign_in_test
}  // namespace activity
