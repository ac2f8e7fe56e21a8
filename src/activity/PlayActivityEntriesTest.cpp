// The play activity entries on the activity test bed against the local game server: the season
// window of each family, the cooking game's own window and tips, the keyed sub ids of the cooking
// pages, and the digit-flip lottery's dot.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/PlayActivityEntries.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "item/testing/ItemTestBed.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_PlayActivityEntriesTest {

// The one page that every row of the table below opens, so a test can find it by type and read its
// actParam.
class CookPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "CookPage"; }
};

// Places each test at second 100 of season 11, which belongs to activity 100, ends at 500 and
// closes at 900. The tests then move time with Clock.
class PlayActivityEntriesTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    // The recorded texts are shared by all tests, so those of an earlier test would otherwise
    // still be there.
    item::RecordingTipDialog::Texts().clear();
    // The paired rows carry different SubIDs, 5 and 7 for the cooking game, 6 and 8 for the
    // contest, so a test can tell which row a sub id came from.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup,Desc,Desc1\n"
        "string,int32,int32,List<ActivitySysTag>,string,List<int32>,string,string\n"
        "a,b,c,d,e,f,g,h\n,,,,,,,\n"
        "TemplateDrawWheel,1,0,DurationTime,CookPage,15,,\nTemplateDraw,1,0,OutTimeMain,CookPage,15,,\n"
        "TemplateFlipCardEnter,1,0,OutTimeMain,CookPage,15,,\n"
        "TemplateCuisine,5,0,,CookPage,15,cooking is over,cooking starts soon\n"
        "TemplateCuisine1,7,0,,CookPage,15,cooking is over,cooking starts soon\n"
        "TemplateCuisineMatch,6,0,,CookPage,15,,\nTemplateCuisineMatch1,8,0,,CookPage,15,,\n");
    // Param 100 matches the ActivityID of the season pushed below, which lets the lottery's row
    // lead to season 11.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\n"
                        "name,param,platformtags,desc\n,,,\nActivityTemplate1,100,All,\nActFlipDigitLottery,100,All,\n");
    bed_.Home().UseDialogs(
        {ui::MakeDialogType<CookPage>("CookPage"), ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog")});
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    Clock(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    // The correction is global, so it goes back to real time for the tests that follow in the same
    // process.
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    SeasonEntryFixture::TearDown();
  }
  // The server clock and the game clock at `now`, and two frames.
  void Clock(std::int64_t now) {
    // The correction is given in nanoseconds: second 100 becomes 100000000000, which needs 64
    // bits.
    core::GameTime::CorrectionByUnixTimeNs(now * 1000000000LL);
    At(now);
  }
  std::shared_ptr<CookPage> OpenedPage() {
    // The page does not have to exist when the tap returns, so frames are stepped until it does;
    // callers test the result for null.
    bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<CookPage>() != nullptr; });
    return ui::UIHelper::GetDialog<CookPage>();
  }
};

// Season 11 plays until 500 and closes at 900.
TEST_F(PlayActivityEntriesTest, PlayEntriesLockAtTheirSeasonWindowEdge) {
  struct Case {
    const char* row;
    std::int64_t now;
    bool unlocked;
  };
  // Where an entry locks, the table takes its last open second and its first locked one.
  // TemplateDraw and TemplateFlipCardEnter both carry OutTimeMain, yet at 900 the first is locked
  // and the second open, so the handler class matters as well as the tag.
  const std::vector<Case> cases = {
      {"TemplateDrawWheel", 499, true},     {"TemplateDrawWheel", 500, false},  // DurationTime: EndTime
      {"TemplateDraw", 899, true},          {"TemplateDraw", 900, false},       // OutTimeMain keeps nothing open
      {"TemplateFlipCardEnter", 900, true},                                     // the play rule: OutTimeMain open
      {"TemplateCuisineMatch", 899, true},  {"TemplateCuisineMatch", 900, false},
  };
  for (const Case& c : cases) {
    auto h = SeasonRow(c.row);
    ASSERT_NE(h, nullptr) << c.row;
    Clock(c.now);
    EXPECT_EQ(h->CheckUnlock(), c.unlocked) << c.row << " at " << c.now;
    Clock(100);
  }
  // The window results alone would not show that these row names reach their own handler classes.
  EXPECT_NE(std::dynamic_pointer_cast<ActivityTemplateDrawWheelSysFunc>(SeasonRow("TemplateDrawWheel")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateFlipCardEnterSysFunc>(SeasonRow("TemplateFlipCardEnter")), nullptr);
}

TEST_F(PlayActivityEntriesTest, CookingOpensInsideItsOwnWindowWithTheKeyedSubId) {
  auto cook = std::dynamic_pointer_cast<TemplateCuisineSysFunc>(SeasonRow("TemplateCuisine1"));
  ASSERT_NE(cook, nullptr);
  EXPECT_FALSE(cook->CheckUnlock()) << "no cooking push: locked";
  EXPECT_FALSE(widget::testkit::TapFuncButton(cook));
  // Frames pass before the check, since a tip that appears later than the tap would otherwise be
  // missed.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty()) << "without the push a tap shows nothing";

  ActivityServices::Get().play.cookingWindow = [] { return std::optional<PushWindow>(PushWindow(200, 300)); };
  struct Case {
    std::int64_t now;
    bool opens;
    const char* tip;
  };
  // 199 is the last second before the window and 300 the first one after it, because the end is
  // exclusive.
  for (const Case& c : std::vector<Case>{{199, false, "cooking starts soon"}, {300, false, "cooking is over"}}) {
    Clock(c.now);
    item::RecordingTipDialog::Texts().clear();
    EXPECT_EQ(widget::testkit::TapFuncButton(cook), c.opens) << c.now;
    bed_.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); });
    EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{c.tip}) << c.now;
  }
  // The start is inclusive, so second 200 is already open.
  Clock(200);
  EXPECT_TRUE(cook->CheckUnlock());
  EXPECT_TRUE(widget::testkit::TapFuncButton(cook));
  auto page = OpenedPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 5, 0)) << "both cooking ids take the SubID of the row TemplateCuisine";
}

TEST_F(PlayActivityEntriesTest, CookingContestTapPassesItsOwnArgument) {
  // This row's own SubID is 8; the 6 expected below belongs to the row TemplateCuisineMatch, found
  // through the handler's Key.
  auto match = SeasonRow("TemplateCuisineMatch1");
  ASSERT_NE(std::dynamic_pointer_cast<TemplateCuisineMatchSysFunc>(match), nullptr);
  EXPECT_TRUE(widget::testkit::TapFuncButton(match));
  auto page = OpenedPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 6, 0));
}

TEST_F(PlayActivityEntriesTest, DigitFlipLotteryDotsOnLeftAdvertsUntilChecked) {
  // The slots below capture these locals by reference, so each case changes them without
  // installing new callbacks.
  bool canDraw = false;
  bool checked = false;
  std::int32_t adverts = 0;
  std::vector<std::int32_t> seasons;
  ActivityServices::Play& play = ActivityServices::Get().play;
  play.flipDigitCanDraw = [&](std::int32_t s) {
    seasons.push_back(s);
    return canDraw;
  };
  play.flipDigitCheckedAd = [&] { return checked; };
  play.flipDigitRemainAdCount = [&](std::int32_t) { return adverts; };
  auto lottery = Handler<ActFlipDigitLotterySysFunc>(config::SystemUnlockID::ActFlipDigitLottery);
  ASSERT_NE(lottery, nullptr);
  struct Case {
    bool canDraw, checked;
    std::int32_t adverts;
    bool dot;
  };
  // In order: unchecked adverts light the dot, none left clears it, checked adverts no longer
  // count, and a possible draw lights it whatever the adverts say.
  for (const Case& c :
       std::vector<Case>{{false, false, 2, true}, {false, false, 0, false}, {false, true, 2, false}, {true, true, 0, true}}) {
    canDraw = c.canDraw;
    checked = c.checked;
    adverts = c.adverts;
    // Forced, so no case has to mark items or money as changed first.
    lottery->UpdateRedPoint(true);
    EXPECT_EQ(lottery->RDValueSelf, c.dot) << c.canDraw << c.checked << c.adverts;
  }
  ASSERT_FALSE(seasons.empty());
  EXPECT_EQ(seasons.back(), 11) << "bound to the running season of the row's activity";
}

}  // namespace detail_PlayActivityEntriesTest
}  // namespace activity
