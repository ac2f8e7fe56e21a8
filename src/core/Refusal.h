// The one way code fed by the server refuses what it cannot use: CORE_REFUSED(condition, what)
// is true when `condition` holds, and then logs one Error line naming the place (file and line),
// what was refused and the condition, and counts the refusal at its place; the caller drops what
// it was doing (return, continue) with the neutral result. CORE_ASSERT states what cannot happen
// whatever the server sends: a failure is a fault of this code, logged as an assert, and ends a
// build with assertions (the product's release build leaves the check out).
//
//   if (CORE_REFUSED(!push.ArenaInfo, "an arena push without its info")) return;
//   for (const auto& row : push.list) {
//     if (CORE_REFUSED(row.id <= 0, "a row without its id")) continue;
//   }
//   CORE_ASSERT(end == out.data() + out.size());
//   core::Refusal::ForEachSite([](const core::RefusalSite& s) { /* s.file, s.line, s.Hits() */ });
//
// Each place holds its own counter, made at compile time: a check that does not refuse costs
// its condition and nothing else. The counters are for the push storm's report by place.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace core {

// One place that refuses: constant-initialised, linked into the list of places at its first hit.
struct RefusalSite {
  constexpr RefusalSite(const char* file_, int line_, const char* what_, const char* condition_)
      : file(file_), line(line_), what(what_), condition(condition_) {}
  const char* file;
  int line;
  const char* what;
  const char* condition;
  std::uint64_t Hits() const { return hits.load(std::memory_order_relaxed); }

  std::atomic<std::uint64_t> hits{0};
  RefusalSite* next = nullptr;
};

class Refusal {
 public:
  // Logs and counts a refusal at `site`; always true, so that the macro reads as its condition.
  static bool Refuse(RefusalSite& site);
  // The places that have refused so far, in the order of their first refusal.
  static void ForEachSite(const std::function<void(const RefusalSite&)>& visit);
  // Refusals at every place so far.
  static std::uint64_t Total();
  // The path of `file` from its source root ("src/...", "apps/..."), as the log line gives it.
  static const char* ShortPath(const char* file);
  // Logs the failed assertion as an assert and aborts.
  [[noreturn]] static void AssertFailed(const char* file, int line, const char* condition);
};

}  // namespace core

#define CORE_REFUSED(condition, what)                                                            \
  (static_cast<bool>(condition) && ::core::Refusal::Refuse([]() -> ::core::RefusalSite& {        \
     static constinit ::core::RefusalSite coreRefusalSite{__FILE__, __LINE__, what, #condition}; \
     return coreRefusalSite;                                                                     \
   }()))

#ifdef NDEBUG
#define CORE_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define CORE_ASSERT(condition) \
  (static_cast<bool>(condition) ? static_cast<void>(0) : ::core::Refusal::AssertFailed(__FILE__, __LINE__, #condition))
#endif
