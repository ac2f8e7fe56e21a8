/*
 * Drives Logger and the Log facade from end to end, with targets that record, throw or log from
 * inside their own Write. A line written through a logger goes to the process-wide
 * platform::LogStream, and the logger then passes what the stream reports to its targets, so lines
 * logged straight to the stream arrive too. The fixture gives each of its tests a new logger with
 * two recording targets. The stream is shared by the whole process, so the fixture mutes its
 * console first and resets its filter afterwards.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "platform/engine/LogStream.h"

namespace core {
namespace {

struct LoggedLine {
  LogLevel level;
  std::string text;
  std::thread::id thread;
  // Leaves the thread out, so expected lines can give {} for it; the worker-thread test compares
  // that field by itself.
  bool operator==(const LoggedLine& o) const { return level == o.level && text == o.text; }
};

class LoggerRecordingTarget : public ILogTarget {
 public:
  void Write(LogLevel level, std::string_view message) override {
    std::lock_guard lock(mutex_);
    // The view is copied into a string because the recorded line is read long after Write has
    // returned.
    lines_.push_back({level, std::string(message), std::this_thread::get_id()});
  }
  // Returns a copy made under the lock, so a test can walk the result while other threads could
  // still be writing.
  std::vector<LoggedLine> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<LoggedLine> lines_;
};

class LoggerThrowingTarget : public ILogTarget {
 public:
  void Write(LogLevel, std::string_view) override {
    // Counted before the throw, so calls is the number of attempts, failed ones included.
    ++calls;
    throw std::runtime_error("boom");
  }
  int calls = 0;
};

// Captures what reaches the engine's log stream itself.
class LoggerEngineCapture {
 public:
  LoggerEngineCapture() {
    // The callback holds this, so the subscription has to end no later than the object; the
    // destructor sees to that with the saved id.
    id_ = platform::LogStream::Instance().Subscribe(
        [this](const std::string& m, const std::string&, platform::LogType) { lines.push_back(m); });
  }
  ~LoggerEngineCapture() { platform::LogStream::Instance().Unsubscribe(id_); }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::LogStream::Instance().SetConsoleOutput(false);
    logger_.AddTarget(first_);
    logger_.AddTarget(second_);
  }
  // SetLevel narrows the filter of the shared stream, and a filter left at Error would hide lines
  // from the tests that follow.
  void TearDown() override { platform::LogStream::Instance().SetFilter(platform::LogType::Log); }

  Logger logger_;
  std::shared_ptr<LoggerRecordingTarget> first_ = std::make_shared<LoggerRecordingTarget>();
  std::shared_ptr<LoggerRecordingTarget> second_ = std::make_shared<LoggerRecordingTarget>();
};

TEST_F(LoggerTest, GameLinesReachEveryTargetOnceInOrder) {
  logger_.Write(LogLevel::Info, "[Boot] Start!");
  logger_.Write(LogLevel::Warn, std::string("[Net] slow"));
  logger_.Write(LogLevel::Error, "[Data] broken");
  const std::vector<LoggedLine> expected = {
      {LogLevel::Info, "[Boot] Start!", {}}, {LogLevel::Warn, "[Net] slow", {}}, {LogLevel::Error, "[Data] broken", {}}};
  EXPECT_EQ(first_->lines(), expected);
  EXPECT_EQ(second_->lines(), expected);
}

TEST_F(LoggerTest, EngineLinesReachTargetsWithTheirLevel) {
  // Each row pairs an engine line with what a target should receive. Assert and Exception both
  // arrive as Error. The rows with a trace show it joined on a new line for Error and Exception,
  // as in "x\nat Foo()", and dropped for Warning.
  struct Case {
    platform::LogType type;
    const char* message;
    const char* trace;
    LoggedLine expected;
  };
  const Case cases[] = {
      {platform::LogType::Log, "plain", "", {LogLevel::Info, "plain", {}}},
      {platform::LogType::Warning, "careful", "ignored", {LogLevel::Warn, "careful", {}}},
      {platform::LogType::Error, "x", "", {LogLevel::Error, "x", {}}},
      {platform::LogType::Error, "x", "at Foo()", {LogLevel::Error, "x\nat Foo()", {}}},
      {platform::LogType::Assert, "assert", "", {LogLevel::Error, "assert", {}}},
      {platform::LogType::Exception, "thrown", "at Bar()", {LogLevel::Error, "thrown\nat Bar()", {}}},
  };
  for (const auto& c : cases) {
    // Without this the lines of earlier rows would pile up and the one-line comparison would fail
    // from the second row on.
    first_->clear();
    platform::LogStream::Instance().Log(c.type, c.message, c.trace);
    EXPECT_EQ(first_->lines(), std::vector<LoggedLine>{c.expected}) << c.message;
  }
}

TEST_F(LoggerTest, ThresholdLimitsGameLinesAndNarrowsTheEngineFilter) {
  auto& stream = platform::LogStream::Instance();
  EXPECT_EQ(logger_.level(), LogLevel::Info);
  EXPECT_FALSE(logger_.IsEnabled(LogLevel::Trace));
  // An unchanged line count shows that the hidden line was stopped before the stream, not merely
  // kept from the targets.
  const auto before = stream.LineCount();
  logger_.Write(LogLevel::Trace, "[T] hidden");
  EXPECT_EQ(stream.LineCount(), before);
  EXPECT_TRUE(first_->lines().empty());

  // Other code's verbose line still reaches the targets.
  stream.Log(platform::LogType::Log, "engine verbose");
  EXPECT_EQ(first_->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "engine verbose", {}}}));

  logger_.SetLevel(LogLevel::Warn);
  EXPECT_EQ(stream.Filter(), platform::LogType::Warning);
  first_->clear();
  logger_.Write(LogLevel::Info, "[T] hidden");
  logger_.Write(LogLevel::Warn, "[T] shown");
  EXPECT_EQ(first_->lines(), (std::vector<LoggedLine>{{LogLevel::Warn, "[T] shown", {}}}));

  logger_.SetLevel(LogLevel::Error);
  EXPECT_EQ(stream.Filter(), platform::LogType::Error);
  logger_.SetLevel(LogLevel::Trace);
  EXPECT_EQ(stream.Filter(), platform::LogType::Log);
  first_->clear();
  logger_.Write(LogLevel::Trace, "[T] now shown");
  // The stream has no separate type for Trace: the line travels as a plain Log line and so comes
  // back to the targets as Info.
  EXPECT_EQ(first_->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[T] now shown", {}}}));

  // A level outside the four is stored but writes nothing.
  first_->clear();
  logger_.Write(static_cast<LogLevel>(7), "[T] odd");
  EXPECT_TRUE(first_->lines().empty());
}

TEST_F(LoggerTest, TextOfAFilteredLineIsNeverMade) {
  int made = 0;
  // Counts its own calls, which shows whether the logger checks the level before it builds the
  // text.
  auto make = [&] {
    ++made;
    return std::string("[T] made");
  };
  logger_.Write(LogLevel::Trace, make);
  EXPECT_EQ(made, 0);
  logger_.Write(LogLevel::Info, make);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(first_->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[T] made", {}}}));
  const char* missing = nullptr;
  logger_.Write(LogLevel::Error, missing);
  // A null C string adds no line, so the count stays at the one line written above.
  EXPECT_EQ(first_->lines().size(), 1u);
}

TEST_F(LoggerTest, TimePrefixPutsLocalTimeInFront) {
  const char* oldTz = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer that getenv returned. From here on
  // oldTz is only tested for null, to tell an unset variable from an empty one.
  const std::string savedTz = oldTz != nullptr ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // 2024-01-02 03:04:05.067 UTC
  logger_.SetTimeSource([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1704164645067LL)); });
  // The fixed time is 11045 seconds and 67 milliseconds past midnight UTC: 3 hours (10800), 4
  // minutes (240) and 5 seconds, hence the prefix 03:04:05.067.
  logger_.SetTimePrefix(true);
  logger_.Write(LogLevel::Info, "[Boot] Start!");
  logger_.SetTimePrefix(false);
  logger_.Write(LogLevel::Info, "[Boot] Start!");
  if (oldTz != nullptr) {
    setenv("TZ", savedTz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // The C library keeps the zone it last read, so it must read TZ again after the variable is put
  // back.
  tzset();
  EXPECT_EQ(first_->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[03:04:05.067] [Boot] Start!", {}},
                                                      {LogLevel::Info, "[Boot] Start!", {}}}));
}

TEST_F(LoggerTest, LineFromAnotherThreadArrives) {
  std::thread::id worker;
  std::thread t([&] {
    worker = std::this_thread::get_id();
    logger_.Write(LogLevel::Warn, "[Worker] done");
  });
  // The join also makes worker and the recorded line visible here, so reading them needs no
  // further synchronisation.
  t.join();
  const auto lines = first_->lines();
  // ASSERT rather than EXPECT: with no line recorded, lines[0] below would be out of range.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "[Worker] done");
  // Equal ids mean the target was called on the thread that wrote the line, not on a separate
  // delivery thread.
  EXPECT_EQ(lines[0].thread, worker);
}

TEST_F(LoggerTest, LinesFromManyThreadsEachArriveOnce) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while the threads run; the logger is
    // reached through the fixture.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) logger_.Write(LogLevel::Info, "[W" + std::to_string(t) + "] " + std::to_string(i));
    });
  }
  for (auto& t : threads) t.join();
  const auto lines = first_->lines();
  EXPECT_EQ(lines.size(), 200u);
  // Each thread's own lines keep their order.
  int next[4] = {0, 0, 0, 0};
  for (const auto& line : lines) {
    // In "[W2] 17" index 2 holds the '2', so t is 2. This works for single-digit thread numbers,
    // and next needs one slot per thread.
    const int t = line.text[2] - '0';
    // next[t] is the number expected next from that thread. Lines of different threads may
    // interleave freely, but a lost, repeated or swapped line within one thread breaks the match.
    EXPECT_EQ(line.text, "[W" + std::to_string(t) + "] " + std::to_string(next[t]));
    ++next[t];
  }
}

TEST_F(LoggerTest, ThrowingTargetDoesNotStopTheOthers) {
  LoggerEngineCapture engine;  // subscribed first: it sees each line before the logger fans it out
  Logger logger;
  auto thrower = std::make_shared<LoggerThrowingTarget>();
  auto after = std::make_shared<LoggerRecordingTarget>();
  logger.AddTarget(thrower);
  logger.AddTarget(after);
  logger.Write(LogLevel::Info, "[T] one");
  logger.Write(LogLevel::Error, "[T] two");
  // Two calls show that a target stays attached after it has thrown.
  EXPECT_EQ(thrower->calls, 2);
  EXPECT_EQ(after->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[T] one", {}}, {LogLevel::Error, "[T] two", {}}}));
  // The failure is on the engine log, and was not fed back to the targets.
  EXPECT_EQ(engine.lines,
            (std::vector<std::string>{"[T] one", "[Log] log target failed: boom", "[T] two", "[Log] log target failed: boom"}));
}

TEST_F(LoggerTest, TargetAddedTwiceHearsTwiceAndNullIsIgnored) {
  Logger logger;
  auto target = std::make_shared<LoggerRecordingTarget>();
  logger.AddTarget(target);
  logger.AddTarget(target);
  logger.AddTarget(nullptr);
  logger.Write(LogLevel::Info, "[T] x");
  // One line gives two entries because the same target is registered twice; the null adds nothing
  // and does not disturb the delivery.
  EXPECT_EQ(target->lines().size(), 2u);
}

// Adds a target and logs from inside its own Write.
class LoggerReentrantTarget : public ILogTarget {
 public:
  LoggerReentrantTarget(Logger& logger, std::shared_ptr<ILogTarget> late) : logger_(logger), late_(std::move(late)) {}
  void Write(LogLevel level, std::string_view message) override {
    seen.emplace_back(message);
    if (late_) {
      // Moving late_ out leaves it null, so this branch runs for the first message only; otherwise
      // each message would add the target and log again.
      logger_.AddTarget(std::move(late_));
      logger_.Write(LogLevel::Warn, "[T] from inside");
    }
  }
  std::vector<std::string> seen;

 private:
  Logger& logger_;
  std::shared_ptr<ILogTarget> late_;
};

TEST_F(LoggerTest, TargetMayAddATargetAndLogFromItsWrite) {
  LoggerEngineCapture engine;
  Logger logger;
  auto late = std::make_shared<LoggerRecordingTarget>();
  auto reentrant = std::make_shared<LoggerReentrantTarget>(logger, late);
  logger.AddTarget(reentrant);
  logger.Write(LogLevel::Info, "[T] first");
  logger.Write(LogLevel::Info, "[T] second");
  EXPECT_EQ(reentrant->seen, (std::vector<std::string>{"[T] first", "[T] second"}));
  // The target added during the delivery of "first" misses that line and starts with "second". The
  // line logged from inside reaches the engine stream but neither target, which keeps a logging
  // target from calling itself without end.
  EXPECT_EQ(late->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[T] second", {}}}));
  EXPECT_EQ(engine.lines, (std::vector<std::string>{"[T] first", "[T] from inside", "[T] second"}));
}

TEST(LogFacadeTest, WritesThroughTheProcessLogger) {
  platform::LogStream::Instance().SetConsoleOutput(false);
  // The process logger outlives the test, so the static adds the recorder just once; a repeated
  // run in the same process would otherwise record each line twice.
  static const auto recorder = [] {
    auto r = std::make_shared<LoggerRecordingTarget>();
    Log::logger().AddTarget(r);
    return r;
  }();
  // Drops whatever the recorder heard from earlier activity in the process.
  recorder->clear();
  EXPECT_EQ(Log::level(), LogLevel::Info);
  EXPECT_FALSE(Log::timePrefix());
  Log::Info("[Boot] Start!");
  Log::Trace("[Boot] hidden");
  Log::Trace([] { return std::string("[Boot] hidden too"); });
  Log::Error("x");
  // Dev gets past the Info threshold even with Trace, while the two Trace calls above leave
  // nothing; the line arrives as Info.
  Log::Dev("[Dev] always", LogLevel::Trace);
  Log::Write(LogLevel::Warn, std::string_view("[Boot] warn"));
  EXPECT_EQ(recorder->lines(), (std::vector<LoggedLine>{{LogLevel::Info, "[Boot] Start!", {}},
                                                        {LogLevel::Error, "x", {}},
                                                        {LogLevel::Info, "[Dev] always", {}},
                                                        {LogLevel::Warn, "[Boot] warn", {}}}));
}

}  // namespace
}  // namespace core
