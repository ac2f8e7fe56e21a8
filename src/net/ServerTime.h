// The server's clock as a player-state node: the server's Unix time in
// nanoseconds, advanced every frame by the device's real-time counter (not by the
// game's time scale), reset from every HeartbeatNotify and from the login answer,
// with change flags for each new hour, minute and second so that screens refresh
// once per unit.
//
//   auto& clock = agent.Get<net::ServerTime>();
//   if (clock.IsDirty(net::ServerTime::DirtyFlag::Seconds)) RefreshCountdown(clock.unixTime);
#pragma once

#include <cstdint>

#include "core/GameDataNode.h"

namespace pbproto {
class HeartbeatNotify;
}

namespace net {

class ServerTime : public core::GameDataNode {
 public:
  enum class DirtyFlag : std::int32_t { None = 0, Hours = 1, Minutes = 2, Seconds = 4 };

  std::int64_t serverTimeNS = 0;
  std::int64_t unixTime = 0;
  double _updateTicks = 0;
  // The device's UTC offset at start, in whole hours (as seconds). Server-zone
  // arithmetic uses ServerTimeHelper::SerTzong instead.
  int timeZoneOffset = 0;

  void SetServerTime(std::int64_t serverTimeNs);
  void SetServerTimeZone(int offsetHours) { timeZoneOffset = offsetHours * 3600; }
  // HeartbeatNotify: the server's time, and the game clock corrected to it.
  void HandleEvent(const pbproto::HeartbeatNotify& notify);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace net
