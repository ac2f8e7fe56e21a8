// Turns a graph back into the document the graph reader reads: its nodes by
// their "$type", action lists and tasks with every field the tasks read, the
// connections between node "_UID"s, the local blackboard's variables with
// their own values, and the start-event table. Reading the written document
// gives the same graph.
//
//   nlohmann::json doc = battle::graph::WriteGraphDocument(fsm);
//   battle::graph::ReadGraphDocument(copy, doc, battle::graph::TaskRegistry::Installed(), error);
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace battle::graph {

class Graph;

// The document of `graph`. Tasks are walked through their field visitor, which is why the graph
// is not const; nothing of it changes.
nlohmann::json WriteGraphDocument(Graph& graph);

}  // namespace battle::graph
