// The camp help state: the player's own help figures per kind of camp work (the items
// with an open request, helps given and received) and other players' open requests per
// kind. The research help lives in BuildingTalentData.
//
//   const auto& help = agent.Get<home::HelpData>();
//   auto it = help.AskHelpMap.find(pbproto::HelpType::HelpTrain);
#pragma once

#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/help.pb.h"

namespace home {

class HelpData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<pbproto::HelpType, pbproto::AskHelpData> AskHelpMap;
  std::map<pbproto::HelpType, std::vector<pbproto::HelpInfo>> HelpMap;

  void OnAskHelpDataNotify(const pbproto::AskHelpDataNotify& msg);
  void OnHelpNotify(const pbproto::HelpNotify& msg);
  void OnHelpRemoveNotify(const pbproto::HelpRemoveNotify& msg);
  void OnReset() override;
};

}  // namespace home
