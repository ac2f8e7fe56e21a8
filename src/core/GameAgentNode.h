// The base of every agent node: an engine component on its own child object
// of the game agent's object, one per node type, reached through
// GameAgent::Default()->Get<T>(). Player-state nodes derive from GameDataNode.
//
//   class ShopNode : public core::GameAgentNode, public core::IPreloadNode {
//    public:
//     void OnReset() override { offers_.clear(); }
//   };
//   core::AgentModule::Game().AddNode<ShopNode>();   // preloaded: it carries IPreloadNode
//
// A node that overrides OnDestroy calls GameAgentNode::OnDestroy(), which
// detaches the node from its agent (handlers, slot, provider registry).
#pragma once

#include "platform/engine/Component.h"

namespace core {

class GameAgentBase;

// Marks an agent node type that the agent creates when it preloads.
class IPreloadNode {
 protected:
  ~IPreloadNode() = default;
};

// The agent and its nodes step ahead of every other component of a frame, so
// that a push handled in a node's step (the connection node's queued packets)
// is merged before the screens poll the data nodes, whichever was made first.
inline constexpr int kAgentExecutionOrder = -100;

class GameAgentNode : public platform::Component {
 public:
  // The owning agent; set right after the component is made, so not yet set
  // during the node's own creation step (Awake, OnEnable).
  platform::Ref<GameAgentBase> agent;

  // Called by the agent: ResetDatas for player-state nodes, DestroyAll for the others.
  virtual void OnReset() {}

 protected:
  // Tells the agent, when there is one, that this node is going.
  void OnDestroy() override;
  int ExecutionOrder() const override { return kAgentExecutionOrder; }
};

}  // namespace core
