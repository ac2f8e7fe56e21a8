/*
 * Checks the process-wide log stream: filtering, delivery past a failing subscriber, the console
 * format and unsubscribing. The fixture silences the console and subscribes a recorder before each
 * test, so a test logs lines and then reads them back from lines_. The stream outlives each test,
 * so a filter or subscription left on it would reach the next one.
 */
#include "platform/engine/LogStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Captured {
  std::string message;
  std::string trace;
  LogType type;
};

class LogStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogStream::Instance().SetConsoleOutput(false);
    id_ = LogStream::Instance().Subscribe([this](const std::string& m, const std::string& t, LogType type) {
      lines_.push_back({m, t, type});
    });
  }
  void TearDown() override {
    // The callback holds this fixture's address, so it must leave the stream before the fixture is
    // destroyed.
    LogStream::Instance().Unsubscribe(id_);
    LogStream::Instance().SetFilter(LogType::Log);
  }
  int id_ = 0;
  std::vector<Captured> lines_;
};

TEST_F(LogStreamTest, FilterPassesMoreSevereTypesAndAlwaysExceptions) {
  // Warning is 2: Log (3) is dropped, Warning (2) and Error (0) pass by number, and Exception (4)
  // passes although its number is higher.
  LogStream::Instance().SetFilter(LogType::Warning);
  LogStream::Instance().Log(LogType::Log, "info");
  LogStream::Instance().Log(LogType::Warning, "warn");
  LogStream::Instance().Log(LogType::Error, "err", "trace");
  LogStream::Instance().Log(LogType::Exception, "ex");
  ASSERT_EQ(lines_.size(), 3u);
  EXPECT_EQ(lines_[0].message, "warn");
  EXPECT_EQ(lines_[1].trace, "trace");
  EXPECT_EQ(lines_[2].type, LogType::Exception);
}

TEST_F(LogStreamTest, ThrowingSubscriberDoesNotStopTheOthers) {
  // Subscribers run in the order they subscribed: the recorder, this one, then the good one. So
  // `after` fills only if delivery goes on past the exception.
  const int bad = LogStream::Instance().Subscribe([](auto&, auto&, LogType) { throw std::runtime_error("bad"); });
  std::vector<std::string> after;
  const int good = LogStream::Instance().Subscribe([&after](auto& m, auto&, LogType) { after.push_back(m); });
  EXPECT_NO_THROW(LogStream::Instance().Log(LogType::Error, "still delivered"));
  LogStream::Instance().Unsubscribe(bad);
  LogStream::Instance().Unsubscribe(good);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(after, std::vector<std::string>{"still delivered"});
}

// The console line starts with its level in a fixed place; the subscribers get the message as
// it was logged, without the tag.
TEST_F(LogStreamTest, AConsoleLineStartsWithItsLevelAndSubscribersGetTheBareMessage) {
  struct Case {
    LogType type;
    const char* line;
  };
  const Case cases[] = {
      {LogType::Error, "[Error] [Boot] e"},     {LogType::Assert, "[Error] [Boot] a"}, {LogType::Exception, "[Error] [Boot] x"},
      {LogType::Warning, "[Warning] [Boot] w"}, {LogType::Log, "[Info] [Boot] i"},
  };
  LogStream::Instance().SetConsoleOutput(true);
  for (const Case& c : cases) {
    lines_.clear();
    // Cuts the tag off at the first space: "[Error] [Boot] e" is logged as "[Boot] e", and the
    // console has to put the tag back.
    const std::string message = std::string(c.line).substr(std::string(c.line).find(' ') + 1);
    ::testing::internal::CaptureStderr();
    // Only the Error case carries a trace, so the others also check that an empty trace adds no
    // second line.
    LogStream::Instance().Log(c.type, message, c.type == LogType::Error ? "at Boot.cpp:1" : "");
    const std::string written = ::testing::internal::GetCapturedStderr();
    const std::string trace = c.type == LogType::Error ? "at Boot.cpp:1\n" : "";
    EXPECT_EQ(written, std::string(c.line) + "\n" + trace) << LogTypeName(c.type);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].message, message);
  }
  LogStream::Instance().SetConsoleOutput(false);
}

TEST_F(LogStreamTest, UnsubscribedCallbackHearsNothing) {
  // TearDown unsubscribes the same id again, which then matches no entry and removes nothing.
  LogStream::Instance().Unsubscribe(id_);
  LogStream::Instance().Log(LogType::Log, "gone");
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace platform
