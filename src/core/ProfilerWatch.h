// A profiling scope around a block of start-up or per-frame work, named after the
// work, with a threshold in milliseconds. Begin returns no scope, so the scopes
// cost nothing; callers dispose a scope only when one was returned.
//
//   auto scope = core::ProfilerWatch::Begin("[QebEntry] Start", 0);
//   ...  // the work
//   scope.reset();
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class ProfilerWatch {
 public:
  // isDev: the boot configuration's code name is Dev.
  ProfilerWatch(std::string title, int threshold, bool isDev)
      : IsDev(isDev), watch(std::chrono::steady_clock::now()), title(std::move(title)), threshold(threshold) {}

  static std::optional<ProfilerWatch> Begin(std::string_view name, int ms) { return std::nullopt; }

  // End of the scope; does nothing.
  void Dispose() {}

  bool IsDev;
  std::chrono::steady_clock::time_point watch;  // when the scope began
  std::string title;
  int threshold;  // milliseconds
};

}  // namespace core
