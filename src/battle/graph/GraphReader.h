// Turns a parsed graph document into a graph: its nodes (states) by their
// "$type", their action lists and tasks by class through the task registry,
// the connections between node "_UID"s with their conditions, the local
// blackboard's variables and the start-event table. Any class the registry
// does not know, or a value of the wrong shape, refuses the whole document.
//
// Document (JSON, or the same in BSON):
//   {"_type": "Taskweave.StateMachines.FSM", "_name": "Hero01/Skill",
//    "_nodes": [{"$type": "Taskweave.StateMachines.ActionState", "_UID": "a", "_name": "Begin",
//                "_transitionEvaluation": 1,
//                "_actionList": {"executionMode": 0, "actions": [
//                   {"$type": "Taskweave.Tasks.Actions.SetInt", "valueA": {"_name": "n"},
//                    "Operation": 1, "valueB": {"_value": 1}}]}}],
//    "_connections": [{"_sourceNode": "a", "_targetNode": "b", "_transitionCallMode": 0,
//                      "_condition": {"$type": "Taskweave.Tasks.Conditions.Always"}}],
//    "_localBlackboard": {"_variables": {"n": {"$type": "int", "_value": 0}}},
//    "_startEvents": [{"graphEvent": {"mValue": 201, "mType": 3}, "nodeUID": "a"}]}
//
//   std::string error;
//   if (!battle::graph::ReadGraphDocument(fsm, doc, battle::graph::TaskRegistry::Installed(), error)) ...
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace battle::graph {

class Graph;
class TaskRegistry;

// The list classes graph files may name (the node classes are in Graph.h).
inline constexpr const char* kActionListType = "Taskweave.Framework.ActionList";
inline constexpr const char* kConditionListType = "Taskweave.Framework.ConditionList";

// Fills `graph` (emptied first) from `doc`. False with `error` set when the
// document is refused; the graph is then left empty. The caller has checked "_type".
bool ReadGraphDocument(Graph& graph, const nlohmann::json& doc, const TaskRegistry& registry, std::string& error);

}  // namespace battle::graph
