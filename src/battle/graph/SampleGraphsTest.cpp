// Every behaviour-graph document of the sample data (testdata/tables/Blueprints, packed into
// the graph bundles by tools/graphpack) reads into a graph with the installed task classes:
// a document naming an unknown class or a field of the wrong shape would load as an empty
// graph in the battle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/graph/Graph.h"
#include "battle/graph/GraphLoader.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"
#include "core/testing/LogCapture.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"

namespace battle::graph {
namespace {

TEST(SampleGraphsTest, EveryDocumentReadsWithTheInstalledTasks) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path root = std::filesystem::path(src != nullptr ? src : ".") / "testdata" / "tables" / "Blueprints";
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  int documents = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc.value("_type", std::string()), FSM::kTypeName);
    EXPECT_FALSE(doc.value("_startEvents", nlohmann::json::array()).empty()) << "a graph that no event starts";
    FSM fsm;
    std::string error;
    EXPECT_TRUE(ReadGraphDocument(fsm, doc, TaskRegistry::Installed(), error)) << error;
    ++documents;
  }
  EXPECT_GE(documents, 7);
}

// The loose-folder mode reads the same documents by the blueprint names the tables give
// ("Hero08/FrostShot"), as their JSON text; a name leaving the folder is not found.
TEST(SampleGraphsTest, LooseFolderGivesEachBlueprintByItsName) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path tables = std::filesystem::path(src != nullptr ? src : ".") / "testdata" / "tables";
  data::BinaryBundle unused("Default", true);
  data::BundleFilesManager files(unused);
  files.Init(tables.string(), false);
  BundleGraphLoader loader(files);
  EXPECT_FALSE(loader.UseBin());
  int blueprints = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tables / "Blueprints")) {
    const std::filesystem::path relative = entry.path().lexically_relative(tables / "Blueprints");
    if (!entry.is_regular_file() || relative.parent_path().empty()) continue;  // TestGraph.json names no bundle
    const std::string name = (relative.parent_path() / relative.stem()).generic_string();
    SCOPED_TRACE(name);
    ASSERT_TRUE(loader.Contains(name));
    const std::vector<std::uint8_t> bytes = loader.GetFileContent(name);
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc.value("_type", std::string()), FSM::kTypeName);
    ++blueprints;
  }
  EXPECT_GE(blueprints, 7);
  EXPECT_FALSE(loader.Contains("Hero08/NoSuchGraph"));
  core::LogCapture log;
  EXPECT_FALSE(loader.Contains("../Blueprints/Hero08/FrostShot"));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "not a relative path inside the data folder"));
}

}  // namespace
}  // namespace battle::graph
