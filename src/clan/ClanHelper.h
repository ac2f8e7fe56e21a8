// The clan facts other features ask: whether the player is in a clan, and the
// clan module that adds the clan nodes to the game agent.
//
//   clan::RegisterClanModule();                 // at start-up
//   bool inClan = clan::ClanHelper::HadClan(agent);
#pragma once

namespace core {
class AgentModule;
class GameAgentBase;
}  // namespace core

namespace clan {

class ClanHelper {
 public:
  // The profile names a clan (its clan uid is set); false without a profile.
  static bool HadClan(core::GameAgentBase& agent);
  static bool HadClan();
};

void RegisterClanModule();
void RegisterClanModule(core::AgentModule& module);

}  // namespace clan
