/*
 * Takes the server's profile, login and activity-code pushes into the fields that screens read,
 * and marks them dirty. A profile push is first compared with the held profile and then replaces
 * it whole. On the way its player id goes to the remote log, the login node, the per-user storage
 * and the push switches, and its season goes to the registered tables. A reset restores the state
 * without a profile, so the next push counts as a first one.
 */
#include "player/PlayerData.h"

#include "core/AliLogService.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "data/params/Player.h"
#include "net/LoginNode.h"
#include "net/ProtoEvent.h"
#include "player/PlayerDetailData.h"
#include "player/ProfileServices.h"
#include "player/UserLocalStorageHelper.h"

namespace player {

// Built on first use, so a table can register from a static initialiser in any file, whatever the
// initialisation order.
std::vector<std::function<void(std::int32_t)>>& PlayerData::SeasonTableMaxHandlers() {
  static std::vector<std::function<void(std::int32_t)>> handlers;
  return handlers;
}

ProfileServices& ProfileServices::Get() {
  static ProfileServices services;
  return services;
}

void PlayerData::HandlePlayerInfoNotify(const pbproto::PlayerInfoNotify& msg) {
  if (!msg.playerInfo) {
    core::Log::Error("[Proto] PlayerInfoNotify without playerInfo: dropped");
    return;
  }
  const pbproto::PlayerInfo& next = *msg.playerInfo;
  if (next.playerUid.size() > kMaxPlayerUidLength) {
    // Each new id starts a store of its own on the device, kept there for good.
    core::Log::Error("[Proto] PlayerInfoNotify with a player id of " + std::to_string(next.playerUid.size()) +
                     " bytes (at most " + std::to_string(kMaxPlayerUidLength) + "): dropped");
    return;
  }
  core::Log::Info(
      core::CompositeFormat::Format("[Proto] PlayerInfoNotify {0} {1} {2}", next.playerUid, next.playerName, next.BattleRatio));
  if (auto log = core::AliLogService::GetInstance()) log->SetUID(next.playerUid);
  if (net::LoginNode* login = core::NodeIns<net::LoginNode>::node.Get()) login->playerUid = next.playerUid;

  // Must run while `info` still holds the previous profile. After a reset the held force is 0, so
  // the first profile passes by; 1000 followed by 1200 sets Fight and queues {1000, 1200}.
  if (info.force > 0 && next.force != info.force) {
    SetDirty(DirFlag::Fight);
    if (!next.IsHideForce()) ForceChanges.emplace_back(info.force, next.force);
  }
  if (info.seasonID != next.seasonID) SetDirty(DirFlag::SeasonID);
  // Seeded by the first profile alone. A later rise shows as a difference from info.vipLevel until
  // a screen stores it.
  if (!hasProfile_) _curVipLv = next.vipLevel;

  UserLocalStorageHelper::Init(next.playerUid);
  if (agent) agent->Get<PlayerDetailData>().BindPlayer(next.playerUid);

  info = next;
  hasProfile_ = true;
  seasonID = next.seasonID;
  // Hands out info.seasonID, so it has to follow the copy into `info`.
  SetSeasonTableMax();
  SetDirty();
  if (const auto& clear = ProfileServices::Get().clearChickenCheck) clear();
}

void PlayerData::OnLoginNotify(const pbproto::GameLoginNotify& notify) {
  seasonStartTime = notify.seasonTimeStamp();
  SetLoginFacts(notify);
  SetDirty();
}

void PlayerData::SetLoginFacts(const pbproto::GameLoginNotify& notify) {
  if (!notify.isSuccess) return;
  serverOpenTime = notify.serverOpenTime();
  // A successful answer without a region empties the record, so none from an earlier login
  // lingers.
  regionInfo = notify.info ? *notify.info : pbproto::RegionInfo();
  hasRegionInfo_ = static_cast<bool>(notify.info);
}

void PlayerData::OnPlayerActivityCodeNotify(const pbproto::PlayerActivityCodeNotify& notify) {
  if (notify.ActivityCode.empty()) return;
  ActCode = notify.ActivityCode;
  SetDirty(DirFlag::ActCode);
}

bool PlayerData::SameClan(std::string_view clanUid) const {
  if (info.ClanUid.empty()) return false;
  return info.ClanUid == clanUid;
}

float PlayerData::GetBattleRatio(pbproto::BattleType battleType) const {
  // With the switch on, battle types other than these two get 0, whatever ratio the profile
  // carries.
  if (config::ClientParameterTable::BattleRatioApplyOnlyMainAndTrail && battleType != pbproto::BattleType::BattleSection &&
      battleType != pbproto::BattleType::BattleTrial)
    return 0;
  return info.BattleRatio;
}

void PlayerData::SetSeasonTableMax() {
  for (const auto& handler : SeasonTableMaxHandlers()) {
    if (handler) handler(info.seasonID);
  }
}

void PlayerData::OnReset() {
  GameDataNode::OnReset();
  serverOpenTime = 0;
  seasonID = 0;
  _curVipLv = 0;
  // An empty profile has force 0, which keeps the next push from counting as a power change.
  info = pbproto::PlayerInfo();
  hasProfile_ = false;
  // The activity code is the account's: the code screen asks for it again after a login.
  ActCode.clear();
  // Until the next profile binds it again, per-user reads give their defaults.
  UserLocalStorageHelper::Clear();
}

}  // namespace player

NET_PROTO_EVENTS(player::PlayerData, &player::PlayerData::HandlePlayerInfoNotify, &player::PlayerData::OnLoginNotify,
                 &player::PlayerData::OnPlayerActivityCodeNotify)
