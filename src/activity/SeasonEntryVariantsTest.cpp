// The season entry variants on the activity test bed against the local game server: what lights
// each one's dot, the gift chain's lock, the farm's tap and the pop-up test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/AdventureEntries.h"
#include "activity/SeasonEntryVariants.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/SystemPopup.h"
#include "config/SystemUnlockTable.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_SeasonEntryVariantsTest {

using config::SystemUnlockID;

// A bare page for the entries to open. Its name has to stay the same in three places: here, in the
// Dialog column of the season's row and in the UseDialogs call.
class VariantPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "VariantPage"; }
};

class SeasonEntryVariantsTest : public SeasonEntryFixture {
 protected:
  // The tables and the dialog type are put in place before the home screen starts, and the clock
  // is set before the season is pushed, so that season 11 is running when it arrives.
  void SetUp() override {
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup\nstring,int32,int32,List<ActivitySysTag>,string,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\nTemplateQuest,1,4,Main,VariantPage,15\n");
    // Every variant's entry row names activity 100.
    std::string rows =
        "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\nname,param,platformtags,desc\n,,,\n";
    // These are entry ids, not class numbers: ActivityTemplate6 is the chicken farm, served by
    // ActivityTemplate5SysFunc. A test that needs another entry has to add its name here.
    for (const char* name : {"ActivityTemplate1", "ActivityTemplate2", "ActivityTemplate6", "ActivityTemplate8",
                             "ActSeasonPreview", "GiftChainPreview", "ActivityXDJ", "ActivityNewYear"}) {
      rows += std::string(name) + ",100,All,\n";
    }
    player::LoadCsvText(config::SystemUnlockTable::Instance(), rows);
    bed_.Home().UseDialogs({ui::MakeDialogType<VariantPage>("VariantPage")});
    StartHome();
    bed_.SetNow(100);
    // Season 11 belongs to activity 100, the number in every entry row above. Play ends at 500 and
    // the season closes at 900, which leaves a stretch between the two for the close-time tests.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
    bed_.Loop().StepFrames(2);
  }
};

// Looks up each entry id as the class expected to serve it. RegisterSeasonEntryVariants has no
// line for ActivityTemplate2, so that id is expected to keep the handler registered elsewhere.
TEST_F(SeasonEntryVariantsTest, EachIdIsServedByItsVariant) {
  EXPECT_NE(Handler<BambooSwordEnterSysFunc>(SystemUnlockID::ActivityTemplate2), nullptr);
  EXPECT_NE(Handler<ActivityTemplate5SysFunc>(SystemUnlockID::ActivityTemplate6), nullptr);
  EXPECT_NE(Handler<ActivityTemplate7SysFunc>(SystemUnlockID::ActivityNewYear), nullptr);
  EXPECT_NE(Handler<ActivityTemplate8SysFunc>(SystemUnlockID::ActivityTemplate8), nullptr);
  EXPECT_NE(Handler<ActSeasonPreviewSysFunc>(SystemUnlockID::ActSeasonPreview), nullptr);
  EXPECT_NE(Handler<GiftChainPreviewSysFunc>(SystemUnlockID::GiftChainPreview), nullptr);
  EXPECT_NE(Handler<ActivityXDJSysFunc>(SystemUnlockID::ActivityXDJ), nullptr);
}

TEST_F(SeasonEntryVariantsTest, FarmTapMarksTheFarmCheckedAndReDotsBeforeTheJump) {
  std::vector<std::string> steps;
  // Records the call instead of doing anything, so the comparison below also catches a second call
  // from the same tap.
  ActivityServices::Get().variants.chickenChecked = [&] { steps.push_back("checked"); };
  auto farm = Handler<ActivityTemplate5SysFunc>(SystemUnlockID::ActivityTemplate6);
  ASSERT_NE(farm, nullptr);
  Hold(10);
  // Makes sure the dot is lit before the tap; the held amount from the line above is what lights
  // it.
  ASSERT_TRUE(farm->RDValueSelf);
  EXPECT_TRUE(widget::testkit::TapFuncButton(farm));
  EXPECT_EQ(steps, std::vector<std::string>{"checked"});
  // The season the jump picked, 11, shows that the base handler ran after the farm's own steps.
  EXPECT_EQ(ActivityTemplateData::ActivitySeasonId, 11);
}

TEST_F(SeasonEntryVariantsTest, DotsAndTheirCloseTime) {
  bool collection = false, preview = false;
  // Both callbacks read the local flags by reference, so flipping a flag changes the answer
  // without setting the callback again.
  ActivityServices::Get().variants.collectionRewardsRedDot = [&](const config::ActivitySeason&) { return collection; };
  // Answers only for season 11, so a lit dot also proves that the entry passed on the season it
  // found.
  ActivityServices::Get().variants.seasonPreviewRedDot = [&](std::int32_t season) { return preview && season == 11; };
  auto coll = Handler<ActivityTemplate8SysFunc>(SystemUnlockID::ActivityTemplate8);
  auto prev = Handler<ActSeasonPreviewSysFunc>(SystemUnlockID::ActSeasonPreview);
  auto xdj = Handler<ActivityXDJSysFunc>(SystemUnlockID::ActivityXDJ);
  collection = preview = true;
  // Forced, because flipping a local flag marks no data node as changed, and without force the
  // update could return early.
  coll->UpdateRedPoint(true);
  prev->UpdateRedPoint(true);
  xdj->UpdateRedPoint(true);
  EXPECT_TRUE(coll->RDValueSelf);
  EXPECT_TRUE(prev->RDValueSelf);
  EXPECT_FALSE(xdj->RDValueSelf) << "the reduced entry counts no collection";
  Hold(10);
  EXPECT_TRUE(xdj->RDValueSelf) << "the season's cost lights it";
  // 900 is the close time itself, and it already counts as closed. The flags and the held amount
  // stay as they were, so only the clock can turn the two season dots off.
  At(900);
  coll->UpdateRedPoint(true);
  prev->UpdateRedPoint(true);
  xdj->UpdateRedPoint(true);
  EXPECT_FALSE(coll->RDValueSelf);
  EXPECT_FALSE(xdj->RDValueSelf);
  EXPECT_TRUE(prev->RDValueSelf) << "the preview keeps what its query answers";
}

TEST_F(SeasonEntryVariantsTest, GiftChainLocksOnceEveryRewardIsTaken) {
  bool allTaken = false;
  ActivityServices::Get().variants.giftChainAllRewardGot = [&](std::int32_t) { return allTaken; };
  auto chain = Handler<GiftChainPreviewSysFunc>(SystemUnlockID::GiftChainPreview);
  ASSERT_NE(chain, nullptr);
  // Must be true first: it shows that the row and the base rule let the entry through, so the
  // later lock can come only from the callback.
  EXPECT_TRUE(chain->CheckUnlock());
  allTaken = true;
  EXPECT_FALSE(chain->CheckUnlock());
}

// Each case sets the clock and builds a fresh row, then asks the shared test directly, without
// going through either preview entry.
TEST_F(SeasonEntryVariantsTest, PopsOnlyWhileThePopupRowsActivityRuns) {
  struct Case {
    float activity;
    std::int64_t now;
    bool pops;
  };
  // 899 lies past the end of play at 500 and still pops, because only the close time counts; 900
  // is the first moment that fails. Activity 101 has no pushed season, so it fails while the clock
  // is still at 100.
  for (const Case& c : std::vector<Case>{{100.0f, 100, true}, {100.0f, 899, true}, {100.0f, 900, false}, {101.0f, 100, false}}) {
    At(c.now);
    config::SystemPopup row;
    row.CValue1 = c.activity;
    EXPECT_EQ(SeasonOfPopupRuns(row), c.pops) << c.activity << " at " << c.now;
  }
}

}  // namespace detail_SeasonEntryVariantsTest
}  // namespace activity
