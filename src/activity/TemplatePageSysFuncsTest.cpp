// The season page entry handlers on the activity test bed against the local game server: their
// locks at each edge of the season's window, their taps and their dots, stepped frame by frame as
// the home node steps them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/TemplateDialog.h"
#include "activity/TemplatePageSysFuncs.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_TemplatePageSysFuncsTest {

// Counts how often a page really opened, so a test can tell a refused tap from a slow one. The
// count is static because the dialog framework creates the page, and it is therefore shared
// between tests until SetUp clears it.
class PlayPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "PlayPage"; }
  void OnOpen() override {
    TemplateDialog::OnOpen();
    ++opened;
  }
  static inline int opened = 0;
};

// Takes the place of the system tip dialog and records each text it is given. The list is static
// so that tests can read it without having the dialog instance.
class PageTipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  static inline std::vector<std::string> texts;
};

class TemplatePageSysFuncsTest : public SeasonEntryFixture {
 protected:
  // The statics are cleared first because they survive from test to test. The rows differ mainly
  // in SysTag: TemplatePlay is a DurationTime row, TemplatePlay2 an OutTimeMain row and the others
  // carry no tag, which gives the window tests one row for each kind of limit.
  void SetUp() override {
    PlayPage::opened = 0;
    PageTipBox::texts.clear();
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\n"
        "TemplatePlay,1,0,DurationTime,PlayPage,15\nTemplatePlay1,1,0,,PlayPage,15\n"
        "TemplatePlay2,1,0,OutTimeMain,PlayPage,15\nTemplatePlay3,1,0,,PlayPage,15\n"
        "TemplateCrazyShop,1,0,,PlayPage,15\nTemplateShop,1,0,,PlayPage,15\n"
        "TemplateDaily,1,0,,PlayPage,15\nTemplateQuest,1,0,,PlayPage,15\nTemplatePass,1,0,,PlayPage,15\n"
        "TemplateHeroGift,1,0,,PlayPage,15\nTemplateGift,1,0,,PlayPage,15\nTemplateQuestClan,1,0,,PlayPage,15\n"
        "TemplateRank_2,1,0,,PlayPage,15\n");
    // The tip box is registered under the name "SystemTipDialog", so that tips raised by the
    // handlers end up in it.
    bed_.Home().UseDialogs({ui::MakeDialogType<PlayPage>("PlayPage"), ui::MakeDialogType<PageTipBox>("SystemTipDialog")});
    StartHome();
    bed_.SetNow(100);
  }
  // The handler of season 11's row `name`, its configuration loaded.
  std::shared_ptr<ActBaseSysFunc> Page(const std::string& name) {
    const config::ActivitySystemUnlock* row =
        config::ActivitySeasonTable::Instance().Get(11)->ActivitySystemUnlockTable()->Get(name);
    if (!row) return nullptr;
    // The cast yields null when the row is served by a handler of another family, so callers see a
    // missing row and a wrong handler alike as null.
    auto h = std::dynamic_pointer_cast<ActBaseSysFunc>(unlock::SysFuncHelper::GetFuncImplt(*row, 11));
    if (h) h->LoadConfig(true);
    // Gives the forced configuration load a few frames to finish before the handler is questioned.
    bed_.Loop().StepFrames(3);
    return h;
  }
  void Seasons(std::vector<SeasonRecord> records) {
    // ASSERT_TRUE leaves just this helper on failure, not the calling test, and it requires the
    // helper to return void.
    ASSERT_TRUE(bed_.PushSeasons(records, true));
    bed_.Loop().StepFrames(2);
  }
};

TEST_F(TemplatePageSysFuncsTest, EachRowIsServedByItsPageClass) {
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}});
  EXPECT_NE(std::dynamic_pointer_cast<TemplatePlaySysFunc>(Page("TemplatePlay")), nullptr);
  // Casts to the derived class on purpose: a cast to TemplatePlaySysFunc would also succeed for
  // the trial handler and could not tell the two apart.
  EXPECT_NE(std::dynamic_pointer_cast<TemplateHeroTestSysFunc>(Page("TemplatePlay3")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateShopCrazySysFunc>(Page("TemplateCrazyShop")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateShopSysFunc>(Page("TemplateShop")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateDailySysFunc>(Page("TemplateDaily")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateQuestSysFunc>(Page("TemplateQuest")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplatePassSysFunc>(Page("TemplatePass")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateHeroGiftSysFunc>(Page("TemplateHeroGift")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateGiftSysFunc>(Page("TemplateGift")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateQuestClanSysFunc>(Page("TemplateQuestClan")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TemplateRank_2SysFunc>(Page("TemplateRank_2")), nullptr);
}

// Season 11 plays until 500 and closes at 900; it is the current season.
TEST_F(TemplatePageSysFuncsTest, LocksAtEachEdgeOfTheSeasonWindow) {
  ActivityTemplateData::ActivitySeasonId = 11;
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}});
  struct Case {
    const char* row;
    std::int64_t now;
    bool unlocked;
  };
  // The cases sit on both sides of each limit and show that the limit itself is already outside:
  // with EndTime 500 a DurationTime row is open at 499 and locked at 500, and with ClosedTime 900
  // an untagged play row is open at 899 and locked at 900.
  const std::vector<Case> cases = {
      {"TemplatePlay", 499, true},      {"TemplatePlay", 500, false},  // DurationTime: EndTime
      {"TemplatePlay1", 500, true},     {"TemplatePlay1", 899, true},  // untagged: ClosedTime
      {"TemplatePlay1", 900, false},    {"TemplatePlay2", 900, true},  // OutTimeMain: never
      {"TemplateCrazyShop", 899, true}, {"TemplateCrazyShop", 900, false}, {"TemplateDaily", 499, true},
      {"TemplateDaily", 500, false},    {"TemplateQuest", 500, false},     {"TemplatePass", 500, false},
      {"TemplateHeroGift", 500, false}, {"TemplateGift", 499, true},       {"TemplateGift", 500, false},
  };
  for (const Case& c : cases) {
    auto h = Page(c.row);
    ASSERT_NE(h, nullptr) << c.row;
    At(c.now);
    EXPECT_EQ(h->CheckUnlock(), c.unlocked) << c.row << " at " << c.now;
    // Puts the clock back into the playing time, so the next row's handler is made and loaded
    // under the same conditions as the first.
    At(100);
  }
}

TEST_F(TemplatePageSysFuncsTest, CurrentSeasonPagesFollowTheCurrentSeasonGiftsTheirOwn) {
  // Season 12 is current and stopped playing at 300; season 11 plays until 500.
  ActivityTemplateData::ActivitySeasonId = 12;
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900},
           {.ID = 12, .ActivityID = 101, .EndTime = 300, .ClosedTime = 900}});
  // Time 400 falls between the two ends of play, 300 and 500, so the current season is over while
  // the entries' own season still plays. The two rules must give opposite answers here.
  At(400);
  for (const char* row : {"TemplateDaily", "TemplateQuest", "TemplatePass", "TemplateHeroGift"}) {
    auto h = Page(row);
    // These handlers belong to season 11, which would still allow them, so the lock can come only
    // from the current season 12.
    EXPECT_FALSE(h->CheckUnlock()) << row;
  }
  EXPECT_TRUE(Page("TemplateGift")->CheckUnlock());
}

TEST_F(TemplatePageSysFuncsTest, ClanQuestTakesTheLoopsClanPayAlone) {
  ActivityTemplateData::ActivitySeasonId = 11;
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900, .IsClanPay = false}});
  auto clan = Page("TemplateQuestClan");
  EXPECT_FALSE(clan->CheckUnlock()) << "unpaid clan locks whatever the row allows";
  // Pushes the same season with the clan paid and asks the same handler again, which shows that
  // the loop record is read at each check and not kept from the first one.
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900, .IsClanPay = true}});
  EXPECT_TRUE(clan->CheckUnlock());
  // At EndTime the time test comes before IsClanPay, so even a paid clan is locked.
  At(500);
  EXPECT_FALSE(clan->CheckUnlock());
}

TEST_F(TemplatePageSysFuncsTest, TapsAfterPlayOpenOnlyOutTimeMainPages) {
  ActivityTemplateData::ActivitySeasonId = 11;
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}});
  auto plain = Page("TemplatePlay1");
  auto afterPlay = Page("TemplatePlay2");
  auto gift = Page("TemplateGift");
  At(600);
  // TemplatePlay1 is still inside its unlock window at 600, so this refusal comes from the tap
  // rule and not from the lock.
  EXPECT_FALSE(widget::testkit::TapFuncButton(plain));
  EXPECT_FALSE(widget::testkit::TapFuncButton(gift));
  // Tips open through the dialog framework over some frames, so the loop runs until both have
  // arrived. Checking the open count after that also gives a wrongly opened page time to show up.
  bed_.Loop().StepUntil([] { return PageTipBox::texts.size() >= 2; });
  EXPECT_EQ(PageTipBox::texts, (std::vector<std::string>{"ActivityFinish", "ActivityFinish"}));
  EXPECT_EQ(PlayPage::opened, 0);
  EXPECT_TRUE(widget::testkit::TapFuncButton(afterPlay));
  bed_.Loop().StepUntil([] { return PlayPage::opened > 0; });
  auto page = ui::UIHelper::GetDialog<PlayPage>();
  ASSERT_NE(page, nullptr);
  // The page must receive the season of the tapped entry through its argument, not merely open.
  EXPECT_EQ(page->actParam.seasonID, 11);
}

TEST_F(TemplatePageSysFuncsTest, PlayDotFollowsTheCostShopAndTrialShowNone) {
  ActivityTemplateData::ActivitySeasonId = 11;
  Seasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}});
  auto play = Page("TemplatePlay1");
  auto trial = Page("TemplatePlay3");
  auto shop = Page("TemplateShop");
  // Holding 10 covers the season's cost and holding 9 does not, so the two calls test the dot on
  // both sides of that limit. No UpdateRedPoint call is made for the play page: its dot has to
  // follow the change in holdings by itself.
  Hold(10);
  EXPECT_TRUE(play->RDValueSelf);
  EXPECT_FALSE(trial->RDValueSelf);
  EXPECT_FALSE(shop->RDValueSelf);
  // A forced update skips the dirty check in other handlers, so it is the strongest attempt to
  // light these dots; they must stay dark while the cost is held.
  trial->UpdateRedPoint(true);
  shop->UpdateRedPoint(true);
  EXPECT_FALSE(trial->RDValueSelf);
  EXPECT_FALSE(shop->RDValueSelf);
  Hold(9);
  EXPECT_FALSE(play->RDValueSelf);
}

}  // namespace detail_TemplatePageSysFuncsTest
}  // namespace activity
