/*
 * Builds a graph by recursive descent over a parsed document. ReadGraphDocument empties the
 * target, then a Builder reads the nodes, the connections that look those nodes up by uid, the
 * variables and the start events, in that order. A nested machine gets its own graph and its own
 * Builder. States, lists and connections own what is read below them, while allTasks and the
 * nodes' connection lists hold plain pointers to the same objects. A refusal is thrown from any
 * depth and caught at the top, where the half-built graph is emptied.
 */
#include "battle/graph/GraphReader.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "battle/graph/Graph.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/TaskRegistry.h"

namespace battle::graph {

namespace detail_GraphReader {

// Derives from std::runtime_error so that one handler in ReadGraphDocument catches it together
// with the JSON library's own type errors.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing key and an explicit null both give the fallback, but a value that cannot convert makes
// get throw, which refuses the document. An enum is read as its underlying number.
template <class T>
T Get(const nlohmann::json& obj, const char* key, T fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if constexpr (std::is_enum_v<T>)
    return static_cast<T>(it->get<std::underlying_type_t<T>>());
  else
    return it->get<T>();
}

std::string TypeOf(const nlohmann::json& obj) {
  if (!obj.is_object()) throw Refused("a node or task is not an object");
  auto it = obj.find("$type");
  if (it == obj.end() || !it->is_string()) throw Refused("a node or task has no \"$type\"");
  return it->get<std::string>();
}

// Reads one machine level: depth_ is 0 for the outermost document and grows by one per enclosing
// machine. Read appends to the graph's lists, so the graph must be empty beforehand, and the graph
// and registry must outlive the Builder.
class Builder {
 public:
  Builder(Graph& graph, const TaskRegistry& registry, int depth = 0) : graph_(graph), registry_(registry), depth_(depth) {}

  // allTasks keeps a plain pointer, so the task must already be at its final address. Callers hold
  // it in a unique_ptr, which can be moved later without moving the task.
  void ReadTaskBase(Task& task, const nlohmann::json& obj) {
    task._isUserDisabled = Get<bool>(obj, "_isUserDisabled", false);
    TaskFields fields(&obj, &graph_.allParameters);
    task.Fields(fields);
    task.SetOwnerSystem(&graph_);
    graph_.allTasks.push_back(&task);
  }

  // Serves both a state's own list and lists nested among actions. The list enters allTasks before
  // its children, so a parent stands ahead of its actions there.
  void ReadActionList(ActionList& list, const nlohmann::json& obj) {
    list.executionMode = Get<ActionsExecutionMode>(obj, "executionMode", ActionsExecutionMode::ActionsRunInSequence);
    list.durationBaseOnIndex = Get<std::int32_t>(obj, "durationBaseOnIndex", -1);
    list._isUserDisabled = Get<bool>(obj, "_isUserDisabled", false);
    list.SetTypeName(kActionListType);
    list.SetOwnerSystem(&graph_);
    graph_.allTasks.push_back(&list);
    if (auto it = obj.find("actions"); it != obj.end() && !it->is_null()) {
      if (!it->is_array()) throw Refused("\"actions\" is not a list");
      for (const auto& a : *it) list.actions.push_back(ReadAction(a));
    }
  }

  std::unique_ptr<ActionTask> ReadAction(const nlohmann::json& obj) {
    const std::string type = TypeOf(obj);
    if (type == kActionListType) {
      auto list = std::make_unique<ActionList>();
      ReadActionList(*list, obj);
      return list;
    }
    auto task = registry_.CreateAction(type);
    if (!task) throw Refused("unknown action class " + type);
    ReadTaskBase(*task, obj);
    return task;
  }

  std::unique_ptr<ConditionTask> ReadCondition(const nlohmann::json& obj) {
    const std::string type = TypeOf(obj);
    std::unique_ptr<ConditionTask> task;
    if (type == kConditionListType) {
      auto list = std::make_unique<ConditionList>();
      list->checkMode = Get<ConditionsCheckMode>(obj, "checkMode", ConditionsCheckMode::AllTrueRequired);
      list->SetTypeName(kConditionListType);
      if (auto it = obj.find("conditions"); it != obj.end() && !it->is_null()) {
        if (!it->is_array()) throw Refused("\"conditions\" is not a list");
        for (const auto& c : *it) list->conditions.push_back(ReadCondition(c));
      }
      task = std::move(list);
      task->_isUserDisabled = Get<bool>(obj, "_isUserDisabled", false);
      task->SetOwnerSystem(&graph_);
      // Children were read first, so here they precede their list in allTasks, the reverse of
      // ReadActionList.
      graph_.allTasks.push_back(task.get());
    } else {
      task = registry_.CreateCondition(type);
      if (!task) throw Refused("unknown condition class " + type);
      ReadTaskBase(*task, obj);
    }
    // Read once for lists and single conditions alike, since neither branch above does it.
    task->_invert = Get<bool>(obj, "_invert", false);
    return task;
  }

  std::unique_ptr<Node> ReadNode(const nlohmann::json& obj) {
    const std::string type = TypeOf(obj);
    std::unique_ptr<FSMState> state;
    if (type == kActionStateType) {
      auto s = std::make_unique<ActionState>();
      s->_repeatStateActions = Get<bool>(obj, "_repeatStateActions", false);
      // A state without a list still reads an empty object, so its list gets the default modes, an
      // owner and an entry in allTasks.
      if (auto it = obj.find("_actionList"); it != obj.end() && !it->is_null())
        ReadActionList(s->_actionList, *it);
      else
        ReadActionList(s->_actionList, nlohmann::json::object());
      state = std::move(s);
    } else if (type == kEmptyStateType) {
      state = std::make_unique<EmptyState>();
    } else if (type == kAnyStateType) {
      auto s = std::make_unique<AnyState>();
      s->dontRetriggerStates = Get<bool>(obj, "dontRetriggerStates", false);
      state = std::move(s);
    } else if (type == kNestedFSMStateType || type == kConcurrentSubFSMType) {
      std::unique_ptr<NestedFSMState> s;
      if (type == kNestedFSMStateType)
        s = std::make_unique<NestedFSMState>();
      else
        s = std::make_unique<ConcurrentSubFSM>();
      if (auto it = obj.find("subGraph"); it != obj.end() && !it->is_null()) {
        // The outermost document is level 0, so eight machines inside one another pass, while a
        // ninth makes depth_ 9 and is refused. The count drops again after the read, so sibling
        // machines do not add up.
        if (++depth_ > kMaxNesting) throw Refused("sub-machines nested deeper than " + std::to_string(kMaxNesting));
        auto sub = std::make_unique<FSM>();
        // A sub-machine has no file of its own: it keeps its document's name (else its state's).
        if (it->is_object()) sub->name = Get<std::string>(*it, "_name", "");
        if (sub->name.empty()) sub->name = Get<std::string>(obj, "_name", "");
        // This Builder fills sub, so the tasks, parameters and variables below belong to the
        // sub-machine's graph and not to graph_.
        Builder(*sub, registry_, depth_).Read(*it);
        --depth_;
        s->subGraph = std::move(sub);
      }
      state = std::move(s);
    } else {
      throw Refused("unknown node class " + type);
    }
    state->_UID = Get<std::string>(obj, "_UID", "");
    state->_name = Get<std::string>(obj, "_name", "");
    state->_tag = Get<std::string>(obj, "_tag", "");
    state->instantNext = Get<bool>(obj, "instantNext", false);
    state->_transitionEvaluation =
        Get<TransitionEvaluationMode>(obj, "_transitionEvaluation", TransitionEvaluationMode::CheckContinuously);
    state->_graph = &graph_;
    return state;
  }

  void ReadBlackboard(const nlohmann::json& obj) {
    Blackboard& bb = *graph_.blackboard();
    auto vars = obj.find("_variables");
    if (vars == obj.end() || vars->is_null()) return;
    if (!vars->is_object()) throw Refused("\"_variables\" is not an object");
    // The JSON object type sorts its keys, so variables are added in name order, not in document
    // order.
    for (auto it = vars->begin(); it != vars->end(); ++it) {
      const nlohmann::json& v = it.value();
      ValueType kind;
      if (!ParseValueType(TypeOf(v), kind)) throw Refused("variable " + it.key() + " of unknown kind " + TypeOf(v));
      std::shared_ptr<VariableBase> var = MakeVariable(kind, it.key());
      var->_id = Get<std::string>(v, "_id", "");
      var->_isPublic = Get<bool>(v, "_isPublic", false);
      var->_propertyPath = Get<std::string>(v, "_propertyPath", "");
      // Without "_value" the variable keeps what MakeVariable gave it. Unlike the fields read by
      // Get, a null is passed on to ValueFromJson.
      if (auto val = v.find("_value"); val != v.end()) SetOwnValue(*var, *val);
      bb.AddVariable(std::move(var));
    }
  }

  void Read(const nlohmann::json& doc) {
    if (!doc.is_object()) throw Refused("the document is not an object");
    if (auto t = doc.find("_type");
        depth_ > 0 && t != doc.end() && t->is_string() && t->get<std::string>() != graph_.graphTypeName())
      throw Refused("a sub-machine is a document of " + t->get<std::string>());
    // The graph keeps the name it was loaded by (its file name); the document's own name is not used.
    graph_.category = Get<std::string>(doc, "_category", "");
    graph_.speed = Get<std::int32_t>(doc, "_speed", 0);

    // The raw pointers stay valid when each node moves into graph_.nodes, since only the
    // unique_ptr moves. All nodes must be in the map before the first connection is read.
    std::map<std::string, Node*, std::less<>> byUid;
    if (auto it = doc.find("_nodes"); it != doc.end() && !it->is_null()) {
      if (!it->is_array()) throw Refused("\"_nodes\" is not a list");
      std::int32_t id = 0;
      for (const auto& n : *it) {
        std::unique_ptr<Node> node = ReadNode(n);
        node->_ID = id++;
        // Two nodes that both lack "_UID" collide as well, because they get the same fallback.
        if (!byUid.emplace(node->_UID, node.get()).second) throw Refused("two nodes share the uid " + node->_UID);
        graph_.nodes.push_back(std::move(node));
      }
    }
    if (auto it = doc.find("_connections"); it != doc.end() && !it->is_null()) {
      if (!it->is_array()) throw Refused("\"_connections\" is not a list");
      for (const auto& c : *it) {
        if (!c.is_object()) throw Refused("a connection is not an object");
        auto conn = std::make_unique<Connection>();
        auto src = byUid.find(Get<std::string>(c, "_sourceNode", ""));
        auto dst = byUid.find(Get<std::string>(c, "_targetNode", ""));
        if (src == byUid.end() || dst == byUid.end()) throw Refused("a connection names an unknown node");
        if (!dst->second->allowAsPrime()) throw Refused("a connection leads into an any-state");
        conn->_sourceNode = src->second;
        conn->_targetNode = dst->second;
        conn->_UID = Get<std::string>(c, "_UID", "");
        conn->_isDisabled = Get<bool>(c, "_isDisabled", false);
        conn->_transitionCallMode = Get<TransitionCallMode>(c, "_transitionCallMode", TransitionCallMode::Normal);
        if (auto cond = c.find("_condition"); cond != c.end() && !cond->is_null()) conn->_condition = ReadCondition(*cond);
        // Both ends list their connections in document order, and several connections between the
        // same two nodes are all kept.
        src->second->_outConnections.push_back(conn.get());
        dst->second->_inConnections.push_back(conn.get());
        graph_.connections.push_back(std::move(conn));
      }
    }
    if (auto it = doc.find("_localBlackboard"); it != doc.end() && !it->is_null()) {
      if (!it->is_object()) throw Refused("\"_localBlackboard\" is not an object");
      ReadBlackboard(*it);
    }
    if (auto it = doc.find("_startEvents"); it != doc.end() && !it->is_null()) {
      if (!it->is_array()) throw Refused("\"_startEvents\" is not a list");
      for (const auto& e : *it) {
        if (!e.is_object()) throw Refused("a start event is not an object");
        GraphEventCell cell;
        // {"mValue": 201, "mType": 3} gives GraphEvent(201, 3), and a bare 201 gives
        // GraphEvent(201). A missing key leaves the cell's default, but a null fails in get and
        // refuses the document.
        if (auto ev = e.find("graphEvent"); ev != e.end()) {
          if (ev->is_object())
            cell.graphEvent = GraphEvent(Get<std::int32_t>(*ev, "mValue", 0), Get<std::int32_t>(*ev, "mType", 0));
          else
            cell.graphEvent = GraphEvent(ev->get<std::int32_t>());
        }
        cell.nodeUID = Get<std::string>(e, "nodeUID", "");
        graph_.graphEvents.push_back(std::move(cell));
      }
    }
    // Nodes that no connection may lead into are collected apart, as plain pointers in node order.
    // This runs for sub-machines too, since each is an FSM with its own Read.
    if (auto* fsm = dynamic_cast<FSM*>(&graph_)) {
      for (auto& n : graph_.nodes)
        if (!n->allowAsPrime()) fsm->updatableNodes.push_back(n.get());
    }
  }

 private:
  // The cast relies on varType() matching the type MakeVariable built for that kind. The cases
  // come from the kind list macro, so a kind added there is handled here as well.
  static void SetOwnValue(VariableBase& var, const nlohmann::json& j) {
    switch (var.varType()) {
#define BATTLE_GRAPH_SET(Kind, Type)                                  \
  case ValueType::Kind:                                               \
    static_cast<Variable<Type>&>(var).Own() = ValueFromJson<Type>(j); \
    break;
      BATTLE_GRAPH_FOR_EACH_KIND(BATTLE_GRAPH_SET)
#undef BATTLE_GRAPH_SET
    }
  }

  // Documents are outside input: a chain of sub-machines is cut before it exhausts the stack.
  static constexpr int kMaxNesting = 8;
  Graph& graph_;
  const TaskRegistry& registry_;
  int depth_ = 0;
};

}  // namespace detail_GraphReader

bool ReadGraphDocument(Graph& graph, const nlohmann::json& doc, const TaskRegistry& registry, std::string& error) {
  graph.ClearContent();
  // These members point at nodes that ClearContent drops, so they must not outlast it.
  if (auto* fsm = dynamic_cast<FSM*>(&graph)) {
    fsm->updatableNodes.clear();
    fsm->stateStack.clear();
    fsm->currentState = nullptr;
    fsm->previousState = nullptr;
  }
  try {
    detail_GraphReader::Builder(graph, registry).Read(doc);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  // The exception may come halfway through, when nodes and allTasks are partly filled. Of the
  // machine's own members only updatableNodes is cleared again, because reading never sets the
  // current state or the stack.
  graph.ClearContent();
  if (auto* fsm = dynamic_cast<FSM*>(&graph)) fsm->updatableNodes.clear();
  return false;
}

}  // namespace battle::graph
