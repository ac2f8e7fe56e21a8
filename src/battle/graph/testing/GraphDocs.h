// Small graph documents for tests, and a runner that reads one into a state
// machine with a battle world as its agent and starts it like the battle does
// (instant, manual update).
//
//   using namespace battle::testkit;
//   auto doc = GraphDoc({ActionState("a", {Task("Taskweave.Tasks.Actions.SetInt",
//                           {{"valueA", Var("n")}, {"Operation", 1}, {"valueB", 1}})})},
//                       {}, {{"n", VarDecl("int", 0)}}, {{201, "a"}});
//   GraphRunner run(doc);
//   run.Start(201);
//   EXPECT_EQ(run.Get<int>("n"), 1);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/Graph.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"

namespace battle::testkit {

using Json = nlohmann::json;

// A parameter naming a variable.
Json Var(const std::string& name);
// A task object of a class with its fields.
Json Task(const std::string& type, Json fields = Json::object());
// An action state; `eval` is its transition evaluation (1: after it finished).
Json ActionState(const std::string& uid, std::vector<Json> actions, std::int32_t eval = 1, Json extra = Json::object());
Json Transition(const std::string& from, const std::string& to, Json condition = nullptr, std::int32_t callMode = 0);
// A blackboard variable declaration.
Json VarDecl(const std::string& type, Json value);
Json GraphDoc(std::vector<Json> nodes, std::vector<Json> connections, std::map<std::string, Json> variables,
              std::vector<std::pair<std::int32_t, std::string>> startEvents);

class GraphRunner {
 public:
  explicit GraphRunner(const Json& doc);
  // Starts the graph at an event, instantly, as the battle does.
  void Start(std::int32_t event);
  // Starts it without instant passes: the caller updates it pass by pass.
  void StartPassByPass(std::int32_t event);
  bool Read() const { return read_; }
  graph::FSM& fsm() { return fsm_; }
  graph::Blackboard& bb() { return *fsm_.blackboard(); }
  BattleWorld& world() { return *harness_.world; }
  template <class T>
  T Get(const std::string& name) const {
    auto* v = fsm_.blackboard()->GetVariable<T>(name);
    return v ? v->GetValue() : T{};
  }
  template <class T>
  void Set(const std::string& name, const T& value) {
    fsm_.blackboard()->SetVariableValue<T>(name, value);
  }
  std::string error;

 private:
  BattleHarness harness_;
  graph::FSM fsm_;
  bool read_ = false;
};

// Graph bundles in memory, served as the asset package would and read through
// a bundle manager of their own (installed as the process's graph loader).
class GraphBundles final : public IGraphBundleSource {
 public:
  GraphBundles();
  ~GraphBundles() override;
  // Adds a graph file to a bundle: BSON, or gzip-compressed JSON text.
  void Add(const std::string& bundle, const std::string& file, const Json& doc, bool bson);
  void AddRaw(const std::string& bundle, const std::string& file, std::vector<std::uint8_t> bytes);
  bool HasAsset(std::string_view assetName) override;
  std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view assetName) override;
  data::BundleFilesManager& files() { return files_; }
  std::map<std::string, int> loads;

 private:
  std::map<std::string, std::vector<std::pair<std::string, std::vector<std::uint8_t>>>, std::less<>> bundles_;
  data::BinaryBundle default_;
  data::BundleFilesManager files_;
};

}  // namespace battle::testkit
