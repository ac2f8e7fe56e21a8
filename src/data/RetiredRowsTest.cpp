#include "data/RetiredRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BinaryWriter.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/KeptRow.h"
#include "data/TableDict.h"
#include "data/TableDictRepeatable.h"
#include "data/TableManager.h"
#include "data/testing/TestRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace data::testing_records;

data::ReadStream RetiredText(const std::string& text) {
  return data::ReadStream::FromBytes(Bytes(text.begin(), text.end()));
}

template <class T>
data::ReadStream RetiredSaved(const T& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return data::ReadStream::FromBytes(w.Release());
}

// Items keyed by ID, all rows in memory (ItemTable of the test records reads a block file too).
class RetiredItemTable : public data::TableDict<Item, std::int32_t> {};

class RetiredRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { data::RetiredRows::FreeAll(); }
  void TearDown() override { data::RetiredRows::FreeAll(); }
};

// A screen or node that took a row before a reload (the hot-update and relogin paths, the push
// storm's reload) reads the row of its own load afterwards; a lookup answers the new rows.
TEST_F(RetiredRowsTest, RowsHeldAcrossAReloadKeepTheValuesOfTheirLoad) {
  RetiredItemTable items;
  items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,1|2\n11,Bow,2,\n"));
  const Item* held = items.Get(10);
  const std::vector<Item>* rows = &items.RawData();
  ASSERT_NE(held, nullptr);

  items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Spear,3,\n"));
  EXPECT_EQ(held->Name, "Sword");
  EXPECT_EQ(held->Tags, (std::vector<std::int32_t>{1, 2}));
  ASSERT_NE(items.Get(10), nullptr);
  EXPECT_EQ(items.Get(10)->Name, "Spear");
  EXPECT_EQ(items.Get(11), nullptr);
  // The table's own row list is the new load's.
  EXPECT_EQ(rows, &items.RawData());
  ASSERT_EQ(rows->size(), 1u);

  // An unload, and a load that fails, leave it readable as well.
  const Item* second = items.Get(10);
  items.Unload();
  EXPECT_ANY_THROW(items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,A,1,\n10,B,1,\n")));
  EXPECT_FALSE(items.IsLoaded());
  EXPECT_EQ(second->Name, "Spear");
  EXPECT_EQ(held->Name, "Sword");
}

// The lists of a table of several rows per key, and the rows a block table read from its file.
TEST_F(RetiredRowsTest, KeyListsAndBlockRowsHeldAcrossAReloadStayWhole) {
  TalentTable talents;
  talents.LoadCsv(RetiredText("ID,Level\n\n\n\n5,1\n5,2\n"));
  const std::vector<const Talent*>& five = talents.Get(5);
  ASSERT_EQ(five.size(), 2u);
  talents.LoadCsv(RetiredText("ID,Level\n\n\n\n5,7\n"));
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0]->Level, 1);
  EXPECT_EQ(five[1]->Level, 2);
  ASSERT_EQ(talents.Get(5).size(), 1u);
  EXPECT_EQ(talents.Get(5)[0]->Level, 7);

  ItemTable source;
  source.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,\n"));
  ItemTable block;
  block.LoadBinary(RetiredSaved(source));
  ASSERT_EQ(block.BlockRowsRead(), 0u);
  const Item* read = block.Get(10);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(block.BlockRowsRead(), 1u);
  source.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Axe,1,\n"));
  block.LoadBinary(RetiredSaved(source));
  EXPECT_EQ(block.BlockRowsRead(), 0u);
  EXPECT_EQ(read->Name, "Sword");
  EXPECT_EQ(block.Get(10)->Name, "Axe");
}

// The full reset frees what reloads kept; a table never loaded again keeps nothing.
TEST_F(RetiredRowsTest, TheManagersFullResetFreesWhatReloadsKept) {
  TalentTable once;
  once.LoadCsv(RetiredText("ID,Level\n\n\n\n5,1\n"));
  EXPECT_EQ(data::RetiredRows::Count(), 0u);

  RetiredItemTable items;
  items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,\n"));
  items.Unload();
  EXPECT_EQ(data::RetiredRows::Count(), 1u);
  items.Unload();  // nothing loaded: nothing more kept
  EXPECT_EQ(data::RetiredRows::Count(), 1u);

  data::BinaryBundle bundle("Default", true);
  data::BundleFilesManager files(bundle);
  data::TableManager manager(files);
  manager.Init({&once});
  manager.Clear();
  EXPECT_EQ(data::RetiredRows::Count(), 0u);
}

// A cache of a looked-up row answers it only while its table holds the same load.
TEST_F(RetiredRowsTest, AKeptRowIsAnsweredUntilItsTableIsLoadedAgain) {
  RetiredItemTable items;
  RetiredItemTable others;
  items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,\n"));
  others.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Sword,1,\n"));
  data::KeptRow<Item> kept;
  EXPECT_EQ(kept.Get(&items), nullptr);
  const Item* sword = items.Get(10);
  EXPECT_EQ(kept.Set(&items, sword), sword);
  EXPECT_EQ(kept.Get(&items), sword);
  EXPECT_EQ(kept.Get(&others), nullptr);
  EXPECT_EQ(kept.Get(nullptr), nullptr);

  items.LoadCsv(RetiredText("ID,Name,Type,Tags\n\n\n\n10,Spear,1,\n"));
  EXPECT_EQ(kept.Get(&items), nullptr);
  kept.Set(&items, items.Get(10));
  ASSERT_NE(kept.Get(&items), nullptr);
  EXPECT_EQ(kept.Get(&items)->Name, "Spear");
  items.Unload();
  EXPECT_EQ(kept.Get(&items), nullptr);
}

}  // namespace
