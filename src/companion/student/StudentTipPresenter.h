// Shows the students' tips for what StudentData marked in this frame's pushes: the data node
// merges and marks, this agent node shows. Wired at start-up beside the companion nodes.
//
//   core::AgentModule::Game().AddNode<companion::StudentTipPresenter>();   // preloaded with the game
//   // StudentNotify answers a listed student's marriage request -> StudentDataFlag::MarryAnswered
//   //   -> the "MarrySuccess" tip
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace companion {

class StudentTipPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace companion
