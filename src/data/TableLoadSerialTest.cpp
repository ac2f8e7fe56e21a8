/*
 * Checks how a table's load serial follows the loads made through a manager. The fixture builds a
 * bundle in memory with a good id table and a damaged talent table, and registers both with a
 * manager of its own. The tests then compare serials around a first load, a skipped load, a reload
 * after Unload and a failed load.
 */
#include "data/TableLoadSerial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BinaryWriter.h"
#include "core/testing/LogCapture.h"
#include "data/TableManager.h"
#include "data/testing/TestRecords.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

using namespace data::testing_records;

// Gets the binary form of a table by loading the CSV text into a temporary table and saving that.
std::vector<std::uint8_t> LoadSerialIdsFile(const std::string& csv) {
  IdRowTable ids;
  ids.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  core::BinaryWriter w;
  ids.SaveBinary(w);
  return w.Release();
}

// A manager over a bundle with one id table and a damaged talent table.
struct LoadSerialFixture : testing::Test {
  LoadSerialFixture() {
    packing::BundleBuilder b;
    b.Add("IdRow.csv", LoadSerialIdsFile("ID\n\n\n\n3\n4\n"));
    b.Add("Talent.csv", std::vector<std::uint8_t>{0x05, 0x01});  // five rows promised, none there
    bundle.LoadBin("data_data", packing::Gzip(b.Build()), true);
    files.Init("unused", true);
    manager.Init({&idTable, &talentTable});
  }

  // Members are built in this order, and the manager keeps a reference to `files`, so `files` has
  // to stand before it.
  data::BinaryBundle bundle{"Default", true};
  data::BundleFilesManager files{bundle};
  data::TableManager manager{files};
  IdRowTable idTable;
  TalentTable talentTable;
};

TEST_F(LoadSerialFixture, EveryCompleteLoadGivesTheTableANewerSerial) {
  EXPECT_EQ(data::TableLoadSerial::Of(idTable), 0u) << "never loaded";
  manager.TryLoadTable(typeid(IdRowTable));
  const std::uint64_t first = data::TableLoadSerial::Of(idTable);
  // Compared with 0 and not with 1, because the counter is shared by all tables in the process and
  // other tests may have advanced it.
  EXPECT_GT(first, 0u);
  manager.TryLoadTable(typeid(IdRowTable));
  EXPECT_EQ(data::TableLoadSerial::Of(idTable), first) << "a loaded table is not read again";

  // The same rows read again, at the same addresses, still count as a new load.
  idTable.Unload();
  manager.TryLoadTable(typeid(IdRowTable));
  EXPECT_GT(data::TableLoadSerial::Of(idTable), first);
}

TEST_F(LoadSerialFixture, AFailedLoadGivesNoSerial) {
  core::LogCapture log;
  manager.TryLoadTable(typeid(TalentTable));
  EXPECT_FALSE(talentTable.IsLoaded());
  EXPECT_EQ(data::TableLoadSerial::Of(talentTable), 0u);
}

}  // namespace
