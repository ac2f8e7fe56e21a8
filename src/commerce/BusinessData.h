// The level-fund records the server pushes for the level-fund and growth passes.
//
//   for (const pbproto::LevelFundInfo& fund : agent.Get<commerce::BusinessData>().LevelFundInfos) ...
#pragma once

#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/levelfund.pb.h"

namespace commerce {

class BusinessData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // isInit replaces the list; otherwise each entry replaces the first record of its Id or is appended.
  void OnNotifyLevelFund(const pbproto::LevelFundNotify& notify);
  // Only marks the node changed: the pass records live with the pass model.
  void OnNotifyBattlePass(const pbproto::BattlePassNotify& notify);

  std::vector<pbproto::LevelFundInfo> LevelFundInfos;
  // No push fills it.
  std::optional<pbproto::BattlePassInfo> BattlePassInfos;
};

}  // namespace commerce
