#include "core/RetryPace.h"

#include <utility>

#include "core/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace core {

RetryPace::RetryPace(std::string subject, double paceSeconds) : subject_(std::move(subject)), pace_(paceSeconds) {}

platform::Task<> RetryPace::Next() {
  if (attempts_ > 0) {
    const double wait = lastStart_ + pace_ - platform::Time::UnscaledTimeAsDouble();
    if (wait > 0) co_await platform::DelayUnscaled(wait);
  }
  lastStart_ = platform::Time::UnscaledTimeAsDouble();
  ++attempts_;
}

bool RetryPace::Failed(std::string_view kind) {
  ++failures_;
  // Kinds are texts the peer's answers make: a loop that meets ever new ones stops naming them
  // after a few dozen rather than keep every text it saw.
  constexpr std::size_t kMostKinds = 32;
  if (seen_.size() >= kMostKinds || seen_.find(kind) != seen_.end()) return false;
  seen_.emplace(kind);
  Log::Warn(subject_ + ": " + std::string(kind) + "; asking again");
  return true;
}

}  // namespace core
