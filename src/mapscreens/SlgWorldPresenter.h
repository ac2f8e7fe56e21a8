// Refreshes the world screen's camp arrows once the world's view changed: the world's HUD system
// marks a tick that moved or zoomed the camera or changed the area bounds (SlgWorldMarks::view),
// this agent node takes the mark in the frame's late step and, while the world screen is open,
// calls its OnWorldUpdate. The screen then acts once a change, not on every tick. Wired at
// start-up beside the world screens.
//
//   core::AgentModule::Game().AddNode<mapscreens::SlgWorldPresenter>();   // preloaded
//   // the camera moves -> HudSystem marks the view -> SlgWorldDialog::OnWorldUpdate in the late step
#pragma once

#include "core/GameAgentNode.h"

namespace mapscreens {

class SlgWorldPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace mapscreens
