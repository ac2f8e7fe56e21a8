/*
 * Collects engine log lines through a subscription that lasts as long as the object. The callback
 * turns each line into a Line by way of MakeLine and appends it under the mutex. Queries take the
 * same mutex and scan the list from the start, so lines may arrive from other threads meanwhile.
 */
#include "core/testing/LogCapture.h"

namespace core {

namespace detail_LogCapture {
// The level and text the game's logger hands its targets for an engine line.
LogCapture::Line MakeLine(const std::string& message, const std::string& trace, platform::LogType type) {
  // `text` starts as the plain message. For an error "boom" with trace "at f" it becomes "boom\nat
  // f"; a warning's trace stays in `stackTrace` alone.
  LogCapture::Line line{type, message, trace, LogLevel::Info, message};
  switch (type) {
    case platform::LogType::Error:
    case platform::LogType::Assert:
    case platform::LogType::Exception:
      line.level = LogLevel::Error;
      if (!trace.empty()) line.text += "\n" + trace;
      break;
    case platform::LogType::Warning:
      line.level = LogLevel::Warn;
      break;
    case platform::LogType::Log:
      break;
  }
  return line;
}
}  // namespace detail_LogCapture

LogCapture::LogCapture() {
  // The callback holds `this`, which is why the class cannot be copied.
  id_ = platform::LogStream::Instance().Subscribe(
      [this](const std::string& message, const std::string& trace, platform::LogType type) {
        // Built before locking, so the mutex is held only for the append.
        Line line = detail_LogCapture::MakeLine(message, trace, type);
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
      });
}

LogCapture::~LogCapture() { platform::LogStream::Instance().Unsubscribe(id_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  // A copy, so the caller can walk it while new lines arrive.
  return lines_;
}

std::vector<LogCapture::Line> LogCapture::OfType(platform::LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  for (const auto& line : lines_) {
    if (line.type == type) out.push_back(line);
  }
  return out;
}

bool LogCapture::Contains(platform::LogType type, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_) {
    // Searches the message only, so words from a stack trace are not found here, whereas the Count
    // overloads taking a part search `text`.
    if (line.type == type && line.message.find(text) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::Count(std::string_view part) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  // Counts lines and not occurrences: a line holding `part` twice adds one. An empty `part`
  // matches every line.
  for (const auto& line : lines_) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

std::size_t LogCapture::Count(LogLevel level, std::string_view part) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& line : lines_) n += (line.level == level && line.text.find(part) != std::string::npos) ? 1 : 0;
  return n;
}

std::size_t LogCapture::ErrorCount() const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& line : lines_) n += line.level == LogLevel::Error ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace core
