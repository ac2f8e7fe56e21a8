// A test activity driven end to end as a player would, on the activity test bed against the
// local game server and its activity script: the season push unlocks the main-screen entry, the
// season's cost lights its dot, a tap opens the main page under the tab bar, a purchase changes
// the page only with the server's answer, after play the tap opens the after-play page, at the
// close the bar closes the pages once and the entry locks, and the next push prunes the season.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivityPages.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/AchievementAwardTable.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/SystemJumpTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "widget/TimeFields.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace road_test {

using config::SystemUnlockID;

// The test activity's page: the purchases of shop row 1 as the season node holds them.
class RoadShopPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "RoadShopPage"; }
  void OnOpen() override {
    TemplateDialog::OnOpen();
    bought = ActivityTemplateHelper::GetBuyCount(SeasonID(), 1);
  }
  void OnUpdate() override {
    TemplateDialog::OnUpdate();
    if (const ActivityTemplateData* data = ActivityTemplateHelper::Data(); data && data->IsDirty())
      bought = ActivityTemplateHelper::GetBuyCount(SeasonID(), 1);
  }
  std::int32_t bought = -1;
};
class RoadLatePage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "RoadLatePage"; }
};

// The test activity's own page handler: counts the pages it opened.
class RoadSysFunc : public ActBaseSysFunc {
 public:
  void OnOpenDialog(ui::UIDialog::Args args) override {
    ++opened;
    ActBaseSysFunc::OnOpenDialog(std::move(args));
  }
  static inline int opened = 0;
};

class ActivityRoadTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    RoadSysFunc::opened = 0;
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup,LayoutSort,BgItem,ShowTimeParam\n"
        "string,int32,int32,List<ActivitySysTag>,string,List<int32>,int32,string,int32\n"
        "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
        "TemplateShop,0,0,Main,RoadShopPage,15,1,BgMain,1\n"
        "TemplateQuest,0,4,,QuestTemplate,15,2,,1\n"
        "TemplateRank,0,5,OutTimeMain,RoadLatePage,15,3,,1\n");
    unlock::SysFuncImplAttribute::Register<RoadSysFunc>({SystemUnlockID::TemplateShop});
    player::LoadCsvText(config::AchievementAwardTable::Instance(), "ID,Point\nint32,int32\na,b\n,\n1,0\n");
    player::LoadCsvText(config::SystemJumpTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1,x\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\nstring,string\na,b\n,\nActivityName,Road\n");
    std::vector<ui::DialogType> types = ActivityPageTypes();
    types.push_back(ui::MakeDialogType<RoadShopPage>("RoadShopPage"));
    types.push_back(ui::MakeDialogType<RoadLatePage>("RoadLatePage"));
    bed_.Home().UseDialogs(types);
    for (const char* page : {"RoadShopPage", "RoadLatePage"}) bed_.Home().Row(page).Widgets = {"ActivityTemplateTabWidget"};
    ui::UITemplateRow& bar = bed_.Home().Row("ActivityTemplateTabWidget");
    bar.Package = {"ActivityCommon"};
    bar.Component = "ActivityTemplateTabWidget";
    bar.Layer = ui::DialogLayer::Widget;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityCommon.json"));
    StartHome();
  }
  void TearDown() override {
    SeasonEntryFixture::TearDown();
    config::AchievementAwardTable::Instance().Unload();
    config::SystemJumpTable::Instance().Unload();
  }
  std::shared_ptr<UnitActivityTab> Bar() {
    auto w = ui::UIHelper::GetDialog<ActivityTemplateTabWidget>();
    return w && w->state == ui::State::Visible ? w->Tab() : nullptr;
  }
};

TEST_F(ActivityRoadTest, TestActivityFromTheFirstPushToItsPrune) {
  // The login pushed no season of ours yet; the first push of the test activity unlocks the entry.
  bed_.SetNow(100);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
  auto entry = EntryHandler();
  ASSERT_TRUE(entry);
  entry->LoadConfig(true);
  bed_.Loop().StepFrames(3);
  ASSERT_TRUE(entry->IsUnlock());
  ASSERT_TRUE(entry->Config());
  EXPECT_EQ(entry->Config()->BtnName, "Road") << "named by the season's ActivityName";
  Hold(10);
  EXPECT_TRUE(entry->RDValueSelf) << "the season's cost is held";
  Hold(9);
  EXPECT_FALSE(entry->RDValueSelf);

  // The tap: the season becomes current, the test's handler opens the main page under the bar.
  EXPECT_TRUE(widget::testkit::TapFuncButton(entry));
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, 11);
  bed_.Loop().StepUntil([&] { return Bar() != nullptr && ui::UIHelper::IsDialogVisible<RoadShopPage>(); });
  auto page = ui::UIHelper::GetDialog<RoadShopPage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(RoadSysFunc::opened, 1);
  EXPECT_EQ(page->actParam, ActParam(11, 0, 0));
  ASSERT_TRUE(page->BgItem() && page->BgItem()->_time);
  EXPECT_FALSE(page->BgItem()->_time->Content()->Text().empty()) << "the countdown to EndTime";
  ASSERT_TRUE(Bar());
  EXPECT_EQ(Bar()->_tabList->GroupID(), 15);
  EXPECT_EQ(Bar()->_tabList->Count(), 3);
  EXPECT_EQ(Bar()->_tabList->Content()->SelectedIndex(), 0);
  EXPECT_EQ(page->bought, 2) << "the login's shop record";

  // A refused purchase (no answer in the script) changes nothing; a purchase changes the page
  // only with the server's ActivityLoopShopNotify.
  ActivityTemplateHelper::BuyShop(100, 7, 1);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(page->bought, 2);
  ActivityTemplateHelper::BuyShop(100, 1, 1);
  EXPECT_EQ(page->bought, 2) << "nothing counted before the answer";
  bed_.Loop().StepUntil([&] { return page->bought == 3; });
  EXPECT_EQ(page->bought, 3);
  int buys = 0;
  for (const auto& req : bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest"))
    buys += static_cast<int>(req.reqType) == 3;
  EXPECT_EQ(buys, 2) << "both purchases went out as ActivityLoopRequest type 3";

  // After play: the tap opens the after-play page; loading the entry asks the ranking.
  ui::UIHelper::CloseDialog("RoadShopPage");
  bed_.SetNow(600);
  bed_.Loop().StepFrames(3);
  entry->LoadConfig(true);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(rankAsks_, std::vector<std::int32_t>{100});
  EXPECT_TRUE(widget::testkit::TapFuncButton(entry));
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<RoadLatePage>(); });
  ASSERT_TRUE(ui::UIHelper::GetDialog<RoadLatePage>());
  EXPECT_EQ(ui::UIHelper::GetDialog<RoadLatePage>()->actParam, ActParam(11, 0, 5));

  // Past the close: the bar closes the season's pages and itself once, the entry locks.
  bed_.SetNow(901);
  bed_.Loop().StepFrames(4);
  EXPECT_FALSE(ui::UIHelper::GetDialog<RoadLatePage>());
  EXPECT_FALSE(ui::UIHelper::GetDialog<ActivityTemplateTabWidget>());
  EXPECT_FALSE(entry->IsUnlock());
  // The next season push prunes it.
  ASSERT_TRUE(bed_.PushSeasons({}, false));
  EXPECT_EQ(ActivityTemplateHelper::GetLoopInfo(11), nullptr);
}

}  // namespace road_test
}  // namespace activity
