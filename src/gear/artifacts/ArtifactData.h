// The player's artifacts as the server keeps them: one record per hero uid in the order
// received, the same records by hero uid, and the uids of the active artifacts (a level above
// 1 or a star of 0 or more) that the hero system marks on the heroes (Flag::UIDs when that set
// changed). The skill-choice pushes of a frame wait in SkillOffers (Flag::SkillOffer) for their
// presenter (gear/artifacts/ui/ArtifactSkillPresenter.h), which opens the skill-choice screen
// ("Unit_ArtifacSkill") by row name, or shows the "NoSkills" tip for an offer with no candidate.
// Emptied before each login.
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
  enum class Flag : std::int32_t { None = 0, UIDs = 2, SkillOffer = 4 };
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
  // This frame's skill-choice pushes, in order; emptied at the frame's end and by the presenter
  // that opens their screens.
  std::vector<pbproto::ArtifactToSelectSkillNotify> SkillOffers;

 protected:
  void OnClearDirty() override { SkillOffers.clear(); }

 private:
  void HandleUIDs();
  std::unordered_map<std::string, std::size_t> heroArtifact_;
};

}  // namespace gear
