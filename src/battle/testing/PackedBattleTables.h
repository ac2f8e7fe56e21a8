// The battle's tables of the packed test data (testdata/tables) loaded into the table registry,
// with the nested tables of every map, and reloads of single tables from other rows, through
// a table manager as the client loads them. Every registered table is unloaded again at the end.
//
//   battle::testkit::PackedBattleTables packed;      // Map, Skill, Buff, Bullet, Npc, ... loaded
//   packed.Reload<config::SkillTable>("ID,HeroID\n\n\n\n1001,7\n");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/testing/PackedTables.h"
#include "core/BinaryWriter.h"
#include "data/ReadStream.h"

namespace platform {
class TestPlayer;
}

namespace battle::testkit {

class PackedBattleTables {
 public:
  // Loads the battle's tables and the maps' nested tables (steps `player` while they load).
  explicit PackedBattleTables(platform::TestPlayer& player);
  ~PackedBattleTables();

  // Loads the registry's table of `TableT` again through a table manager, from `csv` (the text
  // form) packed as the table packer packs it; `edit` may change the rows before they are packed.
  template <class TableT, class Edit>
  void Reload(std::string_view csv, Edit edit) {
    TableT source;
    source.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
    edit(source);
    core::BinaryWriter writer;
    source.SaveBinary(writer);
    ReloadBytes(TableT::Instance(), writer.Release());
  }
  template <class TableT>
  void Reload(std::string_view csv) {
    Reload<TableT>(csv, [](TableT&) {});
  }

  config::PackedTables& Packed() { return packed_; }

 private:
  void ReloadBytes(data::Table<>& table, std::vector<std::uint8_t> bytes);

  config::PackedTables packed_;
  platform::TestPlayer& player_;
};

}  // namespace battle::testkit
