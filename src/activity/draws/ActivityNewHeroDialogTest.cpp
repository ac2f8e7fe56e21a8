// The new-hero hub as a player opens it, on the activity test bed against the local game server:
// the draw button opens the season's draw entry and counts down to the end of play, each tab
// button counts down by its entry's kind of ActivityTimes, the server button asks the server for
// the activity's servers, and the page closes at the season's closing time.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateData.h"
#include "activity/TemplateDialog.h"
#include "activity/draws/ActivityNewHeroDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipTable.h"
#include "data/params/ActivityDraws.h"
#include "login/HomeData.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/TimeFields.h"

namespace activity {
namespace new_hero_dialog_test {

constexpr const char* kPackage = "ActivityNewHero";
constexpr std::int32_t kSeason = 71;

class HubEntryPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "HubEntryPage"; }
};

class ActivityNewHeroDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEntryHandlers();
    bed_.Home().UseDialogs(
        {ui::MakeDialogType<ActivityNewHeroDialog>("ActivityNewHeroDialog"), ui::MakeDialogType<HubEntryPage>("HubEntryPage")});
    ui::UITemplateRow& row = bed_.Home().Row("ActivityNewHeroDialog");
    row.Package = {kPackage};
    row.Component = "ActivityNewHeroDialog";
    RegisterNewHeroHubComponents();
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nAnnouTime,results {0}\n");
    savedTimes_ = config::ClientParameterTable::ActivityTimes;
    config::ClientParameterTable::ActivityTimes = {"FuncZero", "0",         "FuncOver", "2",      "FuncAfter",
                                                   "3",        "FuncOther", "7",        "FuncOdd"};
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n71,700,2\n72,720,1\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,LayoutGroup,LayoutSort,Dialog,LinkActivityId\n"
                "string,int32,int32,List<ActivitySysTag>,List<int32>,int32,string,int32\n"
                "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                "TemplatePlay1,0,0,,1,0,HubEntryPage,0\n"
                "FuncZero,0,1,,15,1,HubEntryPage,0\n"
                "FuncOver,0,2,,15,2,HubEntryPage,0\n"
                "FuncAfter,0,3,,15,3,HubEntryPage,0\n"
                "FuncPlain,0,4,,15,4,HubEntryPage,0\n");
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = kSeason, .ActivityID = 700, .Turn = 2, .EndTime = 500, .ClosedTime = 900}}, true));
    ActivityTemplateData::ActivitySeasonId = kSeason;
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("HubEntryPage", true);
    ui::UIHelper::CloseDialog("ActivityNewHeroDialog", true);
    bed_.Loop().StepFrames(2);
    platform::UIPackage::RemovePackage(kPackage);
    config::ClientParameterTable::ActivityTimes = savedTimes_;
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  std::shared_ptr<ActivityNewHeroDialog> Open() {
    ui::UIHelper::OpenDialog<ActivityNewHeroDialog>("ActivityNewHeroDialog", std::any(ActParam(kSeason))).Forget();
    std::shared_ptr<ActivityNewHeroDialog> d;
    bed_.Loop().StepUntil([&] {
      d = ui::UIHelper::GetDialog<ActivityNewHeroDialog>();
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  // The time texts of the tab buttons, in their shown order.
  static std::vector<std::string> TabTimes(ActivityNewHeroDialog& d) {
    std::vector<std::string> out;
    platform::GList* list = d._tabList->Content();
    for (int i = 0; i < list->NumChildren(); ++i) {
      auto* button = dynamic_cast<ActivityHeroBtn*>(list->GetChildAt(i));
      out.push_back(button && button->_time ? button->_time->Content()->Text() : "<none>");
    }
    return out;
  }

  ActivityTestBed bed_;
  std::vector<std::string> savedTimes_;
};

TEST(ActivityNewHeroTimes, PairsOfNameAndKind) {
  struct Case {
    std::vector<std::string> values;
    std::map<std::string, std::int32_t> want;
  };
  for (const Case& c : {Case{{"A", "0", "B", "3"}, {{"A", 0}, {"B", 3}}}, Case{{"A", "2", "B"}, {{"A", 2}}},
                        Case{{"A", "x", "B", "2"}, {{"B", 2}}}, Case{{"A", "3y"}, {}}, Case{{}, {}}}) {
    EXPECT_EQ(ActivityNewHeroDialog::ParseActivityTimes(c.values), c.want) << c.values.size();
  }
}

// Each kind's start and end while the season plays (now 100, end 500, closing 900).
TEST_F(ActivityNewHeroDialogTest, CountdownKinds) {
  auto d = Open();
  ASSERT_TRUE(d);
  struct Case {
    const char* name;
    std::int64_t start, end;
    bool announce;
  };
  for (const Case& c : {Case{"FuncPlain", 0, 500, false}, Case{"FuncZero", 0, 0, false}, Case{"FuncOver", 0, 900, true},
                        Case{"FuncAfter", 500, 900, true}, Case{"FuncOther", 0, 500, false}}) {
    const NewHeroCountdown time = d->CountdownOf(c.name);
    EXPECT_EQ(time.startTime, c.start) << c.name;
    EXPECT_EQ(time.endTime, c.end) << c.name;
    EXPECT_EQ(time.announceFormat, c.announce) << c.name;
  }
}

TEST_F(ActivityNewHeroDialogTest, ButtonsCountDownByKind) {
  auto d = Open();
  ASSERT_TRUE(d && d->_drawBtn && d->_tabList);
  ASSERT_TRUE(d->_drawBtn->_time);
  bed_.Loop().StepFrames(2);
  // The draw button counts down to the end of play, unwrapped.
  EXPECT_EQ(d->_drawBtn->_time->Content()->Text(), "00:06:40");
  // Kind 0 shows the base text; kind 2 runs to the closing time; kind 3 writes nothing before
  // the end of play; a name not listed runs to the end of play.
  EXPECT_EQ(TabTimes(*d), (std::vector<std::string>{"", "results 00:13:20", "", "00:06:40"}));

  // Play has ended: the closing countdown of kind 3 runs; the entries' states changed, so the
  // tab list was rebuilt and the unlisted entry now runs to the closing time as well. The page
  // stands over the home scene, whose node steps the entries and so sees their change.
  bed_.Agent().Get<login::HomeData>();
  bed_.Loop().StepFrames(2);
  bed_.SetNow(600);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(TabTimes(*d), (std::vector<std::string>{"", "results 00:05:00", "results 00:05:00", "00:05:00"}));
}

TEST_F(ActivityNewHeroDialogTest, TheDrawButtonOpensItsEntrysPage) {
  auto d = Open();
  ASSERT_TRUE(d && d->_drawBtn);
  ASSERT_TRUE(d->_drawBtn->Impl());
  d->_drawBtn->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<HubEntryPage>() != nullptr; });
  auto page = ui::UIHelper::GetDialog<HubEntryPage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->actParam, ActParam(kSeason, 0));
}

// Shown again on top after a full-screen entry page closes, the hub binds its draw button again:
// a season push that moved the end of play shows in its countdown.
TEST_F(ActivityNewHeroDialogTest, BackOnTopTheDrawButtonIsBoundAgain) {
  bed_.Home().Row("HubEntryPage").MaskType = 3;  // covers the pages below it
  auto d = Open();
  ASSERT_TRUE(d && d->_drawBtn && d->_drawBtn->_time);
  d->_drawBtn->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<HubEntryPage>() != nullptr; });
  ASSERT_TRUE(ui::UIHelper::GetDialog<HubEntryPage>());
  ASSERT_TRUE(bed_.PushSeasons({{.ID = kSeason, .ActivityID = 700, .Turn = 2, .EndTime = 700, .ClosedTime = 900}}));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_drawBtn->_time->Content()->Text().substr(0, 6), "00:06:") << "still the end it was given";
  ui::UIHelper::CloseDialog("HubEntryPage", true);
  bed_.Loop().StepUntil([&] { return d->_drawBtn->_time->Content()->Text() == "00:10:00"; });
  EXPECT_EQ(d->_drawBtn->_time->Content()->Text(), "00:10:00");
}

TEST_F(ActivityNewHeroDialogTest, ServerButtonAsksForTheActivitysServers) {
  auto d = Open();
  ASSERT_TRUE(d && d->_serverbtn);
  d->_serverbtn->FireClick();
  bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest").empty(); });
  auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestServerList);
  EXPECT_EQ(sent[0].ActivityID, 700);
}

TEST_F(ActivityNewHeroDialogTest, ClosesAtTheSeasonsClosingTime) {
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.SetNow(899);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->state, ui::State::Visible);
  bed_.SetNow(901);
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<ActivityNewHeroDialog>() == nullptr; });
  EXPECT_EQ(ui::UIHelper::GetDialog<ActivityNewHeroDialog>(), nullptr);
}

TEST_F(ActivityNewHeroDialogTest, AMissingSeasonBindsNoButton) {
  ui::UIHelper::OpenDialog<ActivityNewHeroDialog>("ActivityNewHeroDialog", std::any(ActParam(72))).Forget();
  std::shared_ptr<ActivityNewHeroDialog> d;
  bed_.Loop().StepUntil([&] {
    d = ui::UIHelper::GetDialog<ActivityNewHeroDialog>();
    return d && d->state == ui::State::Visible;
  });
  ASSERT_TRUE(d && d->_drawBtn);
  EXPECT_EQ(d->_drawBtn->Impl(), nullptr);
  EXPECT_EQ(d->_tabList->Count(), 0);
}

}  // namespace new_hero_dialog_test
}  // namespace activity
