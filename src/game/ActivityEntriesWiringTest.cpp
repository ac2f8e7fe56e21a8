/*
 * Tests the installed slots and handler factories, once through the full start-up and twice
 * through ActivityTestBed, where the test calls the installers itself. Those two load small CSV
 * tables, log in, push data from the local server and then read the answers. Service objects,
 * factories and config tables are static and outlive a bed, so both tests clear what they filled
 * before they end.
 */
#include "game/ActivityEntriesWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "activity/ActivityData.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/AdventureEntries.h"
#include "activity/PawnShopEntries.h"
#include "activity/PlayActivityEntries.h"
#include "activity/SeasonEntryVariants.h"
#include "activity/TemplatePageSysFuncs.h"
#include "activity/WelfareEntries.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ActivityTable.h"
#include "game/ActivityRoadWiring.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace detail_ActivityEntriesWiringTest {

// Builds a handler through the factory registered under `name` and checks its class by a dynamic
// cast. A name without a factory and a factory of another class both give false; a class derived
// from T passes.
template <class T>
bool Makes(const char* name) {
  const unlock::SysFuncImplAttribute::Factory* f = unlock::SysFuncImplAttribute::GetType(name);
  return f && std::dynamic_pointer_cast<T>((*f)()) != nullptr;
}

// Through the real start-up: each family's classes serve their ids and the preview's slot is filled.
TEST(ActivityEntriesWiringTest, TheStartUpRegistersTheHandlerFamilies) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(Makes<activity::TemplatePlaySysFunc>("TemplatePlay"));
  EXPECT_TRUE(Makes<activity::TemplateQuestClanSysFunc>("TemplateQuestClan"));
  EXPECT_TRUE(Makes<activity::TemplateRank_2SysFunc>("TemplateRank_2"));
  EXPECT_TRUE(Makes<activity::ActivityTemplate8SysFunc>("ActivityTemplate8"));
  EXPECT_TRUE(Makes<activity::GiftChainPreviewSysFunc>("GiftChainPreview"));
  EXPECT_TRUE(Makes<activity::BambooSwordEnterSysFunc>("ActivityTemplate2")) << "the demo's team-adventure entry";
  // The same class serves two names, this one and ActivityTemplate2 above, so both registrations
  // have to stay.
  EXPECT_TRUE(Makes<activity::BambooSwordEnterSysFunc>("ActivityBambooSwordEnter"));
  EXPECT_TRUE(Makes<activity::TemplateCuisineSysFunc>("TemplateCuisine1"));
  EXPECT_TRUE(Makes<activity::ActivityPawnShopSysFunc>("ActivityPawnShop"));
  EXPECT_TRUE(Makes<activity::ActicityTreasureBowlEnterSysFunc>("ActicityTreasureBowlEnter"));
  EXPECT_TRUE(Makes<activity::TemplateRechargeSysFunc>("TemplateRecharge"));
  EXPECT_TRUE(Makes<activity::TemplateGiftChainSysFunc>("TemplateGiftChain2"));
  ASSERT_TRUE(activity::ActivityServices::Get().play.monsterChallengesLeft);
  const auto& preview = activity::ActivityServices::Get().variants.seasonPreviewRedDot;
  // Must stop the test here on an empty slot, as the next check calls it.
  ASSERT_TRUE(preview);
  EXPECT_FALSE(preview(987654)) << "a season without a row has no award waiting";
}

// The registered page handler over the local game server: a season's play entry made by the
// start-up's classes locks at the pushed season's end.
TEST(ActivityEntriesWiringTest, APlayEntryLocksAtThePushedSeasonsEnd) {
  activity::ActivityTestBed bed;
  InstallActivityRoad();
  InstallActivityEntries();
  // Four heading lines (the first two are column names and types) come before the data, so the one
  // season has ID 11, ActivityID 100 and Turn 1.
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
  // Nested tables belong to one season row: this unlock row exists for season 11 only, and its
  // DurationTime tag ties the entry to the season's time.
  bed.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
             "Name,SubID,SysTag\nstring,int32,List<ActivitySysTag>\na,b,c\n,,\nTemplatePlay,1,DurationTime\n");
  ASSERT_TRUE(bed.LogIn());
  // EndTime and ClosedTime differ on purpose of the check below: a lock at 500 can come only from
  // EndTime, as 900 is still ahead.
  ASSERT_TRUE(bed.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
  bed.SetNow(100);
  bed.Loop().StepFrames(2);
  const config::ActivitySystemUnlock* row =
      config::ActivitySeasonTable::Instance().Get(11)->ActivitySystemUnlockTable()->Get("TemplatePlay");
  ASSERT_NE(row, nullptr);
  // The season id goes along with the row, because the row itself carries no season.
  auto play = std::dynamic_pointer_cast<activity::TemplatePlaySysFunc>(unlock::SysFuncHelper::GetFuncImplt(*row, 11));
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->CheckUnlock());
  // The end is exclusive: at 500 exactly the entry is already locked. The same handler object is
  // asked again, so it has to read the time at each call rather than keep the answer it gave at
  // 100.
  bed.SetNow(500);
  bed.Loop().StepFrames(2);
  EXPECT_FALSE(play->CheckUnlock());
  // Empties the handler helper, the factories and the variants, and takes the season id back to
  // -1, so that the next test in this process starts without them.
  unlock::SysFuncHelper::ClearALL();
  unlock::SysFuncImplAttribute::Clear();
  activity::ActivityServices::Get().variants = {};
  activity::ActivityTemplateData::ActivitySeasonId = -1;
}

// The seven-day rank events over the local game server: the buttons' end time and the rank
// entry's claim dot read the pushed events through the start-up's fills.
TEST(ActivityEntriesWiringTest, PushedRankEventsReachTheCountdownAndTheRankDot) {
  activity::ActivityTestBed bed;
  InstallActivityEntries();
  // Puts activity 7 into group 3; the dot checks below ask by that group.
  player::LoadCsvText(config::ActivityTable::Instance(), "ID,GroupId\nint32,int32\na,b\n,\n7,3\n");
  ASSERT_TRUE(bed.LogIn());
  // The result is dropped: the call is there to have the node in the agent before the push it must
  // receive.
  bed.Agent().Get<activity::ActivityData>();
  ASSERT_TRUE(bed.Push("ActivityNotify", R"({"isInit": true, "infoList": [
      {"ID": 7, "StartTime": 500, "EndTime": 2000, "ClosedTime": 3000, "IsJoin": true, "IsDraw": false}]})"));
  // 2500 lies between EndTime 2000 and ClosedTime 3000: the event is over but not yet closed,
  // joined and not drawn, which is when the claim dot shows.
  bed.SetNow(2500);
  EXPECT_EQ(widget::ActivityEndTimes::Get().recordEnd(7), 2000);
  // No record was pushed for activity 8, so the answer has to be the very value the button widget
  // takes as no end.
  EXPECT_EQ(widget::ActivityEndTimes::Get().recordEnd(8), widget::SysFuncButton::kNoEnd);
  EXPECT_TRUE(home::HomeServices::Get().activities.drawRed(3));
  EXPECT_FALSE(home::HomeServices::Get().activities.drawRed(4));
  ASSERT_EQ(home::HomeServices::Get().activities.infos().size(), 1u);
  config::ActivityTable::Instance().Unload();
  widget::ActivityEndTimes::Get().recordEnd = nullptr;
  home::HomeServices::Get().activities = {};
  activity::ActivityServices::Reset();
}

}  // namespace detail_ActivityEntriesWiringTest
}  // namespace game
