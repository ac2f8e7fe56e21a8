// The pace and the log of a loop that asks a peer or an asset again until it gets what it needs:
// every attempt after the first starts at least `paceSeconds` of unscaled time after the one
// before it (so a peer that fails at once is not asked every frame), and each kind of failure is
// logged once, the first time it happens (a loop that keeps failing the same way logs one line).
//
//   core::RetryPace pace("[Boot] package main");
//   while (true) {
//     co_await pace.Next();
//     if (Try()) break;
//     pace.Failed(error);   // "[Boot] package main: <error>; asking again", once per text
//   }
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace core {

class RetryPace {
 public:
  // The least time between the starts of two attempts of a loop against a peer or an asset.
  static constexpr double DefaultSeconds = 1.0;

  explicit RetryPace(std::string subject, double paceSeconds = DefaultSeconds);

  // Waits until the pace has passed since the previous attempt started (not at all before the
  // first attempt), then counts the attempt that follows. The object must outlive the wait.
  platform::Task<> Next();
  // A failed attempt: logs "<subject>: <kind>; asking again" as a warning the first time this
  // kind is seen and returns true then; a kind seen before only counts (as do new kinds once
  // 32 have been logged).
  bool Failed(std::string_view kind);

  int Attempts() const { return attempts_; }
  int Failures() const { return failures_; }
  const std::string& Subject() const { return subject_; }

 private:
  std::string subject_;
  double pace_;
  double lastStart_ = 0;
  int attempts_ = 0;
  int failures_ = 0;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace core
