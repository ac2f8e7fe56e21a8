/*
 * Tests BundleFilesManager in both modes, each test with a manager and default bundle of its own,
 * so no state passes through the process-wide instance. Loose mode runs against the test tables
 * and a temporary folder; bundle mode runs against bundles built in memory. The bundle test
 * depends on its order: it looks up a named bundle before loading it, after loading it and again
 * after Clear().
 */
#include "data/BundleFilesManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/testing/LogCapture.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BfText(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string BfString(const data::ReadStream& s) { return std::string(s.Bytes().begin(), s.Bytes().end()); }

// Falls back to the working directory when the environment variable is not set.
fs::path BfTablesDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(src != nullptr ? src : ".") / "testdata" / "tables";
}

TEST(BundleFilesManagerTest, LooseModeFindsFilesAndTheBlueprintsFolder) {
  // Loose mode does not look into it, but the manager keeps a reference, so it is declared first
  // and destroyed last.
  data::BinaryBundle unused("Default", true);
  data::BundleFilesManager files(unused);
  files.Init(BfTablesDir().string(), false);
  EXPECT_EQ(files.EditorFSMRootPath(), (BfTablesDir() / "Blueprints").string());

  auto table = files.GetFile("ClientParameter.csv");
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->isBin);
  EXPECT_EQ(table->editorpath, "ClientParameter.csv");
  auto stream = files.GetFileSteam(*table);
  ASSERT_TRUE(stream.has_value());
  EXPECT_THAT(BfString(*stream), testing::StartsWith("Name,Value"));

  auto graph = files.GetFile("TestGraph.json");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->editorpath, "Blueprints/TestGraph.json");
  EXPECT_EQ(files.GetFile("TestGraph.json"), graph);  // the same entry
  // Two files were found, and asking for the graph twice added no second entry.
  EXPECT_EQ(files.FileDict().size(), 2u);
  EXPECT_THAT(BfString(*files.GetFileSteam("TestGraph.json")), testing::HasSubstr("TestGraph"));

  EXPECT_EQ(files.GetFile("Missing.csv"), nullptr);
  EXPECT_FALSE(files.Contains("Missing.csv"));
  EXPECT_FALSE(files.GetFileSteam("Blueprints2/Missing.csv").has_value());  // loose mode: no named bundles
}

TEST(BundleFilesManagerTest, LooseModeRefusesNamesThatLeaveTheFolder) {
  data::BinaryBundle unused("Default", true);
  data::BundleFilesManager files(unused);
  // The root is the subfolder on purpose: "../ClientParameter.csv" then names a file that exists,
  // so only the name check can make it fail.
  files.Init((BfTablesDir() / "Blueprints").string(), false);
  for (const char* name :
       {"../ClientParameter.csv", "/etc/passwd", "Blueprints/../../README.md", "..\\x.csv", "C:/x.csv", "a/..", ""}) {
    SCOPED_TRACE(name);
    // A new capture for each name, so the count of 1 belongs to that name alone.
    core::LogCapture log;
    EXPECT_EQ(files.GetFile(name), nullptr);
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[BundleFiles] GetFile refused"), 1u);
    // Comes after the count, because this call goes through GetFile and logs the refusal again.
    EXPECT_FALSE(files.GetFileSteam(name).has_value());
  }
  EXPECT_TRUE(files.FileDict().empty());
  EXPECT_TRUE(data::BundleFilesManager::IsSafeRelativePath("Activity/1203-2/ActivityQuest.csv"));
  EXPECT_TRUE(data::BundleFilesManager::IsSafeRelativePath("..hidden/x..y.csv"));
}

TEST(BundleFilesManagerTest, LooseFileGoneFromDiskIsAnError) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("bfm_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "Gone.csv") << "x"; }
  data::BinaryBundle unused("Default", true);
  data::BundleFilesManager files(unused);
  files.Init(dir.string(), false);
  auto entry = files.GetFile("Gone.csv");
  ASSERT_NE(entry, nullptr);
  // The entry is registered by now, so the loss shows only when the file is opened.
  fs::remove(dir / "Gone.csv");
  try {
    (void)files.GetFileSteam(*entry);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), testing::EndsWith("Gone.csv Not Found!"));
  }
  fs::remove_all(dir);
}

TEST(BundleFilesManagerTest, BundleModeLooksInTheDefaultThenInTheFolderBundle) {
  packing::BundleBuilder body;
  body.Add("Item.csv", BfText("items"));
  // Compressed by itself inside a body that is compressed as a whole below. LoadBin undoes the
  // outer layer, and GetFileContent with `unzip` the inner one.
  body.Add("Packed.bytes", packing::Gzip(BfText("inflated content")));
  data::BinaryBundle defaultBundle("Default", true);
  defaultBundle.LoadBin("data_data", packing::Gzip(body.Build()), true);
  data::BundleFilesManager files(defaultBundle);
  files.Init("unused", true);

  ASSERT_NE(files.GetFile("Item.csv"), nullptr);
  EXPECT_EQ(BfString(*files.GetFileSteam("Item.csv")), "items");
  EXPECT_EQ(files.GetFile("Other.csv"), nullptr);
  EXPECT_FALSE(files.GetFileSteam("Other.csv").has_value());  // no folder part: nothing else to search

  // A name with a folder part is looked up by its file part in the bundle named like the folder.
  EXPECT_THROW((void)files.GetFileSteam("Hero1/graph.bytes"), std::logic_error);  // not loaded yet
  packing::BundleBuilder hero;
  hero.Add("graph.bytes", BfText("graph of hero 1"));
  // The failed lookup above has already registered an empty "Hero1", so this loads into that same
  // bundle.
  files.GetBundles("Hero1", false)->LoadBin("data_Hero1", hero.Build(), true);
  // The second request differs in `zip` and still gets the existing bundle.
  EXPECT_EQ(files.GetBundles("Hero1", false), files.GetBundles("Hero1", true));
  EXPECT_EQ(BfString(*files.GetFileSteam("Hero1/graph.bytes")), "graph of hero 1");
  EXPECT_TRUE(files.Contains("Hero1/graph.bytes"));
  // Once the bundle is loaded, a missing file is an empty result and no longer an exception.
  EXPECT_FALSE(files.Contains("Hero1/other.bytes"));

  const Bytes inflated = files.GetFileContent("Packed.bytes", true);
  EXPECT_EQ(std::string(inflated.begin(), inflated.end()), "inflated content");
  EXPECT_EQ(files.GetFileContent("Item.csv", false), BfText("items"));
  EXPECT_THROW((void)files.GetFileContent("Missing.csv", false), std::runtime_error);

  // Drops the manager's hold on "Hero1", so the next lookup registers a new bundle that is not
  // loaded and throws as at the start.
  files.Clear();
  EXPECT_THROW((void)files.GetFileSteam("Hero1/graph.bytes"), std::logic_error);  // a new, empty bundle
  EXPECT_NE(files.GetFile("Item.csv"), nullptr);                                  // the default is untouched
}

}  // namespace
