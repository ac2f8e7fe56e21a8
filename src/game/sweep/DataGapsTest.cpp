// The gaps the sweep fails on: a game-rule setting without a built-in value whose sample row is
// removed, and a text key asked for a screen without a row (named once, with the most values it
// was asked with).
#include "game/sweep/DataGaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "config/ParameterRows.h"
#include "config/SystemTipTable.h"
#include "config/testing/CsvPacked.h"
#include "core/testing/LogCapture.h"

namespace game {
namespace {

// Reads a sample table as text, leaving out the lines of one row; an empty `rowName` keeps every
// line. The path is relative to the working directory, and a file that does not open gives an
// empty string.
std::string SampleCsvWithout(const std::string& file, const std::string& rowName) {
  std::ifstream in("testdata/tables/" + file);
  std::string out, line;
  while (std::getline(in, line)) {
    // The comma ends the name, so a longer name that merely begins with `rowName` is kept. Without
    // the empty check, a bare "," would drop the lines whose first column is empty.
    if (!rowName.empty() && line.rfind(rowName + ",", 0) == 0) continue;
    out += line + "\n";
  }
  return out;
}

bool Names(const DataGaps& gaps, const std::string& parameter) {
  return std::find(gaps.parameters.begin(), gaps.parameters.end(), parameter) != gaps.parameters.end();
}

TEST(DataGapsTest, TheSampleRulesLeaveNoSettingWithoutAValueAndARemovedRowIsNamed) {
  const auto sample = config::CsvPacked<config::ParameterRows>(SampleCsvWithout("Parameter.csv", ""));
  ASSERT_TRUE(sample->IsLoaded());
  // gtest evaluates the streamed message only on failure, so front() is reached only when the list
  // has an entry.
  EXPECT_TRUE(sample->NotGiven().empty()) << "first: ParameterTable." << sample->NotGiven().front();
  EXPECT_FALSE(Names(DataGaps::Now(sample.get()), "ParameterTable.BuildingHeroForce"));

  const auto removed = config::CsvPacked<config::ParameterRows>(SampleCsvWithout("Parameter.csv", "BuildingHeroForce"));
  const DataGaps gaps = DataGaps::Now(removed.get());
  EXPECT_TRUE(Names(gaps, "ParameterTable.BuildingHeroForce"));
  EXPECT_FALSE(gaps.Empty()) << "the sweep fails on it";
  // A setting with a built-in value needs no row.
  const auto noProduce = config::CsvPacked<config::ParameterRows>(SampleCsvWithout("Parameter.csv", "BuildProduceTimes"));
  EXPECT_FALSE(Names(DataGaps::Now(noProduce.get()), "ParameterTable.BuildProduceTimes"));
}

TEST(DataGapsTest, ATextKeyWithoutARowIsNotedOnceWithItsMostValues) {
  // The notes are static and outlive a test: cleared here for the count of 1 below, and again at
  // the end for later tests.
  config::SystemTipTable::ForgetKeysNotFound();
  const auto tips =
      config::CsvPacked<config::SystemTipTable>("Name,@Content\nstring,string\nname,content\n,\nLevelText,Lv. {0}\n");
  ASSERT_TRUE(tips->IsLoaded());
  EXPECT_EQ(tips->Get("LevelText", std::vector<int>{3}), "Lv. 3");
  EXPECT_EQ(tips->Get("NoSuchText"), "NoSuchText");
  // The second ask for the same missing key raises its note from 0 values to 2 and adds no second
  // entry.
  EXPECT_EQ(tips->Get("NoSuchText", std::vector<int>{1, 2}), "NoSuchText");
  EXPECT_FALSE(tips->Has("OnlyProbed"));  // a probe notes nothing
  ASSERT_EQ(config::SystemTipTable::KeysNotFound().size(), 1u);
  EXPECT_EQ(config::SystemTipTable::KeysNotFound()[0].key, "NoSuchText");
  EXPECT_EQ(config::SystemTipTable::KeysNotFound()[0].args, 2u);
  EXPECT_TRUE(config::SystemTipTable::IsKeyNotFound("NoSuchText"));
  EXPECT_FALSE(config::SystemTipTable::IsKeyNotFound("LevelText"));

  // The note reaches Now() through the static list, not through `tips`, and stays only while the
  // table behind Instance() has no such row.
  const DataGaps gaps = DataGaps::Now();
  EXPECT_NE(std::find(gaps.textKeys.begin(), gaps.textKeys.end(), "NoSuchText (2 values)"), gaps.textKeys.end());
  core::LogCapture log;
  gaps.Log();
  EXPECT_GE(log.Count(core::LogLevel::Warn, "[Data] text key not found: NoSuchText (2 values)"), 1u);
  // Log() builds its figure from the same two lists, so the texts match whatever other gaps there
  // are.
  EXPECT_EQ(log.Count(core::LogLevel::Info, "[Data] " + gaps.Figure()), 1u);
  config::SystemTipTable::ForgetKeysNotFound();
}

}  // namespace
}  // namespace game
