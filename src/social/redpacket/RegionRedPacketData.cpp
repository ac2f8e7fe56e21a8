/*
 * Keeps the connected regions and the live red packets in step with the server and answers
 * questions about them. Server messages enter through the handlers bound at the end, which change
 * a node's list and mark the node dirty. The helper functions hold no copy of that state: they
 * look packets up by uid in the node, join them with their config row and compare draws with the
 * player's own uid. A request only sends, and its effect comes back as a later notify.
 */
#include "social/redpacket/RegionRedPacketData.h"

#include <algorithm>

#include "config/RegionRedPacketTable.h"
#include "config/rules/Social.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace social {

namespace detail_RegionRedPacket {

std::string PlayerUidOf(core::GameAgentBase& agent) { return agent.Get<player::PlayerData>().GetPlayerUID(); }

}  // namespace detail_RegionRedPacket

using namespace detail_RegionRedPacket;

// ---- RegionData ----

std::int32_t RegionData::GetMin() const {
  // The empty check has to come first, because min_element would return end() and must not be
  // dereferenced.
  return _regionList.empty() ? 0 : *std::min_element(_regionList.begin(), _regionList.end());
}

std::int32_t RegionData::GetMax() const {
  return _regionList.empty() ? 0 : *std::max_element(_regionList.begin(), _regionList.end());
}

bool RegionData::Contains(std::int32_t regionId) const {
  return std::find(_regionList.begin(), _regionList.end(), regionId) != _regionList.end();
}

void RegionData::HandleNotify(const pbproto::PlayerRegionListNotify& msg) {
  // Replaces the list as a whole, so a region missing from the message is no longer connected.
  _regionList = msg.RegionList;
  SetDirty();
}

void RegionData::OnReset() {
  core::GameDataNode::OnReset();
  _regionList.clear();
}

// ---- RegionRedPacketData ----

void RegionRedPacketData::OnRegionRedPacketNotify(const pbproto::RegionRedPacketNotify& msg) {
  // Without isInit the message is a patch. A list of p1 and p2 that receives p2 and p3 with p1 in
  // delList ends as the new p2 and p3.
  if (msg.isInit) infolist.clear();
  for (const auto& info : msg.infoList) {
    // Matching by Uid keeps each packet in the list once, and an update keeps its place.
    auto it = std::find_if(infolist.begin(), infolist.end(), [&](const auto& p) { return p.Uid == info.Uid; });
    if (it != infolist.end()) {
      *it = info;
    } else {
      infolist.push_back(info);
    }
  }
  // Deletions run after the updates, so a uid named in both lists ends up removed.
  for (const auto& uid : msg.delList) {
    std::erase_if(infolist, [&](const auto& p) { return p.Uid == uid; });
  }
  SetDirty();
}

void RegionRedPacketData::OnRegionRedPacketDrawNotify(const pbproto::RedPacketDrawNotify& msg) {
  // RegionRedPacketPresenter opens the grab's result screen, or shows the refusal's tip.
  draws.push_back(msg);
  // Results are queued and not overwritten, so two that arrive before the presenter looks are both
  // kept.
  SetDirty();
}

void RegionRedPacketData::OnReset() {
  core::GameDataNode::OnReset();
  infolist.clear();
  // Pending results go too, or the next account would be shown the grabs of this one.
  draws.clear();
}

// ---- RegionRedPacketHelper ----

const pbproto::RegionRedPacketInfo* RegionRedPacketHelper::GetRegionRedPacketInfoByUid(core::GameAgentBase& agent,
                                                                                       const std::string& uid) {
  const auto& list = agent.Get<RegionRedPacketData>().infolist;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.Uid == uid; });
  // Points into infolist, so it is valid only until the next notify or reset. Copy what has to
  // last longer.
  return it == list.end() ? nullptr : &*it;
}

const config::RegionRedPacket* RegionRedPacketHelper::GetRegionRedPacketConfig(std::int32_t redPacketItemId) {
  return config::RegionRedPacketTable::Instance().Get(redPacketItemId);
}

void RegionRedPacketHelper::RequestRegionPacket(core::GameAgentBase& agent, pbproto::RegionRedPacketReqType reqType,
                                                const std::string& uid) {
  pbproto::RegionPacketRequest req;
  req.reqType = reqType;
  req.Uid = uid;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Reads the per-player totals in DrawTotalList, not the single draws in drawList. An unknown
// packet and a player without an entry both give 0.
std::int32_t RegionRedPacketHelper::GetSelfGettedRedPacketCount(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetRegionRedPacketInfoByUid(agent, uid);
  if (!info) return 0;
  const std::string me = PlayerUidOf(agent);
  for (const auto& d : info->DrawTotalList) {
    if (d.PlayerUid == me) return d.Count;
  }
  return 0;
}

std::int32_t RegionRedPacketHelper::GetSelfGettedRedPacketDiamondCount(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetRegionRedPacketInfoByUid(agent, uid);
  if (!info) return 0;
  const std::string me = PlayerUidOf(agent);
  for (const auto& d : info->drawList) {
    // Returns the first draw of the player and does not add up later ones.
    if (d.Uid == me) return d.Num;
  }
  return 0;
}

std::int32_t RegionRedPacketHelper::GetAllGettedRedPacketDiamondCount(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetRegionRedPacketInfoByUid(agent, uid);
  if (!info) return 0;
  // Summed in 64 bits and then clamped: two draws of 2,000,000,000 give 2,147,483,647 and not a
  // wrapped negative number.
  std::int64_t sum = 0;
  for (const auto& d : info->drawList) sum += d.Num;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool RegionRedPacketHelper::IsInTime(std::int32_t hour) {
  // The end hour is excluded: with a start of 10 and an end of 22, hour 21 passes and hour 22 does
  // not.
  return config::ParameterTable::RegionRedPacketStartTime <= hour && hour < config::ParameterTable::RegionRedPacketEndTime;
}

bool RegionRedPacketHelper::CheckRegionRedPacketIsInTime() { return IsInTime(core::GameTime::Now().Hour()); }

std::int32_t RegionRedPacketHelper::CompGemListDown(const pbproto::RegionRedPacketInfo& x,
                                                    const pbproto::RegionRedPacketInfo& y) {
  // Compares instead of subtracting, so distant times cannot overflow. A negative result puts x
  // first.
  if (x.NextStartTime != y.NextStartTime) return x.NextStartTime < y.NextStartTime ? -1 : 1;
  if (x.RedPacketID != y.RedPacketID) return x.RedPacketID > y.RedPacketID ? -1 : 1;
  return x.Uid.compare(y.Uid) < 0 ? -1 : (x.Uid == y.Uid ? 0 : 1);
}

std::vector<pbproto::RegionRedPacketInfo> RegionRedPacketHelper::GetHandleRegionRedPacketInfo(core::GameAgentBase& agent) {
  std::vector<pbproto::RegionRedPacketInfo> out;
  for (const auto& p : agent.Get<RegionRedPacketData>().infolist) {
    const auto* row = GetRegionRedPacketConfig(p.RedPacketID);
    // The null check also guards the reads of DrawMax and Wave below: a packet whose id has no row
    // is left out.
    if (!row || row->Type != pbproto::RegionRedPacktType::RegionRedPacktNormal) continue;
    // With DrawMax 2 and Wave 3, a packet at Index 1 with one own grab stays. A second grab or
    // reaching Index 3 takes it out.
    if (GetSelfGettedRedPacketCount(agent, p.Uid) >= row->DrawMax || p.Index == row->Wave) continue;
    out.push_back(p);
  }
  // "< 0" turns the three-way result into the strict order the sort needs, where equal packets
  // compare as false.
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return CompGemListDown(x, y) < 0; });
  return out;
}

void RegisterRedPacketNodes(core::AgentModule& module) {
  module.AddNode<RegionData>();
  module.AddNode<RegionRedPacketData>();
}

}  // namespace social

// Ties the server messages to their handlers. A new handler has to be listed here, and the names
// are qualified because this stands outside the namespace.
NET_PROTO_EVENTS(social::RegionData, &social::RegionData::HandleNotify)
NET_PROTO_EVENTS(social::RegionRedPacketData, &social::RegionRedPacketData::OnRegionRedPacketNotify,
                 &social::RegionRedPacketData::OnRegionRedPacketDrawNotify)
