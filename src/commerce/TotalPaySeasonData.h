// The season recharge track (SeasonTotalPayInfoNotify): the amount recharged in the season,
// when the track ends, and the ids of the season rewards already claimed (none until a push
// carries the list).
//
//   auto& season = agent.Get<commerce::TotalPaySeasonData>();
//   bool claimed = commerce::PayHelper::SeasonTotalAwardGet(agent, rowId);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/pay.pb.h"

namespace commerce {

class TotalPaySeasonData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnSeasonTotalPayNotify(const pbproto::SeasonTotalPayInfoNotify& notify);

  std::int64_t GetTotalPayCount() const { return TotalPayCount; }

  // The claimed reward ids; none before the first push.
  std::optional<std::vector<std::int32_t>> PayList;
  std::int64_t ExpireTime = 0;
  std::int64_t TotalPayCount = 0;
};

}  // namespace commerce
