/*
 * Walks a graph from the top down and builds one JSON document from it. WriteGraphDocument hands
 * each node to WriteNode, which passes an action state's list on to the list and task writers and
 * calls WriteGraphDocument again for a nested state's subgraph. Connections are written apart from
 * the nodes and name their two ends by "_UID", so a link survives only if those ids are distinct.
 * The writers keep no shared state: each returns a finished value that its caller places.
 */
#include "battle/graph/GraphWriter.h"

#include <nlohmann/json.hpp>

#include "battle/graph/Graph.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskFields.h"

namespace battle::graph {

namespace detail_GraphWriter {

// The task fills the object itself: TaskFields is built on a pointer to `out`, so the call to
// Fields adds one entry per field the task names. "_isUserDisabled" comes last and would replace a
// field of that name.
nlohmann::json WriteTask(Task& task) {
  nlohmann::json out = nlohmann::json::object();
  out["$type"] = task.typeName();
  TaskFields fields(&out);
  task.Fields(fields);
  out["_isUserDisabled"] = task._isUserDisabled;
  return out;
}

nlohmann::json WriteActionList(ActionList& list) {
  nlohmann::json out = nlohmann::json::object();
  out["$type"] = kActionListType;
  // Enums are stored as their number, so renumbering one changes the meaning of documents already
  // written.
  out["executionMode"] = static_cast<std::int32_t>(list.executionMode);
  out["durationBaseOnIndex"] = list.durationBaseOnIndex;
  out["_isUserDisabled"] = list._isUserDisabled;
  nlohmann::json actions = nlohmann::json::array();
  for (auto& a : list.actions) {
    // A list nested in a list comes back through this function, which writes its mode and children
    // at any depth.
    if (auto* inner = dynamic_cast<ActionList*>(a.get()))
      actions.push_back(WriteActionList(*inner));
    else
      actions.push_back(WriteTask(*a));
  }
  out["actions"] = std::move(actions);
  return out;
}

nlohmann::json WriteCondition(ConditionTask& condition) {
  nlohmann::json out;
  if (auto* list = dynamic_cast<ConditionList*>(&condition)) {
    out = nlohmann::json::object();
    out["$type"] = kConditionListType;
    out["checkMode"] = static_cast<std::int32_t>(list->checkMode);
    out["_isUserDisabled"] = list->_isUserDisabled;
    nlohmann::json conditions = nlohmann::json::array();
    for (auto& c : list->conditions) conditions.push_back(WriteCondition(*c));
    out["conditions"] = std::move(conditions);
  } else {
    out = WriteTask(condition);
  }
  // Set after both branches, so lists and single conditions alike carry it, and members of a list
  // get their own through the recursion.
  out["_invert"] = condition.invert();
  return out;
}

// The macro makes one case per value kind. The static_cast is unchecked, so varType() must name
// the very Variable<Type> the object is; a kind without a case gives null.
nlohmann::json WriteOwnValue(const VariableBase& var) {
  switch (var.varType()) {
#define BATTLE_GRAPH_GET(Kind, Type) \
  case ValueType::Kind:              \
    return ValueToJson<Type>(static_cast<const Variable<Type>&>(var).Own());
    BATTLE_GRAPH_FOR_EACH_KIND(BATTLE_GRAPH_GET)
#undef BATTLE_GRAPH_GET
  }
  return nullptr;
}

nlohmann::json WriteNode(Node& node) {
  nlohmann::json out = nlohmann::json::object();
  out["$type"] = node.typeName();
  out["_UID"] = node._UID;
  out["_name"] = node._name;
  out["_tag"] = node._tag;
  out["instantNext"] = node.instantNext;
  // Kept out of the chain below so that a node which is both an FSMState and one of those kinds
  // gets both sets of keys.
  if (auto* state = dynamic_cast<FSMState*>(&node))
    out["_transitionEvaluation"] = static_cast<std::int32_t>(state->_transitionEvaluation);
  if (auto* action = dynamic_cast<ActionState*>(&node)) {
    out["_repeatStateActions"] = action->_repeatStateActions;
    out["_actionList"] = WriteActionList(action->_actionList);
  } else if (auto* any = dynamic_cast<AnyState*>(&node)) {
    out["dontRetriggerStates"] = any->dontRetriggerStates;
  } else if (auto* nested = dynamic_cast<NestedFSMState*>(&node)) {
    // Without a subgraph the key is left out. The recursion ends only if no graph contains itself.
    if (nested->subGraph) out["subGraph"] = WriteGraphDocument(*nested->subGraph);
  }
  return out;
}

}  // namespace detail_GraphWriter

nlohmann::json WriteGraphDocument(Graph& graph) {
  using namespace detail_GraphWriter;
  nlohmann::json doc = nlohmann::json::object();
  doc["_type"] = graph.graphTypeName();
  doc["_name"] = graph.name;
  doc["_category"] = graph.category;
  doc["_speed"] = graph.speed;
  nlohmann::json nodes = nlohmann::json::array();
  for (auto& n : graph.nodes) nodes.push_back(WriteNode(*n));
  doc["_nodes"] = std::move(nodes);
  nlohmann::json connections = nlohmann::json::array();
  for (auto& c : graph.connections) {
    nlohmann::json out = nlohmann::json::object();
    // An end with no node becomes an empty string instead of a null dereference.
    out["_sourceNode"] = c->_sourceNode ? c->_sourceNode->_UID : std::string();
    out["_targetNode"] = c->_targetNode ? c->_targetNode->_UID : std::string();
    out["_UID"] = c->_UID;
    out["_isDisabled"] = c->_isDisabled;
    out["_transitionCallMode"] = static_cast<std::int32_t>(c->_transitionCallMode);
    if (c->_condition) out["_condition"] = WriteCondition(*c->_condition);
    connections.push_back(std::move(out));
  }
  doc["_connections"] = std::move(connections);
  nlohmann::json variables = nlohmann::json::object();
  // Without a blackboard, "_variables" is still written, as an empty object.
  if (const Blackboard* bb = graph.blackboard()) {
    for (const auto& [name, var] : bb->variables()) {
      if (!var) continue;
      nlohmann::json v = nlohmann::json::object();
      v["$type"] = std::string(ValueTypeName(var->varType()));
      v["_id"] = var->_id;
      v["_isPublic"] = var->_isPublic;
      v["_propertyPath"] = var->_propertyPath;
      v["_value"] = WriteOwnValue(*var);
      variables[name] = std::move(v);
    }
  }
  // The JSON library takes a braced list of pairs that start with a string as an object, so the
  // inner braces are needed here and in the event entries below.
  doc["_localBlackboard"] = {{"_variables", std::move(variables)}};
  nlohmann::json events = nlohmann::json::array();
  for (const GraphEventCell& cell : graph.graphEvents) {
    events.push_back(
        {{"graphEvent", {{"mValue", cell.graphEvent.mValue}, {"mType", cell.graphEvent.mType}}}, {"nodeUID", cell.nodeUID}});
  }
  doc["_startEvents"] = std::move(events);
  return doc;
}

}  // namespace battle::graph
