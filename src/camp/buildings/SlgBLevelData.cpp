/*
 * Tracks camp building records and turns changes in them into client reactions. An update is first
 * compared with the stored records to spot level rises and attribute openings, and is then merged,
 * after which the ordered pointer list is rebuilt. Update later marks records whose time has run
 * out. A second node stores builder queues and wait slots, the latter from the same CampNotify
 * that carries the camp records.
 */
#include "camp/buildings/SlgBLevelData.h"

#include <algorithm>

#include "camp/buildings/CampDialogs.h"
#include "core/GameDataNodeHelper.h"
#include "data/params/CampBuildings.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "unlock/UnlockServices.h"

namespace camp {

namespace {
bool SameBuilder(const pbproto::CampBuilderInfo& a, const pbproto::CampBuilderInfo& b) { return a.BuilderId == b.BuilderId; }
bool SameWait(const pbproto::CampBuildQueue& a, const pbproto::CampBuildQueue& b) { return a.Id == b.Id; }
}  // namespace

const pbproto::CampInfo* SlgBLevelData::Find(std::int32_t campId) const {
  auto it = _campInfos.find(campId);
  return it == _campInfos.end() ? nullptr : &it->second;
}

void SlgBLevelData::OnCampNotify(const pbproto::CampNotify& msg) {
  // A snapshot announces nothing, since its records are state and not changes. The comparison has
  // to come before the merge, which overwrites the old level and attribute values.
  if (!msg.isInit) {
    for (const pbproto::CampInfo& incoming : msg.infos) {
      if (const pbproto::CampInfo* stored = Find(incoming.CampId)) {
        if (stored->Level < incoming.Level) {
          IsAutoComplete = incoming.AutoComplete();
          CampDialogs::Open("SlgUpgradeTipDialog", incoming.CampId).Forget();
        }
        // Fires on the crossing from below 1 to 1 or more: 0 to 1 runs the action, 1 to 2 does
        // not.
        if (stored->OpenCampAttr < 1 && incoming.OpenCampAttr >= 1) {
          // The member is emptied before the call, so the action runs once and may itself store a
          // new one without losing it.
          auto action = std::move(ActiveVfxOn);
          ActiveVfxOn = nullptr;
          if (action) action();
        }
      }
      if (incoming.CampId == data::ClientParameterFields::SlgBeastCampCar1Id &&
          incoming.Level <= data::ClientParameterFields::SlgBeastCampCar1Level) {
        unlock::UnlockServices::Get().SetGuideGroup(data::ClientParameterFields::SlgBattleGuideId);
      }
    }
  }
  std::vector<pbproto::CampInfo> records = msg.infos;
  // Rearms the expiry watch for each pushed record; Update sets this flag to -1 once it has fired.
  for (pbproto::CampInfo& record : records) record.EndTimeFlag = record.EndTime;
  if (msg.isInit) _order.clear();
  for (const pbproto::CampInfo& record : records) {
    // Must precede the merge, after which new ids could no longer be told from known ones. An
    // order of 5, 9 and an update with 9, 12 gives 5, 9, 12; the search also drops an id repeated
    // within one push.
    if (msg.isInit || !_campInfos.contains(record.CampId)) {
      if (std::find(_order.begin(), _order.end(), record.CampId) == _order.end()) _order.push_back(record.CampId);
    }
  }
  core::GameDataNodeHelper::AddOrUpdateWithDirty(_campInfos, std::move(records), msg.isInit,
                                                 [](const pbproto::CampInfo& info) { return info.CampId; });
  RebuildList();
  SetDirty();
}

// The list holds pointers into _campInfos, so it has to be rebuilt whenever the merge may have
// added, replaced or removed records.
void SlgBLevelData::RebuildList() {
  std::vector<const pbproto::CampInfo*> list;
  list.reserve(_order.size());
  for (std::int32_t id : _order) {
    if (const pbproto::CampInfo* info = Find(id)) list.push_back(info);
  }
  _campInfosList = std::move(list);
}

void SlgBLevelData::Update() {
  if (_campInfosList.empty()) return;
  const std::int64_t now = net::ServerTimeHelper::GetUnixTime(agent.Get());
  for (std::int32_t id : _order) {
    auto it = _campInfos.find(id);
    if (it == _campInfos.end()) continue;
    pbproto::CampInfo& info = it->second;
    // Strictly past the end: with EndTime 160 nothing happens at 160, and at 161 the record is
    // marked. The -1 then keeps later frames from marking it again until a push restores the flag.
    if (info.StartTime >= 1 && info.EndTimeFlag >= 0 && info.EndTime < now) {
      info.EndTimeFlag = -1;
      info.SetIsDirty(true);
      SetDirty();
    }
  }
}

void SlgBLevelData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(_campInfos); }

void SlgBLevelData::OnReset() {
  GameDataNode::OnReset();
  _campInfos.clear();
  _order.clear();
  _campInfosList.clear();
  IsAutoComplete = false;
  ActiveVfxOn = nullptr;
}

void SlgBBuilderInfoData::OnCampCityInfoNotify(const pbproto::CampCityNotify& msg) {
  // A push without a city record leaves the queues as they were.
  if (msg.info) core::GameDataNodeHelper::AddOrUpdateWithDirty(CampBuilderInfos, msg.info->BuilderList, msg.isInit, SameBuilder);
  SetDirty();
}

void SlgBBuilderInfoData::OnWaitCampNotify(const pbproto::CampNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(CampWaitInfos, msg.BuildQueueList, msg.isInit, SameWait);
  SetDirty();
}

void SlgBBuilderInfoData::OnClearDirty() {
  core::GameDataNodeHelper::ClearDirty(CampBuilderInfos);
  core::GameDataNodeHelper::ClearDirty(CampWaitInfos);
}

void SlgBBuilderInfoData::OnReset() {
  GameDataNode::OnReset();
  CampBuilderInfos.clear();
  CampWaitInfos.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBLevelData, &camp::SlgBLevelData::OnCampNotify)
NET_PROTO_EVENTS(camp::SlgBBuilderInfoData, &camp::SlgBBuilderInfoData::OnCampCityInfoNotify,
                 &camp::SlgBBuilderInfoData::OnWaitCampNotify)
