// Starts the quest completion banner for the quests QuestData marked in this frame's pushes: the
// data node merges and marks, this agent node shows. Wired at start-up beside the quest nodes.
//
//   core::AgentModule::Game().AddNode<quest::QuestBannerPresenter>();   // preloaded with the game
//   // QuestNotify moves 102 to claimable -> QuestData::BannerQuestIds {102} -> the banner shows 102
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace quest {

class QuestBannerPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace quest
