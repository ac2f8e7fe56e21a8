/*
 * Keeps four uid-keyed maps, one per relation type, and rebuilds them from server pushes so that a
 * stored push leaves each player it names in at most one map. The push handlers write the maps,
 * the search result and the waiting reward. The screens read them through the getters and learn of
 * relation and search changes from the dirty mark, while a reward push sets none and has to be
 * polled for. The read mark of received requests lives in per-user storage and is loaded on first
 * use.
 */
#include "social/friends/FriendsData.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendInviteData.h"
#include "social/mail/MailData2.h"
#include "social/rank/RankData.h"
#include "social/redpacket/RegionRedPacketData.h"

#include <algorithm>

#include "config/rules/Social.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "social/chat/ChatData.h"
#include "social/profile/DecorationData.h"

namespace social {

namespace detail_FriendsData {

constexpr std::int32_t kFriendPointMoney = 37;  // ItemDefineFriend

// The uids of a read mark ("uid;uid;"), whole: "12" is not read because "112;" is.
bool MarkNames(const std::string& mark, const std::string& uid) {
  // With the mark "112;12;" and uid "12", the first piece is "112" (0 to 3) and does not match,
  // and the second is "12" (4 to 6) and does. A last piece without its ';' runs to the end of the
  // mark.
  std::size_t start = 0;
  while (start < mark.size()) {
    std::size_t end = mark.find(';', start);
    if (end == std::string::npos) end = mark.size();
    if (mark.compare(start, end - start, uid) == 0 && end - start == uid.size()) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace detail_FriendsData

using namespace detail_FriendsData;

// Reaching the limit already counts as full: one friend with a limit of 1 is full, with a limit of
// 2 it is not.
bool FriendsData::IsFriendsFull() const { return GetFriendsNum() >= config::ParameterTable::RelationFriendCount; }

void FriendsData::GetBlackList(std::vector<std::string>& uids) const {
  for (const auto& [uid, info] : _blackList) uids.push_back(uid);
}

// Null for a type outside 1 to 4 is a regular answer: GetList then adds nothing, and
// HandleRelationNotify stores the record nowhere.
std::map<std::string, pbproto::RelationInfo>* FriendsData::MapOf(std::int32_t type) {
  switch (type) {
    case 1:
      return &_applicants;
    case 2:
      return &_appliedList;
    case 3:
      return &_friends;
    case 4:
      return &_blackList;
    default:
      return nullptr;
  }
}

// The cast only reuses the switch above; nothing is written, and the pointer goes out const again.
const std::map<std::string, pbproto::RelationInfo>* FriendsData::MapOf(std::int32_t type) const {
  return const_cast<FriendsData*>(this)->MapOf(type);
}

void FriendsData::GetList(std::vector<const pbproto::RelationInfo*>& list, pbproto::RelationType type) const {
  GetList(list, static_cast<std::int32_t>(type));
}

// The pointers lead into the node's map. A push that names the player erases the record first, so
// a caller that keeps rows longer must copy them.
void FriendsData::GetList(std::vector<const pbproto::RelationInfo*>& list, std::int32_t type) const {
  const auto* map = MapOf(type);
  if (!map) return;
  for (const auto& [uid, info] : *map) list.push_back(&info);
}

std::int32_t FriendsData::GetFriendlyPointToday(core::GameAgentBase& agent) const {
  return agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueFriendDayPoint, 0);
}

std::int64_t FriendsData::GetFriendlyPointTotal(core::GameAgentBase& agent) const {
  return agent.Get<player::MoneyData>().Get(kFriendPointMoney);
}

bool FriendsData::IsFriendlyPointFullToday(core::GameAgentBase& agent) const {
  return GetFriendlyPointToday(agent) >= config::ParameterTable::RelationPointMax;
}

const std::string& FriendsData::ReadMark() {
  // An unset optional means "not loaded yet", while an empty string means "loaded, nothing read",
  // so storage is asked once per session.
  if (!_readApplicants) _readApplicants = player::UserLocalStorageHelper::GetString(ReadApplicantsKey, "");
  return *_readApplicants;
}

bool FriendsData::HasNewApplicants() {
  const std::string& mark = ReadMark();
  return std::ranges::any_of(_applicants, [&](const auto& entry) { return !MarkNames(mark, entry.first); });
}

void FriendsData::ReadApplicants() {
  const std::string old = ReadMark();
  std::string mark;
  for (const auto& [uid, info] : _applicants) mark += uid + ";";
  // The map's order makes the same requests give the same text, so an unchanged mark stops here.
  // Without this return the friends screen, which calls this from its own refresh, would mark the
  // node dirty on each pass and keep refreshing.
  if (mark == old) return;
  _readApplicants = mark;
  player::UserLocalStorageHelper::SetString(ReadApplicantsKey, mark, core::DataValidityType::Permanent);
  SetDirty();
}

bool FriendsData::HasAnyFriendlyPointToReceiveOrGive(core::GameAgentBase& agent) const {
  const bool full = IsFriendlyPointFullToday(agent);
  return std::ranges::any_of(_friends, [&](const auto& entry) {
    const pbproto::RelationInfo& info = entry.second;
    // Giving does not depend on today's cap, drawing does. At the cap, a friend already given a
    // point whose own point is undrawn no longer counts.
    return !info.isSend() || (!full && info.isReceive() && !info.isDraw());
  });
}

std::optional<std::vector<pbproto::ItemShowInfo>> FriendsData::TakeItemList() {
  auto out = std::move(_itemList);
  // Moving from an optional leaves it holding a value, so without the reset HasItemList would stay
  // true.
  _itemList.reset();
  return out;
}

void FriendsData::ClearSearchList() {
  _searchList.reset();
  SetDirty();
}

void FriendsData::HandleRelationNotify(const pbproto::RelationNotify& msg) {
  auto maps = {&_friends, &_applicants, &_blackList, &_appliedList};
  // An initial push replaces all relations instead of adding to them. Removals run next, so a uid
  // that is in both lists ends up stored.
  if (msg.isInit) {
    for (auto* map : maps) map->clear();
  }
  for (const std::string& uid : msg.delList) {
    for (auto* map : maps) map->erase(uid);
  }
  for (const pbproto::RelationInfo& info : msg.infoList) {
    if (!info.info.get()) {
      core::Log::Error("[FriendsData] a relation record without its player is dropped");
      continue;
    }
    const std::string& uid = info.info->PlayerUid;
    // Leaving all maps before entering one is what moves a player: 4001 with a sent request and a
    // new record of type 3 goes from `_appliedList` to `_friends`.
    for (auto* map : maps) map->erase(uid);
    if (auto* own = MapOf(static_cast<std::int32_t>(info.RelationType))) (*own)[uid] = info;
  }
  SetDirty();
}

void FriendsData::HandleSearchInfoNotify(const pbproto::SearchInfoNotify& msg) {
  // An empty answer is stored too, which keeps "nobody found" apart from "no answer yet".
  _searchList = msg.infoList;
  if (msg.searchType == pbproto::SearchType::SearchPlayer && msg.infoList.empty()) {
    SetDirty(FriendsFlag::SearchFoundNobody);
  }
  SetDirty();
}

void FriendsData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowRelation) return;
  // A later push replaces a reward that has not been taken.
  _itemList = msg.infoList;
}

// Every game login starts from no relations and rereads the read mark, so that a second
// account on the device never sees the first one's friends or its read requests.
void FriendsData::OnReset() {
  GameDataNode::OnReset();
  _friends.clear();
  _applicants.clear();
  _blackList.clear();
  _appliedList.clear();
  _readApplicants.reset();
  _searchList.reset();
  _itemList.reset();
}

void RegisterSocialNodes(core::AgentModule& module) {
  module.AddNode<FriendsData>();
  RegisterFriendInviteNodes(module);
  RegisterDecorationNodes(module);
  RegisterChatNodes(module);
  RegisterMailNodes(module);
  RegisterRankNodes(module);
  RegisterRedPacketNodes(module);
  RegisterFeedNodes(module);
}

}  // namespace social

NET_PROTO_EVENTS(social::FriendsData, &social::FriendsData::HandleRelationNotify, &social::FriendsData::HandleSearchInfoNotify,
                 &social::FriendsData::ItemShowNotifyEvent)
