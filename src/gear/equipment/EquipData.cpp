/*
 * Merges equipment pushes into infolist and forwards the callers' requests to the main connection.
 * Two things are derived from infolist: an index by wearer and type, and power values per race.
 * Both are filled on demand and dropped by ClearForces after a push or a reset, so code that
 * changes the list must call it too. Readers get the index through GetIndex, which checks that it
 * still fits the list.
 */
#include "gear/equipment/EquipData.h"

#include <algorithm>
#include <unordered_set>

#include "config/EquipTable.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "gear/GearRequests.h"
#include "net/ProtoEvent.h"

namespace gear {

void EquipData::HandleEvent(const pbproto::EquipNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      infolist, msg.infoList, msg.isInit,
      [](const pbproto::EquipInfo& a, const pbproto::EquipInfo& b) { return a.EquipUid == b.EquipUid; });
  // Removal runs after the merge, so a uid present in both lists of one push ends up gone.
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> del(msg.delList.begin(), msg.delList.end());
    std::erase_if(infolist, [&](const pbproto::EquipInfo& info) { return del.contains(info.EquipUid); });
  }
  ClearForces();
  SetDirty();
}

void EquipData::OnReset() {
  GameDataNode::OnReset();
  infolist.clear();
  ClearForces();
}

void EquipData::ClearForces() {
  // An emptied cache no longer matches the size of a non-empty list, which makes CachedForce
  // refill it with kUnknown.
  for (auto& cache : forceCache_) cache.clear();
  indexBuilt_ = false;
}

const std::vector<std::size_t>& EquipData::Index::Owned(const std::string& owner) const {
  static const std::vector<std::size_t> none;
  auto it = byOwner.find(owner);
  return it == byOwner.end() ? none : it->second;
}

const std::vector<std::size_t>& EquipData::Index::Bag(std::int32_t type) const {
  static const std::vector<std::size_t> none;
  auto it = bagByType.find(type);
  return it == bagByType.end() ? none : it->second;
}

EquipData::Index& EquipData::GetIndex() {
  // Address and size reveal a moved or resized list, but not a record replaced in its place; that
  // case relies on the flag cleared by each push.
  if (indexBuilt_ && indexData_ == infolist.data() && indexSize_ == infolist.size()) return index_;
  index_ = Index{};
  index_.rows.resize(infolist.size());
  const auto& table = config::EquipTable::Instance();
  for (std::size_t i = 0; i < infolist.size(); ++i) {
    const pbproto::EquipInfo& info = infolist[i];
    RowFacts& facts = index_.rows[i];
    if (const config::Equip* row = table.Get(info.EquipID)) {
      facts = {true, static_cast<std::int32_t>(row->Type), row->Quality, row->Star, row->EatExp, row->AwakeExp};
    }
    if (!info.Owner.empty()) {
      index_.byOwner[info.Owner].push_back(i);
      continue;
    }
    index_.bagUids.insert(info.EquipUid);
    // A record without a row still counts in bagUids but has no type to be filed under.
    if (facts.found) index_.bagByType[facts.type].push_back(i);
  }
  indexBuilt_ = true;
  indexData_ = infolist.data();
  indexSize_ = infolist.size();
  return index_;
}

void EquipData::SendReq(const pbproto::EquipPutOnRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipTakeOffRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipForgeRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipWordRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipSetLockRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipAwakeEatRequest& req) {
  if (agent) SendOnMain(*agent, req);
}
void EquipData::SendReq(const pbproto::EquipAwakeRequest& req) {
  if (agent) SendOnMain(*agent, req);
}

}  // namespace gear

NET_PROTO_EVENTS(gear::EquipData, &gear::EquipData::HandleEvent)
