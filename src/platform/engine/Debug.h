// The engine's logging calls for game and platform code: plain lines, warnings,
// errors, and exceptions caught where they must not stop the caller. All of it
// goes to the engine's log stream (LogStream).
//
//   platform::Debug::LogWarning("[Net] slow answer");
//   try { step(); } catch (...) { platform::Debug::LogException(std::current_exception(), "Boot.Start"); }
#pragma once

#include <exception>
#include <string_view>

namespace platform {

struct Debug {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // Logs as LogType::Exception: the message is the exception's what() ("unknown
  // exception" for a thrown non-exception), the stack-trace field says where it
  // was caught (empty when `where` is).
  static void LogException(const std::exception& e, std::string_view where = {});
  static void LogException(std::exception_ptr e, std::string_view where = {});
};

}  // namespace platform
