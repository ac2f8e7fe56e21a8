// The game's agent: GameAgentBase with the blackboard typed as
// Game.Home.Context. The game entry destroys any previous agent and creates a
// new one at every start:
//
//   core::GameAgentBase::DestroyAll();
//   auto& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game());
//   agent.SetDefault();
//   agent.Get<LoginNode>();
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "platform/engine/GameObject.h"

namespace core {

class GameAgent : public GameAgentBase {
 public:
  // The typed default agent, set in the creation step; null once destroyed.
  static GameAgent* Default() { return s_typedDefault.Get(); }

  // Makes an object named `name` with a GameAgent (which becomes the default
  // agent), keeps it across scene changes when asked, gives it a new T as
  // blackboard and preloads `module` (every module when null).
  template <class T>
  static GameAgent& Create(std::string name, bool dontDestroy, const AgentModule* module) {
    static_assert(std::is_base_of_v<IBlackboard, T> && std::is_default_constructible_v<T>,
                  "the blackboard is an IBlackboard with a parameterless constructor");
    platform::GameObject* go = platform::GameObject::Create(std::move(name));
    GameAgent* agent = go->AddComponent<GameAgent>();
    if (dontDestroy) platform::Object::DontDestroyOnLoad(go);
    agent->SetBlackboard(std::make_shared<T>());
    agent->PreloadNodes(module);
    return *agent;
  }

  // Stores the board; it must be a Game.Home.Context (InvalidCastException
  // otherwise, after the base has stored it), or null.
  void SetBlackboard(std::shared_ptr<IBlackboard> board) override;
  using GameAgentBase::GetBlackboard;
  IBlackboard* GetBlackboard() const override { return _context.get(); }

 protected:
  void Awake() override;

 private:
  static inline platform::Ref<GameAgent> s_typedDefault;

  std::shared_ptr<Game::Home::Context> _context;
};

}  // namespace core
