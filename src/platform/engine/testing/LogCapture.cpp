/*
 * Subscribes a recorder to the shared log stream on construction and removes it on destruction. A
 * mutex guards the recorded lines, which the readers hand out as copies.
 */
#include "platform/engine/testing/LogCapture.h"

namespace platform {

LogCapture::LogCapture() {
  id_ = LogStream::Instance().Subscribe([this](const std::string& message, const std::string& trace, LogType type) {
    std::lock_guard lock(mutex_);
    lines_.push_back({type, message, trace});
  });
}

// The callback holds this, so it must not outlive the object.
LogCapture::~LogCapture() { LogStream::Instance().Unsubscribe(id_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<LogCapture::Line> LogCapture::OfType(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  for (const auto& line : lines_) {
    if (line.type == type) out.push_back(line);
  }
  return out;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_) {
    // A case-sensitive substring search; an empty text matches the first line of the type.
    if (line.type == type && line.message.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace platform
