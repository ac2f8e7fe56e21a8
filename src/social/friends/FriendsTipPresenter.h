// Shows the friends' tips for what FriendsData marked in this frame's pushes: the data node merges
// and marks, this agent node shows. Wired at start-up beside the social nodes.
//
//   core::AgentModule::Game().AddNode<social::FriendsTipPresenter>();   // preloaded with the game
//   // SearchInfoNotify of a player search with no one -> FriendsFlag::SearchFoundNobody -> the tip
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace social {

class FriendsTipPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace social
