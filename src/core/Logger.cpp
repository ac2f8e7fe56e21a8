#include "core/Logger.h"

#include <ctime>
#include <exception>
#include <string>

#include "platform/engine/LogStream.h"

namespace core {

namespace detail_Logger {

// A tag unique to the calling thread, cheaper to compare than a thread id.
std::uintptr_t ThisThreadTag() {
  thread_local char tag;
  return reinterpret_cast<std::uintptr_t>(&tag);
}

// The loggers that are handing a line to their targets on this thread. A line that
// arrives while its logger is already in that loop came from one of its targets.
constexpr int kMaxNestedFanOuts = 8;
thread_local const Logger* activeFanOuts[kMaxNestedFanOuts];
thread_local int activeFanOutCount = 0;

bool IsFanningOut(const Logger* logger) {
  if (activeFanOutCount >= kMaxNestedFanOuts) return true;
  for (int i = 0; i < activeFanOutCount; ++i) {
    if (activeFanOuts[i] == logger) return true;
  }
  return false;
}

class FanOutScope {
 public:
  explicit FanOutScope(const Logger* logger) : entered_(activeFanOutCount < kMaxNestedFanOuts) {
    if (entered_) activeFanOuts[activeFanOutCount++] = logger;
  }
  ~FanOutScope() {
    if (entered_) --activeFanOutCount;
  }
  FanOutScope(const FanOutScope&) = delete;
  FanOutScope& operator=(const FanOutScope&) = delete;

 private:
  bool entered_;
};

void AppendTwoDigits(std::string& out, int value) {
  out.push_back(static_cast<char>('0' + value / 10 % 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

// "[HH:mm:ss.fff] " in local time.
void AppendTimePrefix(std::string& out, std::chrono::system_clock::time_point now) {
  const auto sinceEpoch = now.time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const int millis = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count());
  const std::time_t t = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  out.push_back('[');
  AppendTwoDigits(out, local.tm_hour);
  out.push_back(':');
  AppendTwoDigits(out, local.tm_min);
  out.push_back(':');
  AppendTwoDigits(out, local.tm_sec);
  out.push_back('.');
  out.push_back(static_cast<char>('0' + millis / 100));
  AppendTwoDigits(out, millis % 100);
  out.append("] ");
}

}  // namespace detail_Logger

void Logger::TargetLock::lock() {
  const auto self = detail_Logger::ThisThreadTag();
  if (owner_.load(std::memory_order_relaxed) == self) {
    ++depth_;
    return;
  }
  mutex_.lock();
  owner_.store(self, std::memory_order_relaxed);
  depth_ = 1;
}

void Logger::TargetLock::unlock() {
  if (--depth_ == 0) {
    owner_.store(0, std::memory_order_relaxed);
    mutex_.unlock();
  }
}

Logger::~Logger() {
  const int id = subscription_.load();
  if (id != 0) platform::LogStream::Instance().Unsubscribe(id);
}

void Logger::SetLevel(LogLevel level) {
  level_.store(level, std::memory_order_relaxed);
  auto& stream = platform::LogStream::Instance();
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Info:
      stream.SetFilter(platform::LogType::Log);
      break;
    case LogLevel::Warn:
      stream.SetFilter(platform::LogType::Warning);
      break;
    case LogLevel::Error:
      stream.SetFilter(platform::LogType::Error);
      break;
  }
}

void Logger::WriteLine(LogLevel level, std::string_view message) {
  platform::LogType type;
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Info:
      type = platform::LogType::Log;
      break;
    case LogLevel::Warn:
      type = platform::LogType::Warning;
      break;
    case LogLevel::Error:
      type = platform::LogType::Error;
      break;
    default:
      return;
  }
  auto& stream = platform::LogStream::Instance();
  if (!timePrefix()) {
    stream.Log(type, message);
    return;
  }
  const TimeSource source = timeSource_.load(std::memory_order_relaxed);
  std::string text;
  text.reserve(message.size() + 16);
  detail_Logger::AppendTimePrefix(text, source != nullptr ? source() : std::chrono::system_clock::now());
  text.append(message);
  stream.Log(type, text);
}

void Logger::UnityLogCallback(const std::string& message, const std::string& stackTrace, platform::LogType type) {
  // A line logged by one of our own targets while it handles a line: it has reached
  // the engine log; handing it to the targets again could loop for ever.
  if (detail_Logger::IsFanningOut(this)) return;
  switch (type) {
    case platform::LogType::Error:
    case platform::LogType::Assert:
    case platform::LogType::Exception:
      if (stackTrace.empty()) {
        WriteTargets(LogLevel::Error, message);
      } else {
        WriteTargets(LogLevel::Error, message + "\n" + stackTrace);
      }
      return;
    case platform::LogType::Warning:
      WriteTargets(LogLevel::Warn, message);
      return;
    case platform::LogType::Log:
      WriteTargets(LogLevel::Info, message);
      return;
  }
}

void Logger::WriteTargets(LogLevel level, std::string_view message) {
  detail_Logger::FanOutScope scope(this);
  std::vector<std::string> failures;
  {
    std::lock_guard lock(syncObj_);
    // Targets added from inside a Write get the next line, not this one.
    const std::size_t count = targets_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The pointer stays valid if a Write adds a target and the vector moves.
      ILogTarget* target = targets_[i].get();
      if (target == nullptr) continue;
      try {
        target->Write(level, message);
      } catch (const std::exception& e) {
        failures.push_back(e.what());
      } catch (...) {
        failures.emplace_back("unknown exception");
      }
    }
  }
  // Reported on the engine log after the lock is released; the scope above keeps
  // the report from being handed to the targets (a target that always throws
  // would otherwise be fed its own failure for ever).
  for (const auto& what : failures) {
    platform::LogStream::Instance().Log(platform::LogType::Error, "[Log] log target failed: " + what);
  }
}

void Logger::JoinEngineLog() {
  std::call_once(joinOnce_, [this] {
    subscription_.store(platform::LogStream::Instance().Subscribe(
        [this](const std::string& message, const std::string& stackTrace, platform::LogType type) {
          UnityLogCallback(message, stackTrace, type);
        }));
  });
}

void Logger::AddTarget(std::shared_ptr<ILogTarget> target) {
  if (!target) return;
  // Joined outside the targets' lock: the stream calls us under its own lock, so
  // taking the two the other way round here could deadlock.
  JoinEngineLog();
  std::lock_guard lock(syncObj_);
  targets_.push_back(std::move(target));
}

}  // namespace core
