// Which days of the season preview's daily rewards the player has received, as the server last
// sent them: the preview page, its entry and the preview red dot read it; the preview page sends
// the receive request.
//
//   const auto& days = agent.Get<activity::SeasonPreviewData>().ReceivedDayList;   // none before the first push
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/seasonpreview.pb.h"

namespace activity {

class SeasonPreviewData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The pushed list replaces the held one whole (an empty list clears the days).
  void HandleEvent(const pbproto::ActivitySeasonPreviewInfoNotify& notify);
  // Before a game login (not a silent relogin): the days belong to the account, so they go too.
  void OnReset() override;

  std::optional<std::vector<std::int32_t>> ReceivedDayList;
};

}  // namespace activity
