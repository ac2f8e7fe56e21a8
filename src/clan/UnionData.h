// The player's alliance, as the alliance brief reports it: UnionID is the
// alliance id, none while the player has no alliance (or no brief arrived).
//
//   const auto& id = agent.Get<clan::UnionData>().UnionID;
//   if (id) ShowAlliance(*id);
#pragma once

#include <optional>
#include <string>

#include "core/GameDataNode.h"

namespace pbproto {
class SlgUnionPlayerBriefNotify;
}

namespace clan {

class UnionData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::optional<std::string> UnionID;

  bool HaveUnion() const { return UnionID.has_value(); }
  // An empty id, or a brief without its record, means no alliance.
  void OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify);
  void OnReset() override;
};

}  // namespace clan
