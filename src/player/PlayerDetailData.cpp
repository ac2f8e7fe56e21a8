/*
 * Keeps a short list of other players' details, the account's push switches and the liked players,
 * filled by three server pushes. PlayerDetailHelper sends a request through SendReq; the answer
 * arrives later in HandleEvent, which updates the list and marks the node dirty, and look-ups then
 * read it. The switches carry the uid of their account, which BindPlayer compares with each
 * arriving profile.
 */
#include "player/PlayerDetailData.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/Refusal.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"

namespace player {

void PlayerDetailData::HandleEvent(const pbproto::PlayerDetailInfoNotify& notify) {
  if (CORE_REFUSED(!notify.playerDetailInfo, "a player detail push without its details")) return;
  // The oldest goes before the merge, so the list holds at most CacheSize + 1.
  if (static_cast<std::int32_t>(infolist.size()) > CacheSize) infolist.erase(infolist.begin());
  // One record for the whole node: it belongs to the latest push, not to each listed player.
  regionInfo = notify.info ? *notify.info : pbproto::RegionInfo();
  pbproto::PlayerDetailInfo incoming = *notify.playerDetailInfo;
  // Heroes end up in seat order; those sharing a seat keep the order of the push.
  std::stable_sort(incoming.Heroes.begin(), incoming.Heroes.end(),
                   [](const pbproto::HeroDetailInfo& a, const pbproto::HeroDetailInfo& b) { return a.Seat < b.Seat; });
  auto it = std::find_if(infolist.begin(), infolist.end(),
                         [&](const pbproto::PlayerDetailInfo& e) { return e.PlayerUid == incoming.PlayerUid; });
  // A known player keeps the old position, so age in the list counts from the first arrival, not
  // the last update.
  if (it != infolist.end())
    *it = std::move(incoming);
  else
    infolist.push_back(std::move(incoming));
  // Hands over the whole list again, not just the new entry.
  UpdatePlayerPopCache();
  SetDirty();
}

void PlayerDetailData::HandlePushSettingEvent(const pbproto::PushSettingNotify& notify) {
  if (notify.isInit) pushSettingList.clear();
  for (const pbproto::PushSettingInfo& info : notify.infoList) pushSettingList[info.PushID] = info;
  // The switches are the account's whose profile is held (or will be, when none has come yet).
  const std::string& uid = agent ? agent->Get<PlayerData>().info.playerUid : std::string();
  // With no profile held the uid is empty and the switches stay unowned; the next BindPlayer then
  // adopts them instead of clearing them.
  settingsUid_ = uid;
  settingsOwned_ = !uid.empty();
  SetDirty();
}

void PlayerDetailData::HandleLiked(const pbproto::PlayerLikeSendNotify& notify) {
  if (notify.IsInit) liked.clear();
  // Appends without looking for duplicates, so a uid pushed twice is listed twice.
  liked.insert(liked.end(), notify.LikeUid.begin(), notify.LikeUid.end());
  SetDirty(DirtyFlag::Liked);
}

void PlayerDetailData::SendReq(const pbproto::PlayerDetailInfoRequest& req) {
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void PlayerDetailData::SendReq(const pbproto::PlayerLikeRequest& req) {
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// Removing one match is enough, since HandleEvent keeps one entry per player. No dirty flag is set
// here.
void PlayerDetailData::RemoveDetailInfo(std::string_view uid) {
  auto it =
      std::find_if(infolist.begin(), infolist.end(), [&](const pbproto::PlayerDetailInfo& e) { return e.PlayerUid == uid; });
  if (it != infolist.end()) infolist.erase(it);
}

void PlayerDetailData::UpdatePlayerPopCache() {
  if (!CachePlayerInfo) return;
  for (const pbproto::PlayerDetailInfo& info : infolist) CachePlayerInfo(info);
}

void PlayerDetailData::BindPlayer(const std::string& uid) {
  if (!settingsOwned_) {
    // Switches that came before any profile are this account's.
    settingsUid_ = uid;
    settingsOwned_ = true;
    return;
  }
  // The same account logging in again keeps its switches; OnReset leaves the uid in place for this
  // comparison.
  if (settingsUid_ == uid) return;
  pushSettingList.clear();
  settingsUid_ = uid;
}

void PlayerDetailData::OnReset() {
  GameDataNode::OnReset();
  infolist.clear();
  liked.clear();
}

void PlayerDetailHelper::ReqPlayerDetail(core::GameAgentBase& agent, const std::string& uid, std::int32_t regionID,
                                         pbproto::PlanDefine planID, pbproto::SystemModuleType moduleType) {
  pbproto::PlayerDetailInfoRequest req;
  req.PlayerUid = uid;
  req.PlayerRegionId = regionID;
  req.PlanId = planID;
  req.SetModuleType(moduleType);
  agent.Get<PlayerDetailData>().SendReq(req);
}

// The pointer leads into infolist: the next detail push, removal or reset can invalidate it, so
// look it up again rather than keep it. Null means the player is not listed.
const pbproto::PlayerDetailInfo* PlayerDetailHelper::GetDetailInfo(core::GameAgentBase& agent, std::string_view playerUID) {
  for (const auto& info : agent.Get<PlayerDetailData>().infolist) {
    if (info.PlayerUid == playerUID) return &info;
  }
  return nullptr;
}

const pbproto::RegionInfo& PlayerDetailHelper::GetRegionInfo(core::GameAgentBase& agent) {
  return agent.Get<PlayerDetailData>().regionInfo;
}

bool PlayerDetailHelper::IsMe(core::GameAgentBase& agent, std::string_view uid) { return agent.Get<PlayerData>().IsMe(uid); }

// `uid` is a clan's id here, not a player's: it is compared with the profile's ClanUid.
bool PlayerDetailHelper::SameClan(core::GameAgentBase& agent, std::string_view uid) {
  return agent.Get<PlayerData>().SameClan(uid);
}

bool PlayerDetailHelper::IsLiked(core::GameAgentBase& agent, std::string_view uid) {
  const auto& liked = agent.Get<PlayerDetailData>().liked;
  return std::find(liked.begin(), liked.end(), uid) != liked.end();
}

void PlayerDetailHelper::SendLike(core::GameAgentBase& agent, const std::string& uid, pbproto::PlanDefine planDefine) {
  pbproto::PlayerLikeRequest req;
  req.PlayerUid = uid;
  req.PlanID = planDefine;
  agent.Get<PlayerDetailData>().SendReq(req);
}

std::string PlayerDetailHelper::RichName(const pbproto::PlayerDetailInfo& info) {
  return platform::EscapeRichText(info.PlayerName);
}

}  // namespace player

NET_PROTO_EVENTS(player::PlayerDetailData, &player::PlayerDetailData::HandleEvent,
                 &player::PlayerDetailData::HandlePushSettingEvent, &player::PlayerDetailData::HandleLiked)
