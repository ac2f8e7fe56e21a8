// The session's view of the player's own profile: answers the login helper's
// questions (clan, season, creation time, region) from the agent's PlayerData
// and takes the game login's facts into it. Installed once at start-up.
//
//   player::SessionPlayer::Install();   // net::SessionHooks::Player() now reads PlayerData
//   player::RegisterPlayerModule();     // the player nodes in the game module, and the above
#pragma once

#include "net/SessionHooks.h"

namespace core {
class GameAgentBase;
}

namespace player {

class PlayerData;

class SessionPlayer final : public net::ISessionPlayer {
 public:
  // Reads the PlayerData of the default agent while there is one.
  SessionPlayer() = default;
  // Reads the PlayerData of this agent (tests).
  explicit SessionPlayer(core::GameAgentBase& agent) : agent_(&agent) {}

  const pbproto::PlayerInfo* Info() override;
  std::int64_t SeasonStartTime() override;
  const pbproto::RegionInfo* RegionInfo() override;
  void OnGameLoginNotify(const pbproto::GameLoginNotify& notify) override;
  void ClearUserLocalStorage() override;

  static void Install();

 private:
  PlayerData* Data();
  core::GameAgentBase* agent_ = nullptr;
};

// Lists the player-state nodes in the game's agent module and installs the
// session's view of the profile. Repeated calls change nothing.
void RegisterPlayerModule();

}  // namespace player
