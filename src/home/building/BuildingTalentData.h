// The research state of the home base's research building: the learnt level of every
// talent, the talent picked on the research tree, and the research-help state (the help
// counters, who the own request went to, other players' open requests). The research in
// progress is the research building's BuildingInfo (TalentID, UnlockTime).
//
//   const auto& data = agent.Get<home::BuildingTalentData>();
//   auto it = data.talentLevel.find(talentId);   // absent: level 0
//   if (data.IsDirty(home::BuildingFlag::TechHelp)) RefreshHelpBubble();
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/talent.pb.h"

namespace home {

enum class BuildingFlag : std::int32_t { TechHelp = 1 };

class BuildingTalentData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<std::int32_t, std::int32_t> talentLevel;
  std::int32_t SelectTalentID = 0;
  std::int32_t HelpTimes = 0;
  std::int32_t HelpedTimes = 0;
  std::vector<std::string> SendPlayerUID;
  std::vector<pbproto::TechHelpInfo> TechHelpInfos;

  void OnTalentNotify(const pbproto::TalentNotify& msg);
  void OnTechHelpNotify(const pbproto::TechHelpNotify& msg);
  void OnTechHelpDateNotify(const pbproto::TechHelpDateNotify& msg);
  void OnReset() override;
};

}  // namespace home
