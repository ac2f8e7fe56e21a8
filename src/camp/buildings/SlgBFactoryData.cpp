/*
 * Merges factory and sub-factory pushes into two separate nodes, both fed by CampFactoryNotify and
 * keyed by CampId. The factory node also derives a hero-to-factory index from its stored list, so
 * the list must be merged before the index is built.
 */
#include "camp/buildings/SlgBFactoryData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace camp {

void SlgBFactoryData::OnCampFactoryNotify(const pbproto::CampFactoryNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      CampFactoryInfos, msg.mainList, msg.isInit,
      [](const pbproto::CampFactoryInfo& a, const pbproto::CampFactoryInfo& b) { return a.CampId == b.CampId; });
  // Rebuilt from the merged list, not from the message: an update carrying one factory must keep
  // the heroes of the others, and a hero gone from the stored lists must drop out.
  heroUid2Build.clear();
  for (const pbproto::CampFactoryInfo& factory : CampFactoryInfos) {
    for (const pbproto::DispatchHero& hero : factory.HeroList) {
      // Entries with an empty uid name no hero and would otherwise share one key.
      if (!hero.HeroUid.empty()) heroUid2Build[hero.HeroUid] = factory.CampId;
    }
  }
  SetDirty();
}

void SlgBFactoryData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(CampFactoryInfos); }

void SlgBFactoryData::OnReset() {
  GameDataNode::OnReset();
  CampFactoryInfos.clear();
  heroUid2Build.clear();
}

void SlgBFactorySubData::OnCampFactoryChildNotify(const pbproto::CampFactoryNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      CampFactoryChildInfos, msg.ChildList, msg.isInit,
      [](const pbproto::CampFactoryChildInfo& a, const pbproto::CampFactoryChildInfo& b) { return a.CampId == b.CampId; });
  SetDirty();
}

void SlgBFactorySubData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(CampFactoryChildInfos); }

void SlgBFactorySubData::OnReset() {
  GameDataNode::OnReset();
  CampFactoryChildInfos.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBFactoryData, &camp::SlgBFactoryData::OnCampFactoryNotify)
NET_PROTO_EVENTS(camp::SlgBFactorySubData, &camp::SlgBFactorySubData::OnCampFactoryChildNotify)
