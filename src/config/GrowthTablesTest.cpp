// The hero growth, relic, talent, temple, trial, wall-skin, housekeeper, mine and NPC tables:
// season maxima, groupings, keyed lookups and cached totals.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/HeroAwakeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroStarTable.h"
#include "config/HousekeeperSkinTable.h"
#include "config/MasterTable.h"
#include "config/MiningTable.h"
#include "config/Npc.h"
#include "config/RelicTable.h"
#include "config/TableServices.h"
#include "config/TalentTable.h"
#include "config/TempleLevelTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "config/WallSkinStarTable.h"
#include "config/testing/CsvPacked.h"

namespace {

// Ends the header line and adds three empty lines, the layout these tables expect before the first
// row. An empty row list gives a table with a header alone, which the zero-row case of
// TrialAwardTable relies on.
std::string GrowthCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// Sets the player's season for one test and clears it afterwards.
class GrowthSeason {
 public:
  // The season is captured by value, because the stored callback is called long after the
  // constructor's parameter is gone.
  explicit GrowthSeason(std::optional<std::int32_t> season) {
    config::TableServices::Get().playerSeasonId = [season] { return season; };
  }
  // As a destructor this also runs when a failed ASSERT leaves the test early, so the season
  // cannot leak into the next test.
  ~GrowthSeason() { config::TableServices::Get().playerSeasonId = nullptr; }
};

TEST(GrowthTablesTest, SeasonMaximaFollowThePlayersSeason) {
  auto awake = config::CsvPacked<config::HeroAwakeTable>(GrowthCsv("Level,Season", {"1,1", "2,1", "3,3"}));
  auto star = config::CsvPacked<config::HeroStarTable>(GrowthCsv("Star,Season", {"1,1", "2,1", "3,3"}));
  auto trial = config::CsvPacked<config::TrialTable>(GrowthCsv("ID,Season", {"1,1", "2,1", "3,3"}));
  // Season 0 sets the tables apart: no row qualifies, so the awakening maximum is 0, while star
  // and trial fall back to 3. Season 1 after season 3 shows that the maxima can also drop.
  const struct { std::int32_t season, awake, star, trial; } cases[] = {{2, 2, 2, 2}, {0, 0, 3, 3}, {3, 3, 3, 3}, {1, 2, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    awake->SetMaxAwake(c.season);
    star->SetMaxStar(c.season);
    trial->SetMaxTrail(c.season);
    EXPECT_EQ(awake->MaxAwake, c.awake);
    EXPECT_EQ(star->MaxStar, c.star);
    EXPECT_EQ(trial->MaxTrial, c.trial);
  }
  config::HeroAwakeTable none;
  none.MaxAwake = 9;
  none.SetMaxAwake(5);  // no rows: kept
  EXPECT_EQ(none.MaxAwake, 9);
}

TEST(GrowthTablesTest, LoadingComputesTheMaximaOnceTheSeasonIsKnown) {
  {
    auto awake = config::CsvPacked<config::HeroAwakeTable>(GrowthCsv("Level,Season", {"1,1", "2,4"}));
    EXPECT_EQ(awake->MaxAwake, 0);  // no profile yet
  }
  // Must precede the next load, which reads the season. The row of level 2 needs season 4, so only
  // level 1 counts.
  GrowthSeason season(1);
  auto awake = config::CsvPacked<config::HeroAwakeTable>(GrowthCsv("Level,Season", {"1,1", "2,4"}));
  EXPECT_EQ(awake->MaxAwake, 1);
  auto levels = config::CsvPacked<config::HeroLevelTable>(GrowthCsv("Level", {"1", "2", "80"}));
  // The result is a level and not a count of rows: three rows give 80.
  EXPECT_EQ(levels->MaxLevel, 80);
  auto awards = config::CsvPacked<config::TrialAwardTable>(GrowthCsv("ID", {"5", "9"}));
  EXPECT_EQ(awards->MaxTrialAward, 9);
  EXPECT_EQ(config::CsvPacked<config::TrialAwardTable>(GrowthCsv("ID", {}))->MaxTrialAward, 0);
}

TEST(GrowthTablesTest, MastersAreFoundByTypeAndGrade) {
  auto t = config::CsvPacked<config::MasterTable>(GrowthCsv("Type,Grade,NeedValue", {"1,1,10", "1,2,20", "1,2,30", "2,1,5"}));
  const auto type1 = static_cast<pbproto::MasterType>(1);
  ASSERT_NE(t->Get(type1, 2), nullptr);
  // Two rows share type 1 and grade 2; the first one, with 20, wins over the one with 30, and the
  // load accepts the pair.
  EXPECT_EQ(t->Get(type1, 2)->NeedValue, 20);
  EXPECT_EQ(t->Get(type1, 3), nullptr);
  EXPECT_EQ(t->Get(static_cast<pbproto::MasterType>(7), 1), nullptr);
}

TEST(GrowthTablesTest, RelicsGroupBySuitAndBySeasonQuality) {
  auto t =
      config::CsvPacked<config::RelicTable>(GrowthCsv("ID,Quality,Suit,Season", {"1,4,0,1", "2,4,7,2", "3,5,7,1", "4,5,0,9"}));
  // Relics 2 and 3 differ in quality and season, so a suit group depends on neither.
  EXPECT_EQ(t->GetSuitInfo(7)->size(), 2u);
  EXPECT_FALSE(t->GetSuitInfo(0).has_value());  // suit 0 is no suit
  // QuaCount covers both relics of quality 4 before any season has been chosen.
  EXPECT_EQ(t->QuaCount.at(4).size(), 2u);
  // Season 1 admits relics 1 and 3 and leaves out relic 2 of season 2, so quality 4 shrinks to one
  // entry.
  t->SetSeasonRelic(1);
  EXPECT_EQ(t->SeasonRelicCount, 2);
  ASSERT_TRUE(t->GetQuaInfo(4).has_value());
  EXPECT_EQ((*t->GetQuaInfo(4))[0]->ID, 1);
  EXPECT_EQ(t->GetQuaInfo(4)->size(), 1u);
  // A later season widens the groups again: relic 4 needs season 9, so all four now count.
  t->SetSeasonRelic(9);
  EXPECT_EQ(t->SeasonRelicCount, 4);
  EXPECT_EQ(t->GetQuaInfo(5)->size(), 2u);
  EXPECT_FALSE(t->GetQuaInfo(6).has_value());
}

TEST(GrowthTablesTest, TalentsGroupByLabelAndLine) {
  auto t = config::CsvPacked<config::TalentTable>(
      GrowthCsv("ID,Level,Label,Line", {"7,1,1,1", "7,5,1,1", "8,1,1,3", "9,1,2,1", "10,1,1,1"}));
  EXPECT_EQ(t->MaxLevel(7), 5);
  EXPECT_EQ(t->MaxLevel(99), 0);
  // Talent 7 has rows for levels 1 and 5 but is listed once, and the ids keep the order of the
  // rows.
  EXPECT_EQ(t->TalentIds(), (std::vector<std::int32_t>{7, 8, 9, 10}));
  ASSERT_NE(t->GetIdsByFloor(1, 1), nullptr);
  EXPECT_EQ(*t->GetIdsByFloor(1, 1), (std::vector<std::int32_t>{7, 10}));
  EXPECT_EQ(t->GetIdsByFloor(2, 3), nullptr);
  EXPECT_EQ(t->GetMaxCount(1), 3);
  EXPECT_EQ(t->GetDefaultId(1), 7);
  EXPECT_EQ(t->GetDefaultId(2), 9);
  EXPECT_EQ(t->GetDefaultId(3), 0);
  EXPECT_EQ(config::TalentTable::CombineKey2(7, 5), 7005);
  // The unload must clear the groupings along with the rows, so both lookups return to their
  // results for an unknown label.
  t->Unload();
  EXPECT_EQ(t->GetMaxCount(1), 0);
  EXPECT_EQ(t->GetIdsByFloor(1, 1), nullptr);
}

TEST(GrowthTablesTest, TempleFloorsByRaceLevelSeasonAndStage) {
  auto t = config::CsvPacked<config::TempleLevelTable>(GrowthCsv(
      "ID,TempleRace,Level,ProbabilityStage,Season", {"1,2,3,1,1", "2,2,1,1,1", "3,2,2,2,2", "4,2,5,2,4", "5,3,1,1,1"}));
  EXPECT_EQ(t->GetLevel(2, 3)->ID, 1);
  EXPECT_EQ(t->GetLevel(2, 4), nullptr);
  EXPECT_EQ(t->GetProbabilityStage(2, 1)->ID, 2);  // the lowest level of the stage
  EXPECT_EQ(t->GetProbabilityStageLevel(2, 1), 1);
  // Stage 2 of race 2 holds levels 2 and 5, and the lower one is returned.
  EXPECT_EQ(t->GetProbabilityStageLevel(2, 2), 2);
  EXPECT_EQ(t->GetProbabilityStageLevel(4, 1), 1);  // none
  EXPECT_EQ(t->GetSeasonMaxLevel(2, 1), 3);
  // Level 5 needs season 4, so season 3 still ends at level 3. Season 0 admits no row and gives 0.
  EXPECT_EQ(t->GetSeasonMaxLevel(2, 3), 3);
  EXPECT_EQ(t->GetSeasonMaxLevel(2, 4), 5);
  EXPECT_EQ(t->GetSeasonMaxLevel(2, 0), 0);
  // The race sits above the low 16 bits, so the value is 131072 + 3 = 131075.
  EXPECT_EQ(config::TempleLevelTable::CustomHashCode(2, 3), (2 << 16) ^ 3);

  // The IDs differ but race and level are the same, so this pair has to be unique for a load to
  // succeed.
  config::TempleLevelTable twice;
  const std::string csv = GrowthCsv("ID,TempleRace,Level", {"1,2,3", "2,2,3"});
  EXPECT_THROW(twice.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end()))), std::exception);
}

TEST(GrowthTablesTest, WallSkinItemTotalsAreSummedAboveTheStarAndCached) {
  auto t = config::CsvPacked<config::WallSkinStarTable>(
      GrowthCsv("ID,Star,NeedItems",
                {"4,1,\"9,10\"", "4,2,\"9,10\"", "4,3,\"9,10\"", "4,4,\"9,10\"", "4,5,\"9,10\"", "4,6,\"9\"", "5,1,"}));
  // Only stars above 2 count: stars 3, 4 and 5 add 10 each, and star 6 adds nothing because its
  // list has no count. The repeated call must return the same total once it is cached.
  EXPECT_EQ(t->GetWallMaxCount(4, 2), 30);
  EXPECT_EQ(t->GetWallMaxCount(4, 2), 30);
  EXPECT_EQ(t->GetWallMaxCount(4, 5), 0);
  EXPECT_EQ(t->GetWallMaxCount(5, 0), 0);
  EXPECT_EQ(t->GetWallMaxCount(6, 0), 0);
  EXPECT_EQ(config::WallSkinStarTable::GetMaxKey(4, 2), 4002);
}

TEST(GrowthTablesTest, HousekeeperSkinIdsAreKnownWithoutReadingRows) {
  auto t = config::CsvPacked<config::HousekeeperSkinTable>(GrowthCsv("ID", {"3", "1", "2"}));
  EXPECT_EQ(t->GetHousekeeperSkinIds(), (std::vector<std::int32_t>{3, 1, 2}));
  // Checked after the ids were fetched, so it proves that neither the load nor the getter read a
  // packed row.
  EXPECT_EQ(t->BlockRowsRead(), 0u);
}

TEST(GrowthTablesTest, MinesOpenForTheirSeasonRange) {
  auto t = config::CsvPacked<config::MiningTable>(
      GrowthCsv("ID,Season,Num", {"1,\"3\",9", "1,\"1,2\",10", "1,\"3,5\",11", "2,\"4,4\",12"}));
  ASSERT_NE(t->GetIdBySeason(1), nullptr);
  EXPECT_EQ(t->GetIdBySeason(1)->Num, 10);  // season 1 before the profile
  EXPECT_EQ(t->GetIdBySeason(2), nullptr);
  // The table is not loaded again, so the lookups below show that the season is asked for on each
  // call.
  GrowthSeason season(4);
  // Season 4 is not written in the list "3,5" but lies between its ends, so the two numbers are a
  // range. The list "4,4" shows that both ends are included.
  EXPECT_EQ(t->GetIdBySeason(1)->Num, 11);
  EXPECT_EQ(t->GetIdBySeason(2)->Num, 12);
}

TEST(GrowthTablesTest, NpcTagsAreTheOrOfTheirList) {
  config::Npc npc;
  npc.TagList = {config::UnitTag::Enemy, config::UnitTag::Boss};
  // The combined value is compared as a plain integer, so renumbering either tag shows up here.
  EXPECT_EQ(static_cast<int>(npc.Tags()), 20);
}

}  // namespace
