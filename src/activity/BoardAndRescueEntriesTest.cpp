// The board-game and rescue entries on the activity test bed against the local game server: the
// board's day window and evening cut, the rescue's confirmation and its way to the hero selection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/BoardAndRescueEntries.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlockTable.h"
#include "net/TimeHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_BoardAndRescueEntriesTest {

using config::SystemUnlockID;

// A unix second at 08:00 UTC; the times below are offsets from it.
constexpr std::int64_t kStart = 1800000000;

// The static count lets a test wait for an open before it holds any page object.
class BoardPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "BoardPage"; }
  void OnOpen() override {
    TemplateDialog::OnOpen();
    ++opened;
  }
  static inline int opened = 0;
};

// Stands in for the message box: it keeps each title and the latest confirm callback, so a test
// can press OK by calling lastOk. Both setup forms record alike, so the tests don't depend on
// which one is used.
class BoardMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& title, const std::string&, std::function<void()> ok, std::function<void()>) override {
    titles.push_back(title);
    lastOk = std::move(ok);
  }
  void SetupWithHook(const std::string& title, const std::string&, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    titles.push_back(title);
    lastOk = std::move(ok);
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::string> titles;
  static inline std::function<void()> lastOk;
};

class BoardAndRescueEntriesTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    // The records are statics and outlive a test; uncleared, a wait on them could end at once on
    // the previous test's values.
    BoardPage::opened = 0;
    BoardMsgBox::titles.clear();
    BoardMsgBox::lastOk = nullptr;
    // The two page rows differ in ExtraID, 4 for Main and 6 for OutTimeMain, so the argument
    // passed on shows which row was read.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\nTemplatePlay,1,4,Main,BoardPage,15\nTemplateRank,1,6,OutTimeMain,BoardPage,15\n");
    // Opens the board one day after the start and closes it three days after the start.
    bed_.Nested(11, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nGame2048Day,\"1,3\"\n");
    // Param holds activity id 100, which the pushed season 11 carries; that links the entries to
    // the season.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Param,PlatformTags,Desc,Dialog\nstring,List<int32>,List<PlatformFlag>,string,string\n"
                        "name,param,platformtags,desc,dialog\n,,,,\nActivityTemplate1,100,All,,\n"
                        "Activity2048,100,All,,BoardPage\nActivityEnterSaveAQiu,100,All,,BoardPage\n");
    // The recording box is registered under the name MsgDialog, so ShowMsgDialog opens it.
    bed_.Home().UseDialogs({ui::MakeDialogType<BoardPage>("BoardPage"), ui::MakeDialogType<BoardMsgBox>("MsgDialog")});
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    bed_.SetNow(kStart + 10);
    // Play ends after 30 days and the season closes after 31, which leaves one day for the
    // after-play case.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11,
                                   .ActivityID = 100,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 30 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 31 * 86400)}},
                                 true));
    bed_.Loop().StepFrames(2);
  }
};

// Checks both edges to the second: 86399 is still unopen, 86400 and 259200 are unlocked, and
// 259201 is neither.
TEST_F(BoardAndRescueEntriesTest, BoardOpensADayAfterTheStartUntilThreeDaysInclusive) {
  auto board = Handler<Activity2048SysFun>(SystemUnlockID::Activity2048, 11);
  ASSERT_NE(board, nullptr);
  struct Case {
    std::int64_t now;
    bool unlocked;
    bool unopen;
  };
  for (const Case& c : std::vector<Case>{{kStart + 86400 - 1, false, true},
                                         {kStart + 86400, true, false},
                                         {kStart + 3 * 86400, true, false},
                                         {kStart + 3 * 86400 + 1, false, false}}) {
    At(c.now);
    EXPECT_EQ(board->CheckUnlock(), c.unlocked) << c.now - kStart;
    EXPECT_EQ(board->CheckUnopen(), c.unopen) << c.now - kStart;
  }
}

TEST_F(BoardAndRescueEntriesTest, BoardTapOpensBeforeTheEveningCutAndShowsTheBlockAfterIt) {
  auto board = Handler<Activity2048SysFun>(SystemUnlockID::Activity2048, 11);
  // Midnight lies less than 24 hours before the given moment, so the cut falls between 2 hours
  // before and 22 hours after the end of the second day. That is inside the window of one to three
  // days, so only the evening block can refuse the tap.
  const std::int64_t cut = net::TimeHelper::BJZeroTimeCurrentDay(kStart + 2 * 86400) + 22 * 3600;
  At(cut - 1);
  EXPECT_TRUE(widget::testkit::TapFuncButton(board));
  bed_.Loop().StepUntil([] { return BoardPage::opened > 0; });
  EXPECT_EQ(BoardPage::opened, 1);
  // No boardHasNewGame slot is filled yet, so the block holds.
  At(cut + 1);
  EXPECT_FALSE(widget::testkit::TapFuncButton(board));
  bed_.Loop().StepUntil([] { return !BoardMsgBox::titles.empty(); });
  EXPECT_EQ(BoardMsgBox::titles, std::vector<std::string>{"Game2048Daliy10BlockTitle"});
  bool newGame = true;
  ActivityServices::Get().combined.boardHasNewGame = [&] { return newGame; };
  EXPECT_TRUE(widget::testkit::TapFuncButton(board)) << "a waiting new game still opens";
  // The new game is still waiting, so the block is off and the closed window alone refuses the
  // tap; the title count stays at 1 because no box is shown.
  At(kStart + 3 * 86400 + 1);
  EXPECT_FALSE(widget::testkit::TapFuncButton(board)) << "past the window a tap is ignored";
  EXPECT_EQ(BoardMsgBox::titles.size(), 1u);
}

// Both slots say yes, which pins the order: a report wins over play time and no confirmation
// appears.
TEST_F(BoardAndRescueEntriesTest, RescueTapWithAReportGoesToTheSeasonPage) {
  ActivityServices::Get().rescue.isReport = [] { return true; };
  ActivityServices::Get().rescue.inPlayTime = [] { return true; };
  auto rescue = Handler<ActivitySaveAQiuEnterSysFunc>(SystemUnlockID::ActivityEnterSaveAQiu, 11);
  ASSERT_NE(rescue, nullptr);
  EXPECT_TRUE(widget::testkit::TapFuncButton(rescue));
  bed_.Loop().StepUntil([] { return BoardPage::opened > 0; });
  auto page = ui::UIHelper::GetDialog<BoardPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 1, 4));
  EXPECT_TRUE(BoardMsgBox::titles.empty());
}

// Follows the whole way from the tap to the slot: the box records its confirm callback, and
// running that callback calls openHeroSelect.
TEST_F(BoardAndRescueEntriesTest, RescueConfirmationOpensTheHeroSelectionWithThePageArgument) {
  std::vector<ActParam> opened;
  ActivityServices::Get().rescue.inPlayTime = [] { return true; };
  ActivityServices::Get().rescue.openHeroSelect = [&](std::int32_t s, std::int32_t sub, std::int32_t extra) {
    opened.emplace_back(s, sub, extra);
  };
  auto rescue = Handler<ActivitySaveAQiuEnterSysFunc>(SystemUnlockID::ActivityEnterSaveAQiu, 11);
  EXPECT_TRUE(widget::testkit::TapFuncButton(rescue));
  bed_.Loop().StepUntil([] { return static_cast<bool>(BoardMsgBox::lastOk); });
  ASSERT_TRUE(BoardMsgBox::lastOk);
  EXPECT_EQ(BoardMsgBox::titles, std::vector<std::string>{"SaveAQiuEnterTitle"});
  BoardMsgBox::lastOk();
  EXPECT_EQ(opened, std::vector<ActParam>{ActParam(11, 1, 4)});
  // After the season's play time the after-play page's row gives the argument.
  At(kStart + 30 * 86400 + 5);
  // Called directly, without a tap or box. At 30 days and 5 seconds play has ended but the season
  // is not yet closed, so the OutTimeMain row with ExtraID 6 is used.
  rescue->OpenHeroSelect();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], ActParam(11, 1, 6));
}

}  // namespace detail_BoardAndRescueEntriesTest
}  // namespace activity
