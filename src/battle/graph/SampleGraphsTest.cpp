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
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"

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

}  // namespace
}  // namespace battle::graph
