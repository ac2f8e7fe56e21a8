/*
 * Keeps what the server last reported about the season's final allocation of players to classes,
 * and answers questions about it. A notification fills the data node and marks it dirty; the
 * helper's queries read the node and its requests go out on the main connection without changing
 * it, so an allocation shows here after the server reports it back. The reward and red-dot checks
 * build on the same per-class count, the latter combining it with the clan's members and the
 * season's award table.
 */
#include "worldmap/model/SlgFinalizationData.h"

#include <algorithm>

#include "clan/ClanHelper.h"
#include "config/SlgFinalizationAward.h"
#include "config/SlgFinalizationAwardTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/TimeHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_SlgFinalizationData {

// Null when there is no default agent; the queries that use it then answer with an empty result or
// false.
SlgFinalizationData* Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgFinalizationData>() : nullptr;
}

void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

}  // namespace detail_SlgFinalizationData

// Entries are paired by PlayerUid alone, so a player whose Class has changed is still the same
// entry. The node is marked dirty last, once the times, the condition and the list belong
// together.
void SlgFinalizationData::OnSlgFinalizationNotify(const pbproto::SlgFinalizationNotify& message) {
  ConditionId = message.ConditionId;
  FinalizationTime = message.FinalizationTime;
  FinalizationEndTime = message.FinalizationEndTime;
  core::GameDataNodeHelper::AddOrUpdate(finalizationPlayerInfos, message.List, message.isInit,
                                        [](const auto& held, const auto& in) { return held.PlayerUid == in.PlayerUid; });
  SetDirty();
}

// The own fields are cleared along with the base class's state, so an account that logs in next
// does not see the previous one's allocation. A ConditionId of 0 also keeps the red dot off until
// a notification arrives.
void SlgFinalizationData::OnReset() {
  GameDataNode::OnReset();
  finalizationPlayerInfos.clear();
  ConditionId = 0;
  FinalizationTime = 0;
  FinalizationEndTime = 0;
}

std::int32_t SlgFinalizationHelper::GetConditionId(core::GameAgentBase& agent) {
  return agent.Get<SlgFinalizationData>().ConditionId;
}

std::int64_t SlgFinalizationHelper::GetFinalizationTime(core::GameAgentBase& agent) {
  return agent.Get<SlgFinalizationData>().FinalizationTime;
}

std::int64_t SlgFinalizationHelper::GetFinalizationEndTime(core::GameAgentBase& agent) {
  return agent.Get<SlgFinalizationData>().FinalizationEndTime;
}

// Returns copies, so the result stays valid when a later notification changes the node.
std::vector<pbproto::SlgFinalizationPlayer> SlgFinalizationHelper::GetFinalizationInfo(std::int32_t cls) {
  std::vector<pbproto::SlgFinalizationPlayer> out;
  if (SlgFinalizationData* data = detail_SlgFinalizationData::Data()) {
    for (const auto& p : data->finalizationPlayerInfos) {
      if (p.Class == cls) out.push_back(p);
    }
  }
  return out;
}

// Counts players per class in one pass: classes 1, 1 and 2 give {1: 2, 2: 1}, and a class without
// players is absent rather than 0. If asked, it also reports the own entry, or null when there is
// none. That pointer leads into the node's list, so use it at once and do not keep it past the
// next notification or reset.
std::map<std::int32_t, std::int32_t> SlgFinalizationHelper::GetFinalizationCount(const pbproto::SlgFinalizationPlayer** meInfo) {
  std::map<std::int32_t, std::int32_t> counts;
  if (meInfo) *meInfo = nullptr;
  SlgFinalizationData* data = detail_SlgFinalizationData::Data();
  if (!data) return counts;
  const std::string self = net::LoginHelper::GetPlayerUID();
  for (const auto& p : data->finalizationPlayerInfos) {
    ++counts[p.Class];
    // The emptiness test keeps a client that has no player id yet from matching an entry whose id
    // is empty too.
    if (meInfo && !self.empty() && p.PlayerUid == self) *meInfo = &p;
  }
  return counts;
}

std::vector<std::string> SlgFinalizationHelper::GetFinalizationPlayerUid() {
  std::vector<std::string> out;
  if (SlgFinalizationData* data = detail_SlgFinalizationData::Data()) {
    for (const auto& p : data->finalizationPlayerInfos) out.push_back(p.PlayerUid);
  }
  return out;
}

// Puts every given member into the same class with one request. A member without player data still
// takes up an entry, with an empty id, so the list sent is as long as the list given.
void SlgFinalizationHelper::Allocation(const std::vector<pbproto::SlgClanMemberInfo>& uids, std::int32_t curClass) {
  pbproto::SlgFinalizationDivideRequest request;
  for (const auto& member : uids) {
    pbproto::SlgFinalizationPlayer player;
    player.PlayerUid = member.Player ? member.Player->PlayerUid : std::string();
    player.Class = curClass;
    request.List.push_back(std::move(player));
  }
  detail_SlgFinalizationData::Send(request);
}

void SlgFinalizationHelper::ReceiveReward(const std::string& playUid, const std::string& clanUid) {
  pbproto::SlgFinalizationReceiveRequest request;
  request.PlayerUid = playUid;
  request.ClanUid = clanUid;
  detail_SlgFinalizationData::Send(request);
}

// True while the own entry exists and its reward has not been received yet; it turns false once
// the reward is taken, and it is false for a player who was not allocated.
bool SlgFinalizationHelper::HadAward() {
  const pbproto::SlgFinalizationPlayer* me = nullptr;
  GetFinalizationCount(&me);
  return me && !me->Received();
}

// The dot shows for the clan leader when there is both someone left to allocate and a class with
// room. The conditions run from cheap to costly, and a failing one ends the check with false.
bool SlgFinalizationHelper::AllocationRedDot() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  SlgFinalizationData* data = detail_SlgFinalizationData::Data();
  if (!agent || !data) return false;
  if (clan::ClanHelper::GetTitle(*agent, net::LoginHelper::GetPlayerUID()) != pbproto::ClanTitleType::ClanTitleLeader) {
    return false;
  }
  // The finalization time must have passed and a condition must be set, since its id later selects
  // the award rows.
  if (!net::TimeHelper::isEnd(data->FinalizationTime) || data->ConditionId <= 0) return false;
  const std::vector<std::string> allocated = GetFinalizationPlayerUid();
  const std::map<std::int32_t, std::int32_t> counts = GetFinalizationCount(nullptr);
  bool open = false;
  // One member missing from the allocated ids is enough, so the search stops at the first.
  for (const auto& member : clan::ClanHelper::GetMemberList(*agent)) {
    if (std::find(allocated.begin(), allocated.end(), member.PlayerUid) == allocated.end()) {
      open = true;
      break;
    }
  }
  if (!open) return false;
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgFinalizationAwardTable* table = version ? version->SlgFinalizationAwardTable() : nullptr;
  if (!table || !table->IsLoaded()) return false;
  const auto& rows = table->GetRecords(data->ConditionId);
  // The first four classes of the season; a season with fewer rows reads the rows it has.
  const std::size_t n = std::min<std::size_t>(4, rows.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto it = counts.find(rows[i]->Class);
    // A class that is missing from the counts has nobody in it and counts as 0. With Num = 3, two
    // allocated players leave room and show the dot, while three do not.
    if ((it == counts.end() ? 0 : it->second) < rows[i]->Num) return true;
  }
  return false;
}

}  // namespace worldmap

NET_PROTO_EVENTS(worldmap::SlgFinalizationData, &worldmap::SlgFinalizationData::OnSlgFinalizationNotify)
