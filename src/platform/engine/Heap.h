// The process heap's settings, made once when the client starts (the Player's
// constructor makes them, so every program that runs the engine has them, and
// the benchmark programs make them in their main so that ours and a peer run
// under the same heap).
//
// With glibc's allocator a block above the mmap threshold is mapped on its own
// and unmapped when freed, and free memory at the top of the heap is returned
// to the system above the trim threshold: a large block made again and again
// (the decoded hero list of a snapshot, the data bundle's inflated body) would
// pay its page faults at every use. Raising both thresholds lets the heap keep
// such blocks for the next use. Elsewhere (another allocator, or one that
// intercepts glibc's, as the sanitizers do) the settings are not applied and
// nothing else changes.
//
//   platform::Heap::ConfigureForClient();  // once, first thing at start-up
#pragma once

#include <cstddef>

namespace platform {

struct Heap {
  // Blocks up to this size come from the heap rather than from a mapping of their
  // own: 32 MB, glibc's largest allowed value (64-bit), above the 30 MB bundle.
  static constexpr std::size_t kMmapThreshold = std::size_t{32} << 20;
  // Free memory at the top of the heap is kept up to this size: 64 MB, room for
  // the bundle's body and a snapshot's lists at once, and no more.
  static constexpr std::size_t kTrimThreshold = std::size_t{64} << 20;

  // Applies the thresholds the first time it is called; later calls do nothing
  // and return the first call's answer. True when the allocator took them; false
  // where it is not glibc's (nothing is logged: it is not a fault, and the
  // defaults stay).
  static bool ConfigureForClient();

  // Whether ConfigureForClient has been called in this process.
  static bool Configured();
  // Whether the allocator took the thresholds.
  static bool Applied();
};

}  // namespace platform
