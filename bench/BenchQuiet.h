// Silences the log for a benchmark's timed loop, so that the loop measures the code and not the
// writing of lines: the game's log is raised to errors only (an Info or Warn text is not even
// made), the engine's stream with it, and the console takes no line; an error line still counts
// in the stream. Both come back as they were when it goes.
//
//   void BM_Frame(benchmark::State& state) {
//     bench::QuietLog quiet;
//     for (auto _ : state) Step();
//   }
#pragma once

#include "core/Log.h"
#include "platform/engine/LogStream.h"

namespace bench {

class QuietLog {
 public:
  QuietLog() : level_(core::Log::level()), console_(platform::LogStream::Instance().ConsoleOutput()) {
    core::Log::SetLevel(core::LogLevel::Error);
    platform::LogStream::Instance().SetConsoleOutput(false);
  }
  ~QuietLog() {
    core::Log::SetLevel(level_);
    platform::LogStream::Instance().SetConsoleOutput(console_);
  }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  core::LogLevel level_;
  bool console_;
};

}  // namespace bench
