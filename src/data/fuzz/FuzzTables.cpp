/*
 * Builds the list of table kinds the data fuzzers pick from, and checks a loaded table by key
 * lookups and round trips through its own file format. AddPair binds the concrete row, key and
 * table types into function objects, so CheckLoaded can work through Table<> alone. A plain table
 * is saved, reloaded and saved again, then its rows are copied into a block table, which is saved,
 * reloaded and compared by key. A block table with rows in memory takes only the save, reload and
 * compare steps. A broken check ends the process through __builtin_trap.
 */
#include "FuzzTables.h"

#include <cstring>
#include <exception>
#include <optional>
#include <unordered_map>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/TableDict.h"
#include "data/TableDictRepeatable.h"
#include "data/testing/FilledTable.h"
#include "data/testing/TestRecords.h"
#include "platform/engine/LogStream.h"

namespace data::fuzzing {

// The description is built on the first call and lives until the program ends, so callers may keep
// the returned reference. C++ runs that first build once even if several threads arrive together.
const ClassDesc& HeroPart::StaticClass() {
  static const ClassDesc desc =
      ClassDesc::Of<HeroPart>("HeroPart", {Field<&HeroPart::Slot>("Slot"), Field<&HeroPart::Label>("Label")});
  return desc;
}

const ClassDesc& Hero::StaticClass() {
  static const ClassDesc desc = ClassDesc::Of<Hero>("Hero", {
                                                                Field<&Hero::ID>("ID"),
                                                                Field<&Hero::Name>("Name"),
                                                                Field<&Hero::Enabled>("Enabled"),
                                                                Field<&Hero::Grade>("Grade"),
                                                                Field<&Hero::Offset>("Offset"),
                                                                Field<&Hero::Level>("Level"),
                                                                Field<&Hero::Exp>("Exp"),
                                                                Field<&Hero::Force>("Force"),
                                                                Field<&Hero::Mask>("Mask"),
                                                                Field<&Hero::Speed>("Speed"),
                                                                Field<&Hero::Rate>("Rate"),
                                                                Field<&Hero::Class>("Class"),
                                                                Field<&Hero::Tags>("Tags"),
                                                                Field<&Hero::Weights>("Weights"),
                                                                Field<&Hero::Parts>("Parts"),
                                                            });
  return desc;
}

namespace {

using namespace data::testing_records;

// A row with a dictionary member: its entries are written in the map's order,
// so its files round-trip in size and content but not byte for byte.
class Bag : public Record {
 public:
  std::int32_t ID = 0;
  std::unordered_map<std::int32_t, std::int64_t> Skins;
  static const ClassDesc& StaticClass() {
    static const ClassDesc desc = ClassDesc::Of<Bag>("Bag", {Field<&Bag::ID>("ID"), Field<&Bag::Skins>("Skins")});
    return desc;
  }
  const ClassDesc& GetClass() const override { return StaticClass(); }
};
class BagTable : public Table<Bag> {};

// Members whose table text is read as another type first: a whole number and a
// single from text in double form.
class Converted : public Record {
 public:
  std::int32_t Rounded = 0;
  // An int64 origin covers far more than the -32768 to 32767 this member can hold: 70000 is a
  // valid number in the origin type but has no int16 value.
  std::int16_t Small = 0;
  float Ratio = 0;
  static const ClassDesc& StaticClass() {
    static const ClassDesc desc =
        ClassDesc::Of<Converted>("Converted", {Field<&Converted::Rounded>("Rounded", {.origin = &TypeOf<double>()}),
                                               Field<&Converted::Small>("Small", {.origin = &TypeOf<std::int64_t>()}),
                                               Field<&Converted::Ratio>("Ratio", {.origin = &TypeOf<double>()})});
    return desc;
  }
  const ClassDesc& GetClass() const override { return StaticClass(); }
};
class ConvertedTable : public Table<Converted> {};

class HeroTable : public TableDict<Hero, std::int32_t> {};
// Shares HeroTable's row and key types and adds the IntKeyBytes base. AddPair relies on that
// match, because the two tables are compared by looking up one's keys in the other.
class HeroBlockTable : public TableDict<Hero, std::int32_t>, public IntKeyBytes {};
class PlainItemTable : public TableDict<Item, std::int32_t> {};
class PlainTipTable : public TableDict<Tip, std::string> {};
class IdRowRepeatableTable : public TableDictRepeatable<IdRowRepeatable, std::int32_t> {};

// Gives a block table rows made elsewhere, as a load would leave them.
template <class BlockT, class RowT>
class Filled : public testing_records::FilledTable<BlockT, RowT> {
 public:
  // Copies the rows, so the source table stays intact and can still be compared with the block
  // table afterwards. The static_cast is unchecked: `rows` must hold RowT records. `this->` is
  // needed because Fill comes from a base that depends on the template parameters.
  void Take(const Table<>& rows) {
    std::vector<RowT> copy;
    copy.reserve(static_cast<std::size_t>(rows.Count()));
    for (std::int32_t i = 0; i < rows.Count(); ++i) copy.push_back(static_cast<const RowT&>(rows.GetRecordAt(i)));
    this->Fill(std::move(copy), false);
  }
};

// Reads up to four bytes, lowest byte first, and leaves the missing high bytes zero when the span
// ends early. The bytes 01 02 alone give 0x0201, which is 513; FF FF FF FF gives -1. The work is
// done unsigned so that shifting the fourth byte cannot run into a sign bit.
std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) v |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(v);
}

constexpr std::size_t kProbes = 16;

// Keys to try: a few fixed ones and what the probe bytes hold at its first offsets.
std::vector<std::int32_t> IntKeys(std::span<const std::uint8_t> probe) {
  // The windows start one byte apart and overlap, so a key stored at any alignment near the front
  // is tried. A probe of 16 bytes or more yields 19 keys, 3 fixed and 16 read; an empty one yields
  // just the fixed three.
  std::vector<std::int32_t> keys = {0, 1, -1};
  for (std::size_t at = 0; at < probe.size() && at < kProbes; ++at) keys.push_back(Int32At(probe, at));
  return keys;
}
// Tries to read a serialised string at each of the first offsets. Arbitrary bytes often hold no
// valid string, so a failed read is dropped and the next offset is tried; the empty key is there
// even when every read fails.
std::vector<std::string> TextKeys(std::span<const std::uint8_t> probe) {
  std::vector<std::string> keys = {""};
  for (std::size_t at = 0; at < probe.size() && at < kProbes; ++at) {
    core::BinaryReader reader(probe.subspan(at));
    try {
      keys.push_back(BinarySerialization::ReadString(reader));
    } catch (const std::exception&) {
    }
  }
  return keys;
}

// The results are discarded because a missing key is a valid answer. What counts is that the call
// returns: an exception is caught neither here nor in CheckLoaded, so it reaches the fuzzer as a
// failure. TableT must be the type the kind's `make` creates, or the dynamic_cast throws
// std::bad_cast.
template <class TableT, class K>
void LookUp(const Table<>& table, std::span<const std::uint8_t> probe) {
  const auto& t = dynamic_cast<const TableT&>(table);
  if constexpr (std::is_same_v<K, std::string>) {
    for (const std::string& k : TextKeys(probe)) (void)t.GetRecord(k);
  } else {
    for (std::int32_t k : IntKeys(probe)) (void)t.GetRecord(k);
  }
}
template <class TableT, class K>
void LookUpLists(const Table<>& table, std::span<const std::uint8_t> probe) {
  const auto& t = dynamic_cast<const TableT&>(table);
  for (std::int32_t k : IntKeys(probe)) {
    for (const auto* row : t.GetRecords(k)) {
      if (row == nullptr) __builtin_trap();
    }
  }
}

// Walks the first table by index and the second by key, so the two may store their rows in
// different orders. Rows are compared by serialised bytes, which needs no operator== on the record
// types.
template <class PlainT, class BlockT, class RowT, class K>
bool SameRows(const Table<>& rows, const Table<>& block) {
  const auto& b = dynamic_cast<const BlockT&>(block);
  for (std::int32_t i = 0; i < rows.Count(); ++i) {
    const auto& row = static_cast<const RowT&>(rows.GetRecordAt(i));
    const RowT* found = b.GetRecord(row.GetKey());
    if (found == nullptr || RowBytes(*found) != RowBytes(row)) return false;
  }
  return true;
}
template <class PlainT, class BlockT, class RowT, class K>
bool SameLists(const Table<>& rows, const Table<>& block) {
  // Casts to the shared base rather than to PlainT, because `rows` can also be a block table:
  // CheckLoaded passes one when a block kind has its rows in memory.
  const auto& p = dynamic_cast<const TableDictRepeatableBase<RowT, K>&>(rows);
  const auto& b = dynamic_cast<const BlockT&>(block);
  for (std::int32_t i = 0; i < rows.Count(); ++i) {
    const K key = static_cast<const RowT&>(rows.GetRecordAt(i)).GetKey();
    const auto& want = p.GetRecords(key);
    const auto& got = b.GetRecords(key);
    // Equal lengths must be settled first, since the loop below indexes `got` by the size of
    // `want`. Order counts too: the same rows in another sequence do not match.
    if (want.size() != got.size()) return false;
    for (std::size_t j = 0; j < want.size(); ++j) {
      if (RowBytes(*want[j]) != RowBytes(*got[j])) return false;
    }
  }
  return true;
}

// A keyed record's plain and block tables, as two kinds that name each other as twins.
template <class PlainT, class BlockT, class RowT, class K, bool Lists = false>
void AddPair(std::vector<TableKind>& kinds, const char* plainName, const char* blockName) {
  auto makePlain = [] { return std::unique_ptr<Table<>>(std::make_unique<PlainT>()); };
  auto makeBlock = [] { return std::unique_ptr<Table<>>(std::make_unique<Filled<BlockT, RowT>>()); };
  // The last three members stay null only until the lines below set them. Lists picks between
  // GetRecord and GetRecords at compile time, so it must be true for tables that return several
  // rows per key.
  TableKind plain{plainName, makePlain, makeBlock, nullptr, nullptr, nullptr};
  if constexpr (Lists) {
    plain.sameRows = &SameLists<PlainT, BlockT, RowT, K>;
    plain.lookups = &LookUpLists<PlainT, K>;
  } else {
    plain.sameRows = &SameRows<PlainT, BlockT, RowT, K>;
    plain.lookups = &LookUp<PlainT, K>;
  }
  // The cast succeeds only for a table made by makeBlock, which is what this kind's `twin`
  // returns; a bare BlockT would throw std::bad_cast.
  plain.fill = [](Table<>& block, const Table<>& rows) { dynamic_cast<Filled<BlockT, RowT>&>(block).Take(rows); };
  // The copy keeps the same sameRows, whose second argument is a BlockT for both kinds. Name,
  // make, twin, lookups and fill are then replaced.
  TableKind block = plain;
  block.name = blockName;
  block.make = makeBlock;
  block.twin = makePlain;
  if constexpr (Lists) {
    block.lookups = &LookUpLists<BlockT, K>;
  } else {
    block.lookups = &LookUp<BlockT, K>;
  }
  block.fill = nullptr;
  kinds.push_back(std::move(plain));
  kinds.push_back(std::move(block));
}

}  // namespace

const std::vector<TableKind>& TableKinds() {
  // Built once, on the first call. Six pairs and two single kinds make 14 entries, with each plain
  // kind at an even index and its block twin right after it. A selector byte of 3 picks ItemTable,
  // 13 picks ConvertedTable, and 14 wraps round to IdRowTable.
  static const std::vector<TableKind> kinds = [] {
    std::vector<TableKind> k;
    AddPair<IdRowTable, IdRowBlockTable, IdRow, std::int32_t>(k, "IdRowTable", "IdRowBlockTable");
    AddPair<PlainItemTable, ItemTable, Item, std::int32_t>(k, "PlainItemTable", "ItemTable");
    AddPair<PlainTipTable, TipTable, Tip, std::string>(k, "PlainTipTable", "TipTable");
    AddPair<TalentTable, TalentBlockTable, Talent, std::int32_t, true>(k, "TalentTable", "TalentBlockTable");
    AddPair<HeroTable, HeroBlockTable, Hero, std::int32_t>(k, "HeroTable", "HeroBlockTable");
    AddPair<IdRowRepeatableTable, IdRowRepeatableBlockTable, IdRowRepeatable, std::int32_t, true>(k, "IdRowRepeatableTable",
                                                                                                  "IdRowRepeatableBlockTable");
    // The lookups function has an empty body but must not be null: CheckLoaded calls it for every
    // kind, and calling an empty std::function throws.
    k.push_back(TableKind{"BagTable", [] { return std::unique_ptr<Table<>>(std::make_unique<BagTable>()); }, nullptr, nullptr,
                          [](const Table<>&, std::span<const std::uint8_t>) {}, nullptr});
    // Kinds are added at the end, so that the seeds' first bytes keep picking the same ones.
    k.push_back(TableKind{"ConvertedTable", [] { return std::unique_ptr<Table<>>(std::make_unique<ConvertedTable>()); }, nullptr,
                          nullptr, [](const Table<>&, std::span<const std::uint8_t>) {}, nullptr});
    return k;
  }();
  return kinds;
}

std::vector<std::uint8_t> RowBytes(const Record& record) {
  core::BinaryWriter w;
  BinarySerialization::WriteRecord(w, record);
  return w.Data();
}

std::vector<std::uint8_t> FileBytes(const Table<>& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return w.Data();
}

void CheckLoaded(const TableKind& kind, const Table<>& table, std::span<const std::uint8_t> probe) {
  if (!table.IsLoaded()) __builtin_trap();
  kind.lookups(table, probe);
  // A block file's rows stay in the file: there is nothing in memory to write back.
  if (table.IsBlock() && table.Count() == 0) return;
  const std::vector<std::uint8_t> written = FileBytes(table);
  std::unique_ptr<Table<>> again = kind.make();
  try {
    again->LoadBinary(ReadStream::FromBytes(written));
  } catch (const std::exception&) {
    __builtin_trap();  // the table's own file must read back
  }
  if (table.IsBlock()) {
    // Rows from a CSV text, written as a block file: each key finds its rows there.
    if (!kind.sameRows(table, *again)) __builtin_trap();
    return;
  }
  if (again->Count() != table.Count()) __builtin_trap();
  const std::vector<std::uint8_t> rewritten = FileBytes(*again);
  if (kind.twin == nullptr) {
    // Kinds without a twin, BagTable and ConvertedTable, are held to equal size only, and end here
    // because there is no other layout to compare with.
    if (rewritten.size() != written.size()) __builtin_trap();
    return;
  }
  // Compares the first save with the second, not with the fuzzer's input, so an input that loads
  // but is laid out differently from what SaveBinary writes is still accepted.
  if (rewritten != written) __builtin_trap();
  // The same rows as the block file the packer would write.
  std::unique_ptr<Table<>> block = kind.twin();
  kind.fill(*block, table);
  const std::vector<std::uint8_t> blockFile = FileBytes(*block);
  std::unique_ptr<Table<>> read = kind.twin();
  try {
    read->LoadBinary(ReadStream::FromBytes(blockFile));
  } catch (const std::exception&) {
    __builtin_trap();
  }
  if (!kind.sameRows(table, *read)) __builtin_trap();
}

void QuietLog() { platform::LogStream::Instance().SetConsoleOutput(false); }

}  // namespace data::fuzzing
