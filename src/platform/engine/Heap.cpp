#include "platform/engine/Heap.h"

#include <atomic>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

std::once_flag heapOnce;
std::atomic<bool> heapConfigured{false};
std::atomic<bool> heapApplied{false};

bool ApplyHeapThresholds() {
#if defined(__GLIBC__)
  // mallopt answers 1 when it took the value; an allocator that only intercepts
  // glibc's entry points (the sanitizers') answers 0.
  const bool mmapTaken = mallopt(M_MMAP_THRESHOLD, static_cast<int>(Heap::kMmapThreshold)) == 1;
  const bool trimTaken = mallopt(M_TRIM_THRESHOLD, static_cast<int>(Heap::kTrimThreshold)) == 1;
  return mmapTaken && trimTaken;
#else
  return false;
#endif
}

}  // namespace

bool Heap::ConfigureForClient() {
  std::call_once(heapOnce, [] {
    heapApplied.store(ApplyHeapThresholds());
    heapConfigured.store(true);
  });
  return heapApplied.load();
}

bool Heap::Configured() { return heapConfigured.load(); }

bool Heap::Applied() { return heapApplied.load(); }

}  // namespace platform
