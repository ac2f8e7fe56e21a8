// Opens the result screen of a grab RegionRedPacketData kept from this frame's draw pushes (the
// new-year screen for an activity packet, the region's for a normal one), or shows the refusal's
// tip: the data node merges and marks, this agent node shows. Wired at start-up beside the chat
// and mail screens. RegionRedPacketHelper's openings of the red-packet screens are defined beside it.
//
//   core::AgentModule::Game().AddNode<social::RegionRedPacketPresenter>();   // preloaded
//   // RedPacketDrawNotify isSuccess of a normal packet -> RegionGetRedPacketDialog with its uid
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace social {

class RegionRedPacketPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace social
