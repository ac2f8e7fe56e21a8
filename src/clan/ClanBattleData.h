// The player's standing in the running clan battle as the server last pushed it (its personal
// part): the clan's total contribution, which the contribution-award banner measures against.
//
//   double total = agent.Get<clan::ClanBattleData>().allClanContribution;
#pragma once

#include "core/GameDataNode.h"

namespace pbproto {
class ClanBattlePersonNotify;
}

namespace clan {

class ClanBattleData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The clan's total contribution in the current clan battle; 0 before the first push.
  double allClanContribution = 0;

  void OnClanBattlePersonNotify(const pbproto::ClanBattlePersonNotify& msg);
  void OnReset() override;
};

}  // namespace clan
