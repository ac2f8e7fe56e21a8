// A seam through which a tool learns which node types the code running now reads through the
// agent (GameAgentBase::Get, by T or by type): the push storm asks it which nodes a screen reads
// in its first frames. While a listener is set, each type's fast copy of its slot
// (NodeIns<T>::fast) is empty, so that Get<T> takes the way past it, which hands out the very node
// the slot holds (or the node map's, as always) and tells the listener; the slot itself
// (NodeIns<T>::node), which code reads directly, keeps its node, and no read gets another node
// than it would. Unset, the usual case, nothing differs: the fast copy is the slot and the way
// past it is taken only by a type that has no node yet.
//
//   core::NodeReadSeam::Listen([](const core::GameAgentNode& node) { seen.insert(typeid(node)); });
//   ...  // frames
//   core::NodeReadSeam::Stop();
//
// Main thread only.
#pragma once

namespace core {

class GameAgentNode;

class NodeReadSeam {
 public:
  using Listener = void (*)(const GameAgentNode& node);
  // Sets the listener (null is Stop) and empties every listed node type's fast copy.
  static void Listen(Listener listener);
  // Clears the listener and gives every listed node type its fast copy again.
  static void Stop();
  static bool Listening() { return listener_ != nullptr; }

  // The agent's call for a node it hands out past the fast copy.
  static void Heard(const GameAgentNode& node) {
    if (listener_) listener_(node);
  }

 private:
  static inline Listener listener_ = nullptr;
};

}  // namespace core
