/*
 * Applies server pushes to a client copy of the march-team camp records and the barrack record.
 * List pushes and single-record pushes share one merge keyed by CampId, while a barrack push
 * replaces its record outright. Each handler ends by marking the node dirty.
 */
#include "camp/buildings/SlgBCoachData.h"

#include <array>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace camp {

namespace {
bool SameCamp(const pbproto::CampCoachInfo& a, const pbproto::CampCoachInfo& b) { return a.CampId == b.CampId; }
}  // namespace

// The result points into Infos, so look it up again after a push or reset instead of keeping it.
const pbproto::CampCoachInfo* SlgBCoachData::Find(std::int32_t campId) const {
  for (const pbproto::CampCoachInfo& info : Infos) {
    if (info.CampId == campId) return &info;
  }
  return nullptr;
}

void SlgBCoachData::OnCampCoachLstNotify(const pbproto::CampCoachListNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(Infos, msg.info, msg.isInit, SameCamp);
  SetDirty();
}

void SlgBCoachData::OnCampCoachNotify(const pbproto::CampCoachNotify& msg) {
  if (msg.info) {
    // One record: always an update, never the whole list.
    std::array<pbproto::CampCoachInfo, 1> one{*msg.info};
    core::GameDataNodeHelper::AddOrUpdateWithDirty(Infos, std::move(one), false, SameCamp);
  }
  SetDirty();
}

void SlgBCoachData::OnCampBarrackNotify(const pbproto::CampBarrackNotify& msg) {
  campBarrackInfo = msg.info;
  // A push without a record still replaces campBarrackInfo, but both counters keep their last
  // values.
  if (msg.info) {
    coachFixCount = msg.info->CoachFixCount;
    useItemTimes = msg.info->StaminaItemRecoverCount;
  }
  SetDirty();
}

void SlgBCoachData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(Infos); }

void SlgBCoachData::OnReset() {
  GameDataNode::OnReset();
  Infos.clear();
  campBarrackInfo.reset();
  coachFixCount = 0;
  useItemTimes = 0;
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBCoachData, &camp::SlgBCoachData::OnCampCoachLstNotify, &camp::SlgBCoachData::OnCampCoachNotify,
                 &camp::SlgBCoachData::OnCampBarrackNotify)
