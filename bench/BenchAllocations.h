// Counts a benchmark program's heap allocations, for benchmarks that report
// allocations per call. It replaces the global operator new and delete, so
// exactly one file of a program includes it (the program's _bench.cpp).
// Counting is on from the start; a benchmark that counts only its timed step
// turns it off and on around that step. Adding a benchmark counter allocates:
// read the allocations before adding the others.
//
//   const std::int64_t before = bench::Allocations();
//   for (auto _ : state) Work();
//   state.counters["allocs/call"] = bench::AllocationsPer(before, state.iterations());
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::int64_t> gAllocations{0};
inline std::atomic<bool> gCountAllocations{true};

inline std::int64_t Allocations() { return gAllocations.load(); }

// The allocations made since the count was `before`, per one of `calls`; 0 without calls.
inline double AllocationsPer(std::int64_t before, std::int64_t calls) {
  return calls > 0 ? static_cast<double>(Allocations() - before) / static_cast<double>(calls) : 0;
}

}  // namespace bench

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (bench::gCountAllocations.load(std::memory_order_relaxed)) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
