// The clan facts other features ask: whether the player is in a clan (and not alone in it), and the
// clan module that adds the clan nodes to the game agent.
//
//   clan::RegisterClanModule();                 // at start-up
//   bool inClan = clan::ClanHelper::HadClan(agent);
#pragma once

#include <string>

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
  // The clan's member list has not arrived or holds fewer than 2 members.
  static bool OnlyOneClanMember(core::GameAgentBase& agent);
  // The uid is in the clan's member list; false before the list has arrived.
  static bool IsSameClan(core::GameAgentBase& agent, const std::string& uid);
};

void RegisterClanModule();
void RegisterClanModule(core::AgentModule& module);

}  // namespace clan
