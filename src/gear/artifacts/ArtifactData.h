// The player's artifacts as the server keeps them: one record per hero uid in the order
// received, the same records by hero uid, and the uids of the active artifacts (a level above
// 1 or a star of 0 or more) that the hero system marks on the heroes (Flag::UIDs when that set
// changed). The skill-choice push opens the skill-choice screen ("Unit_ArtifacSkill") by row
// name, or shows the "NoSkills" tip when it brings no candidate. Emptied before each login.
//
//   const pbproto::ArtifactInfo* artifact = agent.Get<gear::ArtifactData>().Get(heroUid);
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "hero/data/UIDStore.h"
#include "net/messages/artifact.pb.h"

namespace gear {

// The skill-choice screen (Unit_ArtifacSkill).
class IArtifactSkillDialog {
 public:
  virtual ~IArtifactSkillDialog() = default;
  virtual void Assign(const std::string& heroUid, std::int32_t index, const std::vector<std::int32_t>& skillIDList) = 0;
};

class ArtifactData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class Flag : std::int32_t { None = 0, UIDs = 2 };
  using GameDataNode::SetDirty;

  void OnArtifactNotify(const pbproto::ArtifactNotify& msg);
  void OnArtifactSkillNotify(const pbproto::ArtifactToSelectSkillNotify& msg);
  // Before each game login: no artifacts, no active set.
  void OnReset() override;

  // The hero's record, or null.
  const pbproto::ArtifactInfo* Get(const std::string& heroUid) const;
  pbproto::ArtifactInfo* GetMutable(const std::string& heroUid);

  std::vector<pbproto::ArtifactInfo> Infos;
  hero::UIDStore heroUIDs;

 private:
  void HandleUIDs();
  std::unordered_map<std::string, std::size_t> heroArtifact_;
};

}  // namespace gear
