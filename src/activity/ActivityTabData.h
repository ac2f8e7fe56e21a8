// The activity page being shown: its unlock id, dialog class name, the page argument's extra id
// and the layout groups of its entry row; the tab strip selects the tab whose group is listed.
//
//   agent.Get<activity::ActivityTabData>().Setup(row.LayoutGroup, row.ID(), param.extraID, row.Dialog);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "core/GameDataNode.h"

namespace activity {

class ActivityTabData : public core::GameDataNode, public core::IPreloadNode {
 public:
  config::SystemUnlockID SystemID{};
  std::string DialogName;
  std::int32_t ExtraID = 0;
  std::vector<std::int32_t> GroupID;

  // Stores the four values and marks the node changed (no flag).
  void Setup(const std::vector<std::int32_t>& groupID, config::SystemUnlockID sysID, std::int32_t extraID,
             const std::string& dialogName);
};

}  // namespace activity
