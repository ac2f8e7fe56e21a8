/*
 * Tests the rank, halidom and relic handlers on an EntryTestBed, feeding activities, rewards and
 * progress through callbacks in the service singletons. The callbacks read the tests' local
 * variables, so changing a local and asking again simulates a change in the game. Rules are
 * checked by calling CheckUnlock or UpdateRedPoint(true) directly, and behaviour over time by
 * stepping frames. The halidom test also restarts the bed to show that the stored mark outlasts
 * the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/params/HomeSysfunc.h"
#include "home/HomeServices.h"
#include "home/sysfunc/RankSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SharedCells.h"

namespace home {
namespace {

using config::SystemUnlockID;
using Record = HomeServices::ActivityRecord;

// The fixture's activities: 701 group 7 season 1, 702 group 7 season 2, 703 group 7 season 1,
// 301 group 3; 999 has no Activity row.
TEST(RankSysFuncTest, TheFirstOpenActivityOfTheGroupChoosesTheSevenDayOrTheSeasonRank) {
  EntryTestBed bed;
  std::vector<Record> infos;
  HomeServices::Get().activities.infos = [&] { return infos; };
  auto seven = bed.Loaded(SystemUnlockID::SevenRank);
  auto season = bed.Loaded(SystemUnlockID::SeasonRank);
  ASSERT_NE(seven, nullptr);
  ASSERT_NE(season, nullptr);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t later = now + 3600, past = now - 10;
  struct Case {
    const char* what;
    std::vector<Record> infos;
    bool seven, season;
  };
  // A record starts with its activity id and ends with its closing time; the start of 0 is long
  // past. In the last row both 702 and 701 are open, and since 702 comes first only the season
  // rank opens, although 701 would suit the seven-day rank.
  const std::vector<Case> cases = {
      {"none running", {}, false, false},
      {"season 1 running", {{701, 0, 0, later}}, true, false},
      {"season 2 running", {{702, 0, 0, later}}, false, true},
      {"a closed one is passed over for the next of the group", {{701, 0, 0, past}, {702, 0, 0, later}}, false, true},
      {"one without an Activity row is skipped", {{999, 0, 0, later}, {703, 0, 0, later}}, true, false},
      {"another group does not count", {{301, 0, 0, later}}, false, false},
      {"the first open one decides", {{702, 0, 0, later}, {701, 0, 0, later}}, false, true},
  };
  for (const Case& c : cases) {
    infos = c.infos;
    // Both handlers see the same list, so each row also shows that the two ranks are not open
    // together.
    EXPECT_EQ(seven->CheckUnlock(), c.seven) << c.what;
    EXPECT_EQ(season->CheckUnlock(), c.season) << c.what;
  }
  // Once open it is re-tested every frame: it locks in the frame its activity closes.
  infos = {{701, 0, 0, later}};
  seven->trigger = true;
  ASSERT_TRUE(bed.StepUntil([&] { return seven->IsUnlock(); }));
  // Only the record is swapped and trigger is not set again, so the lock has to come from the
  // repeated test.
  infos = {{701, 0, 0, past}};
  EXPECT_FALSE(bed.UnlockedAfterFrame(*seven));
}

TEST(RankSysFuncTest, ARankRowWithoutParamStaysLocked) {
  EntryTestBed bed;
  HomeServices::Get().activities.infos = [] {
    // An open season 2 activity is on offer, so neither an empty list nor the season can be what
    // keeps the entry locked.
    return std::vector<Record>{{702, 0, 0, net::ServerTimeHelper::unixTime() + 3600}};
  };
  auto city = bed.Loaded(SystemUnlockID::CityRank);
  ASSERT_NE(city, nullptr);
  EXPECT_FALSE(city->CheckUnlock());
  EXPECT_FALSE(city->IsUnlock());
}

TEST(RankSysFuncTest, TheDotTakesClaimableQuestsThenDrawsThenGifts) {
  EntryTestBed bed;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // Started a minute ago and open for another hour, so the quests are inside their time window
  // throughout the test.
  std::vector<Record> infos = {{701, now - 60, 0, now + 3600}};
  bool quests = false, draw = false, gifts = false;
  std::vector<std::int32_t> askedQuests;
  HomeServices::Get().activities.infos = [&] { return infos; };
  HomeServices::Get().activities.drawRed = [&](std::int32_t group) { return draw && group == 7; };
  HomeServices::Get().activities.allGiftRed = [&](std::int32_t group) { return gifts && group == 7; };
  widget::SharedCellServices::Get().hasReward = [&](std::int32_t type, const std::vector<std::int32_t>* ids) {
    // Keeps the quest list handed over with type 11, to be compared with the activity row after
    // the loop.
    if (type == 11 && ids) askedQuests = *ids;
    return quests && type == 11;
  };
  auto seven = bed.Loaded(SystemUnlockID::SevenRank);
  ASSERT_NE(seven, nullptr);
  struct Case {
    bool quests, draw, gifts, dot;
  };
  // Each row after the first switches on a single source, so each of the three is shown to light
  // the dot without help from the others.
  for (const Case& c : std::vector<Case>{
           {false, false, false, false}, {true, false, false, true}, {false, true, false, true}, {false, false, true, true}}) {
    quests = c.quests, draw = c.draw, gifts = c.gifts;
    seven->UpdateRedPoint(true);
    EXPECT_EQ(seven->RDValueSelf, c.dot) << c.quests << c.draw << c.gifts;
  }
  // These are the quests of activity 701, which shows that the handler passes on the list of the
  // row it found.
  EXPECT_EQ(askedQuests, (std::vector<std::int32_t>{7011, 7012}));
  // Not started yet: its quests do not count.
  infos = {{701, now + 60, 0, now + 3600}};
  quests = true, draw = false, gifts = false;
  seven->UpdateRedPoint(true);
  EXPECT_FALSE(seven->RDValueSelf);
}

TEST(HalidomSysFuncTest, DottedUntilTheFirstUnlockedTapThenByProgressAlsoAfterARestart) {
  EntryTestBed bed;
  bool progress = false;
  HomeServices::Get().collections.halidomRedDot = [&] { return progress; };
  {
    auto halidom = bed.Loaded(SystemUnlockID::Halidom);
    ASSERT_NE(halidom, nullptr);
    ASSERT_TRUE(halidom->IsUnlock());
    // Progress is false here, so the dot can only come from the missing mark.
    EXPECT_TRUE(halidom->RDValueSelf) << "never tapped: dotted whatever the progress";
    EXPECT_TRUE(bed.Tap(halidom));
    EXPECT_FALSE(halidom->RDValueSelf) << "the tap clears it at once";
    EXPECT_EQ(player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::HalidomSpecialRedDot, 0), 1);
    // With the mark stored, progress is the one remaining reason, and the dot must come back for
    // it.
    progress = true;
    halidom->UpdateRedPoint(true);
    EXPECT_TRUE(halidom->RDValueSelf);
    ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("HalidomDialog") == 1; }));
  }
  // The next play period of the same player: the mark holds, only progress dots the entry.
  bed.Restart();
  // Progress is off again after the restart, so a dot at this point would mean that the mark had
  // been lost.
  progress = false;
  auto halidom = bed.Loaded(SystemUnlockID::Halidom);
  ASSERT_NE(halidom, nullptr);
  halidom->UpdateRedPoint(true);
  EXPECT_FALSE(halidom->RDValueSelf);
  progress = true;
  halidom->UpdateRedPoint(true);
  EXPECT_TRUE(halidom->RDValueSelf);
}

TEST(RelicSysFuncTest, AsksForItsGuideOnlyWhileTheMainScreenIsOpen) {
  EntryTestBed bed;
  std::vector<std::int32_t> guides;
  unlock::UnlockServices::Get().setGuideGroup = [&](std::int32_t id) { guides.push_back(id); };
  auto relic = bed.Loaded(SystemUnlockID::Relic);
  ASSERT_NE(relic, nullptr);
  // The request comes from the handler's regular refresh and not from a direct call, so the frames
  // are stepped until one arrives.
  ASSERT_TRUE(bed.StepUntil([&] { return !guides.empty(); }));
  EXPECT_EQ(guides.back(), 2001);
  ui::UIHelper::CloseDialog("MainDialog", true);
  ASSERT_TRUE(bed.StepUntil([] { return !ui::UIHelper::ContainsDialog("MainDialog", true); }));
  // Cleared only after the main screen is gone, so requests made while it was closing do not count
  // against the three frames that follow.
  guides.clear();
  bed.StepFrames(3);
  EXPECT_TRUE(guides.empty());
}

}  // namespace
}  // namespace home
