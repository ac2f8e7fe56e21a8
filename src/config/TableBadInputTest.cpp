// Damaged table data: a repeated key, a truncated or repeated key index, and enumeration
// numbers without a name. The loader raises for the first two (and leaves the table unloaded
// and empty; the table manager logs it), and keeps an unnamed number as it was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/HeroQualityTable.h"
#include "config/ItemTable.h"
#include "config/NpcTable.h"
#include "config/RobotTable.h"
#include "config/SkillBuildTable.h"
#include "config/testing/PackedTables.h"
#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/EnumTraits.h"
#include "core/testing/LogCapture.h"
#include "data/BinaryBundle.h"
#include "data/BinarySerialization.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

using BiBytes = std::vector<std::uint8_t>;

data::ReadStream BiText(const std::string& s) { return data::ReadStream::FromBytes(BiBytes(s.begin(), s.end())); }

template <class TableT>
std::string BiLoadError(TableT& table, const BiBytes& file) {
  try {
    table.LoadBinary(data::ReadStream::FromBytes(file));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(TableBadInputTest, RepeatedKeyOfAOneRowTableFailsTheLoad) {
  config::HeroQualityTable table;
  try {
    table.LoadCsv(BiText("Quality,IsRare,AttackFactor\n\n\n\n5,1,1.5\n5,0,1\n5,1,1.6\n"));
    ADD_FAILURE() << "a repeated key must raise";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "HeroQualityTable: An item with the same key has already been added. Key: 501");
  }
  EXPECT_FALSE(table.IsLoaded());
  EXPECT_EQ(table.Count(), 0);

  // The same rows in the binary form: two records with the packed key 501.
  config::HeroQuality row;
  row.Quality = 5;
  row.IsRare = 1;
  core::BinaryWriter w;
  core::BinaryRWUtils::WriteIntV(w, 2);
  data::BinarySerialization::WriteRecord(w, row);
  data::BinarySerialization::WriteRecord(w, row);
  EXPECT_EQ(BiLoadError(table, w.Data()), "HeroQualityTable: An item with the same key has already been added. Key: 501");
  EXPECT_FALSE(table.IsLoaded());
  EXPECT_EQ(table.GetRecord(501), nullptr);
}

// The packed Item file's key index: int32 L, the rows, int32 M = 88, then per key 4 key bytes
// and a 4-byte row position (keys 1001, -1, 5, 2001, 3001, 4001, 6001, 32, 3, 51, 8702, 8709, 8710, 2515,
// 2516, 7101, 7102, 7103, 8301, 8302, 8101, 8102, 930001, 930002, 930003, 6002, 2, 91, 99, 2517, 2518, 2519,
// 1, 22, 25, 920, 2520, 47, 163, 936, 2521, 2522, 3100, 3101, 3102, 3103, 3104, 2010, 8714, 2002, 7104, 7105, 7106, 7107, 7108,
// 2003, 2004, 3200, 3201, 3011, 3012, 5101, 5106, 5201, 5202, 5203, 23, 5301, 5401, 8716, 8717, 2005, 7109, 7201 to 7213, 6003,
// 8109);
// the table's own members follow. A file cut anywhere in the index or the members is damaged.
TEST(TableBadInputTest, TruncatedOrRepeatedKeyIndexFailsTheLoad) {
  config::PackedTables packed;
  const BiBytes file = packed.FileBytes("Item.csv");
  core::BinaryReader r(file);
  const std::size_t index = 4 + static_cast<std::size_t>(r.ReadInt32());
  const std::size_t indexEnd = index + 4 + 88 * 8;
  // Then the table's own members: 20 bytes when empty, here 68 since the VIP points 7205 (two bytes) are
  // the VIP item, Lady Lan's fan (7204 for companion 1: three bytes) is in the companions' map, and the eagle and wolf banners
  // (bag items without a sub-type) and the money items 1, 2, 23, 163, 920, Gold 1001 and the travel die 8714 (one byte each below
  // 128, two above) are listed among the common items, the two mining buffs (8101, 8102: two bytes each) in their list, the
  // general speed-up 3100 (two bytes) in the tech speed-ups, the building, research, training and healing speed-ups 3101 to 3104
  // (two bytes each) in their own lists, and the two pieces of equipment and the three gems in their maps (three bytes each).
  ASSERT_EQ(file.size(), indexEnd + 68);

  config::ItemTable intact;
  EXPECT_EQ(BiLoadError(intact, file), "");
  EXPECT_EQ(intact.BlockKeyCount(), 88u);

  for (std::size_t cut : {index + 2, index + 4, index + 4 + 6, index + 4 + 8 + 4, indexEnd - 1, file.size() - 1}) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    config::ItemTable table;
    EXPECT_NE(BiLoadError(table, BiBytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut))), "");
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.BlockKeyCount(), 0u);
    EXPECT_EQ(table.Get(1001), nullptr);
  }

  BiBytes repeated = file;
  const std::size_t second = index + 4 + 8;
  std::copy(file.begin() + static_cast<std::ptrdiff_t>(index + 4), file.begin() + static_cast<std::ptrdiff_t>(index + 8),
            repeated.begin() + static_cast<std::ptrdiff_t>(second));
  config::ItemTable table;
  EXPECT_EQ(BiLoadError(table, repeated), "ItemTable: An item with the same key has already been added. Key: 1001");
  EXPECT_FALSE(table.IsLoaded());
}

TEST(TableBadInputTest, TableManagerLogsADamagedFileAndLeavesTheTableUnloaded) {
  config::PackedTables packed;
  const BiBytes file = packed.FileBytes("Item.csv");
  core::LogCapture log;
  config::ItemTable table;
  (void)packed.Manager().TryLoadTable("Item.csv", table, true);
  EXPECT_TRUE(table.IsLoaded());
  table.Unload();
  // The same file read under a name whose bytes are cut inside the key index.
  data::BinaryBundle cut("Default", true);
  packing::BundleBuilder builder;
  builder.Add("Item.csv", BiBytes(file.begin(), file.end() - 5));
  cut.LoadBin("data_data", packing::Gzip(builder.Build()), true);
  data::BundleFilesManager files(cut);
  files.Init("unused", true);
  data::TableManager manager(files);
  (void)manager.TryLoadTable("Item.csv", table, true);
  EXPECT_FALSE(table.IsLoaded());
  EXPECT_TRUE(log.Contains("[TableManager] Parse Table ItemTable: "));
}

// A table file may hold any number in an enumeration column or list: the record serialisation
// stores it as an int32 and reads it back unchanged, named or not.
TEST(TableBadInputTest, EnumerationNumbersWithoutANameAreKeptAsRead) {
  config::SkillBuild build;
  build.ID = 1;
  build.Cond = static_cast<config::BuildCondition>(99);
  config::SkillBuild named;
  named.ID = 2;
  named.Cond = config::BuildCondition::FriendAwakeEnergy;
  core::BinaryWriter w;
  core::BinaryRWUtils::WriteIntV(w, 2);
  data::BinarySerialization::WriteRecord(w, build);
  data::BinarySerialization::WriteRecord(w, named);
  config::SkillBuildTable builds;
  ASSERT_EQ(BiLoadError(builds, w.Data()), "");
  EXPECT_EQ(static_cast<int>(builds.Get(1)->Cond), 99);
  EXPECT_EQ(core::EnumName(builds.Get(1)->Cond), std::nullopt);
  EXPECT_EQ(builds.Get(2)->Cond, config::BuildCondition::FriendAwakeEnergy);

  config::Npc npc;
  npc.ID = 7;
  npc.TagList = {config::UnitTag::Boss, static_cast<config::UnitTag>(3), static_cast<config::UnitTag>(-8)};
  npc.StatusList = {config::StatusTag::None, static_cast<config::StatusTag>(30)};
  config::Robot robot;
  robot.UID = "r1";
  robot.Typ = static_cast<pbproto::RobotType>(777);  // a wire enumeration
  core::BinaryWriter nw, rw;
  core::BinaryRWUtils::WriteIntV(nw, 1);
  data::BinarySerialization::WriteRecord(nw, npc);
  core::BinaryRWUtils::WriteIntV(rw, 1);
  data::BinarySerialization::WriteRecord(rw, robot);
  config::NpcTable npcs;
  config::RobotTable robots;
  ASSERT_EQ(BiLoadError(npcs, nw.Data()), "");
  ASSERT_EQ(BiLoadError(robots, rw.Data()), "");
  EXPECT_EQ(npcs.Get(7)->TagList, npc.TagList);
  EXPECT_EQ(npcs.Get(7)->StatusList, npc.StatusList);
  EXPECT_EQ(static_cast<int>(robots.Get("r1")->Typ), 777);

  // Saved again, the numbers stay: the file a packer writes from these rows reads the same.
  core::BinaryWriter again;
  npcs.SaveBinary(again);
  config::NpcTable back;
  ASSERT_EQ(BiLoadError(back, again.Data()), "");
  EXPECT_EQ(back.Get(7)->TagList, npc.TagList);
}

}  // namespace
