// Writing a graph back as its document: every sample document, read and written, says what
// it said (in the forms the reader takes alike) and reads back into the graph that writes the
// same document again; a graph read back from its written text runs as the original does; and
// the serializer's JSON system slot.
#include "battle/graph/GraphWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/graph/GraphLoader.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/testing/GraphDocs.h"

namespace battle {
namespace {

using namespace battle::testkit;

bool SameNumber(const Json& a, const Json& b) {
  const double x = a.get<double>(), y = b.get<double>();
  return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(x));
}

// Whether `written` holds everything `original` says: a literal may come back as {"_value": v},
// a vector array as {"x", "y", "z"}, a number with single precision, an event number as
// {"mValue": n}; a key whose value is null may be left out. Keys `written` adds are not asked
// about: those are the defaults the reader takes for an absent key.
void ExpectCarries(const Json& original, const Json& written, const std::string& at) {
  if (original.is_object()) {
    ASSERT_TRUE(written.is_object()) << at << ": " << written.dump();
    for (auto it = original.begin(); it != original.end(); ++it) {
      if (!written.contains(it.key())) {
        EXPECT_TRUE(it.value().is_null()) << at << "." << it.key() << " was not written";
        continue;
      }
      ExpectCarries(it.value(), written.at(it.key()), at + "." + it.key());
    }
    return;
  }
  if (original.is_array() && written.is_object() && !written.contains("_value")) {
    const char* axes[] = {"x", "y", "z"};
    ASSERT_LE(original.size(), 3u) << at;
    for (std::size_t i = 0; i < original.size(); ++i) ExpectCarries(original[i], written.at(axes[i]), at + "." + axes[i]);
    return;
  }
  if (original.is_array()) {
    ASSERT_TRUE(written.is_array()) << at << ": " << written.dump();
    ASSERT_EQ(original.size(), written.size()) << at;
    for (std::size_t i = 0; i < original.size(); ++i) ExpectCarries(original[i], written[i], at + "[" + std::to_string(i) + "]");
    return;
  }
  if (written.is_object() && written.contains("_value")) return ExpectCarries(original, written.at("_value"), at);
  if (written.is_object() && written.contains("mValue")) return ExpectCarries(original, written.at("mValue"), at);
  if (original.is_number() && written.is_number()) {
    EXPECT_TRUE(SameNumber(original, written)) << at << ": " << original << " became " << written;
    return;
  }
  EXPECT_EQ(original, written) << at;
}

TEST(GraphWriterTest, EverySampleDocumentIsWrittenBackAsItWasRead) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path root = std::filesystem::path(src != nullptr ? src : ".") / "testdata" / "tables" / "Blueprints";
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  bool any = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    const Json doc = Json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    graph::FSM first;
    std::string error;
    ASSERT_TRUE(graph::ReadGraphDocument(first, doc, graph::TaskRegistry::Installed(), error)) << error;
    first.name = doc.value("_name", std::string());  // the loader names a graph by its file
    const Json written = graph::WriteGraphDocument(first);
    ExpectCarries(doc, written, "doc");
    graph::FSM second;
    ASSERT_TRUE(graph::ReadGraphDocument(second, written, graph::TaskRegistry::Installed(), error)) << error;
    second.name = first.name;
    EXPECT_EQ(graph::WriteGraphDocument(second), written) << "the written document reads back into the same graph";
    any = true;
  }
  EXPECT_TRUE(any);
}

// Every node kind, nested lists, a condition list with an inverted member, stacked and disabled
// transitions, variables of several kinds and two start events.
Json RichDoc() {
  const std::string a = "Taskweave.Tasks.Actions.";
  const std::string c = "Taskweave.Tasks.Conditions.";
  Json add = Task(a + "SetInt", {{"valueA", Var("n")}, {"Operation", 1}, {"valueB", 3}});
  Json nestedList{{"$type", graph::kActionListType}, {"executionMode", 1}, {"actions", {add, add}}};
  Json first = ActionState("A", {add, nestedList}, 1, {{"_tag", "start"}, {"instantNext", true}});
  Json check{{"$type", graph::kConditionListType},
             {"checkMode", 1},
             {"conditions",
              {Task(c + "CheckInt", {{"valueA", Var("n")}, {"checkType", 0}, {"valueB", 9}}),
               Task(c + "CheckInt", {{"valueA", Var("n")}, {"checkType", 0}, {"valueB", 1}, {"_invert", true}})}}};
  Json sub = GraphDoc({ActionState("S", {Task(a + "SetInt", {{"valueA", Var("k")}, {"Operation", 0}, {"valueB", 5}})})}, {},
                      {{"k", VarDecl("int", 0)}}, {});
  Json nested{{"$type", graph::kNestedFSMStateType}, {"_UID", "N"}, {"_name", "Nest"}, {"subGraph", sub}};
  Json any{{"$type", graph::kAnyStateType}, {"_UID", "Any"}, {"_name", "Any"}, {"dontRetriggerStates", true}};
  Json empty{{"$type", graph::kEmptyStateType}, {"_UID", "E"}, {"_name", "E"}};
  Json to = Transition("A", "B", check, 2);
  Json off = Transition("A", "E");
  off["_isDisabled"] = true;
  return GraphDoc({first, ActionState("B", {Task(a + "SetInt", {{"valueA", Var("m")}, {"Operation", 1}, {"valueB", 10}})}),
                   nested, any, empty},
                  {to, off, Transition("B", "N")},
                  {{"n", VarDecl("int", 0)},
                   {"m", VarDecl("int", 0)},
                   {"f", VarDecl("float", 0.1)},
                   {"s", VarDecl("string", "text")},
                   {"v", VarDecl("Vector3", Json::array({1, 2, 3}))},
                   {"l", VarDecl("List<int>", Json::array({4, 5}))}},
                  {{201, "A"}, {202, "B"}});
}

TEST(GraphWriterTest, AGraphReadBackFromItsWrittenTextIsTheSameGraph) {
  GraphBundles bundles;
  bundles.Add("Common", "Rich", RichDoc(), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  std::unique_ptr<graph::FSM> original = graph::RTGraphJsonSystem().LoadJson(nullptr, "Common/Rich", 0);
  ASSERT_FALSE(original->nodes.empty());
  const std::string text = graph::JSONSerializer::Serialize(*original);
  Json expected = RichDoc();
  expected["_name"] = "Common/Rich";  // a graph is named by its file
  ExpectCarries(expected, Json::parse(text), "doc");
  graph::FSM copy;
  std::string error;
  ASSERT_TRUE(graph::ReadGraphDocument(copy, Json::parse(text), graph::TaskRegistry::Installed(), error)) << error;
  copy.name = original->name;
  EXPECT_EQ(graph::JSONSerializer::Serialize(copy), text);

  // The two run alike.
  for (int event : {201, 202}) {
    SCOPED_TRACE(event);
    GraphRunner a(RichDoc());
    GraphRunner b(Json::parse(text));
    ASSERT_TRUE(a.Read()) << a.error;
    ASSERT_TRUE(b.Read()) << b.error;
    a.Start(event);
    b.Start(event);
    for (const char* name : {"n", "m"}) EXPECT_EQ(a.Get<int>(name), b.Get<int>(name)) << name;
    EXPECT_EQ(a.fsm().currentState ? a.fsm().currentState->_name : "", b.fsm().currentState ? b.fsm().currentState->_name : "");
  }
}

class RecordingJsonSystem final : public graph::IGraphJsonSystem {
 public:
  std::unique_ptr<graph::FSM> LoadJson(std::unique_ptr<graph::FSM> loader, const std::string&, std::int32_t) override {
    return loader;
  }
  std::optional<std::string> SaveJson(graph::Graph& graph, const std::string& name, std::int32_t) override {
    saved.push_back(folder + "/" + name);
    return graph::JSONSerializer::Serialize(graph);
  }
  void SetJsonFolder(const std::string& f) override { folder = f; }
  std::string folder;
  std::vector<std::string> saved;
};

TEST(GraphWriterTest, SavingGoesThroughTheInstalledJsonSystem) {
  GraphRunner run(RichDoc());
  ASSERT_TRUE(run.Read()) << run.error;
  graph::JSONSerializer::SetJsonSystemProvider(nullptr);
  EXPECT_FALSE(graph::JSONSerializer::SaveJson(run.fsm(), "Rich", 0).has_value()) << "no system: nothing saved";

  auto recording = std::make_shared<RecordingJsonSystem>();
  graph::JSONSerializer::SetJsonSystemProvider(recording);
  graph::JSONSerializer::SetJsonFolder("graphs");
  const std::optional<std::string> saved = graph::JSONSerializer::SaveJson(run.fsm(), "Rich", 0);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, graph::JSONSerializer::Serialize(run.fsm()));
  EXPECT_EQ(recording->saved, std::vector<std::string>{"graphs/Rich"});

  // The game's own system writes nothing.
  graph::JSONSerializer::SetJsonSystemProvider(std::make_shared<graph::RTGraphJsonSystem>());
  graph::JSONSerializer::SetJsonFolder("graphs");
  EXPECT_FALSE(graph::JSONSerializer::SaveJson(run.fsm(), "Rich", 0).has_value());
  graph::JSONSerializer::SetJsonSystemProvider(nullptr);
}

}  // namespace
}  // namespace battle
