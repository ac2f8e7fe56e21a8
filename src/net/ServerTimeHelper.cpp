/*
 * Reads the time from an agent's ServerTime node; the forms without an argument pass the default
 * agent, and a null agent gives time 0 and so day 0.
 */
#include "net/ServerTimeHelper.h"

#include "core/GameAgentBase.h"
#include "net/ServerTime.h"

namespace net {

std::int64_t ServerTimeHelper::GetUnixTime(core::GameAgentBase* agent) { return agent ? agent->Get<ServerTime>().unixTime : 0; }

std::int64_t ServerTimeHelper::GetUnixTimeNS(core::GameAgentBase* agent) {
  return agent ? agent->Get<ServerTime>().serverTimeNS : 0;
}

std::int64_t ServerTimeHelper::unixTime() { return GetUnixTime(core::GameAgentBase::Default()); }

// The shift puts the day change at 16:00 UTC: 57599 s is still day 0, 57600 s is day 1.
std::int64_t ServerTimeHelper::GetTotalDays(core::GameAgentBase* agent) { return (GetUnixTime(agent) + 28800) / 86400; }

std::int64_t ServerTimeHelper::GetTotalDays() { return GetTotalDays(core::GameAgentBase::Default()); }

}  // namespace net
