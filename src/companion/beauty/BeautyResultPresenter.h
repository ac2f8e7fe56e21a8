// Opens the companions' result screens BeautyData kept from this frame's pushes (a quality rise,
// a talk's result, an unlocked skill over the cultivation screen, a new companion, a gift's
// result): the data node merges and marks, this agent node shows. Wired at start-up beside the
// companion nodes.
//
//   core::AgentModule::Game().AddNode<companion::BeautyResultPresenter>();   // preloaded
//   // BeautyUnlockNotify (not by travel) -> BeautyData::pendingShows -> BeautyGetDialog
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace companion {

class BeautyResultPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace companion
