// The welfare entries on the activity test bed against the local game server: the recharge
// entry's once-a-day reminder across a tap and a day change, and the gift chain's lock and tap by
// its row's tags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/TemplateDialog.h"
#include "activity/WelfareEntries.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/params/Activity.h"
#include "item/testing/ItemTestBed.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_WelfareEntriesTest {

constexpr std::int64_t kDay = 86400;
// The integer division rounds down to the start of a UTC day: 1800000000 / 86400 gives 20833, so
// the day starts at 1799971200 and noon is 1800014400. Starting at noon keeps small time steps
// away from the day change.
constexpr std::int64_t kNoon = 1800000000 / kDay * kDay + 12 * 3600;

// Adds only a name to TemplateDialog, enough for the rows below to have a page that a tap can
// open.
class WelfarePage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "WelfarePage"; }
};

class WelfareEntriesTest : public SeasonEntryFixture {
 protected:
  // The tables and dialog types are in place before StartHome, and the clock is set before the
  // season is pushed, so that season 11 is already running when it arrives.
  void SetUp() override {
    // The recorded tips are shared by all tests in the process, so those of an earlier test would
    // spoil the comparison of the whole list.
    item::RecordingTipDialog::Texts().clear();
    // The three gift chain rows differ only in name and SysTag: OutTimeMain, none and
    // DurationTime. This lets the lock test put down any difference to the tag.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\nTemplateRecharge,1,0,,WelfarePage,15\nTemplateGiftChain,1,0,OutTimeMain,WelfarePage,15\n"
        "TemplateGiftChain1,1,0,,WelfarePage,15\nTemplateGiftChain2,1,0,DurationTime,WelfarePage,15\n");
    bed_.Home().UseDialogs(
        {ui::MakeDialogType<WelfarePage>("WelfarePage"), ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog")});
    StartHome();
    player::UserLocalStorageHelper::Init("t-recharge");
    // Clears the stored day for this test user, which makes the next tap count as the first one.
    // It must follow Init, which selects the user.
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::RechargeSpecialRedDot, -1,
                                           core::DataValidityType::Permanent);
    ActivityTemplateData::ActivitySeasonId = 11;
    Clock(kNoon);
    // Play ends five days after noon and the season closes on the sixth, which leaves a whole day
    // in which the end and close rules give different answers.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11,
                                   .ActivityID = 100,
                                   .StartTime = static_cast<std::uint32_t>(kNoon - kDay),
                                   .EndTime = static_cast<std::uint32_t>(kNoon + 5 * kDay),
                                   .ClosedTime = static_cast<std::uint32_t>(kNoon + 6 * kDay)}},
                                 true));
    bed_.Loop().StepFrames(2);
  }
  // The stored day, the storage user and the game clock outlive the fixture, so they are put back
  // here. The day is reset before Clear, while the test user is still selected.
  void TearDown() override {
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::RechargeSpecialRedDot, -1,
                                           core::DataValidityType::Permanent);
    player::UserLocalStorageHelper::Clear();
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    SeasonEntryFixture::TearDown();
  }
  // Moves the game clock and the fixture's own time together; setting just one would let the day
  // check and the season window disagree. The correction takes nanoseconds, and 1800014400 times
  // 1000000000 still fits in 64 bits.
  void Clock(std::int64_t now) {
    core::GameTime::CorrectionByUnixTimeNs(now * 1000000000LL);
    At(now);
  }
};

TEST_F(WelfareEntriesTest, RechargeReminderLitOnFirstUseOutAfterTheDaysTapLitNextDay) {
  auto recharge = SeasonRow("TemplateRecharge");
  ASSERT_NE(std::dynamic_pointer_cast<TemplateRechargeSysFunc>(recharge), nullptr);
  recharge->UpdateRedPoint(true);
  EXPECT_TRUE(recharge->RDValueSelf) << "nothing stored: the reminder is lit";
  EXPECT_TRUE(widget::testkit::TapFuncButton(recharge));
  // Checked before any further UpdateRedPoint call, so it proves that the tap itself refreshed the
  // dot.
  EXPECT_FALSE(recharge->RDValueSelf) << "the day's first tap puts it out at once";
  EXPECT_TRUE(widget::testkit::TapFuncButton(recharge));
  recharge->UpdateRedPoint(true);
  EXPECT_FALSE(recharge->RDValueSelf) << "a second tap the same day changes nothing";
  // Exactly 24 hours on is noon of the next day, so the stored day no longer matches.
  Clock(kNoon + kDay);
  recharge->UpdateRedPoint(true);
  EXPECT_TRUE(recharge->RDValueSelf) << "lit again the next day";
}

TEST_F(WelfareEntriesTest, GiftChainLocksAndTapsByItsRowsTags) {
  struct Case {
    const char* row;
    std::int64_t now;
    bool unlocked;
  };
  const std::int64_t end = kNoon + 5 * kDay;
  const std::int64_t close = kNoon + 6 * kDay;
  // Each limit is tried on both sides where it applies: the last second before it is unlocked, and
  // the limit itself is already locked. The OutTimeMain row needs only the close time, where it
  // stays unlocked.
  for (const Case& c : std::vector<Case>{{"TemplateGiftChain", close, true},
                                         {"TemplateGiftChain1", close - 1, true},
                                         {"TemplateGiftChain1", close, false},
                                         {"TemplateGiftChain2", end - 1, true},
                                         {"TemplateGiftChain2", end, false}}) {
    auto h = SeasonRow(c.row);
    ASSERT_NE(std::dynamic_pointer_cast<TemplateGiftChainSysFunc>(h), nullptr) << c.row;
    Clock(c.now);
    // The message gives the time as seconds after noon, so a failure at the end of play reads
    // 432000.
    EXPECT_EQ(h->CheckUnlock(), c.unlocked) << c.row << " at " << c.now - kNoon;
  }
  // Ten seconds after the end lies between end and close: the untagged row is still unlocked here,
  // so its refused tap comes from the check in OnClicked and not from the lock.
  Clock(end + 10);
  auto untagged = SeasonRow("TemplateGiftChain1");
  EXPECT_FALSE(widget::testkit::TapFuncButton(untagged));
  // The tip dialog appears only as the loop runs, so its text is awaited before the comparison.
  bed_.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); });
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"ActivityFinish"});
  EXPECT_TRUE(widget::testkit::TapFuncButton(SeasonRow("TemplateGiftChain"))) << "OutTimeMain: still reachable after play";
  // The page also opens over later frames, so a successful tap alone does not prove that it is
  // there.
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<WelfarePage>() != nullptr; });
  EXPECT_NE(ui::UIHelper::GetDialog<WelfarePage>(), nullptr);
}

}  // namespace detail_WelfareEntriesTest
}  // namespace activity
