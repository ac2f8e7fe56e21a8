#include "net/ServerTime.h"

#include <cstdint>

#include "core/GameTime.h"
#include "core/RealTime.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/messages/player.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace net {

namespace detail_ServerTime {
constexpr std::int64_t NsPerSecond = 1'000'000'000;
// Whole units since the epoch, counted down for times before it.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace detail_ServerTime

void ServerTime::Start() {
  // A node made by the login answer has the server's time already.
  if (serverTimeNS == 0) SetServerTime(core::RealTime::unixTimeNS());
  timeZoneOffset = platform::Time::Clock().UtcOffsetSeconds() / 3600 * 3600;
}

void ServerTime::SetServerTime(std::int64_t ns) {
  using detail_ServerTime::FloorDiv;
  serverTimeNS = ns;
  const std::int64_t s = ns / detail_ServerTime::NsPerSecond;
  if (s != unixTime) {
    if (FloorDiv(unixTime, 3600) != FloorDiv(s, 3600)) SetDirty(DirtyFlag::Hours);
    if (FloorDiv(unixTime, 60) != FloorDiv(s, 60)) SetDirty(DirtyFlag::Minutes);
    SetDirty(DirtyFlag::Seconds);
    unixTime = s;
  }
  _updateTicks = platform::Time::RealtimeSinceStartupAsDouble();
}

void ServerTime::Update() {
  const double elapsed = platform::Time::RealtimeSinceStartupAsDouble() - _updateTicks;
  // The server's time may lie at the end of the range: the clock then stays there.
  SetServerTime(core::ServerNumber::HeldSum(serverTimeNS, static_cast<std::int64_t>(elapsed * 1e9)));
}

void ServerTime::HandleEvent(const pbproto::HeartbeatNotify& notify) {
  SetServerTime(notify.timestamp);
  core::GameTime::CorrectionByUnixTimeNs(notify.timestamp);
}

}  // namespace net

NET_PROTO_EVENTS(net::ServerTime, &net::ServerTime::HandleEvent)
