#include "camp/buildings/SlgBPartData.h"

#include <algorithm>
#include <unordered_set>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "platform/engine/Debug.h"

namespace camp {

void SlgBPartData::OnPartNotify(const pbproto::AccessoryNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(AccessoryInfoMaps, msg.infoList, msg.isInit,
                                                 [](const pbproto::AccessoryInfo& a) { return a.AccessoryUid; });
  core::GameDataNodeHelper::RemoveAll(AccessoryInfoMaps, msg.delList);
  // The list merge by uid, as the helper's list form does it (a snapshot replaces the list, an
  // update replaces the first record of its uid in place or appends), through the index.
  if (msg.isInit) {
    AccessoryInfoLst = msg.infoList;
    for (pbproto::AccessoryInfo& record : AccessoryInfoLst) {
      record.OnUpdate(nullptr);
      record.SetIsDirty(true);
    }
    RebuildIndex();
  } else {
    for (const pbproto::AccessoryInfo& incoming : msg.infoList) {
      auto [it, added] = _listIndex.try_emplace(incoming.AccessoryUid, AccessoryInfoLst.size());
      pbproto::AccessoryInfo record = incoming;
      if (added) {
        record.OnUpdate(nullptr);
        AccessoryInfoLst.push_back(std::move(record));
        AccessoryInfoLst.back().SetIsDirty(true);
      } else {
        pbproto::AccessoryInfo& held = AccessoryInfoLst[it->second];
        record.OnUpdate(&held);
        held = std::move(record);
        held.SetIsDirty(true);
      }
    }
  }
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> removed(msg.delList.begin(), msg.delList.end());
    std::erase_if(AccessoryInfoLst, [&](const pbproto::AccessoryInfo& a) { return removed.contains(a.AccessoryUid); });
    RebuildIndex();
  }
  SetDirty();
  platform::Debug::Log("SlgBPartData SetDirty");
}

void SlgBPartData::RebuildIndex() {
  _listIndex.clear();
  for (std::size_t i = 0; i < AccessoryInfoLst.size(); ++i) _listIndex.try_emplace(AccessoryInfoLst[i].AccessoryUid, i);
}

void SlgBPartData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(AccessoryInfoMaps); }

void SlgBPartData::OnReset() {
  GameDataNode::OnReset();
  AccessoryInfoMaps.clear();
  // Per-account state: the list goes with the dictionary.
  AccessoryInfoLst.clear();
  _listIndex.clear();
}

void SlgBCustomizationData::OnCampSkinNotify(const pbproto::SlgSkinNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      SkinInfos, msg.skins, msg.isInit, [](const pbproto::SlgSkinInfo& a, const pbproto::SlgSkinInfo& b) { return a.Skin == b.Skin; });
  // The skills are always the whole list.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      SkillInfos, msg.skills, true, [](const pbproto::SlgSkillInfo& a, const pbproto::SlgSkillInfo& b) { return a.BuffId == b.BuffId; });
  SetDirty();
}

void SlgBCustomizationData::OnClearDirty() {
  core::GameDataNodeHelper::ClearDirty(SkinInfos);
  core::GameDataNodeHelper::ClearDirty(SkillInfos);
}

void SlgBCustomizationData::OnReset() {
  GameDataNode::OnReset();
  SkinInfos.clear();
  SkillInfos.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBPartData, &camp::SlgBPartData::OnPartNotify)
NET_PROTO_EVENTS(camp::SlgBCustomizationData, &camp::SlgBCustomizationData::OnCampSkinNotify)
