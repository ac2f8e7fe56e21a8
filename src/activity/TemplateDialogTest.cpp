// The activity page host opened through the dialog framework on the activity test bed: the page
// argument, the background by name from the package registry, and the page row's settings.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/TimeFields.h"

namespace activity {
namespace {

// Adds nothing to the base but its name, so whatever the tests see comes from TemplateDialog
// itself. The name must equal the Dialog column of the rows below, because the page finds its own
// entry row by SubID, ExtraID and dialog name.
class TestPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "TestPage"; }
};

// The smallest background that the tests can read: the two text children and the "state"
// controller, under the names TemplateBgItem binds by. Four state pages make 0 to 3 the valid
// indexes, which is why the tests use 3 as the last good page and 7 as one out of range.
platform::ObjectDesc Background(const std::string& name) {
  platform::ObjectDesc d;
  d.name = name;
  platform::ObjectDesc time;
  time.name = "time";
  time.type = "text";
  platform::ObjectDesc title;
  title.name = "timeTitle";
  title.type = "text";
  d.children = {time, title};
  d.controllers = {{"state", {"s0", "s1", "s2", "s3"}}};
  return d;
}

// The boxed type must match exactly. An int32 5 becomes season 5 with SubID and ExtraID 0, while
// an int64 5 or the string "5" gives the default ActParam instead of being converted.
TEST(ActParamTest, ParseTakesOnlyTheExactBoxedTypes) {
  EXPECT_EQ(ActParam::Parse(std::any(std::int32_t{5})), ActParam(5, 0, 0));
  EXPECT_EQ(ActParam::Parse(std::any(ActParam(7, 2, 3))), ActParam(7, 2, 3));
  EXPECT_EQ(ActParam::Parse(std::any(std::int64_t{5})), ActParam());
  EXPECT_EQ(ActParam::Parse(std::any(std::string("5"))), ActParam());
  EXPECT_EQ(ActParam::Parse(std::any()), ActParam());
  // Copy-initialisation from an int compiles only while that constructor is not explicit, so this
  // line guards the implicit conversion as well as the value.
  ActParam implicit = 9;
  EXPECT_EQ(implicit, ActParam(9, 0, 0));
  EXPECT_EQ(ActParam(4, 6), ActParam(4, 6, 0));
}

// The first part is the package and the second the component, whichever of the three separators
// joins them. A name without a separator gets the common package.
TEST(TemplateDialogSplitTest, BareNameOrPackageAndComponentJoinedBySeparator) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(TemplateDialog::SplitBgItem("BgMain"), P("ActivityCommon", "BgMain"));
  EXPECT_EQ(TemplateDialog::SplitBgItem("Skin|BgSkin"), P("Skin", "BgSkin"));
  EXPECT_EQ(TemplateDialog::SplitBgItem("Skin,BgSkin"), P("Skin", "BgSkin"));
  EXPECT_EQ(TemplateDialog::SplitBgItem("Skin;BgSkin"), P("Skin", "BgSkin"));
}

class TemplateDialogTest : public ::testing::Test {
 protected:
  // Tables, dialogs and packages are in place before the pages open. With the clock at 100, all
  // three seasons are playing: play ends at 500 and they close at 900, so 400 seconds are left to
  // the end of play.
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n12,200,1\n13,300,1\n");
    // Season 11: the main row names a bare background; group 2 holds a second page row of the
    // same dialog. Season 12: a skin package joined by a comma. Season 13: no background at all.
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,LayoutSort,Dialog,BgItem,ShowTimeParam,BgIndex\n"
                "string,int32,int32,List<ActivitySysTag>,int32,string,string,int32,int32\n"
                "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                "Act11Main,1,0,Main,3,TestPage,BgMain,1,0\n"
                "Act11Sub,2,5,\"SubMain,ClickMaskAsClose,NoMask\",1,TestPage,,3,2\n");
    // The quotes keep "Skin,BgSkin" in one cell, otherwise its comma would split the row. This
    // table has no BgIndex or ShowTimeParam column.
    bed_.Nested(12, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,LayoutSort,Dialog,BgItem\n"
                "string,int32,int32,List<ActivitySysTag>,int32,string,string\n"
                "a,b,c,d,e,f,g\n,,,,,,\nAct12Main,1,0,Main,0,TestPage,\"Skin,BgSkin\"\n");
    bed_.Nested(13, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\n"
                "a,b,c,d,e\n,,,,\nAct13Main,1,0,Main,TestPage\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<TestPage>("TestPage")});
    // Each component is registered under the package its BgItem text leads to: the bare "BgMain"
    // of season 11 goes to ActivityCommon, and "Skin,BgSkin" of season 12 to Skin.
    platform::UIPackage::AddPackage("ActivityCommon")->AddComponentDesc("BgMain", Background("BgMain"));
    platform::UIPackage::AddPackage("Skin")->AddComponentDesc("BgSkin", Background("BgSkin"));
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 12, .ActivityID = 200, .EndTime = 500, .ClosedTime = 900},
                                  {.ID = 13, .ActivityID = 300, .EndTime = 500, .ClosedTime = 900}},
                                 true));
  }
  // The current season is a static and outlives the fixture object, so it is put back here.
  // Without this, a test that sets season 12 would change what a later test sees as current.
  void TearDown() override { ActivityTemplateData::ActivitySeasonId = -1; }

  // Opening is asynchronous, so the loop is stepped until the task completes. If stepping ends
  // before that, the result is null rather than a blocked wait, and callers must assert on the
  // page before using it.
  std::shared_ptr<TestPage> Open(std::any arg) {
    auto task = ui::UIHelper::OpenDialog<TestPage>("TestPage", std::move(arg));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Gives an empty string both when the page has no background and when the background has no
  // component, so a comparison with a resource address fails cleanly instead of dereferencing
  // null.
  static std::string BgResource(const TestPage& page) {
    auto* bg = page.BgItem() ? page.BgItem()->Content() : nullptr;
    return bg ? bg->ResourceURL() : std::string();
  }

  ActivityTestBed bed_;
};

TEST_F(TemplateDialogTest, MainRowBackgroundSitsUnderThePageWithItsStatePage) {
  auto page = Open(std::any(ActParam(11, 1)));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SeasonID(), 11);
  ASSERT_TRUE(page->BgItem());
  EXPECT_EQ(BgResource(*page), "ui://ActivityCommon/BgMain");
  // Child 0 is the lowest in the drawing order, so this is what proves that the background lies
  // beneath the page's own content.
  EXPECT_EQ(page->Content->GetChildAt(0), page->BgItem()->Content());
  // BgIndex 0: the row's LayoutSort 3 picks the state page.
  EXPECT_EQ(page->bgItemstateIndex, 3);
  EXPECT_EQ(page->BgItem()->_state->SelectedIndex(), 3);
  EXPECT_FALSE(page->clickMaskToClose);
  // The two flags go together: a page that does not close on a mask tap keeps its background
  // opaque to taps, and ReopenRereadsThePageRowOfTheNewArgument shows the opposite pair.
  EXPECT_TRUE(page->BgItem()->touchOpaque);
  EXPECT_FALSE(page->BgItem()->_time->Content()->Text().empty());
  // A state page beyond the controller's pages leaves the state as it is.
  page->SetBgState(7);
  EXPECT_EQ(page->BgItem()->_state->SelectedIndex(), 3);
}

TEST_F(TemplateDialogTest, BackgroundCountdownTakesTheClientParameterFormats) {
  auto page = Open(std::any(ActParam(11, 1)));
  ASSERT_TRUE(page && page->BgItem());
  auto* text = page->BgItem()->_time->Content();
  // Under a day (400 s to the end of play) the hour format, from a day on the day format.
  EXPECT_EQ(text->Text(), "00:06:40");
  // The end time is absolute, so the 100 cancels the clock and 86400 + 3661 seconds remain: 1 day,
  // 1 hour, 1 minute and 1 second. The day format leaves the last second out. The text is read
  // without stepping the loop, so SetEndTime has to write it at once.
  page->BgItem()->SetEndTime(0, 100 + 86400 + 3661);
  EXPECT_EQ(text->Text(), "1天01时01分");
}

// An empty argument carries no season above 0, so SeasonID() falls back to the static current
// season. Season 12 is chosen because its background lies in another package than the common one.
TEST_F(TemplateDialogTest, NoArgumentShowsTheCurrentSeason) {
  ActivityTemplateData::ActivitySeasonId = 12;
  auto page = Open(std::any());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SeasonID(), 12);
  EXPECT_EQ(BgResource(*page), "ui://Skin/BgSkin");
  bool held = false;
  // The page itself must list the Skin package among those it holds, since the package is known
  // only from the table text and not from the page's own name.
  for (const auto& pkg : page->packages()) held = held || pkg->Name() == "Skin";
  EXPECT_TRUE(held);
}

TEST_F(TemplateDialogTest, SubPageRowClosesOnMaskTapAndDropsTheMask) {
  auto page = Open(std::any(ActParam(11, 2, 5)));
  ASSERT_TRUE(page);
  // Group 2's SubMain row names no background and the season has no activity row: the main row
  // of group 1 does not count, so the page shows without one.
  EXPECT_FALSE(page->BgItem());
  EXPECT_TRUE(page->clickMaskToClose);
  // A BgIndex above 0 wins over LayoutSort: this row has BgIndex 2 and LayoutSort 1, so the index
  // is 2. The main row has BgIndex 0 and falls back to its LayoutSort 3.
  EXPECT_EQ(page->bgItemstateIndex, 2);
  EXPECT_EQ(page->Params.MaskType, 0);
  bed_.Loop().StepFrames(1);
  // The modal mask has left the page (it lies at the back of the stack): a tap beside the page
  // reaches nobody.
  ui::testkit::TapMask();
  bed_.Loop().StepFrames(2);
  // Two frames have passed since the tap, and the page must not have begun to close. The direct
  // OnClickMask call that follows shows that the ClickMaskAsClose tag still works when a mask
  // event does arrive.
  EXPECT_NE(page->state, ui::State::Close);
  page->OnClickMask();
  bed_.Loop().StepUntil([&] { return page->state == ui::State::Close; });
  EXPECT_EQ(page->state, ui::State::Close);
}

TEST_F(TemplateDialogTest, AMaskClosingRowThatKeepsItsMaskClosesOnATapBesideThePage) {
  // The row is the same as in SetUp except that NoMask is gone, so the difference from the
  // previous test comes from that tag. The table is replaced before the page opens because the row
  // is read while opening.
  bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
              "Name,SubID,ExtraID,SysTag,LayoutSort,Dialog,BgItem,ShowTimeParam,BgIndex\n"
              "string,int32,int32,List<ActivitySysTag>,int32,string,string,int32,int32\n"
              "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
              "Act11Main,1,0,Main,3,TestPage,BgMain,1,0\n"
              "Act11Sub,2,5,\"SubMain,ClickMaskAsClose\",1,TestPage,,3,2\n");
  auto page = Open(std::any(ActParam(11, 2, 5)));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->clickMaskToClose);
  EXPECT_EQ(page->Params.MaskType, 1);
  bed_.Loop().StepFrames(1);
  // The mask is present this time, so the tap finds a target and reports true. Closing takes some
  // frames, hence the stepping before the state is checked.
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepUntil([&] { return page->state == ui::State::Close; });
  EXPECT_EQ(page->state, ui::State::Close);
}

// Both rows share SubID 1 and the dialog name and differ in ExtraID, 0 against 4. The new argument
// must therefore lead to the second row, while the background still comes from the main row of the
// same SubID.
TEST_F(TemplateDialogTest, ReopenRereadsThePageRowOfTheNewArgument) {
  bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
              "Name,SubID,ExtraID,SysTag,LayoutSort,Dialog,BgItem,ShowTimeParam,BgIndex\n"
              "string,int32,int32,List<ActivitySysTag>,int32,string,string,int32,int32\n"
              "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
              "Act11Main,1,0,Main,3,TestPage,BgMain,0,0\n"
              "Act11Late,1,4,ClickMaskAsClose,1,TestPage,,3,2\n");
  auto page = Open(std::any(ActParam(11, 1)));
  ASSERT_TRUE(page && page->BgItem());
  EXPECT_TRUE(page->BgItem()->_time->Content()->Text().empty());  // ShowTimeParam 0: no countdown
  EXPECT_FALSE(page->clickMaskToClose);
  page->ReOpen(std::any(ActParam(11, 1, 4)));
  EXPECT_TRUE(page->clickMaskToClose);
  // The background now lets taps on its empty spots through, so that they reach the mask and can
  // close the page.
  EXPECT_FALSE(page->BgItem()->touchOpaque);
  EXPECT_EQ(page->BgItem()->_state->SelectedIndex(), 2);
  // Reopening attaches the background again, and it must land at the bottom once more instead of
  // on top of the page's content.
  EXPECT_EQ(page->Content->GetChildAt(0), page->BgItem()->Content());
  // ShowTimeParam 3: nothing counts before the end of play, the close countdown after it.
  EXPECT_TRUE(page->BgItem()->_time->Content()->Text().empty());
  // Time 600 lies past the end of play at 500 and before the close at 900, so the close countdown
  // has 300 seconds to show. The frame is needed because the text changes in the page's update.
  bed_.SetNow(600);
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(page->BgItem()->_time->Content()->Text().empty());
}

// Season 13 names no background in its row or through a season activity, so the name is empty.
// That must leave BgItem() null without failing the open, and page code has to allow for the null.
TEST_F(TemplateDialogTest, PageWithoutBackgroundResourceStillOpens) {
  auto page = Open(std::any(ActParam(13, 1)));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->BgItem());
  EXPECT_EQ(page->state, ui::State::Visible);
}

TEST_F(TemplateDialogTest, UnknownBackgroundPackageIsLoggedAndThePageStillOpens) {
  bed_.Nested(13, &config::ActivitySeason::ActivitySystemUnlockTable,
              "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\n"
              "a,b,c,d,e,f\n,,,,,\nAct13Main,1,0,Main,TestPage,\"../../etc|BgMain\"\n");
  // The text splits at "|" into the package "../../etc" and the component "BgMain". The first part
  // serves merely as a key into the package registry, where no such name was added, so no
  // background is created and opening carries on.
  auto page = Open(std::any(ActParam(13, 1)));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->BgItem());
  EXPECT_EQ(page->state, ui::State::Visible);
}

}  // namespace
}  // namespace activity
