/*
 * Holds the number of living watches and the last reported frame time in two process-wide
 * variables, and reads the calling thread's CPU clock on request.
 */
#include "platform/engine/FrameCost.h"

#include <ctime>

namespace platform {

namespace detail_FrameCost {
double lastFrame = 0.0;
int watches = 0;
}  // namespace detail_FrameCost

FrameCost::Watch::Watch() { ++detail_FrameCost::watches; }

FrameCost::Watch::~Watch() { --detail_FrameCost::watches; }

bool FrameCost::Watched() { return detail_FrameCost::watches > 0; }

double FrameCost::LastFrameCpuSeconds() { return detail_FrameCost::lastFrame; }

void FrameCost::SetLastFrameCpuSeconds(double seconds) { detail_FrameCost::lastFrame = seconds; }

double FrameCost::ThreadCpuSeconds() {
  timespec t{};
  // A failed clock read gives 0.0, not an error.
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0.0;
  // 2 s and 500000000 ns give 2.5.
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace platform
