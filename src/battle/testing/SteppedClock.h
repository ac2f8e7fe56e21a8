// A device clock that moves only when a test steps it (BattleHarness steps it
// with every frame): real time and wall time advance together, and the wall
// clock starts where the test says (2024-01-01 00:00:00 UTC by default).
//
//   auto clock = std::make_shared<battle::testkit::SteppedClock>();
//   clock->Step(0.5);
//   EXPECT_EQ(world.UnixTimeMS(), battle::testkit::SteppedClock::kStartUnixMs + 500);
#pragma once

#include <cstdint>

#include "platform/engine/DeviceClock.h"

namespace battle::testkit {

class SteppedClock final : public platform::DeviceClock {
 public:
  static constexpr std::int64_t kStartUnixMs = 1704067200000LL;

  explicit SteppedClock(std::int64_t startUnixMs = kStartUnixMs) : unixNs_(startUnixMs * 1000000) {}

  double RealtimeSeconds() const override { return realtime_; }
  std::int64_t UnixTimeNs() const override { return unixNs_; }
  int UtcOffsetSeconds() const override { return 0; }

  // Negative steps are ignored.
  void Step(double seconds);

 private:
  double realtime_ = 0;
  std::int64_t unixNs_;
};

}  // namespace battle::testkit
