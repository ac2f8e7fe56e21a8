// The contest, dungeon, tutorial, glacier, chat-emoji and pass tables: rows by season, dungeon
// levels, board cells, tutorial groups, emojis by kind and pass ids by type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BabelTowerTable.h"
#include "config/BattlePassTable.h"
#include "config/ChampDegreeRewardTable.h"
#include "config/ChampRoundRewardTable.h"
#include "config/DailySectionTable.h"
#include "config/EmojisTable.h"
#include "config/GlacierEventBattleTable.h"
#include "config/GlacierEventRandom.h"
#include "config/GlacierEventTable.h"
#include "config/GlacierLevelTable.h"
#include "config/GuideTable.h"
#include "config/testing/CsvPacked.h"
#include "data/ReadStream.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Reduces rows to their IDs, so one comparison checks which rows came back, how many and in what
// order.
template <class Row>
Ids ContestIds(const std::vector<const Row*>& rows) {
  Ids out;
  for (const Row* r : rows) out.push_back(r->ID);
  return out;
}

TEST(ContestTablesTest, ChampionshipRowsBySeasonRange) {
  // Id 1 has two rows with adjoining ranges, 3 to 5 and 6 to 8. Id 2 has a single Season entry,
  // and id 3 covers seasons 1 to 9.
  auto degree = config::CsvPacked<config::ChampDegreeRewardTable>(
      "ID,Season,Score\n\n\n\n1,\"3,5\",10\n1,\"6,8\",20\n2,\"4\",30\n3,\"1,9\",40\n");
  EXPECT_EQ(ContestIds(degree->GetBySeason(3)), (Ids{1, 3}));
  // Season 5 is the upper end of id 1's first range, and both ends belong to it.
  EXPECT_EQ(ContestIds(degree->GetBySeason(5)), (Ids{1, 3}));
  EXPECT_EQ(ContestIds(degree->GetBySeason(6)), (Ids{1, 3}));  // the second row of id 1
  EXPECT_EQ(degree->GetBySeason(6)[0]->Score, 20);
  EXPECT_EQ(ContestIds(degree->GetBySeason(4)), (Ids{1, 3}));  // [4] alone is valid in no season
  // Season 10 lies past the last range, which ends at 9, so the list is empty.
  EXPECT_TRUE(degree->GetBySeason(10).empty());
  EXPECT_EQ(&degree->GetBySeason(3), &degree->GetBySeason(3));  // the same list object
  // The lookup by key passes over id 1's first row, whose range ends at 5, and returns the second,
  // which covers season 7.
  EXPECT_EQ(degree->GetBySeason(1, 7)->Score, 20);
  // Null has two causes here: id 2 has a row but no complete range, and id 9 has no rows at all.
  EXPECT_EQ(degree->GetBySeason(2, 4), nullptr);
  EXPECT_EQ(degree->GetBySeason(9, 4), nullptr);

  auto round = config::CsvPacked<config::ChampRoundRewardTable>("ID,Season\n\n\n\n1,\"3,5\"\n2,\"4\"\n");
  EXPECT_EQ(ContestIds(round->GetBySeason(5)), (Ids{1}));
  EXPECT_TRUE(round->GetBySeason(6).empty());
}

TEST(ContestTablesTest, DailyDungeonLevelsOpenBySeason) {
  // Dungeon 4 has level 2 twice and a level 3 with Season 4; its other rows, and the one of
  // dungeon 9, have Season 0.
  auto t = config::CsvPacked<config::DailySectionTable>(
      "ID,Season,Index,Award,PassAward,ShowAward\n\n\n\n"
      "4,0,1,\"1,10\",\"2,20\",\"3,30,4\"\n4,0,2,,,\n4,4,3,,,\n4,0,2,,,\n9,0,1,,,\n");
  EXPECT_EQ(t->IDList(), (Ids{4, 9}));
  // At season 2 the level with Season 4 is left out, so level 2 is the highest; at season 4 level
  // 3 takes its place.
  EXPECT_EQ(t->GetMaxLevel(4, 2)->Index, 2);
  // The two level-2 rows have the same contents, so only comparing pointers tells which one was
  // returned.
  EXPECT_EQ(t->GetMaxLevel(4, 2), t->Get(4)[1]);  // the first of the two level-2 rows
  EXPECT_EQ(t->GetMaxLevel(4, 4)->Index, 3);
  EXPECT_EQ(t->GetMaxLevel(4, -1), nullptr);  // every level skipped
  EXPECT_EQ(t->GetMaxLevel(5, 9), nullptr);
  EXPECT_EQ(t->Get(4, 3)->Season, 4);
  EXPECT_EQ(t->Get(4, 7), nullptr);
  EXPECT_EQ(t->Get(5, 1), nullptr);
  const config::DailySection* first = t->Get(4, 1);
  EXPECT_EQ(first->GetSweepAwards(), (std::vector<config::ItemEntity>{{1, 10}}));
  EXPECT_EQ(first->GetPassedAwards(), (std::vector<config::ItemEntity>{{2, 20}}));
  // The list "3,30,4" ends in an unpaired 4, which gets 0 as its second number.
  EXPECT_EQ(first->GetShowRewards(), (std::vector<config::ItemEntity>{{3, 30}, {4, 0}}));
}

TEST(ContestTablesTest, GlacierCellsEventsAndCosts) {
  auto board = config::CsvPacked<config::GlacierLevelTable>("PosX,PosY,Events\n\n\n\n3,12,\"1\"\n4,12,\n3,13,\n");
  ASSERT_NE(board->GetByPos(3, 12), nullptr);
  // A cell's index is PosX + PosY * 10000, here 120003, and both lookups must lead to the same
  // row.
  EXPECT_EQ(board->GetByPos(3, 12), board->GetByIndex(3 + 12 * 10000));
  EXPECT_EQ(board->GetByPos(4, 12)->PosX, 4);
  EXPECT_EQ(board->GetByPos(5, 12), nullptr);
  // Two rows for cell (3, 12) must make the load throw and leave the table not loaded.
  config::GlacierLevelTable repeated;
  const std::string csv = "PosX,PosY\n\n\n\n3,12\n3,12\n";
  EXPECT_THROW(repeated.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end()))),
               std::runtime_error);
  EXPECT_FALSE(repeated.IsLoaded());

  auto events = config::CsvPacked<config::GlacierEventTable>("ID,Award\n\n\n\n1,\"5,6\"\n");
  EXPECT_EQ(events->Get(1)->GetAwards(), (std::vector<config::ItemEntity>{{5, 6}}));
  auto fights = config::CsvPacked<config::GlacierEventBattleTable>("ID,FarmAward\n\n\n\n1,\"7,8\"\n");
  EXPECT_EQ(fights->Get(1)->GetAwards(), (std::vector<config::ItemEntity>{{7, 8}}));

  config::GlacierEventRandom random;
  // The cost is read from the first two entries of Cost: missing ones count as 0, and the third of
  // {9, 2, 5} is ignored.
  EXPECT_EQ(random.GetCost(), (config::ItemEntity{0, 0}));
  random.Cost = {9};
  EXPECT_EQ(random.GetCost(), (config::ItemEntity{9, 0}));
  random.Cost = {9, 2, 5};
  EXPECT_EQ(random.GetCost(), (config::ItemEntity{9, 2}));
}

TEST(ContestTablesTest, TutorialGroupsAndTheirOnceFlag) {
  // A step of group 6 stands between those of group 5, so the groups cannot be taken from
  // neighbouring rows alone.
  auto t = config::CsvPacked<config::GuideTable>("Id,Group,Once\n\n\n\n1,5,0\n2,5,1\n3,6,0\n4,5,0\n");
  ASSERT_NE(t->GetIdsByGroup(5), nullptr);
  EXPECT_EQ(*t->GetIdsByGroup(5), (Ids{1, 2, 4}));
  EXPECT_TRUE(t->GetOnceByGroup(5));  // the second step sets it
  EXPECT_FALSE(t->GetOnceByGroup(6));
  // A group without steps answers false here and null below, so false alone does not show that a
  // group exists.
  EXPECT_FALSE(t->GetOnceByGroup(7));
  EXPECT_EQ(t->GetIdsByGroup(7), nullptr);
}

TEST(ContestTablesTest, EmojisByKindWithTheirImages) {
  // The three Size texts cover a full pair, a single entry and an empty list.
  auto t = config::CsvPacked<config::EmojisTable>("ID,Type,Icon,Size\n\n\n\n5,1,smile,\"32,24\"\n6,2,cry,\"32\"\n7,1,wink,\n");
  EXPECT_EQ(t->EmojisTypes(), (Ids{1, 2}));
  ASSERT_NE(t->GetEmojisByType(1), nullptr);
  // Emoji 7 has no size but is still listed under its kind, after 5 as in the table.
  EXPECT_EQ(*t->GetEmojisByType(1), (std::vector<std::uint32_t>{5, 7}));
  EXPECT_EQ(t->GetEmojisByType(3), nullptr);
  EXPECT_EQ(t->Emojis().at(5), (config::EmojiImage{"smile", 32, 24}));
  EXPECT_EQ(t->Emojis().at(6), (config::EmojiImage{"cry", std::nullopt, std::nullopt}));  // one size entry: no size
}

TEST(ContestTablesTest, BabelTowerHighestFloorPerSeasonIsStored) {
  // Season 1 has its highest ID, 12, in the middle, so taking the last row of a season would give
  // 11 and fail.
  auto t = config::CsvPacked<config::BabelTowerTable>("ID,Season\n\n\n\n10,1\n12,1\n11,1\n20,2\n");
  // Stops the test unless the table was loaded in block form, the form this test is about.
  ASSERT_TRUE(t->IsBlock());
  EXPECT_EQ(t->_seasonMaxDict, (std::unordered_map<std::int32_t, std::int32_t>{{1, 12}, {2, 20}}));
}

TEST(ContestTablesTest, PassIdsByTypeAreDistinct) {
  // Pass 1 has two rows of type 9 but must be listed once.
  auto t = config::CsvPacked<config::BattlePassTable>("ID,Type\n\n\n\n1,9\n1,9\n2,9\n3,4\n");
  EXPECT_EQ(t->GetListIdByType(9), (Ids{1, 2}));
  EXPECT_EQ(t->GetListIdByType(4), (Ids{3}));
  EXPECT_TRUE(t->GetListIdByType(5).empty());
  // Two different types without passes return the same object, which equal contents alone would
  // not prove.
  EXPECT_EQ(&t->GetListIdByType(5), &t->GetListIdByType(6));  // the one shared empty list
}

}  // namespace
