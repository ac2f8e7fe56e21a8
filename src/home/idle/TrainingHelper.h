// The idle-reward requests and caps: collecting, the three quick collections, today's caps
// of free, paid and advert quick collections, and the boosted rate of a reward item.
//
//   if (data.curFreeQuickTimes < home::TrainingHelper::GetQuickMaxFreeCount(agent))
//     home::TrainingHelper::ReqGetQuickAward(agent, pbproto::TrainingRequestType::TrainingRequestFreeQuickDraw);
#pragma once

#include <cstdint>

#include "net/messages/training.pb.h"

namespace core {
class GameAgentBase;
}

namespace home {

class TrainingHelper {
 public:
  using Agent = core::GameAgentBase;

  static void ReqGetAward(Agent& agent);
  static void ReqGetQuickAward(Agent& agent, pbproto::TrainingRequestType type);
  static std::int32_t GetQuickMaxFreeCount(Agent& agent);
  static std::int32_t GetQuickMaxPaidCount(Agent& agent);
  static std::int32_t GetQuickAdMaxCount(Agent& agent);
  static std::int64_t GetMoneyGrowValue(Agent& agent, std::int64_t value, std::int32_t itemId);
};

}  // namespace home
