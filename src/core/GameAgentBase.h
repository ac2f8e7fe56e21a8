// The game agent: the one long-lived engine component that owns the client's
// runtime state. It owns the agent nodes (one engine component per node type,
// each on its own child object, made on first request or by preloading), the
// agent systems (run once per frame in creation order), a registry of
// auto-delegate providers through which every created node is announced (the
// message-dispatch node attaches the node's handlers there), and a blackboard
// whose member named like a node type receives that node.
//
//   auto& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game());
//   HeroData& heroes = core::GameAgentBase::Default()->Get<HeroData>();   // the process-wide slot first
//   core::GameAgentBase::ResetDatas();                                     // before every game login
//   core::GameAgentBase::DestroyAll();                                     // at every start of the game entry
//
// Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AgentModule.h"
#include "core/AutoDelegate.h"
#include "core/Exceptions.h"
#include "core/GameAgentNode.h"
#include "core/GameAgentSystem.h"
#include "core/NodeIns.h"
#include "core/RunObserver.h"
#include "core/TypeName.h"
#include "platform/engine/Component.h"

namespace core {

class GameAgentBase : public platform::Component {
 public:
  // The agent's blackboard. In place of a member lookup by name, a blackboard
  // offers TrySetNode: it stores the node in its member named `typeShortName`
  // and answers true, or answers false when it has no such member.
  class IBlackboard {
   public:
    virtual ~IBlackboard() = default;
    virtual void Clear() = 0;
    virtual bool TrySetNode(std::string_view typeShortName, GameAgentNode& node) { return false; }
  };

  // The default agent: set when an agent is created and by SetDefault, never
  // cleared; null once that agent has been destroyed.
  static GameAgentBase* Default() { return s_default.Get(); }
  void SetDefault() { s_default = this; }

  // The node of type T, made on first request. The type's process-wide slot is
  // read first (its fast copy); it holds a node of any agent.
  template <class T>
  T& Get() {
    static_assert(std::is_base_of_v<GameAgentNode, T>, "Get<T> takes an agent node type");
    if (T* node = NodeIns<T>::fast.Get()) return *node;
    // Past the fast copy: a type without a node yet, or a read a RunObserver hears.
    if (T* node = NodeIns<T>::node.Get()) {
      RunObserver::HeardNodeRead(*node);
      return *node;
    }
    GameAgentNode& node = GetNode(AgentTypeInfo::Of<T>());
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed) ThrowInvalidCast(node, typeid(T));
    return *typed;
  }
  // As Get<T>, without the fast slot, for a type listed in an AgentModule
  // (std::invalid_argument for one that is not).
  GameAgentNode& Get(std::type_index type);

  // The system of that type, made on first request. A type no module lists as
  // a system stores and returns null.
  GameAgentSystem* GetSystem(std::type_index type);
  template <class T>
  T* GetSystem() {
    static_assert(std::is_base_of_v<GameAgentSystem, T>, "GetSystem<T> takes an agent system type");
    return static_cast<T*>(GetSystem(AgentTypeInfo::Of<T>()));
  }

  virtual void SetBlackboard(std::shared_ptr<IBlackboard> board);
  virtual IBlackboard* GetBlackboard() const { return _blackBoard.get(); }
  // The blackboard as a T; null when there is none or it is another class.
  template <class T>
  T* GetBlackboard() const {
    return dynamic_cast<T*>(GetBlackboard());
  }

  // The current entries of the node map (a destroyed node reads as null).
  std::vector<platform::Ref<GameAgentNode>> Nodes() const;

  // Creates the message-dispatch node first, then walks the module's types in
  // declaration order (every module's without one): each system is made, and
  // each node type marked for preloading that has no live node is created.
  void PreloadNodes(const AgentModule* module);
  // The agent's half of a node's destruction: the providers hear of it, its
  // slot entry is emptied and dropped, and a provider node leaves the registry.
  void OnDestroyNode(GameAgentNode& node);

  // Destroys the default agent: the blackboard is cleared, the nodes that are
  // not player-state nodes are reset, this agent's slots are emptied, its maps
  // cleared, and its object destroyed at the end of the frame. Nothing without
  // a live default agent.
  static void DestroyAll();
  // Resets the player-state nodes of the default agent; nothing without one.
  static void ResetDatas();

 protected:
  // The creation step: this agent becomes the default one.
  void Awake() override;
  // Runs every system in creation order. An exception ends the pass and
  // leaves (the engine logs it); the next frame starts again with the first.
  void Update() override;
  int ExecutionOrder() const override { return kAgentExecutionOrder; }

 private:
  struct NodeEntry {
    std::type_index type;
    platform::Ref<GameAgentNode> node;
  };
  struct SystemEntry {
    std::type_index type;
    std::shared_ptr<GameAgentSystem> system;
  };

  GameAgentNode& GetNode(const AgentTypeInfo& info);
  GameAgentNode& CreateNode(const AgentTypeInfo& info);
  GameAgentNode* LiveNode(std::type_index type) const;
  GameAgentSystem* GetSystem(const AgentTypeInfo& info);
  [[noreturn]] static void ThrowInvalidCast(const GameAgentNode& node, const std::type_info& wanted);

  static inline platform::Ref<GameAgentBase> s_default;

  // The node map keeps insertion order (a replaced node keeps its place).
  std::vector<NodeEntry> _nodes;
  std::unordered_map<std::type_index, std::size_t> _nodeIndex;
  std::vector<std::unique_ptr<NodeIns<>>> _nodeInsList;
  std::vector<SystemEntry> _systems;
  std::unordered_map<std::type_index, std::size_t> _systemIndex;
  AutoDelegate _autoDelegate;
  std::shared_ptr<IBlackboard> _blackBoard;
};

}  // namespace core
