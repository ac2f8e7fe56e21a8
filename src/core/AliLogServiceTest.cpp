#include "core/AliLogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <thread>

#include "core/Log.h"
#include "core/testing/FrameSteps.h"
#include "core/testing/LogCapture.h"
#include "devserver/LogEndpoint.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetService.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace core {
namespace {

// A remote log service of its own, sending to the local log endpoint.
class AliLogServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(endpoint.Listen());
    saved = AliLogService::Settings();
    AliLogService::Settings().address = endpoint.Address();
    service = std::make_shared<AliLogService>();
    service->AttachToFrameLoop();
  }
  void TearDown() override { AliLogService::Settings() = saved; }

  // Steps frames until the endpoint holds `count` records (and a few more, so that
  // a record that should not come has had its chance).
  void Deliver(std::size_t count) {
    StepFramesUntil(
        player, [&] { return endpoint.Records().size() >= count; }, 0.05, 100);
    StepFramesUntil(
        player, [] { return false; }, 0.05, 5);
  }

  platform::TestPlayer player;
  devserver::LogEndpoint endpoint{platform::NetService::Default()};
  AliLogSettings saved;
  std::shared_ptr<AliLogService> service;
};

TEST_F(AliLogServiceTest, SendsErrorLinesOnceEachAndSkipsARepeat) {
  service->Write(LogLevel::Info, "[Net] info");
  service->Write(LogLevel::Warn, "[Net] warn");
  service->Write(LogLevel::Error, "A");
  service->Write(LogLevel::Error, "A");
  service->Write(LogLevel::Error, "B");
  service->Write(LogLevel::Error, "A");
  const int seqBefore = AliLogService::Seq();
  Deliver(3);
  ASSERT_EQ(endpoint.Records().size(), 3u);
  EXPECT_EQ(endpoint.Records()[0].Field("desc"), "A");
  EXPECT_EQ(endpoint.Records()[1].Field("desc"), "B");
  EXPECT_EQ(endpoint.Records()[2].Field("desc"), "A");
  EXPECT_EQ(AliLogService::Seq(), seqBefore + 3);
  for (const auto& r : endpoint.Records()) {
    EXPECT_EQ(r.store, "client");
    EXPECT_EQ(r.Field("level"), "Error");
  }
  EXPECT_EQ(std::stoi(endpoint.Records()[2].Field("seq")), std::stoi(endpoint.Records()[0].Field("seq")) + 2);

  // A debug record shares the repeat filter and goes at level Info.
  service->WriteDebug("A");
  service->WriteDebug("ads ok");
  Deliver(4);
  ASSERT_EQ(endpoint.Records().size(), 4u);
  EXPECT_EQ(endpoint.Records()[3].Field("desc"), "ads ok");
  EXPECT_EQ(endpoint.Records()[3].Field("level"), "Info");
}

TEST_F(AliLogServiceTest, SendsAllFifteenFieldsInOrderEachValueEncodedOnce) {
  service->SetAppVersion("1.4.0").SetUID("u=1&channel=forged").SetSDKOpenUID("sdk 1").SetNativeOpenUID("");
  service->SetChannel("");  // kept: "editor"
  service->SetResVersion("240601-3");
  // Percent signs, ampersands and equals signs in any value stay that value's text.
  const std::string desc = "[Net] 100% broken & uid=evil %41 \xE4\xB8\xAD\n  at Frame";
  service->Write(LogLevel::Error, desc);
  Deliver(1);
  ASSERT_EQ(endpoint.Records().size(), 1u);
  const devserver::LogRecord& r = endpoint.Records()[0];
  std::vector<std::string> names;
  for (const auto& f : r.fields) names.push_back(f.first);
  EXPECT_EQ(names,
            (std::vector<std::string>{"logUID", "channel", "uid", "sdkOpenUID", "nativeOpenUID", "desc", "extra", "codeName",
                                      "platform", "app_version", "res_version", "level", "time", "timestamp", "seq"}));
  EXPECT_EQ(r.Field("desc"), desc);
  EXPECT_EQ(r.Field("uid"), "u=1&channel=forged");
  EXPECT_EQ(r.FieldCount("channel"), 1);
  EXPECT_EQ(r.Field("channel"), "editor");
  EXPECT_EQ(r.Field("sdkOpenUID"), "sdk 1");
  EXPECT_EQ(r.Field("nativeOpenUID"), "");
  EXPECT_EQ(r.Field("logUID"), "null");  // before Init
  EXPECT_EQ(r.Field("extra"), "");
  EXPECT_EQ(r.Field("app_version"), "1.4.0");
  EXPECT_EQ(r.Field("res_version"), "240601-3");
  EXPECT_EQ(r.Field("platform"), "PC");
  // 2024-01-01 00:00:00 UTC plus the frames stepped; the test clock's zone is UTC.
  EXPECT_EQ(r.Field("time").rfind("2024-01-01 00:00:", 0), 0u) << r.Field("time");
  EXPECT_EQ(r.Field("time").size(), std::string("2024-01-01 00:00:00:000").size());
  EXPECT_EQ(r.Field("timestamp").rfind("17040672", 0), 0u);
  // No raw blank, newline or second "?" reached the query.
  EXPECT_EQ(r.query.find_first_of(" \n?"), std::string::npos) << r.query;
}

TEST_F(AliLogServiceTest, ExtraTextComesFromTheProviderAddedLast) {
  const int first = service->AddOnPost([] { return std::string("TopUI: LoginDialog"); });
  service->AddOnPost([] { return std::string("TopUI: MainDialog"); });
  service->Write(LogLevel::Error, "one");
  Deliver(1);
  ASSERT_EQ(endpoint.Records().size(), 1u);
  EXPECT_EQ(endpoint.Records()[0].Field("extra"), "TopUI: MainDialog");
  service->RemoveOnPost(first);
  service->Init("http://cdn.test");
  EXPECT_EQ(service->logUID.size(), 32u);
  EXPECT_EQ(service->logUID.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// A burst of errors goes out a few records at a time, in order, none lost while the queue holds them;
// a line longer than a request line may carry is cut at a character's start and still arrives.
TEST_F(AliLogServiceTest, ABurstGoesOutAFewAtATimeAndALongLineIsCut) {
  constexpr int kLines = 30;
  for (int i = 0; i < kLines; ++i) service->Write(LogLevel::Error, "burst " + std::to_string(i));
  int most = 0;
  StepFramesUntil(
      player,
      [&] {
        most = std::max(most, service->InFlight());
        return endpoint.Records().size() >= static_cast<std::size_t>(kLines);
      },
      0.05, 400);
  EXPECT_LE(most, AliLogService::kMaxInFlight);
  ASSERT_EQ(endpoint.Records().size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i)
    EXPECT_EQ(endpoint.Records()[static_cast<std::size_t>(i)].Field("desc"), "burst " + std::to_string(i));

  // 2047 ASCII bytes, then a three-byte character across the cut, then more.
  const std::string head(AliLogService::kMaxDescBytes - 1, 'x');
  service->Write(LogLevel::Error, head + "\xE6\x9C\x88" + std::string(20000, 'y'));
  Deliver(kLines + 1);
  ASSERT_EQ(endpoint.Records().size(), static_cast<std::size_t>(kLines + 1));
  EXPECT_EQ(endpoint.Records().back().Field("desc"), head);
}

// The HTTP client is the main thread's: a line logged elsewhere waits for the next frame.
TEST_F(AliLogServiceTest, ALineFromAnotherThreadIsSentFromTheFrameLoop) {
  std::thread worker([&] { service->Write(LogLevel::Error, "[Worker] failed"); });
  worker.join();
  platform::NetService::Default().Wait(std::chrono::milliseconds(20));
  EXPECT_TRUE(endpoint.Records().empty());
  Deliver(1);
  ASSERT_EQ(endpoint.Records().size(), 1u);
  EXPECT_EQ(endpoint.Records()[0].Field("desc"), "[Worker] failed");
}

// Registered with the logger, it sees game errors and engine exceptions alike.
TEST_F(AliLogServiceTest, TakesTheLoggersErrorLinesAndEngineExceptions) {
  Log::logger().AddTarget(service);
  Log::Warn("[Boot] slow");
  Log::Error("[Boot] no package");
  platform::Debug::LogException(std::runtime_error("boom"), "Boot.Update");
  Deliver(2);
  ASSERT_EQ(endpoint.Records().size(), 2u);
  EXPECT_EQ(endpoint.Records()[0].Field("desc"), "[Boot] no package");
  EXPECT_EQ(endpoint.Records()[1].Field("desc").rfind("boom\n", 0), 0u) << endpoint.Records()[1].Field("desc");
  // The logger keeps its targets for the process: this one stops sending with the test.
  AliLogService::Settings().address.clear();
  AliLogService::Settings().endpoint.clear();
}

// The signed query's "sign" and every key or token of an address leave the process masked: in the
// records at the log endpoint and in the local log alike, whether the line came through the logger
// or straight to the service.
TEST_F(AliLogServiceTest, TheSignAndAnyKeyOfAnAddressAreMaskedInEveryRecord) {
  Log::logger().AddTarget(service);
  LogCapture log;
  struct Case {
    std::string line, record;
  };
  const Case cases[] = {
      {"[SelectServerDialog] "
       "http://127.0.0.1:9101/svrlist?accountName=ann&ts=1704067200&ver=1.0&sign=0cc175b9c0f1b6a831c399e269772661 "
       "netError : 500",
       "[SelectServerDialog] http://127.0.0.1:9101/svrlist?accountName=ann&ts=1704067200&ver=1.0&sign=*** netError : 500"},
      {"GET https://cdn.example/a?appKey=K1secret&x=1 failed", "GET https://cdn.example/a?appKey=***&x=1 failed"},
      {"ws://127.0.0.1:9/game?token=t-ann closed", "ws://127.0.0.1:9/game?token=*** closed"},
      {"\"https://h/p?x=1&Sign=ab12#top\" refused", "\"https://h/p?x=1&Sign=***#top\" refused"},
      {"a design=7 with https://h/p?signal=1&sign= stays", "a design=7 with https://h/p?signal=1&sign= stays"},
  };
  for (const Case& c : cases) Log::Error(c.line);
  service->WriteDebug("debug https://h/q?api_key=abc");
  Deliver(std::size(cases) + 1);
  ASSERT_EQ(endpoint.Records().size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(endpoint.Records()[i].Field("desc"), cases[i].record);
  EXPECT_EQ(endpoint.Records().back().Field("desc"), "debug https://h/q?api_key=***");
  EXPECT_EQ(log.Count(LogLevel::Error, cases[0].record), 1u);
  for (const char* secret : {"0cc175b9c0f1b6a831c399e269772661", "K1secret", "t-ann", "ab12"})
    EXPECT_EQ(log.Count(secret), 0u) << secret;
  AliLogService::Settings().address.clear();
  AliLogService::Settings().endpoint.clear();
}

TEST_F(AliLogServiceTest, NothingIsSentWithoutAConfiguredService) {
  AliLogService::Settings().address.clear();
  AliLogService::Settings().endpoint.clear();
  const int seqBefore = AliLogService::Seq();
  service->Write(LogLevel::Error, "lost");
  Deliver(1);
  EXPECT_TRUE(endpoint.Records().empty());
  EXPECT_EQ(AliLogService::Seq(), seqBefore);  // no record was built
}

// The service's own address is https: records go over TLS to an endpoint the client trusts.
TEST_F(AliLogServiceTest, SendsOverHttpsToAVerifiedEndpoint) {
  platform::ScopedTlsTrust trust(platform::NetService::Default());
  devserver::LogEndpoint secure(platform::NetService::Default());
  std::string error;
  ASSERT_TRUE(secure.UseTls(platform::TlsTestFiles::Get().server, &error)) << error;
  ASSERT_TRUE(secure.Listen());
  ASSERT_EQ(secure.Address().rfind("https://", 0), 0u);
  AliLogService::Settings().address = secure.Address();
  service->Write(LogLevel::Error, "over TLS");
  StepFramesUntil(
      player, [&] { return !secure.Records().empty(); }, 0.05, 100);
  ASSERT_EQ(secure.Records().size(), 1u);
  EXPECT_EQ(secure.Records()[0].Field("desc"), "over TLS");
  EXPECT_TRUE(endpoint.Records().empty());
}

}  // namespace
}  // namespace core
