/*
 * Reads the machine's steady and system clocks and its local time zone, and moves a manual clock's
 * two times together.
 */
#include "platform/engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

double SystemDeviceClock::RealtimeSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemDeviceClock::UnixTimeNs() const {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemDeviceClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

void ManualDeviceClock::Advance(double seconds) {
  // The negated comparison turns NaN away along with zero and negative values.
  if (!(seconds > 0.0)) return;
  realtime_ += seconds;
  // Rounded to whole nanoseconds: 1.5 s adds 1500000000.
  unixTimeNs_.fetch_add(static_cast<std::int64_t>(std::llround(seconds * 1e9)), std::memory_order_relaxed);
}

}  // namespace platform
