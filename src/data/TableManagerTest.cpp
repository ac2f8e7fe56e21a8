/*
 * Checks how a table manager finds, loads and caches data tables, and how a table helper fills
 * settings fields from name/value rows and splits name lists. The fixture turns CSV text into
 * tables, saves them in binary form, packs them into a gzipped bundle and registers empty tables
 * with the manager, so each load runs from bundle bytes to typed rows. Results are read from the
 * tables, the bundle's per-file state and the captured log, since a missing or damaged file is
 * logged, not thrown. Nested tables go through small owner objects that count how often they were
 * told to finish. One test reads a loose folder instead of a bundle.
 */
#include "data/TableManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/BinaryWriter.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "data/testing/TestRecords.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace data::testing_records;

template <class T>
Bytes TmSave(const T& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return w.Release();
}

// The text's bytes are passed on as they are, so the line breaks written in a test are the rows
// the CSV reader gets.
data::ReadStream TmText(const std::string& s) { return data::ReadStream::FromBytes(Bytes(s.begin(), s.end())); }

// A bundle holding an item block table, a plain id table, a damaged talent table.
struct TmFixture : testing::Test {
  TmFixture() {
    ItemTable items;
    // Data starts at the fifth row: the names come first, then three header rows, left blank here.
    // Each data row ends in a comma so that it has four cells like the header, the last being an
    // empty Tags.
    items.LoadCsv(TmText("ID,Name,Type,Tags\n\n\n\n1,Sword,1,\n2,Bow,2,\n"));
    IdRowTable ids;
    ids.LoadCsv(TmText("ID\n\n\n\n3\n4\n"));
    packing::BundleBuilder b;
    b.Add("Item.csv", TmSave(items));
    // The upper-case extension is deliberate: other tests look this entry up as "IdRow.csv", so
    // they also check that the extension's case does not matter.
    b.Add("IdRow.CSV", TmSave(ids));
    b.Add("Talent.csv", Bytes{0x05, 0x01});  // five rows promised, none there
    bundle.LoadBin("data_data", packing::Gzip(b.Build()), true);
    files.Init("unused", true);
    // TipTable is registered although the bundle has no Tip.csv, which gives the tests their
    // missing file. The manager gets plain pointers, so the tables must live as long as it uses
    // them.
    manager.Init({&itemTable, &idTable, &talentTable, &tipTable});
  }

  // The order of these members matters: files is built on bundle and manager on files. The nest
  // test assigns a new bundle into this same object, and files must then see the new contents.
  data::BinaryBundle bundle{"Default", true};
  data::BundleFilesManager files{bundle};
  data::TableManager manager{files};
  ItemTable itemTable;
  IdRowTable idTable;
  TalentTable talentTable;
  TipTable tipTable;
};

// A lookup by file name drops the folder and the extension, so "Activity/1203-2/IdRow.csv" comes
// down to IdRow. The rest must match exactly: "Talent " with a trailing space finds nothing.
TEST_F(TmFixture, RegistryFindsTablesByClassAndFileName) {
  EXPECT_EQ(manager.GetTable(typeid(ItemTable)), &itemTable);
  EXPECT_EQ(manager.GetTableType("Item.csv"), std::type_index(typeid(ItemTable)));
  EXPECT_EQ(manager.GetTableType("Activity/1203-2/IdRow.csv"), std::type_index(typeid(IdRowTable)));
  EXPECT_EQ(manager.GetTableType("Talent"), std::type_index(typeid(TalentTable)));
  EXPECT_FALSE(manager.GetTableType("Nothing.csv").has_value());
  EXPECT_FALSE(manager.GetTableType("Talent ").has_value());

  IdRowTable second;
  // IdRowTable appears twice in this list, and a class may be registered once only. The refused
  // call must not leave a half-replaced registry, hence the count of four afterwards.
  EXPECT_THROW(manager.Init({&itemTable, &idTable, &second}), core::ArgumentException);
  EXPECT_EQ(manager.Tables().size(), 4u);  // the registry as it was
}

TEST_F(TmFixture, LoadsEachTableFromItsRecordFileOnce) {
  core::LogCapture log;
  EXPECT_EQ(manager.TryLoadTable(typeid(ItemTable)), data::TableManager::LoadStep::Done);
  EXPECT_TRUE(manager.IsLoaded<ItemTable>());
  EXPECT_TRUE(itemTable.IsBlock());
  EXPECT_EQ(itemTable.Get(2)->Name, "Bow");
  // The expected text stops at "0." because the digits after it vary from run to run; it holds as
  // long as the load takes less than a second.
  EXPECT_EQ(log.Count(core::LogLevel::Info, "[TableManager] LoadTable End! ItemTable@Item.csv costTime:0."), 1u);

  // Taken after the first load, so a repeated load that opened the file again would show up as a
  // changed count. The later total of two end lines is one for Item and one for IdRow.
  const int opens = bundle.Files().at("Item.csv")->refCnt;
  manager.TryLoadTable(typeid(ItemTable));
  manager.TryLoadTable(typeid(IdRowTable));
  EXPECT_EQ(bundle.Files().at("Item.csv")->refCnt, opens);  // not opened again
  EXPECT_EQ(idTable.Count(), 2);
  EXPECT_EQ(log.Count("[TableManager] LoadTable End!"), 2u);
  EXPECT_EQ(log.ErrorCount(), 0u);

  // An unregistered class loads nothing.
  EXPECT_EQ(manager.TryLoadTable(typeid(TalentBlockTable)), data::TableManager::LoadStep::Done);
}

TEST_F(TmFixture, MissingAndDamagedFilesAreLoggedAndLeaveTablesUnloaded) {
  core::LogCapture log;
  manager.TryLoadTable(typeid(TipTable));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[TableManager] LoadTable Tip.csv not found!"), 1u);
  // The last argument says whether the file is required. With false the error count stays at the
  // one logged for the first attempt.
  manager.TryLoadTable("Nested/Tip.csv", tipTable, false);
  EXPECT_EQ(log.ErrorCount(), 1u);  // unnecessary: silent
  EXPECT_FALSE(tipTable.IsLoaded());

  manager.TryLoadTable(typeid(TalentTable));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[TableManager] Parse Table TalentTable: "), 1u);
  EXPECT_FALSE(talentTable.IsLoaded());
  EXPECT_EQ(talentTable.Count(), 0);
  // A failed parse must still release the file; if the flag stayed set, later loads would get
  // Busy, as the next test shows.
  EXPECT_FALSE(bundle.Files().at("Talent.csv")->isUsing);
}

TEST_F(TmFixture, FileBeingReadMakesASecondLoadWait) {
  // Setting the flag by hand stands for another reader in the middle of the file. Busy leaves the
  // table untouched, and the same call succeeds once the flag is cleared.
  bundle.Files().at("IdRow.csv")->isUsing = true;
  EXPECT_EQ(manager.TryLoadTable(typeid(IdRowTable)), data::TableManager::LoadStep::Busy);
  EXPECT_FALSE(idTable.IsLoaded());
  bundle.Files().at("IdRow.csv")->isUsing = false;
  EXPECT_EQ(manager.TryLoadTable(typeid(IdRowTable)), data::TableManager::LoadStep::Done);
  EXPECT_TRUE(idTable.IsLoaded());
}

TEST_F(TmFixture, NestCacheKeepsOneSetPerPathAndClearForgetsAll) {
  std::vector<std::shared_ptr<data::Table<>>> set = {std::make_shared<IdRowTable>()};
  std::vector<std::shared_ptr<data::Table<>>> out;
  EXPECT_FALSE(manager.TryGetNestTables("Activity/1-1/", out));
  manager.SetNestTables("Activity/1-1/", set);
  // A path that already has a set refuses another, even the identical one.
  EXPECT_THROW(manager.SetNestTables("Activity/1-1/", set), core::ArgumentException);
  ASSERT_TRUE(manager.TryGetNestTables("Activity/1-1/", out));
  EXPECT_EQ(out[0], set[0]);

  manager.TryLoadTable(typeid(IdRowTable));
  // Clear does three things, checked in turn: it unloads the registered tables, empties the
  // registry and drops the nest cache.
  manager.Clear();
  EXPECT_FALSE(idTable.IsLoaded());
  EXPECT_TRUE(manager.Tables().empty());
  EXPECT_FALSE(manager.TryGetNestTables("Activity/1-1/", out));
}

// An owner of one nested table of class T under a folder: it reads through `used`, its own
// table unless the manager handed it a cached one.
template <class T>
struct TmNest : data::INest {
  explicit TmNest(std::string folder) : path(std::move(folder)) {}
  std::string GetNestPath() const override { return path; }
  std::vector<std::shared_ptr<data::Table<>>> GetNestTables() override { return {own}; }
  void SetNestTables(const std::vector<std::shared_ptr<data::Table<>>>& tables) override {
    // An empty list leaves no table in use, and Used() then returns null.
    used = tables.empty() ? nullptr : tables[0];
  }
  // The count tells the two outcomes apart: 1 after the owner's own tables were loaded, 0 when it
  // was handed a cached set.
  void Finish() override { ++finished; }
  T* Used() const { return dynamic_cast<T*>(used.get()); }

  std::string path;
  std::shared_ptr<T> own = std::make_shared<T>();
  // Must stay declared after own, from which it is initialised. As long as both point to the same
  // table, nothing was handed over.
  std::shared_ptr<data::Table<>> used = own;
  int finished = 0;
};

// The nest cache hands a folder's set only to an owner of the same table classes, and only while
// the bundle still holds the files the set was read from: after the bundle is replaced (a hot
// update), the next owner of the folder reads the new rows.
TEST_F(TmFixture, NestSetsServeOwnersOfTheirClassesAndFilesOnly) {
  auto load = [&](data::INest& nest) {
    auto task = manager.LoadNests(&nest, false);
    // The task is expected to be complete on return, so the checks after a load need no waiting.
    EXPECT_TRUE(task.IsCompleted());
  };
  auto bundleWith = [&](const std::string& idRows) {
    IdRowTable ids;
    ids.LoadCsv(TmText("ID\n\n\n\n" + idRows));
    packing::BundleBuilder b;
    b.Add("Nest/1/IdRow.csv", TmSave(ids));
    // A new body for the bundle the files manager reads, as a hot update's bundle.
    bundle = data::BinaryBundle("Default", true);
    bundle.LoadBin("data_data", packing::Gzip(b.Build()), true);
  };
  bundleWith("3\n4\n");
  TmNest<IdRowTable> first("Nest/1/");
  load(first);
  EXPECT_EQ(first.finished, 1);
  ASSERT_TRUE(first.Used() && first.Used()->Get(3));
  TmNest<IdRowTable> second("Nest/1/");
  load(second);
  EXPECT_EQ(second.finished, 0);
  EXPECT_EQ(second.used, first.used) << "one set per folder and kind";
  TmNest<TalentTable> otherKind("Nest/1/");
  load(otherKind);
  // The folder holds only IdRow.csv, so this owner has no file to read, yet it keeps its own table
  // and is still told to finish once.
  EXPECT_EQ(otherKind.used, otherKind.own) << "a set of other classes is not handed over";
  EXPECT_EQ(otherKind.finished, 1);

  bundleWith("7\n");
  TmNest<IdRowTable> afterUpdate("Nest/1/");
  load(afterUpdate);
  EXPECT_EQ(afterUpdate.finished, 1);
  ASSERT_NE(afterUpdate.Used(), nullptr);
  EXPECT_NE(afterUpdate.Used()->Get(7), nullptr) << "the new file's rows";
  EXPECT_EQ(afterUpdate.Used()->Get(3), nullptr);
}

TEST(TableManagerLooseTest, LooseFolderTablesLoadFromTheirCsvText) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tm_loose_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "Tip.csv") << "Name,Text\nstring,string\nkey,text\n,\nHello,World\n"; }
  // Stays empty: the files manager needs a bundle to refer to, but Init with false makes it read
  // from the folder.
  data::BinaryBundle unused("Default", true);
  data::BundleFilesManager files(unused);
  files.Init(dir.string(), false);
  data::TableManager manager(files);
  TipTable tips;
  manager.Init({&tips});
  manager.TryLoadTable(typeid(TipTable));
  ASSERT_TRUE(tips.IsLoaded());
  EXPECT_FALSE(files.GetFile("Tip.csv")->isBin);
  EXPECT_EQ(tips.Get("Hello")->Text, "World");
  fs::remove_all(dir);
}

// A type with no conversion from text, so that a row naming such a field must fail.
struct TmOpaque {
  int x = 0;
};

// Settings filled from name/value rows: instance fields and a static one.
struct TmSettings {
  std::int32_t UnloadAssetsTickInterval = 30;
  std::int32_t HandlePacketCountPerFrame = 1;
  std::vector<std::int32_t> ResolutionsCfg;
  std::string Title = "none";
  TmOpaque Unconvertible;
  std::int32_t hidden = 5;
  // Shared by all instances and kept between calls, so the test sets it back to 1 before checking
  // that a row wrote 2.5.
  static inline float Scale = 1.0f;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TmSettings>(
        "TmSettings", {data::Field<&TmSettings::UnloadAssetsTickInterval>("UnloadAssetsTickInterval"),
                       data::Field<&TmSettings::HandlePacketCountPerFrame>("HandlePacketCountPerFrame"),
                       data::Field<&TmSettings::ResolutionsCfg>("ResolutionsCfg"), data::Field<&TmSettings::Title>("Title"),
                       data::Field<&TmSettings::Unconvertible>("Unconvertible"),
                       data::Field<&TmSettings::hidden>("hidden", {.access = data::Access::NonPublic}),
                       data::StaticField<&TmSettings::Scale>("Scale")});
    return d;
  }
};

struct TmRow {
  std::string Name;
  std::string Value;
};

TEST(TableHelperTest, ParseFieldsFillsFieldsByNameInRowOrder) {
  const std::vector<TmRow> rows = {
      {"Unload_Assets_Tick_Interval", "10"},
      {"handle_packet_count_per_frame", "3"},
      {"ResolutionsCfg", "720,768"},
      {"Title", "first"},
      {"Unconvertible", "x"},
      {"Title", "second"},
      {"Missing", "1"},
      {"hidden", "9"},
      {"Scale", "2.5"},
  };
  auto name = [](const TmRow& r) { return r.Name; };
  auto value = [](const TmRow& r) { return r.Value; };

  core::LogCapture log;
  TmSettings exact;
  TmSettings::Scale = 1.0f;
  // The last two arguments turn on fuzzy matching and the warnings for unknown names. The
  // Unconvertible row logs an error without ending the run: the second Title and Scale come after
  // it and still take effect.
  data::TableHelper::ParseFields(TmSettings::StaticClass(), data::RootOf(exact), rows, name, value, false, true);
  EXPECT_EQ(exact.UnloadAssetsTickInterval, 30);  // only the exact name matches without fuzzy matching
  EXPECT_EQ(exact.HandlePacketCountPerFrame, 1);
  EXPECT_EQ(exact.ResolutionsCfg, (std::vector<std::int32_t>{720, 768}));
  EXPECT_EQ(exact.Title, "second");  // a later row overwrites
  EXPECT_EQ(exact.hidden, 5);        // not a public field
  EXPECT_EQ(TmSettings::Scale, 2.5f);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[Tables] TmSettings.Missing not found"), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[Tables] TmSettings.Unload_Assets_Tick_Interval not found"), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Tables] TmSettings.Unconvertible "), 1u);

  TmSettings fuzzy;
  data::TableHelper::ParseFields(TmSettings::StaticClass(), data::RootOf(fuzzy), rows, name, value, true, false);
  // Fuzzy matching ignores underscores and letter case: "handle_packet_count_per_frame" now
  // reaches HandlePacketCountPerFrame.
  EXPECT_EQ(fuzzy.UnloadAssetsTickInterval, 10);
  EXPECT_EQ(fuzzy.HandlePacketCountPerFrame, 3);
  // All four come from the first call: the two underscored names, Missing, and hidden, which
  // counts as not found because it is not public.
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "not found"), 4u);  // no warnings asked the second time

  // Without a target only the static fields take values.
  TmSettings::Scale = 1.0f;
  data::TableHelper::ParseFields(TmSettings::StaticClass(), nullptr, rows, name, value, true, false);
  EXPECT_EQ(TmSettings::Scale, 2.5f);
}

// Empty parts are dropped, so ";;" gives an empty list, but blanks are kept: "; Parameter" gives "
// Parameter" with its leading space.
TEST(TableHelperTest, SplitsNameListsAtSemicolons) {
  EXPECT_EQ(data::TableHelper::SplitTableNames("ClientParameter;;Parameter"),
            (std::vector<std::string>{"ClientParameter", "Parameter"}));
  EXPECT_EQ(data::TableHelper::SplitTableNames("ClientParameter; Parameter"),
            (std::vector<std::string>{"ClientParameter", " Parameter"}));
  EXPECT_TRUE(data::TableHelper::SplitTableNames(";;").empty());
}

}  // namespace
