// The engine's log: every line the program or the engine itself logs passes
// through here, is filtered by type, written to the console sink and handed to
// the subscribers (the game's Logger fans it out to its targets from there).
//
//   platform::LogStream::Instance().Log(platform::LogType::Warning, "[Boot] slow");
//   auto id = platform::LogStream::Instance().Subscribe([](auto& msg, auto& trace, auto type) {...});
//
// Thread-safe: lines may arrive from any thread; subscribers are called on the
// logging thread, one line at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Kinds of engine log lines, in the engine's order: lower is more severe,
// except that exceptions always pass the filter.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class LogStream {
 public:
  using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static LogStream& Instance();

  // Writes one line: dropped when the filter does not let its type through,
  // otherwise written to the console sink (when on) and handed to every subscriber.
  void Log(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Types more severe than or equal to the filter pass; Exception always passes.
  void SetFilter(LogType filter);
  LogType Filter() const;

  // Subscribers receive every line that passes the filter, in order, on the
  // thread that logged it; one that throws is skipped for that line (noted on
  // standard error) and the others still get it. Returns an id for Unsubscribe.
  int Subscribe(Callback callback);
  void Unsubscribe(int id);

  // The console sink writes lines to standard error. Tests usually turn it off.
  void SetConsoleOutput(bool on);
  bool ConsoleOutput() const;

  // Number of lines that passed the filter since start-up (for tests and the client's summary).
  std::uint64_t LineCount() const;

 private:
  LogStream() = default;

  mutable std::recursive_mutex mutex_;
  LogType filter_ = LogType::Log;
  bool console_ = true;
  int nextId_ = 1;
  std::uint64_t lines_ = 0;
  std::vector<std::pair<int, Callback>> subscribers_;
};

}  // namespace platform
