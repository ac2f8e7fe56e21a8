#include "home/idle/TrainingHelper.h"

#include <cmath>

#include "config/ParameterTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/AdditionData.h"

namespace home {

namespace detail_TrainingHelper {

std::int32_t WholeTrainingAddition(core::GameAgentBase& agent, pbproto::AdditionType type) {
  const double value = player::AdditionHelper::GetAdditionValue(agent, type, 0);
  return core::ServerNumber::Or<std::int32_t>(value, 0, "idle reward addition");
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

void TrainingHelper::ReqGetQuickAward(Agent& agent, pbproto::TrainingRequestType type) {
  detail_TrainingHelper::SendTraining(agent, type);
}

std::int32_t TrainingHelper::GetQuickMaxFreeCount(Agent& agent) {
  return config::ParameterTable::TrainingQuickDailyFreeCount +
         detail_TrainingHelper::WholeTrainingAddition(agent, AdditionType::AdditionTrainingQuickFreeMax);
}

std::int32_t TrainingHelper::GetQuickMaxPaidCount(Agent& agent) {
  return config::ParameterTable::TrainingQuickDailyPaidCount +
         detail_TrainingHelper::WholeTrainingAddition(agent, AdditionType::AdditionTrainingQuickMax);
}

std::int32_t TrainingHelper::GetQuickAdMaxCount(Agent& agent) {
  return config::ParameterTable::TrainingAdCount +
         detail_TrainingHelper::WholeTrainingAddition(agent, AdditionType::AdditionADExtra);
}

std::int64_t TrainingHelper::GetMoneyGrowValue(Agent& agent, std::int64_t value, std::int32_t itemId) {
  const double rate = player::AdditionHelper::GetAdditionValue(agent, AdditionType::AdditionTrainingRate, itemId);
  const double extra = player::AdditionHelper::GetAdditionValue(agent, AdditionType::AdditionTraining, itemId);
  return static_cast<std::int64_t>(std::trunc((rate + 1.0) * (extra + static_cast<double>(value))));
}

}  // namespace home
