// The combined season entries on the activity test bed against the local game server: the board
// game's evening cut, the pawn shop's start offset and the linked team adventure's dot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/CombinedSeasonEntries.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemUnlockTable.h"
#include "net/TimeHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace detail_CombinedSeasonEntriesTest {

using config::SystemUnlockID;

// Seconds on the server clock. The season plays for 30 days from here, and the tests below stay
// within its first three days, so no dot goes dark because play has ended.
constexpr std::int64_t kStart = 1800000000;

// Keeps season 11 of activity 100 playing for each test. A test then adds the nested tables and
// service callbacks that its own rule needs.
class CombinedSeasonEntriesTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    // In these CSV texts the first four lines are the header and the data rows follow. The one row
    // links the adventure to activity 100, which is this season's own activity, so following the
    // link leads back to season 11.
    PrepareSeason("Name,LinkActivityId\nstring,int32\na,b\n,\nActivityBambooSwordEnter,100\n");
    std::string rows =
        "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\nname,param,platformtags,desc\n,,,\n";
    for (const char* name : {"ActivityTemplate1", "ActivityABO1", "ActivityActive", "ActivityPawnShopPlay", "ActivityDouble11"})
      rows += std::string(name) + ",100,All,\n";
    player::LoadCsvText(config::SystemUnlockTable::Instance(), rows);
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    bed_.SetNow(kStart + 10);
    // A fatal failure here makes gtest skip the test body, while TearDown still runs.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11,
                                   .ActivityID = 100,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 30 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 31 * 86400)}},
                                 true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    // The shop table is a shared instance that the board test fills. Left loaded, its free gift
    // would still be there for later tests in the same process.
    config::PayStoreTable::Instance().Unload();
    SeasonEntryFixture::TearDown();
  }
  bool DotAt(const std::shared_ptr<unlock::DefaultSysFunc>& h, std::int64_t now) {
    // The clock has to move before the pass: RDValueSelf is a stored value and shows what held at
    // the last pass, not at the time of reading.
    bed_.SetNow(now);
    h->UpdateRedPoint(true);
    return h->RDValueSelf;
  }
};

TEST_F(CombinedSeasonEntriesTest, BoardReasonsDropAtTheEveningCutUnlessANewGameWaits) {
  // A free gift of the board game's shop (sub id 2) is the only reason.
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Price,AdCount,LimitTimes\nstring,int32,int32,int32\na,b,c,d\n,,,\n21,0,0,0\n");
  // Puts goods 21 under sub id 2. The id must match the shop row above, or the dot loses its only
  // reason.
  bed_.Nested(11, &config::ActivitySeason::ActivityGiftTable, "ID,SubId\nint32,List<int32>\na,b\n,\n21,2\n");
  auto abo1 = Handler<ActivityABO1SysFunc>(SystemUnlockID::ActivityABO1);
  ASSERT_NE(abo1, nullptr);
  // Two days in, so that the midnight found here still lies after the season's start.
  const std::int64_t day = net::TimeHelper::BJZeroTimeCurrentDay(kStart + 2 * 86400);
  const std::int64_t cut = day + 22 * 3600;
  bool newGame = false;
  // Captured by reference, so each case below steers the handler by setting the local.
  ActivityServices::Get().combined.boardHasNewGame = [&] { return newGame; };
  struct Case {
    std::int64_t now;
    bool newGame;
    bool red;
  };
  // With the cut 79200 s into the day, the gift shows at 79199 and is hidden at 79200 and 79201. A
  // waiting new game brings it back at 79201, and at 86400, the next midnight, it returns without
  // one.
  for (const Case& c : std::vector<Case>{{cut - 1, false, true},
                                         {cut, false, false},
                                         {cut + 1, false, false},
                                         {cut + 1, true, true},
                                         {day + 86400, false, true}}) {
    newGame = c.newGame;
    EXPECT_EQ(DotAt(abo1, c.now), c.red) << c.now - day << "s into the day, new game " << c.newGame;
  }
}

TEST_F(CombinedSeasonEntriesTest, PawnShopCountsUpToItsStartOffsetAndDouble11AfterIt) {
  bed_.Nested(11, &config::ActivitySeason::ActivityPawnShopParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nStarTime,3600\n");
  ActivityServices::Get().combined.pawnShopStaminaFull = [](std::int32_t season) { return season == 11; };
  auto pawn = Handler<ActivityPawnShopPlay>(SystemUnlockID::ActivityPawnShopPlay);
  auto double11 = Handler<ActivityDouble11SysFunc>(SystemUnlockID::ActivityDouble11);
  ASSERT_NE(pawn, nullptr);
  ASSERT_NE(double11, nullptr);
  // Both entries have the same reason, full stamina, and split the time between them: offset 3600
  // still belongs to the pawn shop, 3601 to the other entry.
  EXPECT_TRUE(DotAt(pawn, kStart + 3600));
  EXPECT_FALSE(DotAt(double11, kStart + 3600));
  EXPECT_FALSE(DotAt(pawn, kStart + 3601));
  EXPECT_TRUE(DotAt(double11, kStart + 3601));
  // A parameter that is no number drops the branch.
  bed_.Nested(11, &config::ActivitySeason::ActivityPawnShopParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nStarTime,soon\n");
  // Reading "soon" as 0 would light the second entry at offset 7200, and keeping the earlier 3600
  // would light both. Two dark dots show that neither happens.
  EXPECT_FALSE(DotAt(pawn, kStart + 10));
  EXPECT_FALSE(DotAt(double11, kStart + 7200));
}

TEST_F(CombinedSeasonEntriesTest, ActiveEntryShowsTheLinkedAdventuresDotOnlyWithItsRow) {
  bool adventure = true;
  // Answers only for season 11, so the handler must pass on the linked season and not the activity
  // id 100 from the row.
  ActivityServices::Get().teamAdventure.checkBambooSwordRedNum = [&](std::int32_t season) { return adventure && season == 11; };
  auto active = Handler<ActivityActive>(SystemUnlockID::ActivityActive);
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(DotAt(active, kStart + 10));
  adventure = false;
  EXPECT_FALSE(DotAt(active, kStart + 10));
  adventure = true;
  // The adventure reports a dot again, so only the missing row can keep the entry dark. "Other"
  // links the same activity, which shows that the row's name matters and not just its target.
  bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable, "Name,LinkActivityId\nstring,int32\na,b\n,\nOther,100\n");
  EXPECT_FALSE(DotAt(active, kStart + 10)) << "without the adventure's row";
  EXPECT_EQ(LinkedSeason(11, "ActivityBambooSwordEnter"), std::nullopt);
  EXPECT_EQ(LinkedSeason(11, "Other"), 11);
}

}  // namespace detail_CombinedSeasonEntriesTest
}  // namespace activity
