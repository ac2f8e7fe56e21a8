/*
 * Sends the idle reward requests and works out the daily caps and the boosted rate from the config
 * values and the player's additions. The requests go out on the main connection and give the
 * caller no result. Numbers built from additions are range checked, so one that does not fit falls
 * back to a plain value.
 */
#include "home/idle/TrainingHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/AdditionData.h"

namespace home {

namespace detail_TrainingHelper {

// Drops the fraction towards zero: 1.9 counts as 1 and -1.9 as -1. A value outside int32 counts as
// 0, which leaves the table's count unchanged.
std::int32_t WholeTrainingAddition(core::GameAgentBase& agent, pbproto::AdditionType type) {
  const double value = player::AdditionHelper::GetAdditionValue(agent, type, 0);
  return core::ServerNumber::Or<std::int32_t>(value, 0, "idle reward addition");
}

// A daily count with its whole addition, held at the int range (both may be near its ends).
std::int32_t CountWithAddition(std::int32_t daily, core::GameAgentBase& agent, pbproto::AdditionType type) {
  // Two int32 values cannot overflow in 64 bits, so the sum is exact before it is clamped. The
  // lower limit is the int minimum, not zero, so a negative addition can give a negative count.
  const std::int64_t sum = std::int64_t{daily} + WholeTrainingAddition(agent, type);
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void SendTraining(core::GameAgentBase& agent, pbproto::TrainingRequestType type) {
  pbproto::TrainingRequest req;
  req.reqType = type;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace detail_TrainingHelper

using pbproto::AdditionType;

void TrainingHelper::ReqGetAward(Agent& agent) {
  detail_TrainingHelper::SendTraining(agent, pbproto::TrainingRequestType::TrainingRequestDraw);
}

// Sends the type as given and checks no daily count; comparing with the caps is the caller's part.
void TrainingHelper::ReqGetQuickAward(Agent& agent, pbproto::TrainingRequestType type) {
  detail_TrainingHelper::SendTraining(agent, type);
}

std::int32_t TrainingHelper::GetQuickMaxFreeCount(Agent& agent) {
  return detail_TrainingHelper::CountWithAddition(config::ParameterTable::TrainingQuickDailyFreeCount, agent,
                                                  AdditionType::AdditionTrainingQuickFreeMax);
}

std::int32_t TrainingHelper::GetQuickMaxPaidCount(Agent& agent) {
  return detail_TrainingHelper::CountWithAddition(config::ParameterTable::TrainingQuickDailyPaidCount, agent,
                                                  AdditionType::AdditionTrainingQuickMax);
}

std::int32_t TrainingHelper::GetQuickAdMaxCount(Agent& agent) {
  return detail_TrainingHelper::CountWithAddition(config::ParameterTable::TrainingAdCount, agent, AdditionType::AdditionADExtra);
}

std::int64_t TrainingHelper::GetMoneyGrowValue(Agent& agent, std::int64_t value, std::int32_t itemId) {
  const double rate = player::AdditionHelper::GetAdditionValue(agent, AdditionType::AdditionTrainingRate, itemId);
  const double extra = player::AdditionHelper::GetAdditionValue(agent, AdditionType::AdditionTraining, itemId);
  return core::ServerNumber::Or<std::int64_t>((rate + 1.0) * (extra + static_cast<double>(value)), value, "idle reward growth");
}

}  // namespace home
