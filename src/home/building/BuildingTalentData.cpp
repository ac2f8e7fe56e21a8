/*
 * Applies the server's research pushes to this node's fields, then marks the node dirty. The level
 * push raises the plain dirty mark, while the two help pushes raise the TechHelp flag. OnReset
 * empties the fields between logins.
 */
#include "home/building/BuildingTalentData.h"

#include <algorithm>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace home {

void BuildingTalentData::OnTalentNotify(const pbproto::TalentNotify& msg) {
  // An initial push starts from an empty map, so talents it leaves out fall back to level 0; a
  // later push overwrites just the talents it names.
  if (msg.isInit) talentLevel.clear();
  for (const pbproto::TalentInfo& info : msg.infoList) talentLevel[info.ID] = info.Level;
  SetDirty();
}

void BuildingTalentData::OnTechHelpNotify(const pbproto::TechHelpNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      TechHelpInfos, msg.infoList, msg.isInit,
      [](const pbproto::TechHelpInfo& a, const pbproto::TechHelpInfo& b) { return a.playerUId == b.playerUId; });
  // Removals run after the merge, so a player named in both lists of one message ends up without a
  // request.
  std::erase_if(TechHelpInfos, [&](const pbproto::TechHelpInfo& info) {
    return std::ranges::find(msg.removeList, info.playerUId) != msg.removeList.end();
  });
  SetDirty(BuildingFlag::TechHelp);
}

void BuildingTalentData::OnTechHelpDateNotify(const pbproto::TechHelpDateNotify& msg) {
  HelpTimes = msg.HelpeTimes;
  HelpedTimes = msg.HelpedTimes;
  SendPlayerUID.assign(msg.SendPlayerUID.begin(), msg.SendPlayerUID.end());
  SetDirty(BuildingFlag::TechHelp);
}

// Every game login starts from nothing learnt, so that a second account never reads the
// first one's research levels before its own snapshot arrives.
void BuildingTalentData::OnReset() {
  GameDataNode::OnReset();
  talentLevel.clear();
  SelectTalentID = 0;
  HelpTimes = 0;
  HelpedTimes = 0;
  SendPlayerUID.clear();
  TechHelpInfos.clear();
}

}  // namespace home

NET_PROTO_EVENTS(home::BuildingTalentData, &home::BuildingTalentData::OnTalentNotify, &home::BuildingTalentData::OnTechHelpNotify,
                 &home::BuildingTalentData::OnTechHelpDateNotify)
