/*
 * Tests the sign-up screen and the tab bar through real dialogs, with a test bed supplying server
 * information, the clock and the frames. The fixture puts small config tables in place and
 * restores the replaced values afterwards. Each dialog test opens screens by name, most of them
 * push a schedule, and frames are stepped until the effect shows in a controller, a tip, a sent
 * request or the set of open dialogs. PreviewIndex is tested on its own, without the fixture.
 */
#include "contest/champ/ChampSignUpDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockTable.h"
#include "contest/champ/ChampBattleDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroPlanData.h"
#include "item/UnitItem.h"
#include "net/messages/champ.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"

namespace contest {
namespace detail_ChampSignUpDialogTest {

// The schedule times in the tests are offsets from this value, and SetUp sets the bed's clock to
// it, so results do not depend on the real time.
constexpr std::int64_t kNow = 1798509600;

TEST(ChampSignUpPreviewTest, TheSeasonPicksItsPreviewArray) {
  // Seasons 3, 6 and 9 sit on the boundaries and check that a range includes its start and
  // excludes its end. Season 1, below them all, expects the last index just as 9 and 12 do.
  const std::vector<std::int32_t> bounds = {3, 6, 9};
  const struct {
    std::int32_t season;
    std::size_t index;
  } cases[] = {{1, 2}, {3, 0}, {5, 0}, {6, 1}, {8, 1}, {9, 2}, {12, 2}};
  for (const auto& c : cases) EXPECT_EQ(ChampSignUpDialog::PreviewIndex(bounds, c.season), c.index) << c.season;
  // One boundary makes no range, so the loop body never runs and size - 1 gives 0.
  EXPECT_EQ(ChampSignUpDialog::PreviewIndex({4}, 2), 0u);
}

// Group 21: the sign-up tab (open), the schedule tab (locked) and the qualifier tab (open).
class ChampSignUpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Champ", "Common"}) {
      // A package that is already registered is not loaded again.
      ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
    }
    // Registered before any dialog opens, because ClickItem and OnRendererItem cast the cells to
    // these classes and do nothing for a plain component.
    widget::SysFuncButton::Register("ui://Champ/FuncBtn");
    item::UnitItem::Register("ui://Common/Unit_Item");
    auto& rows = bed_.Items().Player().Rows();
    // The dialogs are opened by name, so each needs a template row here and a dialog type below
    // under the same name.
    for (const char* name : {"ChampSignUpDialog", "ChampTabWidget", "ChampBattleDialog"}) {
      ui::UITemplateRow& row = rows[name];
      row.Name = name;
      row.Package = {"Champ", "Common"};
      row.Component = name;
      row.Layer = ui::DialogLayer::Popop;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampSignUpDialog>("ChampSignUpDialog"),
                                 ui::MakeDialogType<ChampTabWidget>("ChampTabWidget"),
                                 ui::MakeDialogType<ChampBattleDialog>("ChampBattleDialog")});
    savedSection_ = unlock::UnlockServices::Get().lastSection;
    // Section 1 meets the rows that ask for 0 and falls short of the 9 in the ChampSchedule row,
    // which is what locks the middle tab.
    unlock::UnlockServices::Get().lastSection = [] { return 1; };
    // The three rows carry layout group 21, the bar's TabGroupId, and LayoutSort gives the tab
    // order: sign-up 0, schedule 1, battle 2.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Section,LockWay,LayoutGroup,LayoutSort,PlatformTags,BtnName,Dialog,@Desc\n"
                        "string,int32,LockWay,List<int32>,int32,List<PlatformFlag>,string,string,string\n"
                        "name,section,lockway,layoutgroup,layoutsort,platformtags,btnname,dialog,desc\n"
                        ",,,,,,,,\n"
                        "ChampSignUp,0,Lock,21,0,All,SignUp,ChampSignUpDialog,open\n"
                        "ChampSchedule,9,Lock,21,1,All,Schedule,ChampScheduleDialog,locked\n"
                        "ChampBattle,0,Lock,21,2,All,Battle,ChampBattleDialog,open\n");
    ChampTestBed::LoadDegrees("1,\"1,2\",Bronze,ui://a/1,0,\"91,1\"\n");
    // TearDown restores by position, so the order must stay seasons, first award, second award.
    saved_ = {config::ClientParameterTable::ChampPreviewSeasons, config::ClientParameterTable::ChampPreviewAward1,
              config::ClientParameterTable::ChampPreviewAward2};
    // With boundaries 1 and 3, season 2 picks index 0 and a single pair, while season 0 matches no
    // range and picks index 1 with two pairs. The different sizes make a wrong pick show in the
    // cell count.
    config::ClientParameterTable::ChampPreviewSeasons = {1, 3};
    config::ClientParameterTable::ChampPreviewAward1 = {91, 10};
    config::ClientParameterTable::ChampPreviewAward2 = {92, 20, 93, 30};
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn("t-ann");
    bed_.SetNow(kNow);
  }
  void TearDown() override {
    // Dialogs are closed and given two frames before the tables and the section callback are put
    // back, so they go away while the fixture's config still stands.
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.Loop().StepFrames(2);
    unlock::SysFuncHelper::ClearALL();
    unlock::UnlockServices::Get().lastSection = savedSection_;
    config::SystemUnlockTable::Instance().Unload();
    config::ClientParameterTable::ChampPreviewSeasons = saved_[0];
    config::ClientParameterTable::ChampPreviewAward1 = saved_[1];
    config::ClientParameterTable::ChampPreviewAward2 = saved_[2];
  }
  template <class D>
  std::shared_ptr<D> Open(const char* name) {
    // The open is not awaited; the loop is stepped until the dialog is visible. Null comes back
    // when that never happens or the dialog has another type, and the callers' ASSERT_TRUE reports
    // it.
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{}).Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog(name) && dialogs.GetDialog(name)->state == ui::State::Visible; }))
      return nullptr;
    bed_.Step();
    return std::dynamic_pointer_cast<D>(dialogs.GetDialog(name));
  }
  static std::vector<std::string>& Tips() { return item::RecordingTipDialog::Texts(); }

  ChampTestBed bed_;
  std::function<std::int32_t()> savedSection_;
  std::vector<std::vector<std::int32_t>> saved_;
};

// Before the information: the base text "buff" and the not-yet tip; open: the request; signed up:
// page 1 and the done tip. The season picks the preview array.
TEST_F(ChampSignUpDialogTest, TheGoButtonFollowsTheSignUpState) {
  // The tip list is static, so it can hold texts from earlier; a leftover would end the wait below
  // at once.
  Tips().clear();
  auto d = Open<ChampSignUpDialog>("ChampSignUpDialog");
  ASSERT_TRUE(d && d->time && d->gobtn && d->btnState && d->list);
  EXPECT_EQ(d->time->Content()->Text(), "buff");
  // No information has been pushed, so the start time is below 1 and OnClickGo shows the tip
  // without sending a request.
  d->gobtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "SignUpTimeNotReach");

  // Sign-up began a minute ago and has an hour left, so CheckSignUp is true and lights the red
  // dot, and ShowButton picks page 0.
  bed_.PushInfo("{\"Season\": 2, \"StartTime\": " + std::to_string(kNow - 60) +
                ", \"QualifyStartTime\": " + std::to_string(kNow + 3600) + "}");
  bed_.Step();
  EXPECT_EQ(d->btnState->SelectedIndex(), 0);
  EXPECT_TRUE(d->gobtn->Content()->GetController("redDot")->SelectedIndex() == 1);
  d->gobtn->Content()->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampSignUpRequest", 1));

  // The same times with IsSignUp set, so the new page and the new tip come from that flag alone.
  bed_.PushInfo("{\"Season\": 2, \"IsSignUp\": true, \"StartTime\": " + std::to_string(kNow - 60) +
                ", \"QualifyStartTime\": " + std::to_string(kNow + 3600) + "}");
  bed_.Step();
  EXPECT_EQ(d->btnState->SelectedIndex(), 1);
  Tips().clear();
  d->gobtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "SignUpComplete");
  // Still one request: the tap after signing up showed the tip and sent nothing.
  EXPECT_EQ(bed_.Sent<pbproto::ChampSignUpRequest>("ChampSignUpRequest").size(), 1u);
}

// The preview of the season opened in: season 0 is below the first boundary (the last array).
TEST_F(ChampSignUpDialogTest, ThePreviewListShowsThePairsOfTheSeasonsArray) {
  auto d = Open<ChampSignUpDialog>("ChampSignUpDialog");
  ASSERT_TRUE(d && d->list);
  // Nothing was pushed, so the season is 0, and boundaries {1, 3} give the last index, 1, which is
  // the second award array.
  EXPECT_EQ(d->previewAward, (std::vector<std::int32_t>{92, 20, 93, 30}));
  // Four values make two cells, 92 with 20 and 93 with 30.
  EXPECT_EQ(d->list->NumItems(), 2);
}

// The end of sign-up with the tab bar on tab 0: the qualifier opens and the sign-up closes, once;
// a locked tab keeps the tab of the screen on top.
TEST_F(ChampSignUpDialogTest, TheEndOfSignUpSwapsTheScreensOnceAndALockedTabKeepsTheTop) {
  // Sign-up ends 60 seconds ahead. Opening the bar at kNow records a refresh before that end,
  // which leaves one swap due.
  bed_.PushInfo("{\"Season\": 2, \"StartTime\": " + std::to_string(kNow - 60) +
                ", \"QualifyStartTime\": " + std::to_string(kNow + 60) + "}");
  auto signUp = Open<ChampSignUpDialog>("ChampSignUpDialog");
  auto tabs = Open<ChampTabWidget>("ChampTabWidget");
  ASSERT_TRUE(signUp && tabs && tabs->tabList);
  bed_.Loop().StepFrames(2);
  // The locked tab is counted too: the lock changes what a tap does, not whether the tab is
  // listed.
  ASSERT_EQ(tabs->tabList->Count(), 3);
  EXPECT_EQ(tabs->SelectedIndex(), 0);

  // Tapping the locked schedule tab leaves the selection on the sign-up tab.
  platform::GList* list = tabs->tabList->Content();
  ASSERT_TRUE(list && list->NumChildren() == 3);
  // Child 1 is the ChampSchedule row. ClickItem finds it locked and selects the tab of the screen
  // on top, which is 0.
  dynamic_cast<platform::GButton*>(list->GetChildAt(1))->FireClick();
  EXPECT_EQ(tabs->SelectedIndex(), 0);

  auto& dialogs = ui::UIDialogManager::Instance();
  // One second past the end: the last refresh, kNow, is before kNow + 60, so NeedRefreshTab
  // answers true, and with tab 0 selected OnUpdate swaps the screens.
  bed_.SetNow(kNow + 61);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampBattleDialog") != nullptr; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampSignUpDialog") == nullptr; }));
  // Closing the qualifier makes a second swap visible. The stored refresh time is now past the
  // end, so ten more frames must not bring the screen back.
  ui::UIHelper::CloseDialog("ChampBattleDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampBattleDialog") == nullptr; }));
  bed_.Loop().StepFrames(10);
  EXPECT_EQ(dialogs.GetDialog("ChampBattleDialog"), nullptr) << "once";
}

}  // namespace detail_ChampSignUpDialogTest
}  // namespace contest
