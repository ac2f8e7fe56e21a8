/*
 * Builds graph documents as plain JSON and runs them in a battle world of their own. The small
 * builder functions return pieces that GraphDoc nests into one document. GraphRunner reads that
 * document on construction and runs it only when started. GraphBundles keeps graph files in memory
 * and packs a bundle when it is asked for; it works on process-wide loader state, which it resets
 * both when made and when destroyed.
 */
#include "battle/graph/testing/GraphDocs.h"

#include "battle/graph/FSMHelper.h"
#include "battle/graph/GraphLoader.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace battle::testkit {

Json Var(const std::string& name) { return Json{{"_name", name}}; }

// The type is written last, so it replaces a "$type" already among the fields.
Json Task(const std::string& type, Json fields) {
  fields["$type"] = type;
  return fields;
}

// `extra` is the base and the fixed keys are written over it, so an "_UID" in it is replaced; only
// a "_name" given there is kept, otherwise the uid serves as name.
Json ActionState(const std::string& uid, std::vector<Json> actions, std::int32_t eval, Json extra) {
  Json s = std::move(extra);
  s["$type"] = graph::kActionStateType;
  s["_UID"] = uid;
  if (!s.contains("_name")) s["_name"] = uid;
  s["_transitionEvaluation"] = eval;
  s["_actionList"] = Json{{"executionMode", 0}, {"actions", actions}};
  return s;
}

Json Transition(const std::string& from, const std::string& to, Json condition, std::int32_t callMode) {
  Json c{{"_sourceNode", from}, {"_targetNode", to}, {"_transitionCallMode", callMode}};
  // A null condition leaves the key out instead of writing a JSON null.
  if (!condition.is_null()) c["_condition"] = std::move(condition);
  return c;
}

Json VarDecl(const std::string& type, Json value) { return Json{{"$type", type}, {"_value", std::move(value)}}; }

Json GraphDoc(std::vector<Json> nodes, std::vector<Json> connections, std::map<std::string, Json> variables,
              std::vector<std::pair<std::int32_t, std::string>> startEvents) {
  Json vars = Json::object();
  for (auto& [k, v] : variables) vars[k] = v;
  Json events = Json::array();
  for (auto& [e, uid] : startEvents) events.push_back(Json{{"graphEvent", {{"mValue", e}, {"mType", 0}}}, {"nodeUID", uid}});
  return Json{{"_type", graph::FSM::kTypeName},
              {"_name", "test"},
              {"_nodes", nodes},
              {"_connections", connections},
              {"_localBlackboard", {{"_variables", vars}}},
              {"_startEvents", events}};
}

GraphRunner::GraphRunner(const Json& doc) : harness_(BattleWorldBuilder().Build()) {
  // Reading comes before Initialize, which is given the blackboard the graph holds by then.
  // Initialize runs even when reading failed, so a test should check Read() and `error` before it
  // trusts any result.
  read_ = graph::ReadGraphDocument(fsm_, doc, graph::TaskRegistry::Installed(), error);
  fsm_.Initialize(harness_.world.get(), fsm_.blackboard(), true);
}

void GraphRunner::Start(std::int32_t event) {
  // Set before StartGraph so that the passes made by the start itself already follow it.
  fsm_.InstantNext = true;
  fsm_.StartGraph(harness_.world.get(), fsm_.blackboard(), graph::UpdateMode::Manual, event, nullptr);
}

void GraphRunner::StartPassByPass(std::int32_t event) {
  fsm_.InstantNext = false;
  fsm_.StartGraph(harness_.world.get(), fsm_.blackboard(), graph::UpdateMode::Manual, event, nullptr);
}

GraphBundles::GraphBundles() : default_("Default", true), files_(default_) {
  files_.Init("", true);
  // State left by an earlier user of the process is cleared before InitEnv sets up this object's
  // files.
  FSMHelper::ResetProcessState();
  graph::JSONSerializer::FlushMem();
  FSMHelper::InitEnv(files_);
  // Files are JSON text unless a test says BSON.
  graph::RTGraphJsonSystem::FSMUseBson = false;
}

GraphBundles::~GraphBundles() {
  FSMHelper::ResetProcessState();
  graph::JSONSerializer::FlushMem();
  // The provider is process-wide, while files_ ends with this object.
  graph::GraphLoader::SetProvider(nullptr);
  graph::RTGraphJsonSystem::FSMUseBson = false;
}

// Only the stored bytes depend on `bson`; RTGraphJsonSystem::FSMUseBson is left alone, so a test
// that adds BSON sets that flag itself.
void GraphBundles::Add(const std::string& bundle, const std::string& file, const Json& doc, bool bson) {
  if (bson) {
    AddRaw(bundle, file, Json::to_bson(doc));
  } else {
    const std::string text = doc.dump();
    AddRaw(bundle, file, packing::Gzip(std::vector<std::uint8_t>(text.begin(), text.end())));
  }
}

void GraphBundles::AddRaw(const std::string& bundle, const std::string& file, std::vector<std::uint8_t> bytes) {
  // Appends without looking for the name: adding a file twice puts both entries in the bundle, in
  // the order added.
  bundles_[bundle].emplace_back(file, std::move(bytes));
}

bool GraphBundles::HasAsset(std::string_view assetName) {
  return assetName.substr(0, 5) == "data_" && bundles_.count(assetName.substr(5)) != 0;
}

std::optional<std::vector<std::uint8_t>> GraphBundles::LoadAsset(std::string_view assetName) {
  // Expects a name that HasAsset accepted: "data_x" looks up bundle "x", the prefix is cut
  // unchecked, and substr throws on fewer than five characters.
  auto it = bundles_.find(assetName.substr(5));
  if (it == bundles_.end()) return std::nullopt;
  // Counts only bundles that were found. The bundle is built anew on each call, so files added
  // after one load are in the next.
  ++loads[it->first];
  packing::BundleBuilder b;
  for (auto& [name, bytes] : it->second) b.Add(name, bytes);
  return b.Build();
}

}  // namespace battle::testkit
