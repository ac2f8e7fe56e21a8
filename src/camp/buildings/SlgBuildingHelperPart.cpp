// The camp rules of the march units' parts: lookups, unworn parts, the better-part
// tests, one-key wear and compose, attribute sums, compose partners and the requests.
#include <algorithm>

#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Accessory.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/campcoach.pb.h"

namespace camp {

namespace {

// The camp building that CoachWithOutTownGateHasPartUnitIsBetter skips. The other rules treat its
// ID like any other wearer's.
constexpr std::int32_t kTownGateCamp = 10801;
// Gates HasPartUnitIsBetterByID only. CheckPartUnitIsBetter and OnKeyWearLst give the same answer
// in every season.
constexpr std::int32_t kBetterPartSeason = 5;

// Hands out the agent's own list, not a copy, or null when there is no agent. Every PartList built
// from it holds pointers to its elements, so use such a list at once and do not keep it across a
// change of the parts.
const std::vector<pbproto::AccessoryInfo>* Parts() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgBPartData>().AccessoryInfoLst : nullptr;
}

// The part's Accessory row; a part without one is left out of every rule (logged once).
const config::Accessory* Row(const pbproto::AccessoryInfo& part) {
  const config::Accessory* row = part.GetAccessoryCfg();
  if (!row) {
    // One flag serves all parts, so only the first part found without a row is named in the log.
    // Later ones are skipped in silence, even when their AccessoryID differs.
    static bool logged = false;
    if (!logged)
      core::Log::Error("[Camp] part " + part.AccessoryUid + " has no Accessory row " + std::to_string(part.AccessoryID));
    logged = true;
  }
  return row;
}

// Shared by the three requests below. Without an agent the request is dropped and the caller is
// not told.
void SendParts(const pbproto::AccessoryRequest& req) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

}  // namespace

// Searches the map, not the list that Parts() returns. The result therefore has a different
// address from the same part in a PartList, so compare such parts by AccessoryUid and not by
// pointer.
const pbproto::AccessoryInfo* SlgBuildingHelper::GetAccessoryInfoByUid(const std::string& uid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  const auto& map = agent->Get<SlgBPartData>().AccessoryInfoMaps;
  auto it = map.find(uid);
  return it == map.end() ? nullptr : &it->second;
}

// Owner 0 marks a part that nobody wears. Type 0 asks for every such part and skips the row check,
// so parts without a row are included and callers that need the row must test for it themselves.
// Any other type drops them.
SlgBuildingHelper::PartList SlgBuildingHelper::GetNoWearAccessoryInfo(std::int32_t type) {
  PartList out;
  if (const auto* parts = Parts()) {
    for (const pbproto::AccessoryInfo& part : *parts) {
      if (part.Owner != 0) continue;
      if (type != 0) {
        const config::Accessory* row = Row(part);
        if (!row || static_cast<std::int32_t>(row->Type) != type) continue;
      }
      out.push_back(&part);
    }
  }
  return out;
}

SlgBuildingHelper::PartList SlgBuildingHelper::GetNoWearAccessoryInfoByID(std::int32_t itemID, const PartList* excludeLst) {
  PartList out;
  if (const auto* parts = Parts()) {
    for (const pbproto::AccessoryInfo& part : *parts) {
      if (part.Owner != 0 || part.AccessoryID != itemID) continue;
      // Exclusion goes by address, so excludeLst must hold pointers from the current list, as the
      // PartList methods here return them. A copy of a part, or a pointer from
      // GetAccessoryInfoByUid, would exclude nothing.
      if (excludeLst && std::find(excludeLst->begin(), excludeLst->end(), &part) != excludeLst->end()) continue;
      out.push_back(&part);
    }
  }
  return out;
}

// Returns the worn parts in list order, which decides which part counts when two share a type. A
// campId of 0 would match the unworn parts.
SlgBuildingHelper::PartList SlgBuildingHelper::GetAccessoryInfoByOnwer(std::int32_t campId) {
  PartList out;
  if (const auto* parts = Parts()) {
    for (const pbproto::AccessoryInfo& part : *parts) {
      if (part.Owner == campId) out.push_back(&part);
    }
  }
  return out;
}

// The first worn part of the type wins here, while HasPartUnitIsBetterByID and OnKeyWearLst let
// the last one win.
const pbproto::AccessoryInfo* SlgBuildingHelper::GetAccessoryInfoByOnwerAndType(std::int32_t campId, std::int32_t type) {
  for (const pbproto::AccessoryInfo* part : GetAccessoryInfoByOnwer(campId)) {
    const config::Accessory* row = Row(*part);
    if (row && static_cast<std::int32_t>(row->Type) == type) return part;
  }
  return nullptr;
}

// Counts parts, not types: parts without a row and two parts of one type count as well.
bool SlgBuildingHelper::CheckPartIsAllWear(std::int32_t campId) { return GetAccessoryInfoByOnwer(campId).size() == 5; }

// Compares the chosen part with the first worn part of its type. Over a worn score of 60, a 70 is
// better and another 60 is not; an empty slot makes any part with a row better. The chosen part
// need not be in the player's list.
bool SlgBuildingHelper::CheckPartUnitIsBetter(std::int32_t campId, const pbproto::AccessoryInfo& curChooseInfo) {
  const config::Accessory* chosen = Row(curChooseInfo);
  if (!chosen) return false;
  for (const pbproto::AccessoryInfo* worn : GetAccessoryInfoByOnwer(campId)) {
    const config::Accessory* row = Row(*worn);
    if (row && row->Type == chosen->Type) return row->Score < chosen->Score;
  }
  return true;
}

bool SlgBuildingHelper::HasPartUnitIsBetterByID(std::int32_t campId) {
  if (net::LoginHelper::GetSeasonID() < kBetterPartSeason) return false;
  // Keyed by type, so a later worn part of the same type replaces an earlier one: worn scores 50
  // then 60 leave 60 to beat.
  std::map<pbproto::AccessoryType, const config::Accessory*> worn;
  for (const pbproto::AccessoryInfo* part : GetAccessoryInfoByOnwer(campId)) {
    if (const config::Accessory* row = Row(*part)) worn[row->Type] = row;
  }
  for (const pbproto::AccessoryInfo* part : GetNoWearAccessoryInfo(0)) {
    const config::Accessory* row = Row(*part);
    if (!row) continue;
    auto it = worn.find(row->Type);
    // An empty slot is enough for a yes. Otherwise the score must be strictly higher, so equal
    // parts raise no hint.
    if (it == worn.end() || row->Score > it->second->Score) return true;
  }
  return false;
}

// Inherits the season gate from HasPartUnitIsBetterByID, and answers false while there is no list
// of teams.
bool SlgBuildingHelper::CoachWithOutTownGateHasPartUnitIsBetter() {
  const std::vector<pbproto::CampCoachInfo>* teams = GetCoachInfos();
  if (!teams) return false;
  for (const pbproto::CampCoachInfo& team : *teams) {
    if (team.CampId != kTownGateCamp && HasPartUnitIsBetterByID(team.CampId)) return true;
  }
  return false;
}

// Plans the best part for each type and returns only the uids that have to be put on. Slots start
// with the worn parts, then unworn parts compete for them. An empty result means that nothing
// would improve.
std::vector<std::string> SlgBuildingHelper::OnKeyWearLst(std::int32_t campId) {
  struct Slot {
    pbproto::AccessoryType type;
    const pbproto::AccessoryInfo* part;
    std::int32_t score;
  };
  std::vector<Slot> slots;  // in the order the slot types first entered
  auto find = [&](pbproto::AccessoryType type) {
    return std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.type == type; });
  };
  const PartList wornParts = GetAccessoryInfoByOnwer(campId);
  for (const pbproto::AccessoryInfo* part : wornParts) {
    // Reads the row directly instead of through Row(), so a worn part without one is skipped here
    // without a log line.
    const config::Accessory* row = part->GetAccessoryCfg();
    if (!row) continue;
    auto it = find(row->Type);
    if (it == slots.end()) {
      slots.push_back({row->Type, part, row->Score});
    } else {
      *it = {row->Type, part, row->Score};
    }
  }
  for (const pbproto::AccessoryInfo* part : GetNoWearAccessoryInfo(0)) {
    const config::Accessory* row = Row(*part);
    if (!row) continue;
    // A challenger must beat the current holder strictly, so the worn part survives a tie and the
    // first of equal unworn parts stays. With 60 worn and 70 then 90 unworn, 70 takes the slot and
    // 90 takes it from 70.
    auto it = find(row->Type);
    if (it == slots.end()) {
      slots.push_back({row->Type, part, row->Score});
    } else if (row->Score > it->score) {
      *it = {row->Type, part, row->Score};
    }
  }
  std::vector<std::string> uids;
  for (const Slot& s : slots) {
    // A slot still held by a worn part needs no request. Comparing addresses works because both
    // lists point into the same vector.
    if (std::find(wornParts.begin(), wornParts.end(), s.part) == wornParts.end()) uids.push_back(s.part->AccessoryUid);
  }
  return uids;
}

// Groups unworn parts by what they compose into, not by their own ID, so different kinds can share
// a group. Groups stand in the order their first part was met. A quaility of -1 lifts the limit;
// otherwise parts above it are left out.
std::vector<std::pair<std::int32_t, SlgBuildingHelper::PartList>> SlgBuildingHelper::GetOnKeyCanComposeMap(
    std::int32_t quaility) {
  std::vector<std::pair<std::int32_t, PartList>> groups;
  for (const pbproto::AccessoryInfo* part : GetNoWearAccessoryInfo(0)) {
    const config::Accessory* row = Row(*part);
    // A NextID of 0 means that the part composes into nothing.
    if (!row || row->NextID == 0) continue;
    if (quaility != -1 && row->Quality > quaility) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row->NextID; });
    if (it == groups.end()) {
      groups.emplace_back(row->NextID, PartList{part});
    } else {
      it->second.push_back(part);
    }
  }
  // Must run after the grouping, since a group's size is final only then. Two parts are too few
  // and three are enough.
  std::erase_if(groups, [](const auto& g) { return g.second.size() <= 2; });
  return groups;
}

// Type 0 sums the base attributes, any other value the advanced ones.
std::vector<std::pair<double, double>> SlgBuildingHelper::GetAccessoryInfoAllAttrByID(std::int32_t campId, std::int32_t type) {
  config::Accessory::AttrPairs sums;
  for (const pbproto::AccessoryInfo* part : GetAccessoryInfoByOnwer(campId)) {
    const config::Accessory* row = Row(*part);
    if (!row) continue;
    for (const auto& [id, value] : type == 0 ? row->GetAttrBaseMaps() : row->GetAttrAdvanceMaps()) {
      // Merges by attribute ID: 1:10 from one part and 1:5, 3:1 from another give 1:15, 3:1.
      config::Accessory::AddAttr(sums, id, value);
    }
  }
  return sums;
}

// Finds up to two unworn partners of the same AccessoryID, stricter than the shared NextID of
// GetOnKeyCanComposeMap. With the part itself they make three. Fewer may come back, so check the
// size. The part is left out by uid, which also works when info is a copy.
SlgBuildingHelper::PartList SlgBuildingHelper::GetAccessoryInfoCanLvUp(const pbproto::AccessoryInfo& info) {
  PartList out;
  for (const pbproto::AccessoryInfo* part : GetNoWearAccessoryInfo(0)) {
    if (part->AccessoryID != info.AccessoryID || part->AccessoryUid == info.AccessoryUid) continue;
    out.push_back(part);
    if (out.size() == 2) break;
  }
  return out;
}

bool SlgBuildingHelper::IsPartDataDirty() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<SlgBPartData>().IsDirty();
}

void SlgBuildingHelper::RequestCellWearPart(std::int32_t campID, const std::vector<std::string>& uids) {
  pbproto::AccessoryRequest req;
  req.reqType = pbproto::AccessoryRequestType::AccessoryReqPutOn;
  req.SettargetCampId(campID);
  req.uidList = uids;
  SendParts(req);
}

void SlgBuildingHelper::RequestCellPutOffPart(std::int32_t campID, const std::vector<std::string>& uids) {
  pbproto::AccessoryRequest req;
  req.reqType = pbproto::AccessoryRequestType::AccessoryReqTakeOff;
  req.SettargetCampId(campID);
  req.uidList = uids;
  SendParts(req);
}

// Leaves the target camp unset, unlike the wear and take-off requests; each param carries its own
// uids.
void SlgBuildingHelper::RequestCellComposePart(const std::vector<pbproto::AccessoryCompoundParam>& paramList) {
  pbproto::AccessoryRequest req;
  req.reqType = pbproto::AccessoryRequestType::AccessoryReqCompound;
  req.compoundParams = paramList;
  SendParts(req);
}

}  // namespace camp
