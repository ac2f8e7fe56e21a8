/*
 * Collects log lines in one process-wide recorder that LogCapture objects switch on and off by
 * counting themselves in and out. The captures hold no lines of their own: overlapping ones read
 * and clear the same list. One mutex guards both the count and the list.
 */
#include "data/testing/LogCapture.h"

#include <memory>
#include <mutex>

#include "core/ILogTarget.h"
#include "core/Log.h"

namespace data {

namespace detail_LogCapture {

// One target for the process (the logger cannot remove targets); captures are
// switched on and off around it.
class Recorder : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view message) override {
    std::lock_guard lock(mutex);
    // The text is copied because the view is only good for the duration of the call.
    if (active > 0) lines.push_back({level, std::string(message)});
  }
  std::mutex mutex;
  int active = 0;
  std::vector<LogCapture::Line> lines;
};

Recorder& TheRecorder() {
  // A function-local static is initialised once, even with several threads arriving together, so
  // the logger gets the recorder a single time.
  static std::shared_ptr<Recorder> recorder = [] {
    auto r = std::make_shared<Recorder>();
    core::Log::logger().AddTarget(r);
    return r;
  }();
  return *recorder;
}

}  // namespace detail_LogCapture

LogCapture::LogCapture() {
  auto& r = detail_LogCapture::TheRecorder();
  std::lock_guard lock(r.mutex);
  // Only the first live capture empties the list; a nested one starts with the lines already
  // there.
  if (r.active++ == 0) r.lines.clear();
}

LogCapture::~LogCapture() {
  auto& r = detail_LogCapture::TheRecorder();
  std::lock_guard lock(r.mutex);
  --r.active;
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  auto& r = detail_LogCapture::TheRecorder();
  std::lock_guard lock(r.mutex);
  // The copy is made before the lock is released, so callers can walk it while logging goes on.
  return r.lines;
}

std::size_t LogCapture::Count(std::string_view part) const {
  std::size_t n = 0;
  // A line counts once however often it contains the part, and an empty part matches every line.
  for (const Line& l : Lines()) n += l.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

std::size_t LogCapture::Count(core::LogLevel level, std::string_view part) const {
  std::size_t n = 0;
  for (const Line& l : Lines()) n += (l.level == level && l.text.find(part) != std::string::npos) ? 1 : 0;
  return n;
}

std::size_t LogCapture::ErrorCount() const {
  std::size_t n = 0;
  for (const Line& l : Lines()) n += l.level == core::LogLevel::Error ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  auto& r = detail_LogCapture::TheRecorder();
  std::lock_guard lock(r.mutex);
  r.lines.clear();
}

}  // namespace data
