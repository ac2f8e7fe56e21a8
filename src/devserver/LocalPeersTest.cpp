#include "devserver/LocalPeers.h"

#include <gtest/gtest.h>

#include "devserver/FrontServer.h"
#include "devserver/GameServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/net/NetService.h"

namespace devserver {
namespace {

// A test player whose frame pace is 30 a second.
class LocalPeersPlayer : public platform::TestPlayer {
 public:
  LocalPeersPlayer() { platform::Application::SetTargetFrameRate(30); }
};

// Frames run back to back on simulated time: each one fixed step of the frame pace moves the
// engine's time, the device clock and the server's clock on together, and nothing sleeps.
TEST(LocalPeersTest, SimulatedFramesMoveGameDeviceAndServerTimeTogether) {
  LocalPeersPlayer player;
  LocalPeersOptions options;
  options.port = 0;
  options.clock = [&player] { return player.Clock().UnixTimeNs(); };
  std::string error;
  auto peers = LocalPeers::Start(platform::NetService::Default(), options, &error);
  ASSERT_TRUE(peers) << error;
  const std::int64_t server0 = peers->Game().Now();
  const std::int64_t device0 = player.Clock().UnixTimeNs();
  EXPECT_EQ(server0, device0);

  EXPECT_EQ(player.RunSimulated(300), 300);

  // 300 steps of 1/30 s: ten seconds on every clock.
  EXPECT_NEAR(platform::Time::CurrentTimeAsDouble(), 10.0, 1e-6);
  EXPECT_NEAR(platform::Time::UnscaledTimeAsDouble(), 10.0, 1e-6);
  EXPECT_NEAR(platform::Time::RealtimeSinceStartupAsDouble(), 10.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(player.Clock().UnixTimeNs() - device0), 10e9, 1e3);
  EXPECT_EQ(peers->Game().Now() - server0, player.Clock().UnixTimeNs() - device0);
  EXPECT_NEAR(platform::Time::DeltaTime(), 1.0f / 30, 1e-6);
}

// The start hour is laid over the clock the server was given, so a simulated run meets the hour too.
TEST(LocalPeersTest, TheStartHourRunsOnTheGivenClock) {
  LocalPeersPlayer player;  // 2024-01-01 00:00:00 UTC
  LocalPeersOptions options;
  options.port = 0;
  options.startHour = 20;
  options.clock = [&player] { return player.Clock().UnixTimeNs(); };
  std::string error;
  auto peers = LocalPeers::Start(platform::NetService::Default(), options, &error);
  ASSERT_TRUE(peers) << error;
  // 20:00 of 2024-01-01 in the server zone (UTC+8) is 12:00 UTC.
  constexpr std::int64_t kTwentyHundred = 1704067200LL + 12 * 3600;
  EXPECT_EQ(peers->Game().Now() / 1000000000, kTwentyHundred);
  player.RunSimulated(93);  // 3.1 s
  EXPECT_EQ(peers->Game().Now() / 1000000000, kTwentyHundred + 3);
  ASSERT_FALSE(peers->StartLines().empty());
  EXPECT_EQ(peers->StartLines().front(), "devserver: the server clock runs from 2024-01-01 20:00 of the server zone (UTC+8)");
}

TEST(LocalPeersTest, ArgumentsAreReadOrRefusedWithTheirReason) {
  std::string error;
  auto options = LocalPeersOptions::Parse(
      {"--port",       "0",    "--script",   "a.json", "--script",     "b.json", "--front-port", "0",   "--front",     "f.json",
       "--asset-root", "host", "--log-port", "0",      "--start-hour", "23",     "--tls",        "tls", "--world-map", "w.json"},
      &error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->port, 0);
  EXPECT_EQ(options->scripts, (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_EQ(options->frontFile, "f.json");
  EXPECT_EQ(options->assetRoot, "host");
  EXPECT_EQ(options->assetPort, 9200);
  EXPECT_EQ(options->logPort, 0);
  EXPECT_EQ(options->startHour, 23);
  EXPECT_EQ(options->tlsDir, "tls");
  EXPECT_EQ(options->worldMapFile, "w.json");

  const struct {
    std::vector<std::string_view> args;
    const char* why;
  } bad[] = {
      {{"--port", "65536"}, "--port: out of range (0 to 65535): 65536"},
      {{"--start-hour", "24"}, "--start-hour: out of range (0 to 23): 24"},
      {{"--log-port", "-1"}, "--log-port: out of range (0 to 65535): -1"},
      {{"--port", "9x"}, "--port: not a number: 9x"},
      {{"--script"}, "--script: needs a value (FILE)"},
      {{"--colour", "red"}, "unknown option --colour"},
      {{"--help"}, "--help: the local server's flags are listed by devserver --help"},
  };
  for (const auto& c : bad) {
    error.clear();
    EXPECT_FALSE(LocalPeersOptions::Parse(c.args, &error)) << c.why;
    EXPECT_EQ(error, c.why);
  }
}

TEST(LocalPeersTest, AFileThatCannotBeReadStopsTheStart) {
  LocalPeersOptions options;
  options.port = 0;
  options.scripts = {"testdata/server/no-such-script.json"};
  std::string error;
  EXPECT_FALSE(LocalPeers::Start(platform::NetService::Default(), options, &error));
  EXPECT_NE(error.find("no-such-script.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace devserver
