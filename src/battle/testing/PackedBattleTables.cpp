/*
 * Puts the battle's tables into the shared registry for tests and swaps the rows of single tables
 * on request. The constructor loads the top-level tables through packed_, then drives the nested
 * loads of the maps by stepping the test player. A later Reload turns text rows into binary and
 * hands them to ReloadBytes, which runs a short-lived table manager over an in-memory bundle.
 */
#include "battle/testing/PackedBattleTables.h"

#include <gtest/gtest.h>

#include "config/AttribTable.h"
#include "config/BattleLevelTable.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/HeroTable.h"
#include "config/LootTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "config/Tables.h"
#include "config/WallSkinTable.h"
#include "data/BinaryBundle.h"
#include "data/BundleBuilder.h"
#include "data/BundleFilesManager.h"
#include "data/LZ4Helper.h"
#include "data/TableManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle::testkit {

PackedBattleTables::PackedBattleTables(platform::TestPlayer& player) : player_(player) {
  for (std::type_index t :
       {std::type_index(typeid(config::MapTable)), std::type_index(typeid(config::MapStyleTable)),
        std::type_index(typeid(config::SkillTable)), std::type_index(typeid(config::SkillBuildTable)),
        std::type_index(typeid(config::BuffTable)), std::type_index(typeid(config::BulletTable)),
        std::type_index(typeid(config::NpcTable)), std::type_index(typeid(config::WallSkinTable)),
        std::type_index(typeid(config::AttribTable)), std::type_index(typeid(config::BattleLevelTable)),
        std::type_index(typeid(config::HeroTable)), std::type_index(typeid(config::SkinTable)),
        std::type_index(typeid(config::LootTable))}) {
    packed_.Load(t);
  }
  // This has to follow the loop above, because the map rows are looked up in the MapTable it
  // loads.
  for (std::int32_t id : {101, 102, 103}) {
    auto* map = const_cast<config::Map*>(config::MapTable::Instance().Get(id));
    if (!map) continue;
    platform::Task<> load = packed_.Manager().LoadNests(map, false);
    // The load can need frames to finish, so the player is stepped up to ten times, a third of a
    // second in all. The bound turns a stuck load into a failed expectation instead of a hang.
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) player_.Step(1.0 / 30);
    EXPECT_TRUE(load.IsCompleted()) << "the nested tables of map " << id;
  }
}

PackedBattleTables::~PackedBattleTables() = default;

void PackedBattleTables::ReloadBytes(data::Table<>& table, std::vector<std::uint8_t> bytes) {
  data::BundleBuilder builder;
  // The entry keeps the .csv name although Reload passes the binary form.
  builder.Add(table.GetName() + ".csv", bytes);
  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", data::LZ4Helper::Compress(builder.Build()), true);
  data::BundleFilesManager files(bundle);
  files.Init("unused", true);
  data::TableManager manager(files);
  manager.Init(config::Tables::Get().AllTables);
  // The old rows go first, so that the IsLoaded check below speaks for this load and not for the
  // earlier one.
  table.Unload();
  manager.TryLoadTable(typeid(table));
  EXPECT_TRUE(table.IsLoaded()) << "the reloaded " << table.GetName();
}

}  // namespace battle::testkit
