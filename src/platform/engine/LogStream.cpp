#include "platform/engine/LogStream.h"

#include <cstdio>
#include <exception>

#include "platform/engine/SecretMask.h"

namespace platform {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "?";
}

namespace detail_LogStream {
// The level a console line starts with, as the log targets see it: "[Error]" for errors, asserts
// and exceptions, "[Warning]" for warnings, "[Info]" for the rest.
const char* LogLevelTag(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      return "[Error]";
    case LogType::Warning:
      return "[Warning]";
    case LogType::Log:
      break;
  }
  return "[Info]";
}
}  // namespace detail_LogStream

LogStream& LogStream::Instance() {
  static LogStream stream;
  return stream;
}

void LogStream::Log(LogType type, std::string_view line, std::string_view stackTrace) {
  std::lock_guard lock(mutex_);
  if (type != LogType::Exception && static_cast<int>(type) > static_cast<int>(filter_)) return;
  ++lines_;
  const std::string msg = MaskSecrets(line);  // before any sink sees it
  if (console_) {
    std::fprintf(stderr, "%s %.*s\n", detail_LogStream::LogLevelTag(type), static_cast<int>(msg.size()), msg.data());
    if (!stackTrace.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
  }
  if (subscribers_.empty()) return;
  const std::string trace(stackTrace);
  // A copy, so that a subscriber may subscribe or unsubscribe from inside its call.
  const auto subscribers = subscribers_;
  for (const auto& [id, callback] : subscribers) {
    if (!callback) continue;
    // A failing subscriber must not stop the others, nor the code that logged.
    try {
      callback(msg, trace, type);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[LogStream] a log subscriber failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "[LogStream] a log subscriber failed\n");
    }
  }
}

void LogStream::SetFilter(LogType filter) {
  std::lock_guard lock(mutex_);
  filter_ = filter;
}

LogType LogStream::Filter() const {
  std::lock_guard lock(mutex_);
  return filter_;
}

int LogStream::Subscribe(Callback callback) {
  std::lock_guard lock(mutex_);
  const int id = nextId_++;
  subscribers_.emplace_back(id, std::move(callback));
  return id;
}

void LogStream::Unsubscribe(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
}

void LogStream::SetConsoleOutput(bool on) {
  std::lock_guard lock(mutex_);
  console_ = on;
}

bool LogStream::ConsoleOutput() const {
  std::lock_guard lock(mutex_);
  return console_;
}

std::uint64_t LogStream::LineCount() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace platform
