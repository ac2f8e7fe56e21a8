// The process-wide slot of a node type, behind GameAgentBase::Get<T>'s fast
// path. NodeIns<Node> holds one static slot per node type, shared by every
// agent; an agent keeps one NodeIns object per node it created, only to reach
// that type's slot later without knowing the type. NodeIns<> is the untyped base.
// Beside the slot, its fast copy, which only GameAgentBase::Get<T> reads (emptied while a RunObserver hears node reads).
//
//   core::NodeIns<HeroData>::node.Get();   // the slot: the node, or null
#pragma once

#include <string>

#include "core/Exceptions.h"
#include "core/GameAgentNode.h"
#include "core/TypeName.h"

namespace core {

template <class Node = void>
class NodeIns;

template <>
class NodeIns<void> {
 public:
  virtual ~NodeIns() = default;
  // Stores the node in the type's slot (null empties it). A node of another
  // class is an InvalidCastException.
  virtual void SetNode(GameAgentNode* n) = 0;
  virtual GameAgentNode* GetNode() const = 0;
  // Fills the fast copy from the slot, or empties it (RunObserver::Install).
  virtual void SetFast(bool on) = 0;
};

template <class Node>
class NodeIns final : public NodeIns<void> {
 public:
  // The slot; a checked handle, so a node freed without its destruction step
  // (an object never awoken) reads as empty instead of dangling.
  static inline platform::Ref<Node> node;
  // The copy of the slot that GameAgentBase::Get<T> reads first: always the slot's node, but
  // empty while a RunObserver hears the reads.
  static inline platform::Ref<Node> fast;

  void SetNode(GameAgentNode* n) override {
    if (!n) {
      node.Reset();
      fast.Reset();
      return;
    }
    auto* typed = dynamic_cast<Node*>(n);
    if (!typed) {
      throw InvalidCastException("Unable to cast object of type '" + TypeFullName(typeid(*n)) + "' to type '" +
                                 TypeFullName(typeid(Node)) + "'.");
    }
    node = typed;
    fast = typed;
  }
  GameAgentNode* GetNode() const override { return node.Get(); }
  void SetFast(bool on) override {
    if (on) {
      fast = node;
    } else {
      fast.Reset();
    }
  }
};

}  // namespace core
