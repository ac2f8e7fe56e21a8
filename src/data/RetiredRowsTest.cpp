#include "data/RetiredRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BinaryWriter.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/KeptRow.h"
#include "data/TableDict.h"
#include "data/TableDictRepeatable.h"
#include "data/TableManager.h"
#include "data/testing/TestRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace data::testing_records;

data::ReadStream RetiredText(const std::string& text) { return data::ReadStream::FromBytes(Bytes(text.begin(), text.end())); }

template <class T>
data::ReadStream RetiredSaved(const T& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return data::ReadStream::FromBytes(w.Release());
}

// Items keyed by ID, all rows in memory (ItemTable of the test records reads a block file too).
class RetiredItemTable : public data::TableDict<Item, std::int32_t> {};

std::string RetiredItems(const std::string& name) { return "ID,Name,Type,Tags\n\n\n\n10," + name + ",1,\n"; }

// Runs one step in the per-frame phase of the next frame, where screens and nodes read rows.
class InFrameStep : public platform::EngineService {
 public:
  explicit InFrameStep(platform::Engine&) {}
  void OnUpdate() override {
    if (!step) return;
    auto run = std::move(step);
    step = nullptr;
    run();
  }
  std::function<void()> step;
};

// Keeps a storage of its own and answers whether it has been freed since.
std::weak_ptr<int> KeepMarker() {
  auto marker = std::make_shared<int>(0);
  std::weak_ptr<int> watch = marker;
  data::RetiredRows::Keep(std::move(marker));
  return watch;
}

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

// Reloads frame after frame keep no more than the bound: the oldest go first, the newest stay
// readable.
TEST_F(RetiredRowsTest, TheRowsOfManyReloadsDoNotAccumulate) {
  platform::TestPlayer player;
  RetiredItemTable items;
  items.LoadCsv(RetiredText(RetiredItems("First")));
  const std::weak_ptr<int> oldest = KeepMarker();
  const Item* recent = nullptr;
  const std::size_t reloads = 3 * data::RetiredRows::kBound;
  for (std::size_t i = 0; i < reloads; ++i) {
    player.Step(1.0 / 30);
    if (i + 10 == reloads) recent = items.Get(10);
    items.LoadCsv(RetiredText(RetiredItems("Load" + std::to_string(i))));
  }
  // Each reload keeps one storage; those of this frame and the last come on top of the bound.
  EXPECT_LE(data::RetiredRows::Count(), data::RetiredRows::kBound + 2);
  EXPECT_TRUE(oldest.expired());
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->Name, "Load" + std::to_string(reloads - 11));
  EXPECT_EQ(items.Get(10)->Name, "Load" + std::to_string(reloads - 1));
}

// A row read in the frame of its table's reload stays readable through that frame and the next,
// however many storages are kept meanwhile; the first storage kept after those two frames frees it.
TEST_F(RetiredRowsTest, ARowReadInTheFrameOfAReloadStaysValidThroughThatFrameAndTheNext) {
  platform::TestPlayer player;
  auto& inFrame = platform::Engine::Current().GetService<InFrameStep>();
  RetiredItemTable items;
  items.LoadCsv(RetiredText(RetiredItems("Sword")));
  const std::size_t many = 2 * data::RetiredRows::kBound;
  const Item* held = nullptr;
  std::weak_ptr<int> sameFrame;
  bool ran = false;
  inFrame.step = [&] {
    held = items.Get(10);
    items.LoadCsv(RetiredText(RetiredItems("Spear")));
    sameFrame = KeepMarker();
    for (std::size_t i = 0; i < many; ++i) KeepMarker();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Name, "Sword");
    EXPECT_EQ(items.Get(10)->Name, "Spear");
    ran = true;
  };
  player.Step(1.0 / 30);
  ASSERT_TRUE(ran);

  ran = false;
  inFrame.step = [&] {
    for (std::size_t i = 0; i < many; ++i) KeepMarker();
    EXPECT_EQ(held->Name, "Sword");
    EXPECT_FALSE(sameFrame.expired());
    ran = true;
  };
  player.Step(1.0 / 30);
  ASSERT_TRUE(ran);

  // Kept before the marker, the reload's rows go with it (held is not read again).
  inFrame.step = [&] { KeepMarker(); };
  player.Step(1.0 / 30);
  EXPECT_TRUE(sameFrame.expired());
  // The newest kBound of the reload's frame stay, beside the last frame's and this one's.
  EXPECT_EQ(data::RetiredRows::Count(), data::RetiredRows::kBound + many + 1);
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
