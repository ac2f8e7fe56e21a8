// The awaitable loads: name lists, concurrent requests, waits for a file being
// read, and nested tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BinaryWriter.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "data/testing/TestRecords.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace data::testing_records;

// Gives the saved bytes of a loaded table, ready to be added to the bundle.
template <class T>
Bytes LtSave(const T& table) {
  core::BinaryWriter w;
  table.SaveBinary(w);
  return w.Release();
}

data::ReadStream LtText(const std::string& s) { return data::ReadStream::FromBytes(Bytes(s.begin(), s.end())); }

// An owner of two nested tables under "Season/<id>/".
class LtSeason : public data::INest {
 public:
  // The order of the two tables matters: the nest test reads index 0 as the id table and index 1
  // as the tip table.
  explicit LtSeason(int id) : id_(id), own_{std::make_shared<IdRowTable>(), std::make_shared<TipTable>()} {}
  std::string GetNestPath() const override { return "Season/" + std::to_string(id_) + "/"; }
  std::vector<std::shared_ptr<data::Table<>>> GetNestTables() override { return own_; }
  // The manager calls this when it finds a fitting cached set, so `used_` stays empty for the
  // owner that loaded its tables first.
  void SetNestTables(const std::vector<std::shared_ptr<data::Table<>>>& tables) override { used_ = tables; }
  void Finish() override { ++finished; }

  // Shows the tables the owner ends up with: the set handed over by the manager, or its own when
  // none was.
  const std::vector<std::shared_ptr<data::Table<>>>& Tables() const { return used_.empty() ? own_ : used_; }
  int finished = 0;

 private:
  int id_;
  std::vector<std::shared_ptr<data::Table<>>> own_;
  std::vector<std::shared_ptr<data::Table<>>> used_;
};

// Registers three tables, but the bundle has root files for Item and IdRow only. The tests use
// their own manager and not the process's instance, so the registry and nest cache start empty.
struct LtFixture : testing::Test {
  LtFixture() {
    ItemTable items;
    items.LoadCsv(LtText("ID,Name,Type,Tags\n\n\n\n1,Sword,1,\n"));
    IdRowTable ids;
    ids.LoadCsv(LtText("ID\n\n\n\n3\n4\n"));
    packing::BundleBuilder b;
    b.Add("Item.csv", LtSave(items));
    b.Add("IdRow.csv", LtSave(ids));
    b.Add("Season/1/IdRow.csv", LtSave(ids));  // Season/1/Tip.csv is missing
    bundle.LoadBin("data_data", packing::Gzip(b.Build()), true);
    files.Init("unused", true);
    manager.Init({&itemTable, &idTable, &tipTable});
  }

  platform::TestPlayer player;
  data::BinaryBundle bundle{"Default", true};
  data::BundleFilesManager files{bundle};
  data::TableManager manager{files};
  ItemTable itemTable;
  IdRowTable idTable;
  TipTable tipTable;
};

// The doubled ";" yields an empty part, which is dropped. The second request finds both tables
// loaded or waits for them, so one "End!" line per file shows that nothing was read twice.
TEST_F(LtFixture, NameListLoadsEachFileOnceEvenWhenAskedTwiceInOneFrame) {
  core::LogCapture log;
  platform::Task<> first = manager.LoadTables("Item;;IdRow");
  platform::Task<> second = manager.LoadTables("Item;IdRow");
  player.Step(1.0 / 30);
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_NO_THROW(first.Result());
  EXPECT_NO_THROW(second.Result());
  EXPECT_TRUE(itemTable.IsLoaded());
  EXPECT_TRUE(idTable.IsLoaded());
  EXPECT_EQ(log.Count("[TableManager] LoadTable End! ItemTable@Item.csv"), 1u);
  EXPECT_EQ(log.Count("[TableManager] LoadTable End! IdRowTable@IdRow.csv"), 1u);
}

TEST_F(LtFixture, NameThatMatchesNoTableFailsTheCombinedTask) {
  // Names are not trimmed, so the second one is " IdRow" with its space. It looks for a class "
  // IdRowTable", finds none and gets a failing task.
  platform::Task<> load = manager.LoadTables("Item; IdRow");
  player.Step(1.0 / 30);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_THROW(load.Result(), core::ArgumentException);
  EXPECT_TRUE(itemTable.IsLoaded());  // the other names still load
  EXPECT_FALSE(idTable.IsLoaded());
}

TEST_F(LtFixture, LoadWaitsFrameByFrameWhileTheFileIsBeingRead) {
  auto file = bundle.Files().at("IdRow.csv");
  // Setting the flag by hand makes TryLoadTable answer Busy, so both loads below yield and try
  // again on later frames.
  file->isUsing = true;  // another load is reading it
  platform::Task<> a = manager.LoadTable<IdRowTable>();
  platform::Task<> b = manager.LoadTable<IdRowTable>();
  player.StepFrames(3, 1.0 / 30);
  EXPECT_FALSE(a.IsCompleted());
  EXPECT_FALSE(idTable.IsLoaded());
  file->isUsing = false;
  core::LogCapture log;
  // With the flag cleared, one waiting load reads the file and the other then finds the table
  // loaded and ends without reading.
  player.StepFrames(2, 1.0 / 30);
  ASSERT_TRUE(a.IsCompleted());
  ASSERT_TRUE(b.IsCompleted());
  EXPECT_TRUE(idTable.IsLoaded());
  EXPECT_EQ(log.Count("[TableManager] LoadTable End!"), 1u);  // read once for both
}

TEST_F(LtFixture, NestsLoadOncePerPathAndShareTheirTables) {
  LtSeason season(1);
  core::LogCapture log;
  // Passing false for `necessary` keeps the missing Season/1/Tip.csv out of the error log, which
  // the ErrorCount check below relies on.
  platform::Task<> load = manager.LoadNests(&season, false);
  player.Step(1.0 / 30);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_EQ(season.finished, 1);
  EXPECT_TRUE(season.Tables()[0]->IsLoaded());
  EXPECT_FALSE(season.Tables()[1]->IsLoaded());  // missing, not necessary: skipped silently
  EXPECT_EQ(log.ErrorCount(), 0u);

  // The same id gives the same path "Season/1/", with the same classes in the same order and
  // unchanged files, so the cached set fits. The missing tip file does not prevent this, as it was
  // missing when the set was cached too.
  LtSeason again(1);
  platform::Task<> second = manager.LoadNests(&again, true);
  // No frame is stepped before this check: a cache hit has nothing to wait for.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(again.finished, 0);  // cached: no load, no Finish
  // Compares shared pointers, so it holds only if both owners have the very same table objects.
  EXPECT_EQ(again.Tables(), season.Tables());

  platform::Task<> none = manager.LoadNests(nullptr, true);
  EXPECT_TRUE(none.IsCompleted());
}

}  // namespace
