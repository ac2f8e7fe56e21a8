/*
 * Answers the session's questions about the player by finding the agent's PlayerData anew on each
 * call. With no agent the getters give null or 0, and login facts are dropped. Installation puts a
 * shared instance into the session hooks.
 */
#include "player/SessionPlayer.h"

#include <memory>

#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"

namespace player {

PlayerData* SessionPlayer::Data() {
  // The installed instance has no agent of its own, so it may be created before one exists and
  // follows whichever is the default at the time.
  core::GameAgentBase* agent = agent_ ? agent_ : core::GameAgentBase::Default();
  return agent ? &agent->Get<PlayerData>() : nullptr;
}

const pbproto::PlayerInfo* SessionPlayer::Info() {
  PlayerData* me = Data();
  // The pointer leads into the PlayerData node, which keeps ownership.
  return me && me->HasProfile() ? &me->info : nullptr;
}

std::int64_t SessionPlayer::SeasonStartTime() {
  PlayerData* me = Data();
  return me ? me->GetSeasonStarTime() : 0;
}

const pbproto::RegionInfo* SessionPlayer::RegionInfo() {
  PlayerData* me = Data();
  return me && me->HasRegionInfo() ? &me->GetRegionInfo() : nullptr;
}

void SessionPlayer::OnGameLoginNotify(const pbproto::GameLoginNotify& notify) {
  if (PlayerData* me = Data()) me->SetLoginFacts(notify);
}

void SessionPlayer::ClearUserLocalStorage() { UserLocalStorageHelper::Clear(); }

void SessionPlayer::Install() { net::SessionHooks::SetPlayer(std::make_shared<SessionPlayer>()); }

void RegisterPlayerModule() {
  core::AgentModule::Game()
      .AddNode<PlayerData>()
      .AddNode<PlayerValueData>()
      .AddNode<MoneyData>()
      .AddNode<AdditionData>()
      .AddNode<PlayerDetailData>();
  SessionPlayer::Install();
}

}  // namespace player
