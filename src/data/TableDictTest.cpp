/*
 * Exercises the keyed tables from the outside, through lookups, row counters, saved bytes and log
 * messages. Block layouts are checked in two ways: hand-written byte arrays fix the exact format,
 * while round trips fill a table from CSV, save it with DictSave and load the bytes into a second
 * table. BlockRowsRead tells when rows are really read, so the order of lookups inside a test
 * matters: an extra Get placed earlier can change the later counts. Each test builds its own
 * tables and shares just constant bytes and the small helpers.
 */
#include "data/TableDict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BinaryWriter.h"
#include "core/testing/LogCapture.h"
#include "data/TableDictRepeatable.h"
#include "data/testing/TestRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace data::testing_records;

// Takes the bytes by value, so passing a named array such as kDictOneRowBlock copies it and leaves
// the constant intact for the next test.
data::ReadStream DictBytes(Bytes b) { return data::ReadStream::FromBytes(std::move(b)); }
data::ReadStream DictText(const std::string& text) { return data::ReadStream::FromBytes(Bytes(text.begin(), text.end())); }

template <class T>
Bytes DictSave(const T& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return w.Release();
}

// The block file of one int row (ID 7) keyed 7.
const Bytes kDictOneRowBlock = {0x01, 0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00,
                                0x07, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};

// The bytes of kDictOneRowBlock are a four-byte rows length (1), the row itself (07), a key count
// (1), the key (7) and the row's position (4). Positions count from the start of the file, so the
// first row sits at 4, just after the length.
TEST(TableDictTest, BlockFileLayoutAndLazyRows) {
  IdRowBlockTable csv;
  csv.LoadCsv(DictText("ID\n\n\n\n7\n"));
  ASSERT_TRUE(csv.IsBlock());
  EXPECT_EQ(DictSave(csv), kDictOneRowBlock);

  IdRowBlockTable t;
  t.LoadBinary(DictBytes(kDictOneRowBlock));
  EXPECT_TRUE(t.IsLoaded());
  // Count stays 0 although one key is indexed; BlockKeyCount is what reports the keys of a block
  // table.
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.BlockKeyCount(), 1u);
  EXPECT_EQ(t.BlockRowsRead(), 0u);
  const IdRow* first = t.Get(7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID, 7);
  EXPECT_EQ(t.BlockRowsRead(), 1u);
  EXPECT_EQ(t.Get(7), first);  // kept, not read again
  EXPECT_EQ(t.BlockRowsRead(), 1u);
  EXPECT_EQ(t.Get(8), nullptr);
}

TEST(TableDictTest, RepeatableBlockFileStoresAPositionList) {
  IdRowRepeatableBlockTable csv;
  csv.LoadCsv(DictText("ID\n\n\n\n7\n"));
  // Up to the key this matches the single-record layout; then comes a list in place of the
  // four-byte position: 01 for one row, 04 for where it starts.
  const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x04};
  EXPECT_EQ(DictSave(csv), expected);
  IdRowRepeatableBlockTable t;
  core::LogCapture log;
  t.LoadBinary(DictBytes(expected));
  EXPECT_TRUE(log.Contains("TableDictRepeatableBase LoadBinary IsBlock IdRowRepeatableBlockTable "));
  ASSERT_EQ(t.Get(7).size(), 1u);
  EXPECT_EQ(t.Get(7)[0]->ID, 7);
}

TEST(TableDictTest, RawDataOfABlockTableIsRefused) {
  IdRowBlockTable block;
  block.LoadBinary(DictBytes(kDictOneRowBlock));
  // A try block instead of EXPECT_THROW, because the start of the message, which names the table
  // class, is checked too.
  try {
    (void)block.RawData();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), testing::StartsWith("[IdRowBlockTable]  "));
  }
  IdRowTable plain;
  // A full, non-block file: 02 is the row count, then one byte for each row's ID, 1 and 2.
  plain.LoadBinary(DictBytes({0x02, 0x01, 0x02}));
  EXPECT_EQ(plain.RawData().size(), 2u);
  EXPECT_EQ(plain.Get(2)->ID, 2);
  EXPECT_FALSE(plain.IsBlock());
}

// Two rows that both have ID 5. The first one is not kept either: the failed load leaves no rows
// at all.
TEST(TableDictTest, FullLoadWithARepeatedKeyFails) {
  IdRowTable t;
  EXPECT_THROW(t.LoadBinary(DictBytes({0x02, 0x05, 0x05})), std::runtime_error);
  EXPECT_FALSE(t.IsLoaded());
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.Get(5), nullptr);
}

TEST(TableDictTest, RepeatableTableGroupsRowsByKeyInFileOrder) {
  TalentTable t;
  t.LoadCsv(DictText("ID,Level\n\n\n\n5,1\n3,1\n5,2\n"));
  const auto& five = t.Get(5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0]->Level, 1);
  EXPECT_EQ(five[1]->Level, 2);
  EXPECT_EQ(t.Get(3).size(), 1u);
  EXPECT_TRUE(t.Get(9).empty());
  EXPECT_EQ(&t.Get(9), &t.Get(10));  // the one empty list
  EXPECT_EQ(t.GetFirst(9), nullptr);
  EXPECT_EQ(t.GetFirst(5)->Level, 1);

  // Key 9 has no rows, so the walk must step over its empty list and go on to 5. The range holds a
  // pointer to this vector, which therefore has to outlive the loop.
  const std::vector<std::int32_t> keys = {3, 9, 5};
  std::vector<std::pair<std::int32_t, std::int32_t>> walked;
  for (const Talent& row : t.Fetch(keys)) walked.emplace_back(row.ID, row.Level);
  EXPECT_EQ(walked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}, {5, 1}, {5, 2}}));
}

// Int keys, string keys and several rows per key: the load reads the key index
// and the stored members only; each row is read once, on its first lookup.
TEST(TableDictTest, BlockTablesReadRowsOnFirstLookupOnly) {
  ItemTable source;
  source.LoadCsv(DictText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,1|2\n11,Bow,2,\n12,Axe,1,3\n"));
  ASSERT_EQ(source.onLoadedCalls, 1);
  const Bytes file = DictSave(source);

  ItemTable items;
  items.LoadBinary(DictBytes(file));
  EXPECT_EQ(items.onLoadedCalls, 0);
  EXPECT_EQ(items.onBlockLoadedCalls, 1);
  EXPECT_EQ(items.BlockKeyCount(), 3u);
  EXPECT_EQ(items.BlockRowsRead(), 0u);
  // The stored index came back without reading a row.
  ASSERT_EQ(items.byType.at(1), (std::vector<std::int32_t>{10, 12}));
  // Type 1 maps to keys 10 and 12, so resolving it reads exactly those two rows; row 11 stays
  // unread until its own lookup below.
  const auto swords = items.byType.GetValues(items, 1);
  EXPECT_EQ(items.BlockRowsRead(), 2u);
  ASSERT_TRUE(swords.has_value());
  EXPECT_EQ((*swords)[0]->Name, "Sword");
  EXPECT_EQ((*swords)[1]->Tags, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(items.Get(10), (*swords)[0]);
  EXPECT_EQ(items.BlockRowsRead(), 2u);
  EXPECT_EQ(items.Get(11)->Name, "Bow");
  EXPECT_EQ(items.BlockRowsRead(), 3u);

  TipTable tipsSource;
  tipsSource.LoadCsv(DictText("Name,Text\n\n\n\nA,first\nBB,second\n"));
  const Bytes tipFile = DictSave(tipsSource);
  // The key index holds the text key "A" as 01 41.
  const Bytes keyA = {0x01, 'A'};
  EXPECT_NE(std::search(tipFile.begin(), tipFile.end(), keyA.begin(), keyA.end()), tipFile.end());
  TipTable tips;
  tips.LoadBinary(DictBytes(tipFile));
  EXPECT_EQ(tips.BlockRowsRead(), 0u);
  EXPECT_EQ(tips.Get("BB")->Text, "second");
  EXPECT_EQ(tips.Get("A")->Text, "first");
  EXPECT_EQ(tips.Get("C"), nullptr);
  // Two reads for three lookups: the missing key "C" is answered from the index without reading a
  // row.
  EXPECT_EQ(tips.BlockRowsRead(), 2u);

  TalentBlockTable talentSource;
  talentSource.LoadCsv(DictText("ID,Level\n\n\n\n5,1\n3,1\n5,2\n"));
  TalentBlockTable talents;
  talents.LoadBinary(DictBytes(DictSave(talentSource)));
  EXPECT_EQ(talents.BlockRowsRead(), 0u);
  const auto& five = talents.Get(5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[1]->Level, 2);
  // The first lookup of key 5 reads both of its rows at once, not one per element accessed.
  EXPECT_EQ(talents.BlockRowsRead(), 2u);
  EXPECT_EQ(&talents.Get(5), &five);
  EXPECT_EQ(talents.BlockRowsRead(), 2u);
  EXPECT_TRUE(talents.Get(9).empty());
  const std::vector<std::int32_t> keys = {3, 9, 5};
  int walked = 0;
  for (const Talent& row : talents.Fetch(keys)) walked += row.Level;
  // Level 1 from key 3, nothing from key 9, then 1 and 2 from key 5, which makes 4. Just key 3's
  // row is new, so the read count goes from 2 to 3.
  EXPECT_EQ(walked, 4);
  EXPECT_EQ(talents.BlockRowsRead(), 3u);
}

// Damaged block files fail the load and leave nothing behind.
TEST(TableDictTest, DamagedBlockFilesFailTheLoad) {
  struct Bad {
    const char* what;
    Bytes bytes;
  };
  // Four bytes, lowest first, as the block format stores its lengths, counts, int keys and
  // positions; le(-1) gives FF FF FF FF.
  auto le = [](std::int32_t v) {
    return Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
                 static_cast<std::uint8_t>(v >> 24)};
  };
  auto cat = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // With a one-byte rows area the only valid position is 4, and the key index starts at 5. So 0
  // points into the length field and 6 into the key count. The repeated-key case uses two valid
  // positions, 4 and 5, so that nothing but the duplicate key 7 can fail it.
  const std::vector<Bad> bad = {
      {"rows area longer than the file", cat({le(100), {0x07}})},
      {"negative rows area", cat({le(-1), {0x07}})},
      {"key count beyond the bytes", cat({le(1), {0x07}, le(1000), le(7), le(4)})},
      {"negative key count", cat({le(1), {0x07}, le(-5)})},
      {"position past the end of the file", cat({le(1), {0x07}, le(1), le(7), le(0x7FFFFFF0)})},
      {"position inside the key index", cat({le(1), {0x07}, le(1), le(7), le(6)})},
      {"position before the rows", cat({le(1), {0x07}, le(1), le(7), le(0)})},
      {"repeated key", cat({le(2), {0x07, 0x08}, le(2), le(7), le(4), le(7), le(5)})},
      {"truncated key index", cat({le(1), {0x07}, le(1), {0x07, 0x00}})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    IdRowBlockTable t;
    // A good load comes first so that the failing one has something to clear; otherwise the checks
    // below would pass on a table that had never been filled.
    t.LoadBinary(DictBytes(kDictOneRowBlock));
    ASSERT_TRUE(t.IsLoaded());
    EXPECT_ANY_THROW(t.LoadBinary(DictBytes(b.bytes)));
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_EQ(t.BlockKeyCount(), 0u);
    EXPECT_EQ(t.Get(7), nullptr);
  }
}

TEST(TableDictTest, RowThatCannotBeReadIsLoggedAndNotFound) {
  // Key "A" points at a row whose name claims 127 bytes, more than the file holds.
  const Bytes file = {0x02, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 'A', 0x04, 0x00, 0x00, 0x00};
  TipTable tips;
  tips.LoadBinary(DictBytes(file));
  ASSERT_TRUE(tips.IsLoaded());
  // Capturing starts after the load, so the single error counted below comes from the lookup. The
  // load succeeds because it reads the index, where position 4 lies within the two-byte rows area,
  // and does not parse the row.
  core::LogCapture log;
  EXPECT_EQ(tips.Get("A"), nullptr);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[TableManager] TipTable: row at 4 cannot be read"), 1u);
}

}  // namespace
