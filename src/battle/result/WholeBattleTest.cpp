// A three-minute stage battle from its start data to its result and end
// request, run twice from one seed.
#include <gtest/gtest.h>

#include "battle/result/testing/WholeBattleHarness.h"
#include "devserver/GameServer.h"
#include "net/NetConnection.h"
#include "net/NetProtoBridge.h"
#include "net/Packet.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"
#include "net/testing/NetTestLoop.h"

namespace battle {
namespace {

testkit::WholeBattleScript WholeBattleSeed(std::int32_t seed) {
  testkit::WholeBattleScript script;
  script.seed = seed;
  return script;
}

TEST(WholeBattleTest, AStageBattleRunsToItsTimeOutAndRepeatsByteForByteFromOneSeed) {
  const testkit::WholeBattleRun first = testkit::RunWholeBattle(WholeBattleSeed(7));
  const testkit::WholeBattleRun second = testkit::RunWholeBattle(WholeBattleSeed(7));
  EXPECT_EQ(first.result, 1) << "a time-out on a plain map style is a win";
  EXPECT_GT(first.time, 180);
  ASSERT_EQ(first.endRequests.size(), 1u) << "exactly one end request";
  // The check runs on whole device seconds and fires once more than five have passed.
  EXPECT_GE(first.reports.size(), 25u);

  pbproto::BattleEndRequest end;
  ASSERT_TRUE(pbproto::Decode(first.endRequests[0], end));
  EXPECT_TRUE(end.passed);
  EXPECT_EQ(end.time, 180u);
  EXPECT_EQ(end.battleUid, "whole-battle");
  EXPECT_FALSE(end.reportWaveList.empty());
  EXPECT_FALSE(end.reportEnemyKillList.empty());
  EXPECT_FALSE(end.dropList.empty()) << "experience orbs and map drops credit the real collection";

  ASSERT_EQ(first.digests.size(), second.digests.size());
  for (std::size_t i = 0; i < first.digests.size(); ++i) {
    ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
  }
  EXPECT_EQ(first.reports, second.reports);
  EXPECT_EQ(first.endRequests, second.endRequests);

  const testkit::WholeBattleRun other = testkit::RunWholeBattle(WholeBattleSeed(8));
  EXPECT_NE(other.endRequests, first.endRequests) << "another drop seed gives other loot";
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The same battle against the local game server: the session's main
// connection carries the reports and the end request, and the server receives
// each one byte for byte as the battle encoded it.
TEST(WholeBattleTest, TheReportsAndTheEndRequestReachTheLocalGameServer) {
  net::NetTestLoop loop;
  net::NetConnection main("main");
  auto attempt = main.Connect(loop.Server().Address("t-ann"));
  ASSERT_TRUE(loop.StepUntil([&] { return attempt->IsCompleted(); }));
  ASSERT_TRUE(main.IsConnected());

  testkit::WholeBattleScript script = WholeBattleSeed(11);
  script.send = [&main](const pbproto::Message& msg) { net::NetProtoBridge::Send(main, msg); };
  const testkit::WholeBattleRun run = testkit::RunWholeBattle(script);
  ASSERT_EQ(run.endRequests.size(), 1u);

  ASSERT_TRUE(loop.StepUntil([&] { return loop.Server().ReceivedOf("BattleEndRequest").size() == 1; }));
  auto body = [](const devserver::ReceivedFrame& frame) {
    const net::Packet packet =
        net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame.bytes.begin(), frame.bytes.end()));
    EXPECT_TRUE(packet.IsValid());
    const auto span = packet.Body();
    return std::vector<std::uint8_t>(span.begin(), span.end());
  };
  const auto ends = loop.Server().ReceivedOf("BattleEndRequest");
  EXPECT_EQ(body(*ends[0]), run.endRequests[0]);
  const auto reports = loop.Server().ReceivedOf("BattleReportRequest");
  ASSERT_EQ(reports.size(), run.reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(body(*reports[i]), run.reports[i]) << i;
  main.Close();
}

}  // namespace
}  // namespace battle
