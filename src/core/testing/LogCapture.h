// Records the lines of the engine's log stream while it lives, for tests that check what was
// logged. The game's own log (core::Log) writes to that stream, so one capture sees both: each
// line keeps the engine's type and message, and the game's level and text as the game's log
// targets receive it (an error's stack trace after a line break).
//
//   core::LogCapture log;
//   bundle.ParseBundleBin();
//   EXPECT_TRUE(log.Contains("[BinaryBundle] ParseBundleBin error"));
//   EXPECT_EQ(log.Count(core::LogLevel::Error, "[Net]"), 1u);
//   EXPECT_TRUE(log.Contains(platform::LogType::Exception, "boom"));
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogLevel.h"
#include "platform/engine/LogStream.h"

namespace core {

class LogCapture {
 public:
  struct Line {
    platform::LogType type;
    std::string message;
    std::string stackTrace;
    // The game's view: Error for errors, asserts and exceptions, Warn for warnings, Info otherwise.
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;

  // The engine's view. Lines of one type, in order.
  std::vector<Line> OfType(platform::LogType type) const;
  // A line of this type whose message contains the text.
  bool Contains(platform::LogType type, std::string_view text) const;
  std::size_t Count(platform::LogType type) const { return OfType(type).size(); }

  // The game's view. Lines whose text contains `part` (at `level`, or at any level).
  std::size_t Count(std::string_view part) const;
  std::size_t Count(LogLevel level, std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  std::size_t ErrorCount() const;

  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int id_ = 0;
};

}  // namespace core
