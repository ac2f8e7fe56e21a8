// What the dream-tree screen and each of its skins share, on the activity test bed against the
// local game server: the reward dialog's draw-again button, which the screen sets up and may make
// draw again, reaches no screen that has closed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "activity/draws/ActivityArcherDreamTreeDialog.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/ActivityFishDreamTreeDialog.h"
#include "activity/draws/ActivityGalaxyButterflyDreamTreeDialog.h"
#include "activity/draws/ActivitySpaceTravelDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "core/testing/FrameSteps.h"
#include "net/messages/butterfly.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"

namespace activity {
namespace dream_tree_skin_test {

// A draw screen as the test drives it: the screen, its five toggle and its draw button.
struct Opened {
  std::shared_ptr<ui::UIDialog> screen;
  platform::GButton* five = nullptr;
  platform::GButton* draw = nullptr;
};

struct Screen {
  const char* name;
  std::function<Opened(DreamTreeTestBed&)> open;
};

template <class T>
Screen Of(const char* name) {
  return {name, [name](DreamTreeTestBed& bed) {
            std::shared_ptr<T> d = bed.Open<T>(name);
            if (!d || !d->_get) return Opened{};
            return Opened{d, d->_isfive, d->_get->Content()};
          }};
}

class DreamTreeScreensTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    // Tiers 1 to 5 with 2, 2, 3, 2 and 1 slots: the server's five draw takes 3/0, 4/0, 4/1, 5/0, 3/1.
    ASSERT_TRUE(
        bed_.StartSeason("1,Grand,\"2001,1,1\",2,10,m1,die1,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,die2,fx2,win\n"
                         "3,Good,\"2001,1,1\",3,10,m3,die3,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,die4,fx4,win\n"
                         "5,Small,\"2001,1,1\",1,10,m5,die5,fx5,win\n"));
    ASSERT_TRUE(bed_.Hold(10));
  }

  // Steps frames of 1/60 s until `done` holds; false when it still does not after `frames`.
  bool FramesUntil(const std::function<bool()>& done, int frames) {
    return core::StepFramesUntil(bed_.Loop().Player(), done, 1.0 / 60, frames);
  }

  DreamTreeTestBed bed_;
};

// A five draw opens the reward dialog with the screen's draw-again setter; the screen then closes
// mid-reveal while something still holds the screen object (as a task that awaited its open
// does). The reveal's skip (which sets up the draw-again button with the last cell) and the
// draw-again button's click then reach nothing of the closed screen: no control of it is read and
// no draw request goes out.
TEST_P(DreamTreeScreensTest, TheRewardDialogsDrawAgainReachesNoClosedScreen) {
  const Opened opened = GetParam().open(bed_);
  ASSERT_TRUE(opened.screen && opened.five && opened.draw);
  opened.five->FireClick();
  bed_.Loop().StepFrames(61);  // past the click gate
  opened.draw->FireClick();
  ASSERT_TRUE(FramesUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }, 900));
  EXPECT_EQ(bed_.Requests(), 1u);
  auto award = std::dynamic_pointer_cast<AliceGetRewardDialog>(ui::UIDialogManager::Instance().GetDialog("AliceGetRewardDialog"));
  ASSERT_TRUE(award && award->_skipBtn && award->_moreBtn && award->_moreBtn->Content());
  ASSERT_EQ(award->_ShowInfos.size(), 5u);

  // A second later the screen would take a draw again; it closes before the reveal ends.
  bed_.Loop().StepFrames(65);
  ASSERT_LT(award->_showIndex, 4) << "the reveal is still running";
  ui::UIDialogManager::Instance().Close(opened.screen);
  ASSERT_TRUE(FramesUntil([&] { return opened.screen->state == ui::State::Close; }, 30));
  ASSERT_TRUE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));

  award->_skipBtn->FireClick();
  EXPECT_EQ(award->_list->NumItems(), 5) << "the skip shows every cell";
  award->_moreBtn->Content()->FireClick();
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(bed_.Requests(), 1u) << "a closed screen draws no more";
}

// The season table loaded again while the screen shows (the season now activity 1016, turn 2):
// the next draw is asked for the new load's activity and turn.
TEST_P(DreamTreeScreensTest, ADrawAfterAReloadOfTheSeasonTableAsksForTheNewRow) {
  const Opened opened = GetParam().open(bed_);
  ASSERT_TRUE(opened.screen && opened.draw);
  bed_.Loop().StepFrames(61);  // past the click gate
  ActivityTestBed& bed = bed_.Bed();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n15,1016,2\n");
  bed.Nested(15, &config::ActivitySeason::ActivityButterflyTable,
             "QualifyID,Name,Drops,GridNum,Probability,Model,DieEffect,DrawEffect,SpineAni\n"
             "int32,string,List<int32>,int32,int32,string,string,string,string\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
             "1,Grand,\"2001,1,1\",2,10,m1,die1,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,die2,fx2,win\n"
             "3,Good,\"2001,1,1\",3,10,m3,die3,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,die4,fx4,win\n"
             "5,Small,\"2001,1,1\",1,10,m5,die5,fx5,win\n");
  bed.Nested(15, &config::ActivitySeason::ActivityParameterTable,
             "sName,sValue\nstring,string\na,b\n,\nButterflyDrawCost,\"501,1\"\nCollectionDrawTitle,Draw \n");
  opened.draw->FireClick();
  bed_.Loop().StepFrames(5);
  const auto sent = bed.Sent<pbproto::ActivityButterflyDrawRequest>("ActivityButterflyDrawRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 1016);
  EXPECT_EQ(sent[0].Turn, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, DreamTreeScreensTest,
                         ::testing::Values(Of<ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog"),
                                           Of<ActivityGalaxyButterflyDreamTreeDialog>("ActivityGalaxyButterflyDreamTreeDialog"),
                                           Of<ActivityFishDreamTreeDialog>("ActivityFishDreamTreeDialog"),
                                           Of<ActivityArcherDreamTreeDialog>("ActivityArcherDreamTreeDialog"),
                                           Of<ActivitySpaceTravelDreamTreeDialog>("ActivitySpaceTravelDreamTreeDialog")),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace dream_tree_skin_test
}  // namespace activity
