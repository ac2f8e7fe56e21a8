// The server clock as static reads: the default agent's ServerTime in Unix
// seconds or nanoseconds, the server zone's offset from UTC (SerTzong, seconds,
// set by the game login) and the day index in the fixed zone UTC+8.
//
//   std::int64_t now = net::ServerTimeHelper::unixTime();
//   int today = net::ServerTimeHelper::GetTotalDays();
#pragma once

#include <cstdint>

namespace core {
class GameAgentBase;
}

namespace net {

class ServerTimeHelper {
 public:
  // Seconds east of UTC of the server zone; 0 until the game login sets it.
  static inline int SerTzong = 0;

  // 0 without an agent.
  static std::int64_t unixTime();
  static std::int64_t GetUnixTime(core::GameAgentBase* agent);
  static std::int64_t GetUnixTimeNS(core::GameAgentBase* agent);
  // Whole days since the epoch in UTC+8 (always 28800 s, not SerTzong).
  static std::int64_t GetTotalDays(core::GameAgentBase* agent);
  static std::int64_t GetTotalDays();
};

}  // namespace net
