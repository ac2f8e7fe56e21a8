// The static facade all game code logs through; it owns the process-wide Logger.
// Messages begin with a bracketed component tag.
//
//   core::Log::Info("[Boot] Start!");
//   core::Log::Trace([&] { return "[Net] frame " + std::to_string(id); });  // built only when written
//   core::Log::logger().AddTarget(target);
//
// The logger is constant-initialised and never destroyed, so logging is safe from
// any thread, from static initialisers and during shutdown. A filtered-out call is
// one load and one comparison; pass a callable when the text costs anything to make.
#pragma once

#include <string_view>

#include "core/Logger.h"

namespace core {

namespace detail_Log {
// Holds the logger without ever running its destructor: it lives for the process.
struct LoggerHolder {
  constexpr LoggerHolder() : logger() {}
  ~LoggerHolder() {}
  union {
    Logger logger;
  };
};
}  // namespace detail_Log

class Log {
 public:
  static Logger& logger() { return holder_.logger; }

  static LogLevel level() { return logger().level(); }
  static void SetLevel(LogLevel level) { logger().SetLevel(level); }
  static bool timePrefix() { return logger().timePrefix(); }
  static void SetTimePrefix(bool on) { logger().SetTimePrefix(on); }
  static bool IsEnabled(LogLevel level) { return logger().IsEnabled(level); }

  static void Trace(std::string_view message) { logger().Write(LogLevel::Trace, message); }
  static void Trace(const char* message) { logger().Write(LogLevel::Trace, message); }
  template <LogMessageMaker F>
  static void Trace(F&& makeMessage) {
    logger().Write(LogLevel::Trace, static_cast<F&&>(makeMessage));
  }

  static void Info(std::string_view message) { logger().Write(LogLevel::Info, message); }
  static void Info(const char* message) { logger().Write(LogLevel::Info, message); }
  template <LogMessageMaker F>
  static void Info(F&& makeMessage) {
    logger().Write(LogLevel::Info, static_cast<F&&>(makeMessage));
  }

  static void Warn(std::string_view message) { logger().Write(LogLevel::Warn, message); }
  static void Warn(const char* message) { logger().Write(LogLevel::Warn, message); }
  template <LogMessageMaker F>
  static void Warn(F&& makeMessage) {
    logger().Write(LogLevel::Warn, static_cast<F&&>(makeMessage));
  }

  static void Error(std::string_view message) { logger().Write(LogLevel::Error, message); }
  static void Error(const char* message) { logger().Write(LogLevel::Error, message); }
  template <LogMessageMaker F>
  static void Error(F&& makeMessage) {
    logger().Write(LogLevel::Error, static_cast<F&&>(makeMessage));
  }

  static void Write(LogLevel level, std::string_view message) { logger().Write(level, message); }
  static void Write(LogLevel level, const char* message) { logger().Write(level, message); }
  template <LogMessageMaker F>
  static void Write(LogLevel level, F&& makeMessage) {
    logger().Write(level, static_cast<F&&>(makeMessage));
  }

  // Written at the logger's current threshold, so it always passes; `loglevel` is
  // kept for the callers' sake and not used.
  static void Dev(std::string_view message, LogLevel loglevel = LogLevel::Trace) { logger().Write(logger().level(), message); }
  static void Dev(const char* message, LogLevel loglevel = LogLevel::Trace) { logger().Write(logger().level(), message); }
  template <LogMessageMaker F>
  static void Dev(F&& makeMessage, LogLevel loglevel = LogLevel::Trace) {
    logger().Write(logger().level(), static_cast<F&&>(makeMessage));
  }

 private:
  static constinit inline detail_Log::LoggerHolder holder_{};
};

}  // namespace core
