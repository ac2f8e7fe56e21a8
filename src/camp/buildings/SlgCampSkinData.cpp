/*
 * Holds the player's camp skins and turns the active ones into summed bonuses. A push merges into
 * the skin list, the active marks are refreshed from that list, and the sums are then recomputed
 * from both with the config rows. Requests go out separately and leave the stored state as it is.
 */
#include "camp/buildings/SlgCampSkinData.h"

#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace camp {

namespace {
void AddPairs(std::map<std::int32_t, double>& sums, const std::vector<double>& pairs) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) sums[static_cast<std::int32_t>(pairs[i])] += pairs[i + 1];
}
}  // namespace

void SlgCampSkinData::CampSkinNotify(const pbproto::CampSkinNotify& msg) {
  // Skins are never dropped: a snapshot merges like an update.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      SlgCampSkinDatas, msg.skins, false,
      [](const pbproto::CampSkinInfo& a, const pbproto::CampSkinInfo& b) { return a.CampSkinId == b.CampSkinId; });
  // AdditionRefresh reads these marks to judge collections, so they must be current before it
  // runs.
  for (const pbproto::CampSkinInfo& skin : SlgCampSkinDatas) SlgCampSkinActiveDict[skin.CampSkinId] = skin.IsActive;
  AdditionRefresh();
  SetDirty();
}

void SlgCampSkinData::AdditionRefresh() {
  SlgCampSkinTotalAdditionDict.clear();
  const config::CampSkinTable& skins = config::CampSkinTable::Instance();
  for (const pbproto::CampSkinInfo& skin : SlgCampSkinDatas) {
    if (!skin.IsActive) continue;
    if (const config::CampSkin* row = skins.Get(skin.CampSkinId)) AddPairs(SlgCampSkinTotalAdditionDict, row->AdditionList);
  }
  const config::CampSkinCollectTable& collects = config::CampSkinCollectTable::Instance();
  for (std::int32_t setId : collects.GetAllSetIndex()) {
    const config::CampSkinCollect* row = collects.Get(setId);
    if (!row || row->AdditionList.empty()) continue;
    const std::vector<std::int32_t> members = skins.GetSkinsByCollectId(setId);
    // A collection with no listed skins would otherwise pass the check below as complete and hand
    // out its bonus.
    if (members.empty()) continue;
    bool complete = true;
    for (std::int32_t id : members) {
      auto it = SlgCampSkinActiveDict.find(id);
      if (it == SlgCampSkinActiveDict.end() || !it->second) {
        complete = false;
        break;
      }
    }
    if (complete) AddPairs(SlgCampSkinTotalAdditionDict, row->AdditionList);
  }
}

void SlgCampSkinData::SendReq(const pbproto::CampSkinRequest& request) {
  core::GameAgentBase* owner = agent.Get();
  if (!owner) return;
  net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, request);
}

void SlgCampSkinData::OnReset() {
  GameDataNode::OnReset();
  SlgCampSkinTotalAdditionDict.clear();
  SlgCampSkinDatas.clear();
  // Per-account state: the active marks go with the skins.
  SlgCampSkinActiveDict.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgCampSkinData, &camp::SlgCampSkinData::CampSkinNotify)
