// A player-state node made when a player has entered the game: its reset, which
// runs before every game login started from the login screen, clears what belongs
// to the previous user (the dialogs' package replacements, the per-user local values).
//
//   agent.Get<net::OnEnterGameNode>().OnEnter();   // after a successful login
//   core::GameAgentBase::ResetDatas();              // logs "OnEnterGameNode-Reset"
#pragma once

#include "core/GameDataNode.h"

namespace net {

class OnEnterGameNode : public core::GameDataNode {
 public:
  void OnEnter() {}
  void OnReset() override;
};

}  // namespace net
