// The section, hard-section, map and wave tables: chapter neighbours, running numbers and season
// maxima of both campaigns, the maps' tile resources and shared nested tables, and wave times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/HardSectionTable.h"
#include "config/MapTable.h"
#include "config/MapWaveTable.h"
#include "config/SectionTable.h"
#include "config/testing/CsvPacked.h"
#include "config/testing/PackedTables.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

// The four line breaks end the header line and leave three empty lines before the first data row.
std::string SectionCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// Chapter 1 holds 101 to 105 and chapter 2 201 to 203, written out of order; seasons 1 and 3.
const std::vector<std::string> kSectionRows = {"201,2,3", "105,1,1", "101,1,1", "102,1,1",
                                               "103,1,1", "104,1,1", "203,2,3", "202,2,3"};

// Runs the same checks on either campaign's table, since both answer from SectionQueryTable.
// GetNextSectionID(0) is left to the caller because the two campaigns differ there.
template <class Table>
void SectionExpectCampaignShape(const Table& t) {
  EXPECT_EQ(t.GetAllSections(), (std::vector<std::int32_t>{101, 102, 103, 104, 105, 201, 202, 203}));
  EXPECT_EQ(&t.GetAllSections(), &t.GetAllSections());
  // 105 ends chapter 1, so its next is 201, the first of chapter 2, and its running number is 5;
  // 201 continues with 6. 203 has no chapter after it and returns itself, as does 999, which has
  // no row.
  const struct {
    std::int32_t id, next, total;
    bool start, end;
  } cases[] = {
      {101, 102, 1, true, false},  {104, 105, 4, false, false}, {105, 201, 5, false, true},  {201, 202, 6, true, false},
      {202, 203, 7, false, false}, {203, 203, 8, false, true},  {999, 999, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(t.GetNextSectionID(c.id), c.next);
    EXPECT_EQ(t.GetTotalCount(c.id), c.total);
    EXPECT_EQ(t.IsStartSectionInChapter(c.id), c.start);
    EXPECT_EQ(t.IsEndSectionInChapter(c.id), c.end);
  }
  ASSERT_NE(t.GetPrevSection(201), nullptr);
  EXPECT_EQ(t.GetPrevSection(201)->ID, 105);
  EXPECT_EQ(t.GetPrevSection(203)->ID, 202);
  // 101 starts chapter 1 and there is no chapter 0 to step back into, so the answer is null
  // without an error being logged.
  EXPECT_EQ(t.GetPrevSection(101), nullptr);
  const auto chapter = t.GetChapterSections(2);
  ASSERT_TRUE(chapter.has_value());
  ASSERT_EQ(chapter->size(), 3u);
  EXPECT_EQ((*chapter)[0]->ID, 201);
  EXPECT_FALSE(t.GetChapterSections(3).has_value());
  EXPECT_EQ(t.GetSeasionMaxSection(1), 105);
  // No section has season 2, so the latest season below it, 1, answers with its highest id, 105.
  // Season 0 lies below them all and gives 0.
  EXPECT_EQ(t.GetSeasionMaxSection(2), 105);
  EXPECT_EQ(t.GetSeasionMaxSection(5), 203);
  EXPECT_EQ(t.GetSeasionMaxSection(0), 0);
}

TEST(SectionMapTablesTest, BothCampaignsAnswerChapterQueries) {
  core::LogCapture log;
  auto sections = config::CsvPacked<config::SectionTable>(SectionCsv("ID,Chapter,Season", kSectionRows));
  SectionExpectCampaignShape(*sections);
  EXPECT_EQ(sections->GetNextSectionID(0), 0);
  auto hard = config::CsvPacked<config::HardSectionTable>(SectionCsv("ID,Chapter,Season", kSectionRows));
  SectionExpectCampaignShape(*hard);
  // The hard campaign answers id 0 with its first section, while the normal one above returns the
  // 0 it was given.
  EXPECT_EQ(hard->GetNextSectionID(0), 101);
  EXPECT_EQ(hard->_firstSectionID, 101);
  // Each of the two tables logs once, under the same tag because the shared base writes it; the 2
  // in the text is the number of chapters.
  EXPECT_EQ(log.Count(core::LogLevel::Info, "[SectionTable] OnBlockLoaded 2"), 2u);
  EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(SectionMapTablesTest, AGapInsideAChapterIsLoggedAndAnswersNull) {
  auto t = config::CsvPacked<config::SectionTable>(SectionCsv("ID,Chapter,Season", {"101,1,1", "103,1,1"}));
  core::LogCapture log;
  // 103 is not the first of its chapter, so the row before it is looked up as 102, which does not
  // exist.
  EXPECT_EQ(t->GetPrevSection(103), nullptr);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[SectionTable] 无法取得前一个关卡！103"), 1u);
  // Without rows there is no first section, so even the hard campaign returns 0 for id 0.
  auto empty = config::CsvPacked<config::HardSectionTable>(SectionCsv("ID,Chapter,Season", {}));
  EXPECT_EQ(empty->GetNextSectionID(0), 0);
  EXPECT_TRUE(empty->GetAllSections().empty());
}

// The 150 rows come in descending order, 1150 to 1001. The table sorts before it collects, so the
// hundred kept are 1001 to 1100, not the first hundred of the file.
TEST(SectionMapTablesTest, OnlyTheHundredLowestSectionsAreCommandIds) {
  std::vector<std::string> rows;
  for (int id = 1150; id > 1000; --id) rows.push_back(std::to_string(id) + ",1,1");
  auto t = config::CsvPacked<config::SectionTable>(SectionCsv("ID,Chapter,Season", rows));
  ASSERT_EQ(t->GetCommondIDs().size(), 100u);
  EXPECT_EQ(t->GetCommondIDs().front(), 1001);
  EXPECT_EQ(t->GetCommondIDs().back(), 1100);
}

TEST(SectionMapTablesTest, TileResourcesAreDistinctAndInByteOrder) {
  auto t = config::CsvPacked<config::MapTable>(SectionCsv("ID,TileRes", {"1,grass", "2,", "3,Sand", "4,grass", "5,ice"}));
  // The empty resource of row 2 is left out and the repeated grass appears once. Capitals precede
  // small letters in byte order, so Sand comes first.
  EXPECT_EQ(t->GetAllTileRes(), (std::vector<std::string>{"Sand", "grass", "ice"}));
}

TEST(SectionMapTablesTest, WaveTimesTakeTheEarliestStartAndTheLatestEnd) {
  config::MapWaveTable t;
  const std::string csv =
      SectionCsv("ID,Wave,StartTime,EndTime,WeightList", {"1,3,12.5,20,\"5,3,2\"", "2,3,10,18,", "3,0,1,99,", "4,1,0,25,"});
  t.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  // Wave 3 has two rows, starting at 12.5 and 10; its time is the earlier start.
  EXPECT_FLOAT_EQ(t.GetTimeByWave(3), 10.0f);
  EXPECT_FLOAT_EQ(t.GetTimeByWave(1), 0.0f);
  EXPECT_FLOAT_EQ(t.GetTimeByWave(0), 0.0f);  // wave 0 counts for nothing
  EXPECT_FLOAT_EQ(t.GetTimeByWave(7), 0.0f);
  // The end of 99 belongs to wave 0 and is ignored, so the 25 of wave 1 is the latest.
  EXPECT_FLOAT_EQ(t.GetFinalWaveTime(), 25.0f);
  // The weights are summed as they go: 5, 5 + 3 = 8, 8 + 2 = 10.
  EXPECT_EQ(t.Get(1)->CalCulWeightList(), (std::vector<std::int32_t>{5, 8, 10}));
  EXPECT_TRUE(t.Get(2)->CalCulWeightList().empty());
  t.Unload();
  EXPECT_FLOAT_EQ(t.GetFinalWaveTime(), 0.0f);
}

// Maps 101 and 103 must end up with the very same nested table objects, so pointers are compared,
// not contents. Map 102 is the contrast.
TEST(SectionMapTablesTest, MapsWithOneFolderShareTheirWaveTable) {
  platform::TestPlayer player;
  config::PackedTables packed;
  packed.Load(typeid(config::MapTable));
  const auto& maps = config::MapTable::Instance();
  auto* forest = const_cast<config::Map*>(maps.Get(101));
  auto* twin = const_cast<config::Map*>(maps.Get(103));
  ASSERT_TRUE(forest && twin);
  for (config::Map* map : {forest, twin}) {
    platform::Task<> load = packed.Manager().LoadNests(map, false);
    player.Step(1.0 / 30);
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
  }
  EXPECT_EQ(twin->MapWaveTable(), forest->MapWaveTable());
  EXPECT_EQ(twin->WaveTable(), forest->WaveTable());
  EXPECT_EQ(twin->ParameterTable(), forest->ParameterTable());
  EXPECT_NE(maps.Get(102)->WaveTable(), forest->WaveTable());
  EXPECT_FLOAT_EQ(twin->MapWaveTable()->GetTimeByWave(2), 30.0f);
}

// LoadedWaveTable shares ownership and gives null until the table has loaded, while MapWaveTable
// returns a plain pointer. The inner scope destroys the row, so `held` alone keeps the wave table
// alive for the last check.
TEST(SectionMapTablesTest, AMapHandsOutItsNestsOnceLoadedAndTheirHolderKeepsThemPastTheRow) {
  const config::Map fresh;
  EXPECT_EQ(fresh.LoadedWaveTable(), nullptr) << "not loaded yet";
  EXPECT_EQ(fresh.LoadedParameterTable(), nullptr);
  std::shared_ptr<const config::MapWaveTable> held;
  {
    config::Map row;
    std::shared_ptr<data::Table<>> waves =
        config::CsvPacked<config::MapWaveTable>(SectionCsv("ID,Wave,StartTime,EndTime", {"1,2,30,40"}));
    // The wave table goes first and the parameter table second; the row's own unloaded parameter
    // table is put back in its place.
    row.SetNestTables({waves, row.GetNestTables()[1]});
    held = row.LoadedWaveTable();
    ASSERT_EQ(held.get(), row.MapWaveTable());
    EXPECT_EQ(row.LoadedParameterTable(), nullptr) << "its parameter table did not load";
  }
  EXPECT_FLOAT_EQ(held->GetTimeByWave(2), 30.0f) << "the row is gone, the table held stays";
}

}  // namespace
