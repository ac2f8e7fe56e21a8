/*
 * Exercises the two boot tables of the registry against the loading code, from registration
 * through loads that succeed, repeat, name a wrong table or find no file. Each test builds its own
 * bundle, file manager and table manager, but the table objects and the static settings they fill
 * belong to the process and carry over between tests. The loading tests therefore unload the
 * tables first and, where a setting is checked, give it a known value before the load.
 */
#include "config/Tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/ClientParameterRows.h"
#include "config/ParameterRows.h"
#include "config/rules/Camp.h"
#include "config/rules/Config.h"
#include "config/testing/PackedTables.h"
#include "core/testing/LogCapture.h"
#include "data/TableManager.h"
#include "data/params/All.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

TEST(TablesTest, BootTablesAreRegistryMembersWithTheirInstance) {
  config::Tables& tables = config::Tables::Get();
  EXPECT_EQ(&config::ClientParameterRows::Instance(), &tables.ClientParameter);
  EXPECT_EQ(&config::ParameterRows::Instance(), &tables.Parameter);
  data::BinaryBundle bundle("Default", true);
  data::BundleFilesManager files(bundle);
  // A local manager, so its registrations end with the test while the registered table objects
  // live on.
  data::TableManager manager(files);
  manager.Init(tables.AllTables);
  manager.Init(tables.AllTables);  // a later start registers the same objects again
  EXPECT_EQ(manager.Tables().size(), config::Tables::Count);
  // The first lookup passes the name with its extension and the second without: both forms must
  // find the type.
  EXPECT_EQ(manager.GetTableType("ClientParameter.csv"), std::type_index(typeid(config::ClientParameterRows)));
  EXPECT_EQ(manager.GetTableType("Parameter"), std::type_index(typeid(config::ParameterRows)));
}

// The packed bundle and the CSV folder give the same rows.
TEST(TablesTest, BootTablesLoadFromThePackedBundleAndFromTheLooseFolder) {
  config::Tables& tables = config::Tables::Get();
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  ASSERT_NE(src, nullptr);

  for (bool useBin : {true, false}) {
    SCOPED_TRACE(useBin ? "bundle" : "loose folder");
    // The second pass reuses the table objects of the first, so without this it would start with
    // tables that are already loaded.
    for (data::Table<>* t : tables.AllTables) t->Unload();
    data::BinaryBundle bundle("Default", true);
    if (useBin) {
      const auto raw = config::PackedBundleBytes();
      ASSERT_FALSE(raw.empty()) << "the build packs testdata/data_data";
      bundle.LoadBin("data_data", raw, true);
    }
    data::BundleFilesManager files(bundle);
    files.Init(std::string(src) + "/testdata/tables", useBin);
    data::TableManager manager(files);
    manager.Init(tables.AllTables);
    core::LogCapture log;
    // These starting values all differ from the ones expected below (1 against 3, 1 against 10,
    // empty lists against filled ones). Without them the second pass could succeed on what the
    // first pass left in the statics.
    config::ClientParameterTable::HandlePacketCountPerFrame = 1;
    config::ClientParameterTable::ToHomeTables.clear();
    config::ParameterTable::BuildProduceTimes = 1;
    config::ParameterTable::ChampAwardPreviewPage.clear();
    manager.TryLoadTable(typeid(config::ClientParameterRows));
    manager.TryLoadTable(typeid(config::ParameterRows));
    EXPECT_EQ(log.ErrorCount(), 0u);

    // The client parameter rows set the parameters; the loaded table keeps none.
    const config::ClientParameterRows& cp = tables.ClientParameter;
    ASSERT_TRUE(cp.IsLoaded());
    EXPECT_EQ(cp.Count(), 0);
    EXPECT_EQ(config::ClientParameterTable::UIDownSample, 10);
    EXPECT_EQ(config::ClientParameterTable::HandlePacketCountPerFrame, 3);
    EXPECT_EQ(config::ClientParameterTable::ToHomeTables, (std::vector<std::string>{"Guide", "Quest", "Item", "SlgMail"}));
    // The game-rule rows likewise set the settings of their names and are dropped.
    ASSERT_TRUE(tables.Parameter.IsLoaded());
    EXPECT_EQ(tables.Parameter.Count(), 0);
    EXPECT_EQ(config::ParameterTable::BuildProduceTimes, 10);
    EXPECT_EQ(config::ParameterTable::ChampAwardPreviewPage, (std::vector<std::int32_t>{0, 1, 2}));
  }
  // Leaves the shared tables unloaded for whichever test runs next.
  for (data::Table<>* t : tables.AllTables) t->Unload();
}

// The boot tables, asked for twice in one frame as the start-up and a screen might.
TEST(TablesTest, BootTableListLoadsEachFileOnceWhenAskedTwiceInOneFrame) {
  config::Tables& tables = config::Tables::Get();
  for (data::Table<>* t : tables.AllTables) t->Unload();
  platform::TestPlayer player;
  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", config::PackedBundleBytes(), true);
  data::BundleFilesManager files(bundle);
  // The rows come from the packed bundle here, so the folder argument need not name a real folder.
  files.Init("unused", true);
  data::TableManager manager(files);
  manager.Init(tables.AllTables);

  core::LogCapture log;
  // Both requests are made before the frame step, so the second arrives in the same frame as the
  // first. Its doubled semicolon gives an empty entry, which must be passed over without failing
  // the task.
  platform::Task<> boot = manager.LoadTables("ClientParameter;Parameter");
  platform::Task<> again = manager.LoadTables("ClientParameter;;Parameter");
  player.Step(1.0 / 30);
  ASSERT_TRUE(boot.IsCompleted());
  ASSERT_TRUE(again.IsCompleted());
  // Completion alone doesn't prove success, since a failed task also counts as completed, as the
  // blank case below shows. Asking for the result is what brings out a failure.
  EXPECT_NO_THROW(boot.Result());
  EXPECT_NO_THROW(again.Result());
  EXPECT_TRUE(tables.ClientParameter.IsLoaded());
  EXPECT_TRUE(tables.Parameter.IsLoaded());
  // One end message per table for two requests shows that the second request caused no second
  // load.
  EXPECT_EQ(log.Count("[TableManager] LoadTable End! ClientParameterTable@ClientParameter.csv"), 1u);
  EXPECT_EQ(log.Count("[TableManager] LoadTable End! ParameterTable@Parameter.csv"), 1u);

  // A blank after the semicolon names no table: the combined task fails.
  for (data::Table<>* t : tables.AllTables) t->Unload();
  // The name is taken with its leading space, so it matches no table. The task is already complete
  // without a frame step, and the failure doesn't undo the valid entry before it: ClientParameter
  // stays loaded while Parameter does not.
  platform::Task<> blank = manager.LoadTables("ClientParameter; Parameter");
  ASSERT_TRUE(blank.IsCompleted());
  EXPECT_ANY_THROW(blank.Result());
  EXPECT_TRUE(tables.ClientParameter.IsLoaded());
  EXPECT_FALSE(tables.Parameter.IsLoaded());
  for (data::Table<>* t : tables.AllTables) t->Unload();
}

// Without its file the client parameters keep their built-in values.
TEST(TablesTest, ClientParametersKeepTheirDefaultsWithoutTheirFile) {
  config::Tables& tables = config::Tables::Get();
  for (data::Table<>* t : tables.AllTables) t->Unload();
  platform::TestPlayer player;
  // Copied just before the load because an earlier test may have changed this static. The check
  // below thus compares with the value held at this point.
  const std::vector<std::string> defaults = config::ClientParameterTable::ToHomeTables;
  // The packed and loose rows would set 3, so a 1 after the load shows that no row was applied.
  config::ClientParameterTable::HandlePacketCountPerFrame = 1;
  data::BinaryBundle bundle("Default", true);
  data::BundleFilesManager files(bundle);
  files.Init(player.DataPath() + "/no-tables", false);
  data::TableManager manager(files);
  manager.Init(tables.AllTables);
  core::LogCapture log;
  platform::Task<> boot = manager.LoadTables("ClientParameter");
  player.Step(1.0 / 30);
  // A missing file still lets the task complete; it shows in the log and in the table staying
  // unloaded.
  EXPECT_TRUE(boot.IsCompleted());
  EXPECT_TRUE(log.Contains("not found!"));
  EXPECT_FALSE(tables.ClientParameter.IsLoaded());
  EXPECT_EQ(config::ClientParameterTable::HandlePacketCountPerFrame, 1);
  EXPECT_EQ(config::ClientParameterTable::ToHomeTables, defaults);
  EXPECT_FLOAT_EQ(config::ClientParameterTable::GameLoginMaxDelay, 8.0f);
}

}  // namespace
