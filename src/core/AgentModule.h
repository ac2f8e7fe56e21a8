// The explicit registry of agent node and system types that stands in for a
// scan of a code module's types: each module lists its types in declaration
// order, which is the order in which the agent preloads them (and runs the
// systems). Node types that carry IPreloadNode are created by preloading; the
// others on their first request.
//
//   core::AgentModule::Game().AddNode<SignInData>().AddNode<HeroData>();
//   core::AgentModule::Framework().AddNode<NetClientNode>();    // not preloaded by the game
//   core::AgentModule::SetDispatchNode<ProtoDispatcherNode>();  // preloaded first of all
//
// Main thread only. A module registers itself while it lives; Game() and
// Framework() live for the process.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/GameAgentNode.h"
#include "core/GameAgentSystem.h"
#include "core/NodeIns.h"
#include "core/TypeName.h"
#include "platform/engine/GameObject.h"

namespace core {

// What the agent needs to make and reach one node or system type.
struct AgentTypeInfo {
  enum class Kind { Node, System };

  Kind kind;
  std::type_index type;
  // The short name: names the node's object and its blackboard member ("HeroData").
  std::string name;
  // Nodes: created by preloading (the type carries IPreloadNode).
  bool preload;
  // Nodes: adds the component to its object; reads and makes the type's slot.
  GameAgentNode* (*addNode)(platform::GameObject& go);
  GameAgentNode* (*slotNode)();
  std::unique_ptr<NodeIns<>> (*makeNodeIns)();
  // Systems: a new instance.
  std::shared_ptr<GameAgentSystem> (*makeSystem)();

  // The one description of T (a node or a system type).
  template <class T>
  static const AgentTypeInfo& Of() {
    static const AgentTypeInfo info = Make<T>();
    return info;
  }

 private:
  template <class T>
  static AgentTypeInfo Make() {
    if constexpr (std::is_base_of_v<GameAgentNode, T>) {
      static_assert(!std::is_abstract_v<T>, "only concrete node types can be made");
      return AgentTypeInfo{
          Kind::Node,
          typeid(T),
          TypeShortName(typeid(T)),
          std::is_base_of_v<IPreloadNode, T>,
          [](platform::GameObject& go) -> GameAgentNode* { return go.AddComponent<T>(); },
          []() -> GameAgentNode* { return NodeIns<T>::node.Get(); },
          []() -> std::unique_ptr<NodeIns<>> { return std::make_unique<NodeIns<T>>(); },
          nullptr,
      };
    } else {
      static_assert(std::is_base_of_v<GameAgentSystem, T>, "agent types are nodes or systems");
      static_assert(!std::is_abstract_v<T>, "only concrete system types can be made");
      return AgentTypeInfo{
          Kind::System,
          typeid(T),
          TypeShortName(typeid(T)),
          false,
          nullptr,
          nullptr,
          nullptr,
          []() -> std::shared_ptr<GameAgentSystem> { return std::make_shared<T>(); },
      };
    }
  }
};

class AgentModule {
 public:
  explicit AgentModule(std::string name);
  ~AgentModule();
  AgentModule(const AgentModule&) = delete;
  AgentModule& operator=(const AgentModule&) = delete;

  // Appends a type; a type already listed keeps its place.
  template <class T>
  requires std::is_base_of_v<GameAgentNode, T> AgentModule& AddNode() { return Add(AgentTypeInfo::Of<T>()); }
  template <class T>
  requires std::is_base_of_v<GameAgentSystem, T> AgentModule& AddSystem() { return Add(AgentTypeInfo::Of<T>()); }

  const std::string& Name() const { return name_; }
  // In declaration order.
  const std::vector<const AgentTypeInfo*>& Types() const { return types_; }

  // The game's own module, which the game entry preloads (holds HomeHeroSystem).
  static AgentModule& Game();
  // The framework's module: its node types (the connection node) are created
  // on first request, since the game preloads its own module only.
  static AgentModule& Framework();
  // Every module alive, in creation order: the application's own modules.
  static std::vector<AgentModule*> All();
  // The registered description of a type, from any module; null when none lists it.
  static const AgentTypeInfo* Find(std::type_index type);

  // The message-dispatch node type, which preloading creates before anything
  // else so that it is the first node and the first provider.
  template <class T>
  requires std::is_base_of_v<GameAgentNode, T>
  static void SetDispatchNode() { SetDispatchNode(&AgentTypeInfo::Of<T>()); }
  static void SetDispatchNode(const AgentTypeInfo* info);
  static const AgentTypeInfo* DispatchNode();

 private:
  AgentModule& Add(const AgentTypeInfo& info);

  std::string name_;
  std::vector<const AgentTypeInfo*> types_;
};

}  // namespace core
