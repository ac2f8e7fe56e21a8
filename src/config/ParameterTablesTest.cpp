// Name/value parameter tables: rows set settings of the same name (loosely matched), the rest
// keep their built-in defaults, and a value that does not convert is logged and leaves its
// setting unchanged while the other rows still apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ActivityParameterTable.h"
#include "config/MapParameterTable.h"
#include "config/ParameterRows.h"
#include "config/SettingFields.h"
#include "config/SlgMapParameterTable.h"
#include "config/activity_params/Adventure.h"
#include "config/activity_params/Boards.h"
#include "config/activity_params/Draws.h"
#include "config/activity_params/Seasons.h"
#include "config/activity_params/Trade.h"
#include "config/rules/Activity.h"
#include "config/rules/Camp.h"
#include "config/rules/Companion.h"
#include "config/rules/Config.h"
#include "config/rules/Hero.h"
#include "config/rules/Home.h"
#include "config/rules/WorldMap.h"
#include "config/testing/CsvPacked.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"

namespace {

// Name/value rows as CSV text with the given column names.
std::string PtCsv(const std::string& nameColumn, const std::string& valueColumn,
                  const std::vector<std::pair<std::string, std::string>>& rows) {
  // The column names are followed by three empty lines before the first row.
  std::string csv = nameColumn + "," + valueColumn + "\n\n\n\n";
  // Quoting keeps a value with commas, such as 600.5,600, in one column. Quotes inside a value are
  // not escaped, so the test values must not contain them.
  for (const auto& [n, v] : rows) csv += n + ",\"" + v + "\"\n";
  return csv;
}

// Game-rule settings are variables shared by the whole program, so what a load sets outlasts its
// table. The settings listed in ResetGameSettings are put back before and after each test.
class ParameterTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameSettings(); }
  void TearDown() override { ResetGameSettings(); }
  static void ResetGameSettings() {
    // This has to stay 10, the value the first test expects when no row names the setting.
    config::ParameterTable::BuildProduceTimes = 10;
    config::ParameterTable::HeroLevelMax = 0;
    config::ParameterTable::ChampAwardPreviewPage = {0, 1, 2};
    config::ParameterTable::ForceProduceFactor = 0;
    config::ParameterTable::SlgWorldCenter.clear();
    config::ParameterTable::WhorehouseCost.clear();
    config::ParameterTable::ClanBattleDayAwardMinContri = 0;
  }
};

// Loads int32, list, double, text and int64 settings in one table, with names in snake case, in
// capitals and with an extra underscore, then checks both the settings that were named and those
// that were not.
TEST_F(ParameterTablesTest, GameSettingsByLooseNameWithDefaults) {
  // Created before the load, so that it catches messages logged while the table is built and read.
  core::LogCapture log;
  auto table = config::CsvPacked<config::ParameterRows>(PtCsv("Name", "Value",
                                                              {{"hero_level_max", "120"},
                                                               {"ChampAwardPreviewPage", "4;5"},
                                                               {"FORCEPRODUCEFACTOR", "1.25"},
                                                               {"SlgWorldCenter", "600.5,600"},
                                                               {"Whorehouse_Cost", "1001,20"},
                                                               {"ClanBattleDayAwardMinContri", "5000000000"},
                                                               {"NoSuchSetting", "1"}}));
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[Tables]"), 0u);  // unmatched names are skipped quietly
  ASSERT_TRUE(table->IsLoaded());
  EXPECT_EQ(table->Count(), 0);  // only the settings remain
  EXPECT_EQ(config::ParameterTable::HeroLevelMax, 120);
  EXPECT_EQ(config::ParameterTable::ChampAwardPreviewPage, (std::vector<std::int32_t>{4, 5}));  // replaced whole
  // 1.25 is exact in binary, so plain equality is enough.
  EXPECT_EQ(config::ParameterTable::ForceProduceFactor, 1.25);
  EXPECT_EQ(config::ParameterTable::SlgWorldCenter, (std::vector<float>{600.5f, 600.0f}));
  // A text setting takes the value as it stands, comma included, where the list settings above
  // split theirs.
  EXPECT_EQ(config::ParameterTable::WhorehouseCost, "1001,20");
  // 5000000000 is above the int32 maximum of 2147483647, so it arrives whole only in a 64-bit
  // setting.
  EXPECT_EQ(config::ParameterTable::ClanBattleDayAwardMinContri, 5000000000);
  EXPECT_EQ(config::ParameterTable::BuildProduceTimes, 10);  // no row: the default
  EXPECT_EQ(config::ParameterTable::StudentVfxCut, 1000);
  // Counts the entries of ParameterList.inc, so adding or removing a setting there means changing
  // this number.
  EXPECT_EQ(config::ParameterRows::Settings().size(), 192u);

  // Underscores between the words and another letter case still name the setting; a second
  // load sets only what its rows name.
  auto again = config::CsvPacked<config::ParameterRows>(PtCsv("Name", "Value", {{"build_Produce_TIMES", "12"}}));
  EXPECT_EQ(config::ParameterTable::BuildProduceTimes, 12);
  EXPECT_EQ(config::ParameterTable::HeroLevelMax, 120);
}

// Each bad row must be logged under its setting's name and leave the value the setting had, be it
// a default or one set earlier.
TEST_F(ParameterTablesTest, UnreadableValuesAreLoggedAndLeaveTheSetting) {
  // 80 differs from the 0 set by the reset, so finding it again shows that the failed row wrote
  // nothing, not even a zero.
  config::ParameterTable::HeroLevelMax = 80;
  core::LogCapture log;
  const struct {
    const char* name;
    const char* value;
  } bad[] = {
      {"HeroLevelMax", "abc"},                 // int32
      {"BuildProduceTimes", "99999999999"},    // beyond int32
      {"ChampAwardPreviewPage", "1,x,3"},      // one bad entry: the array stays
      {"ForceProduceFactor", "1.5.2"},         // double
      {"ClanBattleDayAwardMinContri", "12k"},  // int64
  };
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& b : bad) rows.emplace_back(b.name, b.value);
  rows.emplace_back("StudentExpMax", "7");  // the rows after still apply
  auto table = config::CsvPacked<config::ParameterRows>(PtCsv("Name", "Value", rows));
  ASSERT_TRUE(table->IsLoaded());
  for (const auto& b : bad) {
    // The space at the end of the searched text closes the name, so a longer setting name with the
    // same start is not counted.
    SCOPED_TRACE(b.name);
    // Once when the table is built and once when its packed file loads.
    EXPECT_EQ(log.Count(core::LogLevel::Error, std::string("[Tables] ParameterTable.") + b.name + " "), 2u);
  }
  EXPECT_EQ(config::ParameterTable::HeroLevelMax, 80);
  EXPECT_EQ(config::ParameterTable::BuildProduceTimes, 10);
  // The 1 before the bad entry was readable, yet it must not show: a list is replaced whole or not
  // at all.
  EXPECT_EQ(config::ParameterTable::ChampAwardPreviewPage, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(config::ParameterTable::ForceProduceFactor, 0);
  // Its row comes after the five bad ones, so 7 appears only if loading goes on past a failure.
  EXPECT_EQ(config::ParameterTable::StudentExpMax, 7);
}

// The settings here are read through the table object, unlike the game rules, so the fixture's
// reset does not cover them.
TEST_F(ParameterTablesTest, WorldMapAndBattleMapSettingsBelongToTheirTable) {
  auto slg = config::CsvPacked<config::SlgMapParameterTable>(PtCsv("Key", "Value", {{"map_bounds", "0,0,1200,1200"}}));
  EXPECT_EQ(slg->Count(), 0);
  EXPECT_EQ(slg->MapBounds, (std::vector<std::int32_t>{0, 0, 1200, 1200}));
  EXPECT_EQ(slg->SlgCameraZoomRange, (std::vector<float>{17, 29, 39, 50, 700, 1000}));  // not named: kept

  auto map =
      config::CsvPacked<config::MapParameterTable>(PtCsv("sName", "sValue", {{"WallEnergySpeed", "12.5"}, {"BossHp", "5000"}}));
  // 12.5 comes from its row. The next two settings have no row and keep 100 and 5.
  EXPECT_EQ(map->WallEnergySpeed, 12.5f);
  EXPECT_EQ(map->WallEnergyMaxValue, 100.0f);
  EXPECT_EQ(map->BattleStartActTime, 5.0f);
  EXPECT_EQ(map->GetValue("BossHp"), "5000");  // no setting, still answered
  EXPECT_EQ(map->Get("BossHp")->sValue, "5000");
  // A name without a row gives empty text, not an error.
  EXPECT_EQ(map->GetValue("Missing"), "");
  EXPECT_EQ(config::MapParameterTable().WallEnergySpeed, 10.0f);  // another map's table is its own
}

// Covers two ways to read one table: typed settings, reached through their group, and the raw text
// of a row, reached by its name.
TEST_F(ParameterTablesTest, SeasonSettingsByLooseNameAndRawValues) {
  core::LogCapture log;
  auto season = config::CsvPacked<config::ActivityParameterTable>(PtCsv("sName", "sValue",
                                                                        {{"move_time", "20"},
                                                                         {"IdleTime", "abc"},
                                                                         {"MillionaireMoveByStep", "false"},
                                                                         {"ButterflyBurstEffect", "M:a;M:b"},
                                                                         {"Butterfly_DrawSound", "uisnd_other"},
                                                                         {"ShopOpen", "12"},
                                                                         {"Label", "twelve"}}));
  // Two errors again, one from building the table and one from loading its packed file.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Tables] ActivityParameterTable.IdleTime "), 2u);
  // The built-in value is 15, so 20 can only come from the row spelt move_time.
  EXPECT_EQ(season->Seasons().MoveTime, 20.0f);
  EXPECT_EQ(season->Seasons().IdleTime, 1.0f);  // unchanged default
  EXPECT_FALSE(season->Boards().MillionaireMoveByStep);
  // The semicolon separates the entries of a text list, while the colons stay inside them.
  EXPECT_EQ(season->Draws().ButterflyBurstEffect, (std::vector<std::string>{"M:a", "M:b"}));
  EXPECT_EQ(season->Draws().Butterfly_DrawSound, "uisnd_other");
  EXPECT_EQ(season->Boards().MillionaireMainModel, "SP:hero05*0.2");
  EXPECT_EQ(season->Seasons().HomePageActions, (std::vector<std::string>{"appear", "idle"}));
  // The f suffix matters: 0.8 has no exact binary form, so a float holding it does not equal the
  // double 0.8.
  EXPECT_EQ(season->Adventures().SaveAQiuShopBuyAllDiscount, 0.8f);
  // This number changes with the list of season settings, like the count of game rules above.
  EXPECT_EQ(config::ActivityParameterTable::Settings().size(), 138u);

  EXPECT_EQ(season->GetValue("ShopOpen"), "12");
  // GetInt converts the text when it is called: 12 is read, while a missing row and the word
  // twelve throw.
  EXPECT_EQ(season->GetInt("ShopOpen"), 12);
  EXPECT_EQ(season->GetValue("Nothing"), "");
  EXPECT_THROW(season->GetInt("Nothing"), core::FormatException);  // no row: an empty text
  EXPECT_THROW(season->GetInt("Label"), core::FormatException);

  // A row named exactly MoveTime with an unreadable value leaves the default.
  auto other = config::CsvPacked<config::ActivityParameterTable>(PtCsv("sName", "sValue", {{"MoveTime", "abc"}}));
  // Getting 15 and not 20 also shows that the value loaded into the season table does not reach
  // this one.
  EXPECT_EQ(other->Seasons().MoveTime, 15.0f);
}

// Takes one setting from each of five groups, so a row stored in the wrong group, or in storage
// shared between tables, shows up as a wrong number.
TEST_F(ParameterTablesTest, EachSeasonSettingLandsInItsOwnGroupOfItsOwnTable) {
  auto season = config::CsvPacked<config::ActivityParameterTable>(PtCsv("sName", "sValue",
                                                                        {{"ClanShowChargeCount", "7"},
                                                                         {"CollectionDrawlineGap", "36"},
                                                                         {"MaxChickenCount", "9"},
                                                                         {"SaveAQiuCCU", "44"},
                                                                         {"DiamondShipMaxCarryGood", "500"}}));
  // Built after season has loaded, so it would read season's values if the two tables shared their
  // settings.
  const config::ActivityParameterTable fresh;  // defaults only
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    std::int32_t (*read)(const config::ActivityParameterTable&);
    std::int32_t set, builtIn;
  };
  // The loaded value differs from the default in each case, such as 36 against 50, so the two
  // checks below cannot both pass on shared storage.
  const Case cases[] = {
      {"ClanShowChargeCount", [](const config::ActivityParameterTable& t) { return t.Seasons().ClanShowChargeCount; }, 7, 0},
      {"CollectionDrawlineGap", [](const config::ActivityParameterTable& t) { return t.Draws().CollectionDrawlineGap; }, 36, 50},
      {"MaxChickenCount", [](const config::ActivityParameterTable& t) { return t.Boards().MaxChickenCount; }, 9, 3},
      {"SaveAQiuCCU", [](const config::ActivityParameterTable& t) { return t.Adventures().SaveAQiuCCU; }, 44, 20},
      {"DiamondShipMaxCarryGood", [](const config::ActivityParameterTable& t) { return t.Trade().DiamondShipMaxCarryGood; }, 500,
       1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(*season), c.set) << c.name;
    EXPECT_EQ(c.read(fresh), c.builtIn) << c.name << " of another table";
  }
}

// Calls the converters directly, without a table. They write through a void pointer, so the caller
// must pass a variable of exactly the type the converter was made for.
TEST(SettingFieldsTest, ConversionsAreStrict) {
  // Spaces around a number and a minus sign are accepted, and True counts as a bool. 2147483648 is
  // refused as one more than int32 can hold. Empty text is valid for a text or a list but not for
  // a number, and a gap between two commas spoils a whole list.
  const struct {
    const char* what;
    bool (*convert)(std::string_view, void*, std::string&);
    const char* text;
    bool ok;
  } cases[] = {
      {"int32", &config::ConvertSetting<std::int32_t>, " 42 ", true},
      {"int32 sign", &config::ConvertSetting<std::int32_t>, "-7", true},
      {"int32 empty", &config::ConvertSetting<std::int32_t>, "", false},
      {"int32 fraction", &config::ConvertSetting<std::int32_t>, "1.5", false},
      {"int32 overflow", &config::ConvertSetting<std::int32_t>, "2147483648", false},
      {"float", &config::ConvertSetting<float>, "0.5", true},
      {"float word", &config::ConvertSetting<float>, "half", false},
      {"bool", &config::ConvertSetting<bool>, "True", true},
      {"bool word", &config::ConvertSetting<bool>, "yes", false},
      {"text", &config::ConvertSetting<std::string>, "", true},
      {"int list empty", &config::ConvertSetting<std::vector<std::int32_t>>, "", true},
      {"int list", &config::ConvertSetting<std::vector<std::int32_t>>, "1|2;3", true},
      {"int list hole", &config::ConvertSetting<std::vector<std::int32_t>>, "1,,3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    bool ok = false;
    // Comparing function pointers picks a variable of the matching type. The final else treats
    // whatever is left as an int32 list, so a case of a new type needs a branch of its own.
    if (c.convert == &config::ConvertSetting<std::int32_t>) {
      std::int32_t v = 0;
      ok = c.convert(c.text, &v, why);
    } else if (c.convert == &config::ConvertSetting<float>) {
      float v = 0;
      ok = c.convert(c.text, &v, why);
    } else if (c.convert == &config::ConvertSetting<bool>) {
      bool v = false;
      ok = c.convert(c.text, &v, why);
    } else if (c.convert == &config::ConvertSetting<std::string>) {
      std::string v;
      ok = c.convert(c.text, &v, why);
    } else {
      // Starts with 9 so that a list cleared or partly filled before the failure can be told from
      // an untouched one: after "1,,3" it must still be {9}.
      std::vector<std::int32_t> v{9};
      ok = c.convert(c.text, &v, why);
      if (!ok) {
        EXPECT_EQ(v, std::vector<std::int32_t>{9});  // a failed list is not set
      }
    }
    EXPECT_EQ(ok, c.ok);
    // The reason text must be filled when a conversion fails and stay empty when it succeeds.
    EXPECT_EQ(why.empty(), c.ok);
  }
}

}  // namespace
