// The artifact contract slots as the server keeps them: one record per slot number in the
// order first received (a push replaces a slot by its number or adds it; nothing is removed),
// and the captain and member uids of every slot (empty sides included) that the hero system
// marks on the heroes (Flag::Captain, Flag::Follower when those sets changed). Emptied before
// each game login; the login's push refills it.
//
//   const auto& slots = agent.Get<gear::ArtifactContractData>().artiInfoList;
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "hero/data/UIDStore.h"
#include "net/messages/artifact.pb.h"

namespace gear {

class ArtifactContractData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class Flag : std::int32_t { None = 0, Captain = 1, Follower = 2 };
  using GameDataNode::SetDirty;

  void OnArtifactContractNotify(const pbproto::ArtifactContractNotify& msg);
  void OnReset() override;

  std::vector<pbproto::ArtifactContractInfo> artiInfoList;
  hero::UIDStore capUidList;
  hero::UIDStore followerUidList;
};

}  // namespace gear
