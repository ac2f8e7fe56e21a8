/*
 * Merges pushed slots into the kept list, then rebuilds both uid sets from the whole list, since a
 * push may carry only some of the slots.
 */
#include "gear/artifacts/ArtifactContractData.h"

#include "net/ProtoEvent.h"

namespace gear {

void ArtifactContractData::OnArtifactContractNotify(const pbproto::ArtifactContractNotify& msg) {
  for (const pbproto::ArtifactContractInfo& incoming : msg.infoList) {
    bool held = false;
    for (pbproto::ArtifactContractInfo& slot : artiInfoList) {
      if (slot.No != incoming.No) continue;
      slot = incoming;
      held = true;
    }
    if (!held) artiInfoList.push_back(incoming);
  }
  capUidList.Clear();
  followerUidList.Clear();
  for (const pbproto::ArtifactContractInfo& slot : artiInfoList) {
    capUidList.Add(slot.CaptainHeroUid);
    followerUidList.Add(slot.FollowerHeroUid);
  }
  // Both results are taken before a flag is raised, so the two sets are already complete when
  // either flag is set.
  const bool captains = capUidList.EndUpdate();
  const bool followers = followerUidList.EndUpdate();
  if (captains) SetDirty(Flag::Captain);
  if (followers) SetDirty(Flag::Follower);
  // Runs on each push, so a push that leaves both sets unchanged still marks the node dirty.
  SetDirty();
}

void ArtifactContractData::OnReset() {
  GameDataNode::OnReset();
  artiInfoList.clear();
  capUidList.Clear();
  capUidList.EndUpdate();
  followerUidList.Clear();
  followerUidList.EndUpdate();
}

}  // namespace gear

NET_PROTO_EVENTS(gear::ArtifactContractData, &gear::ArtifactContractData::OnArtifactContractNotify)
