// The adventure entries on the activity test bed against the local game server: the team
// adventure's entries by phase (locks, tips, dots), its main-screen entry, and the node-path
// adventure's confirmation leading to its hero selection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/AdventureEntries.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlockTable.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_AdventureEntriesTest {

class AdvPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "AdvPage"; }
};

// Keeps the titles and callbacks it is given in statics, so a test can press OK or cancel without
// reaching for the box itself. They outlive a test, which is why SetUp clears them.
class AdvMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& title, const std::string&, std::function<void()> ok, std::function<void()> cancel) override {
    titles.push_back(title);
    lastOk = std::move(ok);
    lastCancel = std::move(cancel);
  }
  // Records only the title and the OK callback; lastCancel keeps whatever an earlier Setup stored.
  void SetupWithHook(const std::string& title, const std::string&, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    titles.push_back(title);
    lastOk = std::move(ok);
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::string> titles;
  static inline std::function<void()> lastOk;
  static inline std::function<void()> lastCancel;
};

class AdventureEntriesTest : public SeasonEntryFixture {
 protected:
  // The tables, hooks and dialogs come before StartHome, and the season is pushed last with the
  // clock at 100, inside its play time of 50 to 500.
  void SetUp() override {
    AdvMsgBox::titles.clear();
    AdvMsgBox::lastOk = nullptr;
    AdvMsgBox::lastCancel = nullptr;
    tips_.clear();
    // The SubIDs differ on purpose, so a page argument shows which row it came from: 4 for the
    // enter button, 9 for ActivitySaveAQiu, 1 for ActivitySaveAQiu2.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\nTemplatePlay,1,2,Main,AdvPage,15\nActivityBambooSwordEnter,4,0,,AdvPage,15\n"
        "ActivityBambooSwordGift,2,0,,AdvPage,15\nActivityBambooSwordRank1,1,3,,AdvPage,15\n"
        "ActivitySaveAQiu,9,0,,AdvPage,15\nActivitySaveAQiu2,1,0,,AdvPage,15\n");
    // The main-screen rows name activity 100 in Param, which is the ActivityID of season 11 pushed
    // below.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\n"
                        "name,param,platformtags,desc\n,,,\nActivityTemplate1,100,All,\nActivityTemplate2,100,All,\n");
    player::SystemTipHelper::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
    // Reads phase_ on each call, so a test changes the phase by assigning the member. Seasons
    // other than 11 stay in phase 0.
    ActivityServices::Get().teamAdventure.getState = [this](std::int32_t season) { return season == 11 ? phase_ : 0; };
    bed_.Home().UseDialogs({ui::MakeDialogType<AdvPage>("AdvPage"), ui::MakeDialogType<AdvMsgBox>("MsgDialog")});
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .StartTime = 50, .EndTime = 500, .ClosedTime = 900}}, true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    // The tip hook captures this fixture and must not outlive it.
    player::SystemTipHelper::ShowTip = nullptr;
    SeasonEntryFixture::TearDown();
  }
  // Steps the loop until the page exists, since a tap only starts the opening. Callers still check
  // the result for null.
  std::shared_ptr<AdvPage> OpenedPage() {
    bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<AdvPage>() != nullptr; });
    return ui::UIHelper::GetDialog<AdvPage>();
  }

  std::int32_t phase_ = 0;
  std::vector<std::string> tips_;
};

// Runs both entries through the five phases and compares locks, the gift dot and the tip of a
// refused tap, then opens the page once in phase 2.
TEST_F(AdventureEntriesTest, TeamAdventureEntriesFollowThePhase) {
  auto enter = SeasonRow("ActivityBambooSwordEnter");
  auto gift = SeasonRow("ActivityBambooSwordGift");
  ASSERT_NE(std::dynamic_pointer_cast<BambooSwordEnterSysFunc>(enter), nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<BambooSwordGiftSysFunc>(gift), nullptr);
  struct Case {
    std::int32_t phase;
    bool enterOpen, giftOpen;
    const char* enterTip;
  };
  // Phase 3 is the row that tells the two entries apart: the enter button is still open while the
  // gift shelf has closed. A null tip means that the tap is not tried in that phase.
  for (const Case& c : std::vector<Case>{{0, false, false, "ActivityNotOpen"},
                                         {1, true, true, nullptr},
                                         {2, true, true, nullptr},
                                         {3, true, false, nullptr},
                                         {4, false, false, "ActivityFinish"}}) {
    phase_ = c.phase;
    EXPECT_EQ(enter->CheckUnlock(), c.enterOpen) << c.phase;
    EXPECT_EQ(gift->CheckUnlock(), c.giftOpen) << c.phase;
    // The dot is lit by hand and the update is not forced, so finding it off shows that the phase
    // alone clears it.
    gift->RDValueSelf = true;
    gift->UpdateRedPoint(false);
    if (!c.giftOpen) {
      EXPECT_FALSE(gift->RDValueSelf) << "the gift dot is off outside phases 1 and 2";
    }
    if (c.enterTip) {
      // Cleared for each case, so the comparison sees only the tip of this tap.
      tips_.clear();
      EXPECT_FALSE(widget::testkit::TapFuncButton(enter)) << c.phase;
      EXPECT_EQ(tips_, std::vector<std::string>{c.enterTip}) << c.phase;
    }
  }
  phase_ = 2;
  EXPECT_TRUE(widget::testkit::TapFuncButton(enter));
  auto page = OpenedPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 4, 0)) << "the SubID of the row ActivityBambooSwordEnter";
}

TEST_F(AdventureEntriesTest, RankDotOnlyUpToTheExplorePhase) {
  auto rank = SeasonRow("ActivityBambooSwordRank1");
  ASSERT_NE(std::dynamic_pointer_cast<BambooSwordRankSysFunc>(rank), nullptr);
  for (std::int32_t phase : {3, 4}) {
    phase_ = phase;
    // Starting from a lit dot makes the check meaningful; a dot that was off to begin with would
    // pass without the handler doing anything.
    rank->RDValueSelf = true;
    rank->UpdateRedPoint(true);
    EXPECT_FALSE(rank->RDValueSelf) << phase;
  }
}

TEST_F(AdventureEntriesTest, MainScreenEntryJumpsToTheAdventuresMainPage) {
  // With no current season, the 11 expected below can only come from the row's Param 100.
  ActivityTemplateData::ActivitySeasonId = -1;
  auto entry = Handler<BambooSwordEnterSysFunc>(config::SystemUnlockID::ActivityTemplate2);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AdventureSeason(), 11);
  EXPECT_FALSE(entry->CheckUnlock()) << "phase 0";
  // The same handler unlocks without another push, because the phase is read afresh on each check.
  phase_ = 1;
  EXPECT_TRUE(entry->CheckUnlock());
  EXPECT_TRUE(widget::testkit::TapFuncButton(entry));
  auto page = OpenedPage();
  ASSERT_NE(page, nullptr);
  // SubID 1 and ExtraID 2 are those of the TemplatePlay row: this entry leads to the season's main
  // page, not to the enter row's page with SubID 4.
  EXPECT_EQ(page->actParam, ActParam(11, 1, 2));
  // The tap also made season 11 the current one, in place of the -1 set at the start.
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, 11);
}

TEST_F(AdventureEntriesTest, NodePathAsksToEnterThenOpensTheHeroSelection) {
  bool report = false;
  bool inPlay = true;
  std::vector<ActParam> selections;
  ActivityServices::Rescue& r = ActivityServices::Get().rescue;
  // The hooks capture the locals by reference, so setting report later in the test changes what
  // the handler sees at the next tap.
  r.isReport = [&] { return report; };
  r.inPlayTime = [&] { return inPlay; };
  r.openHeroSelect = [&](std::int32_t s, std::int32_t sub, std::int32_t extra) { selections.emplace_back(s, sub, extra); };
  // Uses the second entry throughout, which covers the tap handling that it inherits from the
  // first.
  auto second = SeasonRow("ActivitySaveAQiu2");
  ASSERT_NE(std::dynamic_pointer_cast<ActivitySaveAQiu2SysFunc>(second), nullptr);
  EXPECT_TRUE(second->CheckUnlock());
  EXPECT_TRUE(widget::testkit::TapFuncButton(second));
  // The tap returns before the box is set up, so the loop has to run until a callback has been
  // stored.
  bed_.Loop().StepUntil([] { return static_cast<bool>(AdvMsgBox::lastOk); });
  EXPECT_EQ(AdvMsgBox::titles, std::vector<std::string>{"SaveAQiuEnterTitle"});
  ASSERT_TRUE(AdvMsgBox::lastCancel);
  // Calling the stored callbacks directly lets one box answer both ways: cancel first, which must
  // select nothing, then OK.
  AdvMsgBox::lastCancel();
  EXPECT_TRUE(selections.empty()) << "cancel leaves everything as it was";
  AdvMsgBox::lastOk();
  // The second entry's own row has SubID 1, so the 9 shows that the first entry's row was looked
  // up by its key.
  EXPECT_EQ(selections, std::vector<ActParam>{ActParam(11, 9, 0)}) << "the SubID of the row ActivitySaveAQiu";

  // Having signed up is enough to skip the question, even though inPlay is still true.
  report = true;
  EXPECT_TRUE(widget::testkit::TapFuncButton(second));
  auto page = OpenedPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(11, 9, 0)) << "signed up: the page directly";

  // 40 is before StartTime 50, so the tap is refused with a tip although report is still true.
  At(40);
  tips_.clear();
  EXPECT_FALSE(widget::testkit::TapFuncButton(second));
  EXPECT_EQ(tips_, std::vector<std::string>{"ActivityNotOpen"}) << "before the season's start";
  // The lock looks only at the season in the argument, so clearing that is enough to close the
  // entry.
  second->SetActParam(0, 0, 0);
  EXPECT_FALSE(second->CheckUnlock()) << "no season in the page argument";
}

}  // namespace detail_AdventureEntriesTest
}  // namespace activity
