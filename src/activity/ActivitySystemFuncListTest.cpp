// A season's function buttons of one layout group on the activity test bed: which rows get a
// button and in what order, the linked activity's season, and a tap on a button as a player.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateData.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivitySystemUnlockTable.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace {

class FuncPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "FuncPage"; }
};

class ActivitySystemFuncListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEntryHandlers();
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n32,700,1\n");
    bed_.Nested(31, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,LayoutGroup,LayoutSort,Dialog,LinkActivityId\n"
                "string,int32,int32,List<ActivitySysTag>,List<int32>,int32,string,int32\n"
                "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                "FuncA,1,1,,15,2,FuncPage,0\n"
                "FuncB,1,2,,15,1,FuncPage,0\n"
                "FuncC,1,3,ShowOnlyInDuration,15,10,FuncPage,0\n"
                "FuncD,1,4,HideInTab,15,5,FuncPage,0\n"
                "FuncE,1,5,,\"3,15\",2,FuncPage,700\n"
                "FuncF,1,6,,3,0,FuncPage,0\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<FuncPage>("FuncPage")});
    platform::ObjectDesc button;
    button.type = "button";
    platform::UIPackage::AddPackage("FuncBtns")->AddComponentDesc("Btn", button);
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 31, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 32, .ActivityID = 700, .EndTime = 500, .ClosedTime = 900}},
                                 true));
    glist_ = std::make_shared<platform::GList>("funcs");
    glist_->SetDefaultItem("ui://FuncBtns/Btn");
    list_ = ui::UIObjectWrap<platform::GList>::Create<ActivitySystemFuncList>(glist_.get());
  }
  void TearDown() override {
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto* row : list_->CfgList()) out.push_back(row ? row->Name : "(gone)");
    return out;
  }

  ActivityTestBed bed_;
  std::shared_ptr<platform::GList> glist_;
  std::shared_ptr<ActivitySystemFuncList> list_;
};

TEST_F(ActivitySystemFuncListTest, GroupRowsInSortOrderWithoutHiddenOnesAndDurationRowsGoAfterPlay) {
  int refreshed = 0;
  list_->Setup(15, 31, 2, [&](ActivitySystemFuncList&) { ++refreshed; });
  EXPECT_EQ(list_->Count(), 0) << "nothing before the first refresh";
  list_->Refresh();
  // LayoutSort 1, 2, 2, 10; the two rows of sort 2 keep their table order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"FuncB", "FuncA", "FuncE", "FuncC"}));
  EXPECT_EQ(glist_->NumItems(), 4);
  EXPECT_EQ(refreshed, 1);
  bed_.SetNow(500);
  list_->Refresh();
  EXPECT_EQ(Names(), (std::vector<std::string>{"FuncB", "FuncA", "FuncE"}));
  EXPECT_EQ(glist_->NumItems(), 3);
}

TEST_F(ActivitySystemFuncListTest, ButtonsCarryTheirSeasonAndATapOpensThePageWithIt) {
  list_->Setup(15, 31, 2, nullptr);
  list_->Refresh();
  ASSERT_EQ(list_->Count(), 4);
  auto* linked = dynamic_cast<ActBaseSysFunc*>(list_->FinaList()[2].get());
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->actParam, ActParam(32, 2, 5)) << "LinkActivityId 700 runs season 32";
  auto* plain = dynamic_cast<ActBaseSysFunc*>(list_->FinaList()[0].get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->actParam, ActParam(31, 2, 2));
  // The player taps the first button.
  auto* button = dynamic_cast<platform::GButton*>(glist_->GetItemAt(0));
  ASSERT_NE(button, nullptr);
  button->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<FuncPage>() != nullptr; });
  auto page = ui::UIHelper::GetDialog<FuncPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->actParam, ActParam(31, 2, 2));
}

// The season's entry table loaded again between a refresh and the next drawing of the buttons
// (FuncE no longer linked to activity 700, FuncB gone): the drawing reads the new load's rows,
// and the button of the row taken away keeps what it had.
TEST_F(ActivitySystemFuncListTest, AReloadOfTheEntryTableIsReadAtTheNextDrawing) {
  list_->Setup(15, 31, 2, nullptr);
  list_->Refresh();
  ASSERT_EQ(list_->Count(), 4);
  bed_.Nested(31, &config::ActivitySeason::ActivitySystemUnlockTable,
              "Name,SubID,ExtraID,SysTag,LayoutGroup,LayoutSort,Dialog,LinkActivityId\n"
              "string,int32,int32,List<ActivitySysTag>,List<int32>,int32,string,int32\n"
              "a,b,c,d,e,f,g,h\n,,,,,,,\n"
              "FuncA,1,1,,15,2,FuncPage,0\n"
              "FuncC,1,3,ShowOnlyInDuration,15,10,FuncPage,0\n"
              "FuncE,1,5,,\"3,15\",2,FuncPage,0\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"(gone)", "FuncA", "FuncE", "FuncC"}));
  glist_->SetNumItems(0);
  glist_->SetNumItems(list_->Count());
  auto* linked = dynamic_cast<ActBaseSysFunc*>(list_->FinaList()[2].get());
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->actParam, ActParam(31, 2, 5)) << "no longer linked: the list's own season";
  auto* gone = dynamic_cast<ActBaseSysFunc*>(list_->FinaList()[0].get());
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->actParam, ActParam(31, 2, 2)) << "as it was drawn before the reload";
}

// The bed runs no home node, so its frames are those of a scene outside home; the list's owner
// steps it every frame, as a season page does. An entry whose configuration loads marks itself
// changed: the list rebuilds once for it, not in every frame after.
TEST_F(ActivitySystemFuncListTest, AnEntryLoadedOutsideTheHomeSceneRebuildsItsListOnce) {
  int refreshed = 0;
  list_->Setup(15, 31, 2, [&](ActivitySystemFuncList&) { ++refreshed; });
  list_->Refresh();
  ASSERT_EQ(list_->Count(), 4);
  bed_.Home().WatchFrames([this] { list_->Update(); });
  bed_.Loop().StepFrames(3);  // the new handlers' first unlock states are read once
  const int settled = refreshed;
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(refreshed, settled) << "nothing changed: no rebuild";
  list_->FinaList()[1]->LoadConfig(true);
  ASSERT_TRUE(list_->FinaList()[1]->IsConfigLoaded());
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(refreshed, settled + 1);
  EXPECT_FALSE(list_->IsDirty());
}

TEST_F(ActivitySystemFuncListTest, UnknownSeasonLeavesTheButtonsAsTheyWere) {
  list_->Setup(15, 31, 0, nullptr);
  list_->Refresh();
  ASSERT_EQ(list_->Count(), 4);
  list_->Setup(15, 99, 0, nullptr);
  list_->Refresh();
  EXPECT_EQ(list_->Count(), 4);
}

}  // namespace
}  // namespace activity
