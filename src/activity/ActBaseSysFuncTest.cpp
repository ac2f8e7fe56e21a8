// The activity entry handlers on the activity test bed against the local game server: the page
// handler of an activity row and the main-screen season entry, driven frame by frame as the home
// node drives them.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/SystemUnlockTable.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace {

using config::SystemUnlockID;

// Serves as the dialog of all three season rows. The count is static because the tests don't
// create the instance themselves; they step frames until it rises, and SetUp resets it.
class EntryPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "EntryPage"; }
  void OnOpen() override {
    TemplateDialog::OnOpen();
    ++opened;
  }
  static inline int opened = 0;
};

// The tip box: remembers what it shows.
class EntryTipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  static inline std::vector<std::string> texts;
};

class ActBaseSysFuncTest : public SeasonEntryFixture {
 protected:
  // Statics outlive a test, so they are cleared first. The season tables and dialog types are in
  // place before the home starts, and the clock is set to 100, ahead of the end at 500 that the
  // tests push.
  void SetUp() override {
    EntryPage::opened = 0;
    EntryTipBox::texts.clear();
    // Season 11 (item 501 is its cost, 10 of it): the main page, an after-play page, a duration row.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\n"
        "TemplateQuest,1,4,Main,EntryPage,15\nTemplateRank,1,6,OutTimeMain,EntryPage,15\n"
        "TemplateShop,2,0,DurationTime,EntryPage,15\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<EntryPage>("EntryPage"), ui::MakeDialogType<EntryTipBox>("SystemTipDialog")});
    StartHome();
    bed_.SetNow(100);
  }
  // Loading finishes over frames, so three are stepped before the handler is used; a null handler
  // is handed on for the test's own ASSERT_NE.
  std::shared_ptr<ActEnterSysFunc> Entry() {
    auto h = EntryHandler();
    if (h) h->LoadConfig(true);
    bed_.Loop().StepFrames(3);
    return h;
  }
  // Pushes season 11 of activity 100. A failed ASSERT in here ends only this helper, not the
  // calling test.
  void Season(std::uint32_t end, std::uint32_t closed) {
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = end, .ClosedTime = closed}}, true));
    bed_.Loop().StepFrames(2);
  }
};

TEST_F(ActBaseSysFuncTest, SeasonRowWithoutClassGetsThePageHandlerCarryingItsSeason) {
  Season(500, 900);
  const config::ActivitySystemUnlock* row =
      config::ActivitySeasonTable::Instance().Get(11)->ActivitySystemUnlockTable()->Get("TemplateShop");
  ASSERT_NE(row, nullptr);
  auto h = std::dynamic_pointer_cast<ActBaseSysFunc>(unlock::SysFuncHelper::GetFuncImplt(*row, 11));
  ASSERT_NE(h, nullptr);
  // Only the season comes from the lookup: the row's SubID of 2 isn't carried over.
  EXPECT_EQ(h->actParam, ActParam(11, 0, 0));
  // A handler without a season falls back to the current one.
  h->actParam = ActParam();
  ActivityTemplateData::ActivitySeasonId = 11;
  EXPECT_EQ(h->SeasonID(), 11);
  // A DurationTime row shows the "not yet open" look while playing, the plain lock after it.
  EXPECT_TRUE(h->CheckUnopen());
  bed_.SetNow(600);
  EXPECT_FALSE(h->CheckUnopen());
}

TEST_F(ActBaseSysFuncTest, PageHandlerOpensItsDialogWithItsOwnArgumentAndRecordsThePage) {
  Season(500, 900);
  const config::ActivitySystemUnlock* row =
      config::ActivitySeasonTable::Instance().Get(11)->ActivitySystemUnlockTable()->Get("TemplateQuest");
  auto h = std::dynamic_pointer_cast<ActBaseSysFunc>(unlock::SysFuncHelper::GetFuncImplt(*row, 11));
  ASSERT_NE(h, nullptr);
  // Sub id 1 and extra id 4 are set by hand, as the lookup fills in the season alone. The opened
  // page must receive all three values, and the tab record the extra id.
  h->SetActParam(11, 1, 4);
  h->LoadConfig(true);
  bed_.Loop().StepFrames(3);
  ASSERT_TRUE(h->IsUnlock());
  EXPECT_TRUE(widget::testkit::TapFuncButton(h));
  bed_.Loop().StepUntil([] { return EntryPage::opened > 0; });
  auto page = ui::UIHelper::GetDialog<EntryPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 1, 4));
  const auto& tab = bed_.Agent().Get<ActivityTabData>();
  EXPECT_EQ(tab.DialogName, "EntryPage");
  EXPECT_EQ(tab.ExtraID, 4);
  EXPECT_EQ(tab.GroupID, std::vector<std::int32_t>{15});
  EXPECT_EQ(tab.SystemID, SystemUnlockID::TemplateQuest);
}

// An empty season list leaves FindSeason with 0, so CheckUnlock fails; the current season must
// stay 0, since a tap on a locked entry may not select one.
TEST_F(ActBaseSysFuncTest, SeasonEntryLocksWithoutSeasonAndATapOpensNothing) {
  ASSERT_TRUE(bed_.PushSeasons({}, true));
  auto entry = Entry();
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->IsUnlock());
  EXPECT_FALSE(widget::testkit::TapFuncButton(entry));
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, 0);
  EXPECT_EQ(EntryPage::opened, 0);
}

TEST_F(ActBaseSysFuncTest, SeasonEntryDotFollowsTheCostAndATapOpensTheMainPage) {
  // Made before any season is pushed: the later push has to unlock it through TriggerUnlockCheck,
  // without another load.
  auto entry = Entry();
  Season(500, 900);
  ASSERT_TRUE(entry->IsUnlock());
  // The cost is 10, so holding exactly 10 lights the dot and 9 puts it out; the tap below works
  // without the dot.
  Hold(10);
  EXPECT_TRUE(entry->IsConfigLoaded());
  EXPECT_TRUE(entry->RDValueSelf);
  Hold(9);
  EXPECT_FALSE(entry->RDValueSelf);
  EXPECT_TRUE(widget::testkit::TapFuncButton(entry));
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, 11);
  bed_.Loop().StepUntil([] { return EntryPage::opened > 0; });
  auto page = ui::UIHelper::GetDialog<EntryPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 1, 4));
}

TEST_F(ActBaseSysFuncTest, AfterPlayTheTapOpensTheAfterPlayPageAndPastTheCloseTheEntryLocks) {
  // The clock goes first: at 600, between the end at 500 and the close at 900, the load itself
  // asks the ranking. The ask is recorded under activity id 100, not season 11.
  bed_.SetNow(600);
  Season(500, 900);
  auto entry = Entry();
  ASSERT_TRUE(entry->IsUnlock());
  EXPECT_EQ(rankAsks_, std::vector<std::int32_t>{100}) << "the claim window asks the ranking at load";
  EXPECT_TRUE(widget::testkit::TapFuncButton(entry));
  bed_.Loop().StepUntil([] { return EntryPage::opened > 0; });
  auto page = ui::UIHelper::GetDialog<EntryPage>();
  ASSERT_NE(page, nullptr);
  // The row tagged OutTimeMain carries extra id 6, which tells its page from the Main row's 4.
  EXPECT_EQ(page->actParam, ActParam(11, 1, 6));
  // Only the clock moves and no data is pushed, so the lock has to come from the close-time test.
  bed_.SetNow(900);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(entry->IsUnlock());
  EXPECT_FALSE(widget::testkit::TapFuncButton(entry));
  bed_.Loop().StepUntil([] { return !EntryTipBox::texts.empty(); });
  EXPECT_EQ(EntryTipBox::texts, std::vector<std::string>{"ActivityFinish"});
}

TEST_F(ActBaseSysFuncTest, RankingIsAskedOnlyInTheClaimWindow) {
  Season(500, 900);
  // 500 is the end itself and still outside, 901 is one past the close; 900, tried last, is the
  // close and counts as inside.
  for (std::int64_t now : {100, 500, 901}) {
    bed_.SetNow(now);
    ActEnterSysFunc::CallSerRank(11);
  }
  EXPECT_TRUE(rankAsks_.empty());
  bed_.SetNow(900);
  ActEnterSysFunc::CallSerRank(11);
  EXPECT_EQ(rankAsks_.size(), 1u);
}

}  // namespace
}  // namespace activity
