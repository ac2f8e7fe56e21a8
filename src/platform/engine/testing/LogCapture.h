// Records the lines of the engine's log stream while it lives, for tests that
// check what was logged.
//
//   platform::LogCapture log;
//   ... run code ...
//   EXPECT_TRUE(log.Contains(platform::LogType::Exception, "boom"));
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/LogStream.h"

namespace platform {

class LogCapture {
 public:
  struct Line {
    LogType type;
    std::string message;
    std::string stackTrace;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // Lines of one type, in order.
  std::vector<Line> OfType(LogType type) const;
  // A line of this type whose message contains the text.
  bool Contains(LogType type, std::string_view text) const;
  std::size_t Count(LogType type) const { return OfType(type).size(); }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int id_ = 0;
};

}  // namespace platform
