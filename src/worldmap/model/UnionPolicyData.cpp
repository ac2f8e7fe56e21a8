/*
 * Keeps the policy list and the lord's id as the server pushes them, and answers questions about
 * them by comparing their times with the game clock. The list handler merges and sorts, the popup
 * handler adds or replaces a single award, and the lord handler swaps the id. The helper's queries
 * read that list afresh on each call, so their answers change as time passes without a new push.
 * Its requests leave the local list alone.
 */
#include "worldmap/model/UnionPolicyData.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "core/GameTime.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace worldmap {

namespace detail_UnionPolicyData {

// An id is unique only within its type: award 7 and buff 7 are two policies, and comparing ids
// alone would let one overwrite the other.
bool SamePolicy(const pbproto::SlgPolicyInfo& a, const pbproto::SlgPolicyInfo& b) { return a.Type == b.Type && a.Id == b.Id; }

// Without an agent there is no connection to use, and the message is dropped silently.
void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

std::int64_t Now() { return core::GameTime::UnixTimeSeconds(); }

}  // namespace detail_UnionPolicyData

void UnionPolicyData::OnSlgPolicyNotify(const pbproto::SlgPolicyNotify& message) {
  // With Init set the pushed list takes the place of the old one, so an empty list clears it.
  // Otherwise matching policies are replaced and new ones added.
  core::GameDataNodeHelper::AddOrUpdate(SlgPolicies, message.List, message.Init, detail_UnionPolicyData::SamePolicy);
  // The sort must be stable because two types can share an id: buff 7, award 7, award 3 becomes
  // award 3, buff 7, award 7. GetPolicyInfo(7) then keeps finding the buff.
  std::stable_sort(SlgPolicies.begin(), SlgPolicies.end(),
                   [](const pbproto::SlgPolicyInfo& a, const pbproto::SlgPolicyInfo& b) { return a.Id < b.Id; });
  SetDirty();
}

void UnionPolicyData::OnSlgCentraCastleLordPopupNotify(const pbproto::SlgCentraCastleLordPopupNotify& message) {
  // The popup may carry no award, and the list then stays as it is. A new award goes to the end,
  // so id order holds again only after the next list notification.
  if (message.AwardPolicy) {
    const pbproto::SlgPolicyInfo& award = *message.AwardPolicy;
    auto it = std::find_if(SlgPolicies.begin(), SlgPolicies.end(), [&](const pbproto::SlgPolicyInfo& p) {
      return p.Type == pbproto::PolicyType::PolicyAward && p.Id == award.Id;
    });
    if (it != SlgPolicies.end()) {
      *it = award;
    } else {
      SlgPolicies.push_back(award);
    }
  }
  SetDirty();
}

void UnionPolicyData::OnSlgCentralLordNotify(const pbproto::SlgCentralLordNotify& message) { _kingID = message.LordId; }

bool UnionPolicyData::IamKing() const {
  // An empty id means that there is no lord. Without this check a player whose own uid is still
  // empty would count as one.
  if (_kingID.empty()) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<player::PlayerData>().info.playerUid == _kingID;
}

void UnionPolicyData::OnReset() {
  GameDataNode::OnReset();
  SlgPolicies.clear();
  _kingID.clear();
}

// Sends the request and marks nothing as collected here: HavePolicyReward stays true until a
// notification brings the new record or the award expires.
void UnionPolicyHelper::RequestSlgPolicyReward(std::int32_t id) {
  pbproto::SlgPolicyAwardReceiveRequest request;
  request.Id = id;
  detail_UnionPolicyData::Send(request);
}

void UnionPolicyHelper::RequestInfo() {
  if (!SlgSeasonStageHelper::UseUnion()) return;
  detail_UnionPolicyData::Send(pbproto::SlgCentralCastleLordPopupRequest());
}

bool UnionPolicyHelper::HavePolicyEffect(core::GameAgentBase& agent) {
  const std::int64_t now = detail_UnionPolicyData::Now();
  for (const pbproto::SlgPolicyInfo& p : agent.Get<UnionPolicyData>().SlgPolicies) {
    if (p.Type == pbproto::PolicyType::PolicyBuff && now < p.ExpireAt) return true;
  }
  return false;
}

bool UnionPolicyHelper::HavePolicyReward(core::GameAgentBase& agent) {
  const std::int64_t now = detail_UnionPolicyData::Now();
  for (const pbproto::SlgPolicyInfo& p : agent.Get<UnionPolicyData>().SlgPolicies) {
    // The last second counts for an award but not for a buff. With ExpireAt 100 and the clock at
    // 100, the award can still be collected while the buff is already over.
    if (p.Type == pbproto::PolicyType::PolicyAward && p.ExpireAt >= now && !p.AwardReceived()) return true;
  }
  return false;
}

// Awards are tested before the buff check because a running buff must not hide them. With one buff
// in effect and another past its ResetAt the answer is false; add an award past its ResetAt and it
// becomes true.
bool UnionPolicyHelper::ShowRedDot(core::GameAgentBase& agent) {
  const UnionPolicyData& data = agent.Get<UnionPolicyData>();
  if (!data.IamKing()) return false;
  const std::int64_t now = detail_UnionPolicyData::Now();
  for (const pbproto::SlgPolicyInfo& p : data.SlgPolicies) {
    if (p.Type == pbproto::PolicyType::PolicyAward && now >= p.ResetAt) return true;
  }
  if (HavePolicyEffect(agent)) return false;
  for (const pbproto::SlgPolicyInfo& p : data.SlgPolicies) {
    if (p.Type == pbproto::PolicyType::PolicyBuff && now >= p.ResetAt) return true;
  }
  return false;
}

// The pointer leads into the live list, so use it before the next notification or reset, which may
// move or destroy the element.
const pbproto::SlgPolicyInfo* UnionPolicyHelper::GetPolicyInfo(core::GameAgentBase& agent, std::int32_t id) {
  for (const pbproto::SlgPolicyInfo& p : agent.Get<UnionPolicyData>().SlgPolicies) {
    if (p.Id == id) return &p;
  }
  return nullptr;
}

// Returns copies in list order, which later notifications do not touch. The result is empty when
// no policy has the type.
std::vector<pbproto::SlgPolicyInfo> UnionPolicyHelper::GetPolicyByType(core::GameAgentBase& agent, pbproto::PolicyType type) {
  std::vector<pbproto::SlgPolicyInfo> out;
  for (const pbproto::SlgPolicyInfo& p : agent.Get<UnionPolicyData>().SlgPolicies) {
    if (p.Type == type) out.push_back(p);
  }
  return out;
}

}  // namespace worldmap

NET_PROTO_EVENTS(worldmap::UnionPolicyData, &worldmap::UnionPolicyData::OnSlgPolicyNotify,
                 &worldmap::UnionPolicyData::OnSlgCentraCastleLordPopupNotify, &worldmap::UnionPolicyData::OnSlgCentralLordNotify)
