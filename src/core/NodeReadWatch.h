// A watch on the nodes the agent hands out through its node map (GameAgentBase::Get on the way
// that finds a node by its type, taken when the type's process-wide slot is empty): for a tool
// that asks which nodes the code running now reads (the push storm empties the slots for a few
// frames of a screen it opened, and favours the message classes of the nodes it heard of).
// Null, the usual case, costs one test on that way only; the fast way through the slot never sees it.
//
//   core::SetNodeReadWatch([](const core::GameAgentNode& node) { seen.insert(&node); });
//   ...
//   core::SetNodeReadWatch(nullptr);
//
// Main thread only.
#pragma once

namespace core {

class GameAgentNode;

using NodeReadWatch = void (*)(const GameAgentNode& node);
void SetNodeReadWatch(NodeReadWatch watch);

}  // namespace core
