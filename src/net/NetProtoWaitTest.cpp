/*
 * Exercises NetProtoBridge::WaitResult over a live test connection: the awaited message ends a
 * wait with a result, while a time-out, a lost connection or an undecodable body ends it with
 * none. The fixture logs in first, and its two handlers write into journal_, so a test can compare
 * exactly what got past the wait. Tests run loop_.StepUntil until the asynchronous part is done
 * before they read its outcome. The last two tests need no connection: one covers the result
 * object of a wait, the other a deep copy of a message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtobufHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "platform/engine/Time.h"

namespace net {
namespace {

class NetProtoWaitTest : public ::testing::Test {
 protected:
  NetProtoWaitTest() {
    // Both handlers are in place before the connection is made. They are also the "previous"
    // handlers that a later wait has to pass traffic to and give way to once it is over.
    conn_.SetHandlePacket([this](const Packet& p) { journal_.push_back("packet:" + std::to_string(p.pktType)); });
    conn_.SetHandleDisconnect([this](const std::string& reason) { journal_.push_back("lost"); });
    auto task = NetProtoBridge::ConnectAsync(conn_, loop_.Server().Address("t-ann"));
    EXPECT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
    NetProtoBridge::Send(conn_, pbproto::GameLoginRequest());
    EXPECT_TRUE(loop_.StepUntil([&] { return loop_.Server().IsLoggedIn(loop_.LastSession()); }));
    // The login's answer has reached the handler before the journal starts (a busy machine may
    // take longer than the settling time to deliver it).
    const std::string answer = "packet:" + std::to_string(pbproto::GameLoginNotify::kDescriptor.id);
    EXPECT_TRUE(loop_.StepUntil([&] { return std::find(journal_.begin(), journal_.end(), answer) != journal_.end(); }));
    // Anything else that follows the login answer gets time to arrive, so that the clear drops it
    // too. A late entry would break the exact journal comparisons in the tests.
    loop_.Settle();
    journal_.clear();
  }

  static std::uint16_t PingId() { return pbproto::GamePingNotify::kDescriptor.id; }
  static std::uint16_t TipId() { return pbproto::SystemTipNotify::kDescriptor.id; }

  void PushPing(int region) {
    pbproto::GamePingNotify ping;
    ping.regionID = region;
    loop_.Server().Push(loop_.LastSession(), ping);
  }
  void PushTip() { loop_.Server().Tip(loop_.LastSession(), pbproto::SystemTipType::SystemTipHint, "x"); }

  // Members are destroyed in reverse order, so conn_ goes before the loop that holds the server it
  // is connected to.
  NetTestLoop loop_;
  NetConnection conn_{"main"};
  std::vector<std::string> journal_;
};

TEST_F(NetProtoWaitTest, TheAwaitedMessageEndsTheWaitOthersPassOnAndTheHandlersComeBack) {
  auto wait = NetProtoBridge::WaitResult<pbproto::GamePingNotify>(conn_, 5.0);
  // The tip goes out ahead of the ping, so it has to pass through the running wait. The journal
  // then holds the tip alone: the awaited ping went to the wait and not to the handler as well.
  PushTip();
  PushPing(7);
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }));
  std::shared_ptr<pbproto::GamePingNotify> ping = wait.Result();
  ASSERT_TRUE(ping);
  EXPECT_EQ(ping->regionID, 7);
  EXPECT_EQ(journal_, std::vector<std::string>{"packet:" + std::to_string(TipId())});

  // The next ping reaches the handler that was there before the wait.
  PushPing(8);
  // Two entries are the tip from before and the ping with region 8.
  ASSERT_TRUE(loop_.StepUntil([&] { return journal_.size() == 2; }));
  EXPECT_EQ(journal_.back(), "packet:" + std::to_string(PingId()));
}

TEST_F(NetProtoWaitTest, TheWaitEndsEmptyAfterItsTimeOut) {
  // Taken before the wait starts, so the measured span cannot come out shorter than the wait
  // itself.
  const double started = platform::Time::RealtimeSinceStartupAsDouble();
  auto wait = NetProtoBridge::WaitResult<pbproto::GamePingNotify>(conn_, 0.25);
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }));
  EXPECT_FALSE(wait.Result());
  EXPECT_GE(platform::Time::RealtimeSinceStartupAsDouble() - started, 0.25);
  // A ping after the time-out must land in the journal, which shows that the expired wait no
  // longer takes it.
  PushPing(1);
  ASSERT_TRUE(loop_.StepUntil([&] { return !journal_.empty(); }));
  EXPECT_EQ(journal_, std::vector<std::string>{"packet:" + std::to_string(PingId())});
}

TEST_F(NetProtoWaitTest, ALostConnectionEndsTheWaitEmptyAndStillReachesThePreviousHandler) {
  // The time-out of 0 must not end this wait by itself: the journal has to hold "lost" by the time
  // the wait completes.
  auto wait = NetProtoBridge::WaitResult<pbproto::GamePingNotify>(conn_, 0);
  loop_.Server().Drop(loop_.LastSession());
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }));
  EXPECT_FALSE(wait.Result());
  EXPECT_EQ(journal_, std::vector<std::string>{"lost"});
  ASSERT_TRUE(conn_.HandleDisconnect());
  conn_.HandleDisconnect()("again");
  EXPECT_EQ(journal_.back(), "lost");
}

TEST_F(NetProtoWaitTest, AnAwaitedBodyThatDoesNotDecodeEndsTheWaitEmptyWithALogLine) {
  // The capture has to exist before the bad frame arrives, or the error line would be missed.
  core::LogCapture log;
  auto wait = NetProtoBridge::WaitResult<pbproto::GamePingNotify>(conn_, 5.0);
  // The frame carries the ping's id, so the wait picks it up and then fails on the body. An empty
  // result alone would look like a time-out; the log line tells the two apart.
  loop_.Server().SendBadFrame(loop_.LastSession(), devserver::BadFrame::UndecodableBody, PingId());
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }));
  EXPECT_FALSE(wait.Result());
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Proto] WaitResult<GamePingNotify> deserialize failed: "));
}

TEST(NetProtoWaitResultOpTest, OnlyTheFirstResultCounts) {
  NetProtoBridge::WaitResultOp<int> op;
  EXPECT_FALSE(op.IsCompleted());
  op.SetResult(std::make_shared<int>(1));
  // A finished wait keeps its outcome: the 2 is dropped and Result() still points to the 1.
  op.SetResult(std::make_shared<int>(2));
  EXPECT_TRUE(op.IsCompleted());
  EXPECT_EQ(*op.Result(), 1);
}

TEST(ProtobufHelperTest, DeepCopyIsIndependentOfItsSource) {
  pbproto::GameLoginNotify source;
  source.isSuccess = true;
  source.Settip("hi");
  source.info.mutable_value().mergeID = 3;
  source.info->range.emplace_back();
  source.info->range[0].startRegionId = 10;
  source.MutableUnknownFields() = std::string("\x78\x01", 2);  // field 15, varint 1
  pbproto::GameLoginNotify copy = ProtobufHelper::DeepCopy(source);
  EXPECT_TRUE(pbproto::Equals(copy, source));
  // Changes the nested list in the copy only. If the two messages shared it, the source would now
  // show 11 and two entries instead of 10 and one.
  copy.info->range[0].startRegionId = 11;
  copy.info->range.emplace_back();
  EXPECT_EQ(source.info->range.size(), 1u);
  EXPECT_EQ(source.info->range[0].startRegionId, 10);
  EXPECT_EQ(copy.UnknownFields(), source.UnknownFields());
}

}  // namespace
}  // namespace net
