// Game.Home.Context: the blackboard of the game's agent. Its one member,
// HeroData, receives the hero player-state node when the agent creates it.
// The hero node's class belongs to the hero library, above this one, so the
// member holds the node as an agent node; hero code reads it typed:
//
//   auto* context = core::GameAgent::Default()->GetBlackboard<core::Game::Home::Context>();
//   hero::HeroData* heroes = context->HeroData.As<hero::HeroData>().Get();
#pragma once

#include <string_view>

#include "core/GameAgentBase.h"

namespace core::Game::Home {

class Context : public GameAgentBase::IBlackboard {
 public:
  // The hero player-state node; null until the agent creates it.
  platform::Ref<GameAgentNode> HeroData;

  void Clear() override {}
  bool TrySetNode(std::string_view typeShortName, GameAgentNode& node) override {
    if (typeShortName != "HeroData") return false;
    HeroData = &node;
    return true;
  }
};

}  // namespace core::Game::Home
