// Opens the artifact skill-choice screen for the offers ArtifactData kept from this frame's pushes:
// the data node merges and marks, this agent node shows. Wired at start-up beside the gear nodes.
//
//   core::AgentModule::Game().AddNode<gear::ArtifactSkillPresenter>();   // preloaded with the game
//   // ArtifactToSelectSkillNotify {11, 12} -> ArtifactData::SkillOffers -> "Unit_ArtifacSkill"
//   // ArtifactToSelectSkillNotify {}       -> the "NoSkills" tip
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace gear {

class ArtifactSkillPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace gear
