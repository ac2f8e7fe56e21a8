/*
 * Tests the season slots at three depths: that the start-up fills them, that they follow the
 * seasons pushed by the local server, and that the profile medal follows the current season. The
 * last two call InstallActivity on an ActivityTestBed and choose the season by setting the static
 * ActivitySeasonId. Slots and that id outlive the bed, so a test that changes them has to mind
 * what it leaves behind.
 */
#include "game/ActivityWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityLivenessTable.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "modes/ModeServices.h"
#include "social/profile/PlayerInfoDialog.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace {

// Checks presence only: a slot converts to true once it holds a function. What the slots answer is
// tested below over pushed seasons.
TEST(ActivityWiringTest, TheStartUpFillsTheSeasonSlots) {
  BootTestBed bed;
  const unlock::UnlockServices& u = unlock::UnlockServices::Get();
  EXPECT_TRUE(u.activityAdded && u.activitySeasonId && u.findSeasonId);
  EXPECT_TRUE(widget::ActivityEndTimes::Get().seasonLoopEnd);
  EXPECT_TRUE(home::HomeServices::Get().daily.activityTemplateChanged);
  const modes::ModeServices& m = modes::ModeServices::Get();
  EXPECT_TRUE(m.heroTestLevel && m.heroTestActivityId && m.heroTestMapId && m.heroTestOverTime && m.setHeroTestHeroes);
  EXPECT_TRUE(DialogRegistry::Has("BattlePassUpgradeDialog"));
}

// The slots over a logged-in agent: the seasons the local game server pushes.
TEST(ActivityWiringTest, TheSlotsReadThePushedSeasons) {
  activity::ActivityTestBed bed;
  InstallActivity();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
  // Gives season 11 a single hero map row, level 1 on map 9001.
  bed.Nested(11, &config::ActivitySeason::ActivityHeroMapTable, "ID,MapID\nint32,int32\na,b\n,\n1,9001\n");
  ASSERT_TRUE(bed.LogIn());
  const unlock::UnlockServices& u = unlock::UnlockServices::Get();
  EXPECT_EQ(u.FindSeasonId(100), 11);  // the login's season push
  EXPECT_EQ(u.FindSeasonId(101), 0);
  // 3000000000 is above the signed 32-bit maximum of 2147483647, so a time narrowed to int32 on
  // its way would fail here.
  EXPECT_EQ(widget::ActivityEndTimes::Get().seasonLoopEnd(100), 3000000000LL);
  EXPECT_EQ(widget::ActivityEndTimes::Get().seasonLoopEnd(101), widget::SysFuncButton::kNoEnd);

  bool added = false;
  bool changed = false;
  // The change flags are sampled each frame and kept with `||`, as they may be cleared again by
  // the time Push returns. The watcher has to be in place before the push for the same reason.
  bed.Home().WatchFrames([&] {
    added = added || u.ActivityAdded();
    changed = changed || home::HomeServices::Get().daily.activityTemplateChanged();
  });
  bed.Push("ActivityLoopNotify", activity::ActivityTestBed::LoopJson(
                                     {{.ID = 12, .ActivityID = 101, .EndTime = 4000000000u, .ClosedTime = 4100000000u}}, false));
  EXPECT_TRUE(added);
  EXPECT_TRUE(changed);
  EXPECT_EQ(u.FindSeasonId(101), 12);

  // From here the slots that depend on the current season answer for 11, although season 12 was
  // pushed last.
  activity::ActivityTemplateData::ActivitySeasonId = 11;
  EXPECT_EQ(u.ActivitySeasonId(), 11);
  const modes::ModeServices& m = modes::ModeServices::Get();
  // Compares an optional with a number: an empty one fails the check instead of being read.
  EXPECT_EQ(m.heroTestActivityId(), 100);
  EXPECT_EQ(m.heroTestMapId(1), 9001);
  // Not the 3000000000 that seasonLoopEnd gave for activity 100: the two slots answer different
  // times and can't stand in for each other.
  EXPECT_EQ(m.heroTestOverTime(), 4000000000LL);
  EXPECT_EQ(m.heroTestLevel(), 0);
  m.setHeroTestHeroes(std::vector<pbproto::HeroInfo>(3));
  EXPECT_EQ(activity::ActivityTemplateHelper::GetHeroInfo().size(), 3u);
  // The line-up is held statically, so the three heroes would otherwise stay for the next test.
  activity::ActivityTemplateHelper::SetHeroInfo({});
  auto& unlock = unlock::UnlockServices::Get();
  unlock.activityAdded = nullptr;
  unlock.activitySeasonId = nullptr;
  unlock.findSeasonId = nullptr;
  home::HomeServices::Get().daily.activityTemplateChanged = nullptr;
  auto& modes = modes::ModeServices::Get();
  modes.heroTestLevel = nullptr;
  modes.heroTestActivityId = nullptr;
  modes.heroTestMapId = nullptr;
  modes.heroTestOverTime = nullptr;
  modes.setHeroTestHeroes = nullptr;
  widget::ActivityEndTimes::Get().seasonLoopEnd = nullptr;
}

// Another player's profile medal: the highest threshold of the current season's liveness table
// that his value reaches; none outside a season.
TEST(ActivityWiringTest, AProfileMedalIsThatOfTheCurrentSeason) {
  // No login is needed: the medal comes from the season's config rows and the static season id,
  // not from player data.
  activity::ActivityTestBed bed;
  InstallActivity();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
  // Two thresholds: m1 from 100, m2 from 200. So 50 reaches none and gives an empty icon, 150
  // gives m1, and 250 passes both and gives the higher one, m2.
  bed.Nested(11, &config::ActivitySeason::ActivityLivenessTable, "Value,Icon\nint32,string\nvalue,icon\n,\n100,m1\n200,m2\n");
  const auto& iconOf = social::PlayerInfoPanel::seasonLivenessIcon;
  ASSERT_TRUE(iconOf);
  activity::ActivityTemplateData::ActivitySeasonId = 11;
  EXPECT_EQ(iconOf(50), "");
  EXPECT_EQ(iconOf(150), "m1");
  EXPECT_EQ(iconOf(250), "m2");
  // There is no season row 0, so the value that gave m2 a moment ago gives no icon now.
  activity::ActivityTemplateData::ActivitySeasonId = 0;
  EXPECT_EQ(iconOf(250), "");
}

}  // namespace
}  // namespace game
