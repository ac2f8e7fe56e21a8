// The activity tab bar on the activity test bed, opened as the widget of an activity page the
// way the season entry opens it: the buttons of its group, the tab of the page shown, the
// page's currencies, the back button, the end of play and the close of the season.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace tab_test {

// Stands in for the main page. The name it binds is the one used in the Dialog column, in
// UseDialogs and in the dialog rows of SetUp, so a rename has to touch all of them.
class TabMainPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "TabMainPage"; }
};
class TabSubPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "TabSubPage"; }
};

// Head of each season's unlock table: the column names, their types and two more rows, with the
// data rows appended straight after. A data row has to fill the nine columns in this order, and a
// list with several values is quoted because it holds commas itself.
constexpr const char* kRows =
    "Name,SubID,ExtraID,SysTag,LayoutGroup,LayoutSort,Dialog,Money,TabItem\n"
    "string,int32,int32,List<ActivitySysTag>,List<int32>,int32,string,List<int32>,string\n"
    "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n";

class ActivityTemplateTabWidgetTest : public ::testing::Test {
 protected:
  // Tables, dialogs and the bar's package are in place before the login, and the clock stands at
  // 100 before the push. All four seasons are therefore in play, ahead of EndTime 500 and
  // ClosedTime 900.
  void SetUp() override {
    RegisterEntryHandlers();
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,100,1\n42,200,1\n43,300,1\n44,400,1\n");
    // Season 41 feeds the filter tests. Group 15 holds four rows, two of them tagged HideInTab and
    // one ShowOnlyInDuration, while TemplateGift sits alone in group 3 under SubID 3.
    bed_.Nested(41, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kRows) +
                    "TemplatePlay,0,0,\"Main,HideInTab\",15,1,TabMainPage,\"1,2\",\n"
                    // A page served by the plain page handler (the quest page's own handler locks after play).
                    "TemplateQuest1,0,1,,15,2,TabSubPage,3,\n"
                    "TemplateShop,0,2,HideInTab,15,3,TabSubPage,,\n"
                    "TemplateRank,0,3,ShowOnlyInDuration,15,4,TabSubPage,,\n"
                    "TemplateGift,3,4,,3,1,TabSubPage,,\n");
    // Seasons 42 to 44 differ in how the bar's component is named: a package with a component, a
    // component alone, and an empty TabItem.
    bed_.Nested(42, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kRows) + "TemplatePlay,0,0,Main,15,1,TabMainPage,,Skin|Unit_Tab2\n");
    bed_.Nested(43, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kRows) + "TemplatePlay,0,0,Main,15,1,TabMainPage,,Unit_Missing\n");
    bed_.Nested(44, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kRows) + "TemplatePlay,0,0,Main,15,1,TabMainPage,,\n");
    // The loop row is keyed by activity 400, which is season 44's ActivityID. Its TabItem supplies
    // the name that the season's own unlock row leaves empty.
    bed_.Nested(44, &config::ActivitySeason::ActivityLoopTable, "ID,TabItem\nint32,string\na,b\n,\n400,Loop|Unit_LoopTab\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<TabMainPage>("TabMainPage"), ui::MakeDialogType<TabSubPage>("TabSubPage"),
                            ui::MakeDialogType<ActivityTemplateTabWidget>("ActivityTemplateTabWidget")});
    // Both pages name the same widget, which lets the bar stay when the player moves from one page
    // to the other.
    bed_.Home().Row("TabMainPage").Widgets = {"ActivityTemplateTabWidget"};
    bed_.Home().Row("TabSubPage").Widgets = {"ActivityTemplateTabWidget"};
    ui::UITemplateRow& bar = bed_.Home().Row("ActivityTemplateTabWidget");
    bar.Package = {"ActivityCommon"};
    bar.Component = "ActivityTemplateTabWidget";
    bar.Layer = ui::DialogLayer::Widget;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityCommon.json"));
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 41, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 42, .ActivityID = 200, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 43, .ActivityID = 300, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 44, .ActivityID = 400, .EndTime = 500, .ClosedTime = 900}},
                                 true));
  }
  // The registered handlers and the current season id are static and would leak into the next
  // test.
  void TearDown() override {
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    ActivityTemplateData::ActivitySeasonId = -1;
  }

  // Null until the widget exists and is visible, so the same call serves as a wait condition and
  // as the check that no bar is shown.
  std::shared_ptr<UnitActivityTab> Bar() {
    auto widget = ui::UIHelper::GetDialog<ActivityTemplateTabWidget>();
    return widget && widget->state == ui::State::Visible ? widget->Tab() : nullptr;
  }
  // Lists the config rows behind the buttons by row name, in bar order. The result is also empty
  // when there is no bar.
  std::vector<std::string> Tabs() {
    std::vector<std::string> out;
    if (auto bar = Bar()) {
      for (const auto* row : bar->_tabList->CfgList()) out.push_back(row->Name);
    }
    return out;
  }
  // Index of the selected button, or -1 when the page shown has no tab. It dereferences Bar(), so
  // call it only while a bar is visible.
  int Selected() { return Bar()->_tabList->Content()->SelectedIndex(); }
  // Makes the season current, opens its main page and steps the loop until the bar shows, since
  // the widget does not appear within the call itself.
  void OpenSeason(std::int32_t season) {
    ActivityTemplateData::ActivitySeasonId = season;
    ASSERT_TRUE(ActivityTemplateHelper::OpenTemplatePlay(season));
    bed_.Loop().StepUntil([&] { return Bar() != nullptr; });
    ASSERT_TRUE(Bar());
  }

  ActivityTestBed bed_;
};

TEST_F(ActivityTemplateTabWidgetTest, TabsOfGroup15FollowThePageShownWithItsCurrencies) {
  OpenSeason(41);
  auto bar = Bar();
  EXPECT_EQ(bar->actParam(), ActParam(41, 0, 0));
  // The bar counts to ClosedTime 900, not to the end of play at 500.
  EXPECT_EQ(bar->EndTime(), 900);
  // The main page is hidden in the tabs, like the shop row; the duration row shows while playing.
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"TemplateQuest1", "TemplateRank"}));
  EXPECT_EQ(Selected(), -1) << "the main page has no tab";
  EXPECT_EQ(bar->_moneyList, (std::vector<std::int32_t>{1, 2}));
  // Page 0 of the controller is play time; the test after this one sees it turn to 1 once play has
  // ended.
  EXPECT_EQ(bar->_state->SelectedIndex(), 0);

  // The player taps the quest tab: its page opens under the same bar, which follows it.
  auto* quest = dynamic_cast<platform::GButton*>(bar->_tabList->Content()->GetItemAt(0));
  ASSERT_NE(quest, nullptr);
  quest->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<TabSubPage>(); });
  ASSERT_TRUE(ui::UIHelper::IsDialogVisible<TabSubPage>());
  // ExtraID 1 belongs to the TemplateQuest1 row, which proves that the tap passed on that row's
  // own argument.
  EXPECT_EQ(ui::UIHelper::GetDialog<TabSubPage>()->actParam, ActParam(41, 0, 1));
  // The page is already visible here; the extra frames give the bar time to follow it.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Bar(), bar) << "one bar for both pages";
  EXPECT_EQ(Selected(), 0);
  // The currencies now come from the Money column of the quest row, no longer from the main page's
  // 1 and 2.
  EXPECT_EQ(bar->_moneyList, (std::vector<std::int32_t>{3}));

  // Back on the sub page: the sub page closes, the main page and the bar stay; the bar shows the
  // main page again.
  bar->_backBtn->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<TabSubPage>());
  EXPECT_TRUE(ui::UIHelper::GetDialog<TabMainPage>());
  ASSERT_EQ(Bar(), bar);
  // Going back also has to clear the shared tab data. A system id or dialog name left there would
  // still point at the closed page.
  const auto& tab = bed_.Agent().Get<ActivityTabData>();
  EXPECT_EQ(tab.SystemID, config::SystemUnlockID{});
  EXPECT_TRUE(tab.DialogName.empty());
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(bar->_moneyList, (std::vector<std::int32_t>{1, 2}));
}

// Walks season 41 through its two limits: 600 lies between EndTime 500 and ClosedTime 900, and 901
// is past both.
TEST_F(ActivityTemplateTabWidgetTest, AfterPlayTheDurationTabGoesAndAtTheCloseThePagesCloseOnce) {
  OpenSeason(41);
  auto bar = Bar();
  bed_.SetNow(600);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 41, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(bar->_state->SelectedIndex(), 1) << "claim-only time";
  // The controller has switched by itself, but the list is checked only after an explicit Refresh,
  // which drops the ShowOnlyInDuration row TemplateRank.
  bar->Refresh();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"TemplateQuest1"}));
  bed_.SetNow(901);
  bed_.Loop().StepFrames(3);
  // The shared pointer taken at the start keeps the bar readable after its widget has closed.
  EXPECT_EQ(bar->EndTime(), 0);
  EXPECT_FALSE(ui::UIHelper::GetDialog<TabMainPage>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<ActivityTemplateTabWidget>());
}

TEST_F(ActivityTemplateTabWidgetTest, SubIdPicksItsOwnGroupAndTheMainPageBackClosesTheBar) {
  OpenSeason(41);
  auto widget = ui::UIHelper::GetDialog<ActivityTemplateTabWidget>();
  // SubID 3 matches only the TemplateGift row, so the bar switches to that row's group 3.
  widget->ReOpen(std::any(ActParam(41, 3, 0)));
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"TemplateGift"}));
  widget->ReOpen(std::any(ActParam(41, 0, 0)));
  // Back on SubID 0 the two visible tabs of group 15 return, quest and rank.
  ASSERT_EQ(Tabs().size(), 2u);
  // With only the main page open there is no sub page to fall back to, so the same button closes
  // the page and the bar with it.
  Bar()->_backBtn->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<TabMainPage>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<ActivityTemplateTabWidget>());
}

// Needs no open page: OnCreate takes the season from the argument and GetPaths then gives the
// package and component.
TEST_F(ActivityTemplateTabWidgetTest, BarComponentNamesComeFromTheSeasonRows) {
  struct Case {
    std::int32_t season;
    std::vector<std::string> paths;
  };
  // Season 41 has no TabItem and gets the default pair. A value with a bar character, such as
  // Skin|Unit_Tab2, sets both parts, while the bare Unit_Missing replaces the component and keeps
  // the default package.
  for (const Case& c : std::vector<Case>{{41, {"ActivityCommon", "Unit_TabWidget"}},
                                         {42, {"Skin", "Unit_Tab2"}},
                                         {43, {"ActivityCommon", "Unit_Missing"}},
                                         {44, {"Loop", "Unit_LoopTab"}}}) {
    ActivityTemplateTabWidget widget;
    widget.OnCreate(std::any(ActParam(c.season, 0, 0)));
    EXPECT_EQ(widget.GetPaths(), c.paths) << "season " << c.season;
  }
}

TEST_F(ActivityTemplateTabWidgetTest, UnknownBarComponentClosesTheWidgetAndThePageStays) {
  // OpenSeason is of no use here because it waits for a bar, and season 43 names a component that
  // cannot be built.
  ActivityTemplateData::ActivitySeasonId = 43;
  ASSERT_TRUE(ActivityTemplateHelper::OpenTemplatePlay(43));
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<TabMainPage>(); });
  // Leaves time for the bar to be tried and dropped, so that its absence is not just a matter of
  // checking too early.
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible<TabMainPage>());
  EXPECT_FALSE(Bar());
}

}  // namespace tab_test
}  // namespace activity
