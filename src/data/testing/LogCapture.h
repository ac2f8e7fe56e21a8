// Records the log lines written while it is alive, for tests that check what a
// failure logs.
//
//   data::LogCapture log;
//   bundle.ParseBundleBin();
//   EXPECT_TRUE(log.Contains("[BinaryBundle] ParseBundleBin error"));
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogLevel.h"

namespace data {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    core::LogLevel level;
    std::string text;
  };
  std::vector<Line> Lines() const;
  // Lines whose text contains `part` (at `level`, or at any level).
  std::size_t Count(std::string_view part) const;
  std::size_t Count(core::LogLevel level, std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  std::size_t ErrorCount() const;
  void Clear();
};

}  // namespace data
