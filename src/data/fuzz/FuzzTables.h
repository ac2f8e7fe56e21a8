// The tables the data fuzzers read files into: the data library's test tables
// (int, text and several-rows-per-key keys, plain and block, a table with
// members of its own) and a hero row that holds one member of every kind a
// record can serialise. `TableKinds()` lists them, each with a twin of the
// other layout where one exists, so that a fuzzer can pick one by a byte.
//
//   const auto& kinds = data::fuzzing::TableKinds();
//   std::unique_ptr<data::Table<>> t = kinds[byte % kinds.size()].make();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/BlockRows.h"
#include "data/Table.h"

namespace data::fuzzing {

// A member of every serialised kind, with a nested record list and a dictionary.
enum class HeroClass : std::int32_t { None = 0, Tank = 1, Mage = 2 };

class HeroPart : public Record {
 public:
  std::int16_t Slot = 0;
  std::string Label;
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

class Hero : public Record, public IKey<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::string Name;
  bool Enabled = false;
  std::uint8_t Grade = 0;
  std::int8_t Offset = 0;
  std::uint16_t Level = 0;
  std::uint32_t Exp = 0;
  std::int64_t Force = 0;
  std::uint64_t Mask = 0;
  float Speed = 0;
  double Rate = 0;
  HeroClass Class = HeroClass::None;
  std::vector<std::string> Tags;
  std::vector<float> Weights;
  std::vector<HeroPart> Parts;
  std::map<std::int32_t, std::string> Skins;
  std::int32_t GetKey() const { return ID; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

struct TableKind {
  const char* name;
  std::function<std::unique_ptr<Table<>>()> make;
  // The same rows in the other layout (plain for block, block for plain);
  // null where the record has no twin.
  std::function<std::unique_ptr<Table<>>()> twin;
  // Looks the key of every row of `rows` up in `block` and checks it finds an
  // equal row (a row per key) or the key's rows in order (several per key).
  std::function<bool(const Table<>& rows, const Table<>& block)> sameRows;
  // Looks up keys taken from `probe` (lazy block reads included); must not fail.
  std::function<void(const Table<>& table, std::span<const std::uint8_t> probe)> lookups;
  // Gives a block table the rows of `rows` (a plain table of the same record).
  std::function<void(Table<>& block, const Table<>& rows)> fill;
};

const std::vector<TableKind>& TableKinds();

// The record serialisation of a row: what equality of rows means here.
std::vector<std::uint8_t> RowBytes(const Record& record);
// The whole table file as SaveBinary writes it.
std::vector<std::uint8_t> FileBytes(const Table<>& table);

// Checks what a loaded table promises: lookups by keys from `probe` work; its
// file reads back into a fresh table of its kind (equal bytes when written
// again, where the record has no dictionary), and its rows written as the twin
// layout find each key's rows there. Traps on a broken promise.
void CheckLoaded(const TableKind& kind, const Table<>& table, std::span<const std::uint8_t> probe);

// Silences the console log (every refused input logs an error) for the fuzzers.
void QuietLog();

}  // namespace data::fuzzing
