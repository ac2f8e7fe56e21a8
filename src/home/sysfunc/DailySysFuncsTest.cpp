/*
 * Loads entry handlers through EntryTestBed and checks the dots, saved values and calls they
 * produce. Each case first puts lambdas into the shared service slots, then loads the handlers it
 * needs, updates or taps them, and reads RDValueSelf, the stored keys or the recorded calls. The
 * lambdas capture the test's locals by reference, so changing a local changes what the handler
 * sees on its next update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "home/HomeServices.h"
#include "home/sysfunc/DailySysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SharedCells.h"

namespace home {
namespace {

using config::SystemUnlockID;

// Dots that follow one source each: on exactly while it is.
TEST(DailyEntryTest, EachDotFollowsItsSource) {
  EntryTestBed bed;
  HomeServices::Daily& d = HomeServices::Get().daily;
  bool on = false;
  for (auto* slot :
       {&d.achievementPointAward, &d.unreadMail, &d.friendsRedDot, &d.hadSeasonCardMonthCard, &d.petRedDot, &d.wallCanUpgrade,
        &d.wallCanActive, &d.babelTowerRedPoint, &d.templeRedPoint, &d.dungeonToSweepOrChallenge}) {
    *slot = [&] { return on; };
  }
  d.seasonCardUnlock = [] { return true; };
  d.techHelpCount = [&] { return on ? 1 : 0; };
  std::vector<std::int32_t> masterKinds;
  // Records the kind the handler asks about, which the closing check compares with 4.
  d.masterCanUpgrade = [&](std::int32_t kind) {
    masterKinds.push_back(kind);
    return on;
  };
  const std::vector<SystemUnlockID> ids = {SystemUnlockID::Quest,
                                           SystemUnlockID::Mail,
                                           SystemUnlockID::HeroFriend,
                                           SystemUnlockID::SeasonCard,
                                           SystemUnlockID::MasterSlgCampLevel,
                                           SystemUnlockID::Pet,
                                           SystemUnlockID::WallLevelUp,
                                           SystemUnlockID::WallStarUp,
                                           SystemUnlockID::BabelTower,
                                           SystemUnlockID::Temple,
                                           SystemUnlockID::DailyDungeon};
  for (SystemUnlockID id : ids) {
    auto handler = bed.Loaded(id);
    ASSERT_NE(handler, nullptr) << static_cast<int>(id);
    // On first, then off on the same handler: one that sets its dot but does not clear it fails
    // the second pass.
    for (bool value : {true, false}) {
      on = value;
      handler->UpdateRedPoint(true);
      EXPECT_EQ(handler->RDValueSelf, value) << static_cast<int>(id);
    }
  }
  // Stops here when nothing was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(masterKinds.empty());
  EXPECT_EQ(masterKinds.back(), 4) << "MasterSlgCampLevel";
}

TEST(DailyEntryTest, QuestDotsCountTheirOwnQuestTypes) {
  EntryTestBed bed;
  std::int32_t rewarded = 0;
  widget::SharedCellServices::Get().hasReward = [&](std::int32_t type, const std::vector<std::int32_t>*) {
    return type == rewarded;
  };
  auto quests = bed.Loaded(SystemUnlockID::Quest);
  auto invites = bed.Loaded(SystemUnlockID::FriendInvite);
  ASSERT_NE(quests, nullptr);
  ASSERT_NE(invites, nullptr);
  struct Case {
    std::int32_t type;
    bool quest, invite;
  };
  // Type 2 lights only the quest dot and 103 only the invitation dot, while 7 and 1 light neither,
  // so types next to the counted ones are covered too.
  for (const Case& c : std::vector<Case>{
           {2, true, false}, {6, true, false}, {7, false, false}, {103, false, true}, {104, false, true}, {1, false, false}}) {
    rewarded = c.type;
    quests->UpdateRedPoint(true);
    invites->UpdateRedPoint(true);
    EXPECT_EQ(quests->RDValueSelf, c.quest) << c.type;
    EXPECT_EQ(invites->RDValueSelf, c.invite) << c.type;
  }
}

TEST(DailyEntryTest, OpeningTheBabelTowerSilencesItsFloorDotUntilTomorrow) {
  EntryTestBed bed;
  int marked = 0;
  HomeServices::Get().daily.markBabelTowerChanged = [&] { ++marked; };
  // Starts at 1, so the 0 read after the tap shows that opening the entry wrote it.
  player::UserLocalStorageHelper::SetInt("BabelTowerRedPoint", 1, core::DataValidityType::Permanent);
  auto babel = bed.Loaded(SystemUnlockID::BabelTower);
  ASSERT_NE(babel, nullptr);
  EXPECT_TRUE(bed.Tap(babel));
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("BabelTowerDialog") == 1; }));
  // The fallback of -1 differs from both expected values, so a key that was never written cannot
  // pass.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("BabelTowerRedPoint", -1), 0);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("BabelTowerPassedRedPoint", -1), 1);
  EXPECT_EQ(marked, 1);
  player::UserLocalStorageHelper::DeleteKey("BabelTowerRedPoint");
  player::UserLocalStorageHelper::DeleteKey("BabelTowerPassedRedPoint");
}

TEST(DailyEntryTest, TheDailyDungeonWarmsUpAndAsksForItsGuideOnTheMainScreen) {
  EntryTestBed bed;
  int warmups = 0;
  std::vector<std::int32_t> guides;
  HomeServices::Get().daily.dungeonWarmup = [&] { ++warmups; };
  unlock::UnlockServices::Get().setGuideGroup = [&](std::int32_t id) { guides.push_back(id); };
  auto dungeon = bed.Loaded(SystemUnlockID::DailyDungeon);
  ASSERT_NE(dungeon, nullptr);
  // Loading alone has already run the warm-up, once, before the test steps the bed.
  EXPECT_EQ(warmups, 1);
  // The guide request may arrive some steps after loading, so the test waits for it before
  // comparing it with DailyDungeonSysFunc::GuideGroup.
  ASSERT_TRUE(bed.StepUntil([&] { return !guides.empty(); }));
  EXPECT_EQ(guides.back(), 2002);
}

}  // namespace
}  // namespace home
