// The game's logger: filters the game's own lines by level, optionally puts the
// local time in front ("[HH:mm:ss.fff] text") and writes them to the engine's log
// stream; and it hands every line of that stream (its own and anything else the
// engine logs) to its targets, in the order they were added.
//
//   core::Logger& logger = core::Log::logger();
//   logger.AddTarget(std::make_shared<MyTarget>());
//   logger.Write(core::LogLevel::Warn, "[Net] slow frame");
//   logger.Write(core::LogLevel::Trace, [&] { return "[Net] sent " + Describe(msg); });  // text built only when written
//
// The level check is inline and the text of a callable message is made only when
// the line passes, so a filtered line costs one comparison. Lines may come from any
// thread. A target that throws is reported on the engine log and the others still
// get the line; a line logged from inside a target's Write reaches the engine log
// but is not handed to the targets again (no feedback loop).
#pragma once

#include <atomic>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ILogTarget.h"
#include "core/LogLevel.h"

namespace platform {
enum class LogType : int;
}

namespace core {

// A message that is made only when its line is written: a callable giving text.
template <class F>
concept LogMessageMaker = std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, std::string_view> &&
    !std::convertible_to<F, std::string_view>;

class Logger {
 public:
  // Source of the time prefix; null means the system clock.
  using TimeSource = std::chrono::system_clock::time_point (*)();

  // Threshold Info, time prefix off, no targets. Constant: the process-wide logger
  // exists before any code runs. The engine's log stream is joined when the first
  // target is added (before that there is nobody to hand its lines to).
  constexpr Logger() = default;
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  LogLevel level() const { return level_.load(std::memory_order_relaxed); }
  // Stores the threshold and narrows the engine's own filter to match: Trace and
  // Info let every engine line through, Warn warnings and errors, Error errors only.
  void SetLevel(LogLevel level);

  bool timePrefix() const { return timePrefix_.load(std::memory_order_relaxed); }
  void SetTimePrefix(bool on) { timePrefix_.store(on, std::memory_order_relaxed); }

  bool IsEnabled(LogLevel level) const {
    return static_cast<int>(level_.load(std::memory_order_relaxed)) <= static_cast<int>(level);
  }

  // Writes one line to the engine log: Trace and Info as information, Warn as a
  // warning, Error as an error; nothing when below the threshold, for a null text
  // or for a level outside the four.
  void Write(LogLevel level, std::string_view message) {
    if (IsEnabled(level)) WriteLine(level, message);
  }
  void Write(LogLevel level, const char* message) {
    if (message != nullptr && IsEnabled(level)) WriteLine(level, message);
  }
  template <LogMessageMaker F>
  void Write(LogLevel level, F&& makeMessage) {
    if (IsEnabled(level)) WriteLine(level, std::string_view(makeMessage()));
  }

  // Hands one message to every target in order, under the targets' lock.
  void WriteTargets(LogLevel level, std::string_view message);

  // Appends a target (null is ignored). No duplicate check: a target added twice
  // gets every line twice. A target may add another from inside its Write; the new
  // one receives the lines that follow.
  void AddTarget(std::shared_ptr<ILogTarget> target);

  // For tests: the clock of the time prefix (null: the system clock).
  void SetTimeSource(TimeSource source) { timeSource_.store(source, std::memory_order_relaxed); }

  // The handler of the engine's log stream.
  void UnityLogCallback(const std::string& message, const std::string& stackTrace, platform::LogType type);

 private:
  // The targets' lock: a plain mutex that the holding thread may take again.
  class TargetLock {
   public:
    constexpr TargetLock() = default;
    void lock();
    void unlock();

   private:
    std::mutex mutex_;
    std::atomic<std::uintptr_t> owner_{0};
    int depth_ = 0;
  };

  void WriteLine(LogLevel level, std::string_view message);
  void JoinEngineLog();

  std::atomic<LogLevel> level_{LogLevel::Info};
  std::atomic<bool> timePrefix_{false};
  std::atomic<TimeSource> timeSource_{nullptr};
  std::once_flag joinOnce_;
  std::atomic<int> subscription_{0};
  TargetLock syncObj_;
  std::vector<std::shared_ptr<ILogTarget>> targets_;
};

}  // namespace core
