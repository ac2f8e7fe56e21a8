// Levels of the game's own log lines, from the most verbose to the most severe.
//
//   if (core::Log::IsEnabled(core::LogLevel::Trace)) { ... }
#pragma once

namespace core {

enum class LogLevel : int { Trace = 0, Info = 1, Warn = 2, Error = 3 };

}  // namespace core
