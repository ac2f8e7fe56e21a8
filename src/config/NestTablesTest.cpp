// The rows that own nested tables: each season row, world-map version and battle map makes its
// own table objects in the list's fixed order, names its folder, and after a nest load uses the
// set that the loader hands over for its folder, shared by every row with the same folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/Activity2048InputTable.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivityRankRouteTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/MapParameterTable.h"
#include "config/MapTable.h"
#include "config/MapWaveTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgCoachBehaviorCostTable.h"
#include "config/SlgMapParameterTable.h"
#include "config/SlgPolicyBuffTable.h"
#include "config/SlgVersionTable.h"
#include "config/testing/PackedTables.h"
#include "core/testing/LogCapture.h"
#include "packing/TableCatalogue.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

// The catalogue's nest list of an owner, by place.
std::vector<std::string> NtNestClasses(std::string_view owner) {
  std::vector<std::string> out;
  for (const config::TableInfo& t : config::TableCatalogue::All()) {
    if (t.owner != owner) continue;
    if (out.size() <= static_cast<std::size_t>(t.nestIndex)) out.resize(static_cast<std::size_t>(t.nestIndex) + 1);
    out[static_cast<std::size_t>(t.nestIndex)] = std::string(t.tableClass);
  }
  return out;
}

template <class Row>
void NtExpectOwnTables(Row& a, Row& b, std::string_view owner) {
  SCOPED_TRACE(std::string(owner));
  const auto mine = a.GetNestTables();
  const auto theirs = b.GetNestTables();
  const std::vector<std::string> classes = NtNestClasses(owner);
  ASSERT_EQ(mine.size(), classes.size());
  ASSERT_EQ(theirs.size(), classes.size());
  std::set<const data::Table<>*> distinct;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    EXPECT_EQ(mine[i]->GetTableClassName(), classes[i]);
    EXPECT_FALSE(mine[i]->IsLoaded());
    distinct.insert(mine[i].get());
    distinct.insert(theirs[i].get());
  }
  EXPECT_EQ(distinct.size(), 2 * classes.size());  // no object in two rows, none twice in one
}

TEST(NestTablesTest, EachOwningRowMakesItsOwnTablesInTheListOrder) {
  config::ActivitySeason s1, s2;
  NtExpectOwnTables(s1, s2, "ActivitySeason");
  EXPECT_EQ(s1.GetNestTables().size(), 80u);
  EXPECT_EQ(s1.ActivityQuestTable(), s1.GetNestTables()[0].get());
  EXPECT_EQ(s1.ActivityDiamondDoubling(), s1.GetNestTables()[26].get());
  EXPECT_EQ(s1.ActivityRankRoute(), s1.GetNestTables()[39].get());
  EXPECT_EQ(s1.Acivity2048InputTable(), s1.GetNestTables()[50].get());
  EXPECT_NE(s1.ActivityChickenTable(), s2.ActivityChickenTable());

  config::SlgVersion v1, v2;
  NtExpectOwnTables(v1, v2, "SlgVersion");
  EXPECT_EQ(v1.GetNestTables().size(), 28u);
  EXPECT_EQ(v1.SlgCastleTable(), v1.GetNestTables()[0].get());
  EXPECT_EQ(v1.SlgPolicyBuffTable(), v1.GetNestTables()[27].get());

  config::Map m1, m2;
  NtExpectOwnTables(m1, m2, "Map");
  EXPECT_EQ(m1.MapWaveTable(), m1.GetNestTables()[0].get());
  EXPECT_EQ(m1.MapParameterTable(), m1.GetNestTables()[1].get());

  // A copy of a row is the same row: it shares the tables.
  const config::Map copy = m1;
  EXPECT_EQ(copy.MapWaveTable(), m1.MapWaveTable());
  // An accessor answers null when its place holds a table of another class.
  m2.SetNestTables({m1.GetNestTables()[1], m1.GetNestTables()[0]});
  EXPECT_EQ(m2.MapWaveTable(), nullptr);
  EXPECT_EQ(m2.MapParameterTable(), nullptr);
}

TEST(NestTablesTest, NestPathsNameEachRowsFolder) {
  config::ActivitySeason season;
  season.ActivityID = 1203;
  season.Turn = 2;
  EXPECT_EQ(season.GetNestPath(), "Activity/1203-2/");
  config::SlgVersion version;
  version.Path = "S1";
  EXPECT_EQ(version.GetNestPath(), "Slg/S1/");
  config::Map map;
  map.SubDir = "Map/101/";
  EXPECT_EQ(map.GetNestPath(), "Map/101/");
  EXPECT_TRUE(config::ActivitySeason::StaticClass().IsNest());
  EXPECT_TRUE(config::ActivitySeasonTable::Instance().HasNestRecord());
}

// Rows of the packed tables, their nests loaded from the packed bundle as the loader hands them
// over: the first row with a folder loads its own tables, later rows with that folder use them.
class NestTablesPacked : public ::testing::Test {
 protected:
  void LoadNests(data::INest* nest) {
    platform::Task<> load = packed_.Manager().LoadNests(nest, false);
    player_.Step(1.0 / 30);
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
  }

  platform::TestPlayer player_;
  config::PackedTables packed_;
};

TEST_F(NestTablesPacked, SeasonsWithOneFolderShareTheLoadedSet) {
  packed_.Load(typeid(config::ActivitySeasonTable));
  const auto& seasons = config::ActivitySeasonTable::Instance();
  ASSERT_TRUE(seasons.IsLoaded());
  // Table lookups answer const rows; the nest contract works on the row itself.
  auto* first = const_cast<config::ActivitySeason*>(seasons.Get(1));
  auto* second = const_cast<config::ActivitySeason*>(seasons.Get(2));
  auto* otherTurn = const_cast<config::ActivitySeason*>(seasons.Get(3));
  ASSERT_TRUE(first && second && otherTurn);
  EXPECT_EQ(first->Name, "Spring, first");
  const config::ActivityChickenTable* ownOfSecond = second->ActivityChickenTable();

  core::LogCapture log;
  LoadNests(first);
  LoadNests(second);
  LoadNests(otherTurn);
  EXPECT_EQ(log.ErrorCount(), 0u);  // files a season lacks are skipped when not necessary

  const config::ActivityChickenTable* chickens = first->ActivityChickenTable();
  ASSERT_TRUE(chickens->IsLoaded());
  EXPECT_EQ(chickens->Get(1)->Name, "Hen");
  EXPECT_EQ(first->ActivityParameterTable()->Get("ShopOpen")->sValue, "1");
  EXPECT_FALSE(first->ActivityQuestTable()->IsLoaded());  // no file in the folder

  EXPECT_EQ(second->ActivityChickenTable(), chickens);  // the set loaded for the first row
  EXPECT_NE(second->ActivityChickenTable(), ownOfSecond);
  EXPECT_EQ(second->GetNestTables(), first->GetNestTables());
  EXPECT_NE(otherTurn->ActivityChickenTable(), chickens);
  EXPECT_EQ(otherTurn->ActivityChickenTable()->Get(1)->Name, "Rooster");
}

TEST_F(NestTablesPacked, VersionsAndMapsReadTheirFolders) {
  packed_.Load(typeid(config::SlgVersionTable));
  const auto& versions = config::SlgVersionTable::Instance();
  auto* v1 = const_cast<config::SlgVersion*>(versions.Get(1));
  auto* v2 = const_cast<config::SlgVersion*>(versions.Get(2));
  auto* v3 = const_cast<config::SlgVersion*>(versions.Get(3));
  ASSERT_TRUE(v1 && v2 && v3);
  LoadNests(v1);
  LoadNests(v2);
  LoadNests(v3);
  const config::SlgCastleTable* castles = v1->SlgCastleTable();
  ASSERT_TRUE(castles->IsLoaded());
  EXPECT_TRUE(castles->IsBlock());
  EXPECT_EQ(castles->Get(1001)->Name, "North keep");
  EXPECT_EQ(castles->Get(-1)->Name, "Nowhere");
  EXPECT_EQ(castles->BlockRowsRead(), 2u);
  // The version's settings: its rows name MapBounds; the zoom range keeps its defaults.
  const config::SlgMapParameterTable* settings = v1->SlgMapParameterTable();
  ASSERT_TRUE(settings->IsLoaded());
  EXPECT_EQ(settings->Count(), 0);
  EXPECT_EQ(settings->MapBounds, (std::vector<std::int32_t>{0, 600, 0, 600}));
  EXPECT_EQ(settings->SlgCameraZoomRange, (std::vector<float>{17, 29, 39, 50, 700, 1000}));
  EXPECT_EQ(v1->SlgCoachBehaviorCostTable()->Get(pbproto::CoachBehaviorCostType::CoachBehaviorCostCollectResource)->Stamina, 2);
  EXPECT_EQ(v2->SlgCastleTable(), castles);  // the same Path
  EXPECT_NE(v3->SlgCastleTable(), castles);
  EXPECT_FALSE(v3->SlgCastleTable()->IsLoaded());

  packed_.Load(typeid(config::MapTable));
  const auto& maps = config::MapTable::Instance();
  ASSERT_TRUE(maps.IsBlock());
  auto* forest = const_cast<config::Map*>(maps.Get(101));
  auto* desert = const_cast<config::Map*>(maps.Get(102));
  ASSERT_TRUE(forest && desert);
  LoadNests(forest);
  LoadNests(desert);
  ASSERT_EQ(forest->MapWaveTable()->Count(), 8);
  EXPECT_EQ(forest->MapWaveTable()->Get(1)->Pivot, config::SpawnPivotType::World);
  EXPECT_EQ(forest->MapWaveTable()->Get(2)->Shape, config::SpawnShapeType::Square);
  EXPECT_EQ(forest->MapParameterTable()->Get("BossHp")->sValue, "5000");
  EXPECT_EQ(desert->MapWaveTable()->Count(), 1);
  EXPECT_NE(desert->MapWaveTable(), forest->MapWaveTable());
  EXPECT_FALSE(desert->MapParameterTable()->IsLoaded());
}

}  // namespace
