/*
 * Applies artifact pushes to Infos, then rebuilds what is derived from it: the index by hero uid
 * and the set of active uids. Skill offers arrive separately and queue up until they are cleared.
 */
#include "gear/artifacts/ArtifactData.h"

#include <unordered_set>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

void ArtifactData::OnArtifactNotify(const pbproto::ArtifactNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, msg.infoList, msg.isInit,
      [](const pbproto::ArtifactInfo& a, const pbproto::ArtifactInfo& b) { return a.HeroUid == b.HeroUid; });
  // Deletions follow the merge, so a uid in both lists of one push ends up removed.
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> del(msg.delList.begin(), msg.delList.end());
    std::erase_if(Infos, [&](const pbproto::ArtifactInfo& info) { return del.contains(info.HeroUid); });
  }
  // The index stores positions in Infos, which merging and erasing can shift, so it is rebuilt in
  // full. Where a uid occurs twice, try_emplace keeps the first.
  heroArtifact_.clear();
  for (std::size_t i = 0; i < Infos.size(); ++i) heroArtifact_.try_emplace(Infos[i].HeroUid, i);
  HandleUIDs();
}

void ArtifactData::HandleUIDs() {
  heroUIDs.Clear();
  SkillOffers.clear();
  for (const pbproto::ArtifactInfo& info : Infos) {
    // Level 1 with star -1 is inactive; level 1 with star 0 is active.
    if (info.Level > 1 || info.Star >= 0) heroUIDs.Add(info.HeroUid);
  }
  if (heroUIDs.EndUpdate()) {
    SetDirty(Flag::UIDs);
  } else {
    SetDirty();
  }
}

void ArtifactData::OnArtifactSkillNotify(const pbproto::ArtifactToSelectSkillNotify& msg) {
  SkillOffers.push_back(msg);
  SetDirty(Flag::SkillOffer);
}

void ArtifactData::OnReset() {
  GameDataNode::OnReset();
  Infos.clear();
  heroArtifact_.clear();
  heroUIDs.Clear();
  SkillOffers.clear();
  heroUIDs.EndUpdate();
}

const pbproto::ArtifactInfo* ArtifactData::Get(const std::string& heroUid) const {
  auto it = heroArtifact_.find(heroUid);
  return it == heroArtifact_.end() || it->second >= Infos.size() ? nullptr : &Infos[it->second];
}

// Edits made through this pointer mark nothing dirty and leave heroUIDs as it was.
pbproto::ArtifactInfo* ArtifactData::GetMutable(const std::string& heroUid) {
  auto it = heroArtifact_.find(heroUid);
  return it == heroArtifact_.end() || it->second >= Infos.size() ? nullptr : &Infos[it->second];
}

}  // namespace gear

NET_PROTO_EVENTS(gear::ArtifactData, &gear::ArtifactData::OnArtifactNotify, &gear::ArtifactData::OnArtifactSkillNotify)
