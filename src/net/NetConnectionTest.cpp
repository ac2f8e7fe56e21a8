/*
 * Runs a NetConnection against the server of a NetTestLoop and checks what reaches its handler
 * slots, in what order, and which state the connection is left in. A ConnectionTestEvents recorder
 * fills the packet, disconnect and connect-result slots. A test causes something on the server or
 * the connection, then steps the loop with StepUntil until the effect shows, or calls Settle
 * before asserting that nothing more came. The loop does not pump the connection's queue, so tests
 * with a per-frame budget call Update themselves and can look at the queue in between.
 */
#include "net/NetConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/testing/LogCapture.h"
#include "devserver/BadFrames.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"

namespace net {
namespace {

using devserver::BadFrame;

// Everything a connection handed to its handler slots, in order.
struct ConnectionTestEvents {
  std::vector<Packet> packets;
  std::vector<std::string> disconnects;
  std::vector<bool> connectResults;
  // The three lists above cannot show how events of different kinds interleave; this one can, so
  // order checks use it.
  std::vector<std::string> order;  // "packet", "disconnect", "connect"

  // The handlers keep a pointer to this recorder, so it must not move while the connection can
  // still call them. The text slot is left empty on purpose of the checks: a text message then has
  // nowhere to go.
  void Attach(NetConnection& c) {
    c.SetHandlePacket([this](const Packet& p) {
      packets.push_back(p);
      order.push_back("packet");
    });
    c.SetHandleDisconnect([this](const std::string& reason) {
      disconnects.push_back(reason);
      order.push_back("disconnect");
    });
    c.SetHandleConnectResult([this](bool ok) {
      connectResults.push_back(ok);
      order.push_back("connect");
    });
  }

  // Decodes the body of packet i as T. A wrong id or a failed decode is reported but does not stop
  // the test, which then goes on with whatever msg holds; an index past the end throws from at().
  template <class T>
  T BodyAt(std::size_t i) const {
    T msg;
    EXPECT_EQ(packets.at(i).pktType, T::kDescriptor.id) << "packet " << i;
    EXPECT_TRUE(pbproto::Decode(packets.at(i).Body(), msg));
    return msg;
  }
};

class NetConnectionTest : public ::testing::Test {
 protected:
  // Connects `conn` as the player of `token` and logs in (two pushes answer the login).
  void ConnectAndLogIn(NetConnection& conn, const std::string& token = "t-ann") {
    // A failed ASSERT_ returns from this helper alone, not from the test that called it, and needs
    // the helper to return void.
    auto attempt = conn.Connect(loop_.Server().Address(token));
    ASSERT_TRUE(loop_.StepUntil([&] { return attempt->IsCompleted(); }));
    ASSERT_TRUE(attempt->Result());
    NetProtoBridge::Send(conn, pbproto::GameLoginRequest());
    // Adds handled and queued packets, so the wait works with or without a budget. The recorder
    // must be empty on entry, or older packets would count towards the two.
    ASSERT_TRUE(loop_.StepUntil([&] { return events_.packets.size() + conn.QueuedCount() >= 2; }));
  }

  pbproto::SystemTipNotify Tip(const std::string& text) {
    pbproto::SystemTipNotify tip;
    tip.content = text;
    return tip;
  }

  // A connection declared inside a test is destroyed before both members, so the loop and the
  // recorder outlive it.
  NetTestLoop loop_;
  ConnectionTestEvents events_;
};

TEST_F(NetConnectionTest, ConnectSendReceiveAndCloseThroughARealSocket) {
  NetConnection conn("main");
  events_.Attach(conn);
  EXPECT_FALSE(conn.IsConnected());
  EXPECT_FALSE(conn.IsConnecting());

  auto attempt = conn.Connect(loop_.Server().Address("t-ann"));
  EXPECT_TRUE(conn.IsConnecting());
  EXPECT_FALSE(attempt->IsCompleted());  // never inside Connect
  ASSERT_TRUE(loop_.StepUntil([&] { return attempt->IsCompleted(); }));
  EXPECT_TRUE(attempt->Result());
  EXPECT_TRUE(conn.IsConnected());
  EXPECT_FALSE(conn.IsConnecting());
  EXPECT_EQ(events_.connectResults, std::vector<bool>{true});
  EXPECT_EQ(conn.address(), loop_.Server().Address("t-ann"));

  pbproto::GameLoginRequest login;
  login.accountName = "ann";
  login.version = "1.0.0";
  NetProtoBridge::Send(conn, login);
  // Waits for both answers to the login; the body checks below rely on their order, the login
  // result first and the player info second.
  ASSERT_TRUE(loop_.StepUntil([&] { return events_.packets.size() == 2; }));
  // Budget 0: handled inside the socket's message event, never queued.
  EXPECT_EQ(conn.QueuedCount(), 0u);
  EXPECT_TRUE(events_.BodyAt<pbproto::GameLoginNotify>(0).isSuccess);
  EXPECT_EQ(events_.BodyAt<pbproto::PlayerInfoNotify>(1).playerInfo->playerUid, "1001");

  // The server received the frame byte for byte as the codec wrote it.
  const auto received = loop_.Server().ReceivedOf("GameLoginRequest");
  ASSERT_EQ(received.size(), 1u);
  // Builds the expected frame the way Send does: the body goes in behind the 8 bytes kept for the
  // header, and Encode then takes over the stream, which must not be used again.
  auto stream = PacketHelper::AllocPacketStream();
  pbproto::Encode(login, stream);
  EXPECT_EQ(received[0]->bytes, PacketHelper::Encode(pbproto::GameLoginRequest::kDescriptor.id, std::move(stream)));

  conn.Close();
  EXPECT_FALSE(conn.IsConnected());
  ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().Closed().size() == 1; }));
  EXPECT_EQ(loop_.Server().Closed()[0].code, 1000);  // a graceful close
  // Gives a late event the chance to arrive; without it the two checks below could pass merely
  // because nothing had been polled yet.
  loop_.Settle();
  EXPECT_TRUE(events_.disconnects.empty());
  EXPECT_EQ(events_.connectResults.size(), 1u);
}

TEST_F(NetConnectionTest, ABudgetIsAdoptedOnlyWhenTheQueueRunsEmptyAndKeepsArrivalOrder) {
  NetConnection conn("main");
  events_.Attach(conn);
  ConnectAndLogIn(conn);
  // Drops the login answers, so that index 0 is the first tip pushed below.
  events_.packets.clear();
  const auto session = loop_.LastSession();

  // SetPerFrameCount stores the configured value alone; PerFrameCount reports the budget in force,
  // which stays 0 until an Update finds the queue empty.
  conn.SetPerFrameCount(2);
  EXPECT_EQ(conn.PerFrameCount(), 0);
  conn.Update();  // queue empty: 2 becomes the budget in force
  EXPECT_EQ(conn.PerFrameCount(), 2);

  for (int i = 0; i < 5; ++i) loop_.Server().Push(session, Tip("t" + std::to_string(i)));
  ASSERT_TRUE(loop_.StepUntil([&] { return conn.QueuedCount() == 5; }));
  EXPECT_TRUE(events_.packets.empty());
  // Five queued packets at a budget of 2 leave in steps of 2, 2 and 1, which makes the running
  // totals 2, 4 and 5.
  for (std::size_t expected : {2u, 4u, 5u}) {
    conn.Update();
    EXPECT_EQ(events_.packets.size(), expected);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(events_.BodyAt<pbproto::SystemTipNotify>(i).content, "t" + std::to_string(i));

  // Lifting the budget with three queued: the queue drains at the old budget first.
  events_.packets.clear();
  for (int i = 0; i < 3; ++i) loop_.Server().Push(session, Tip("q" + std::to_string(i)));
  ASSERT_TRUE(loop_.StepUntil([&] { return conn.QueuedCount() == 3; }));
  conn.SetPerFrameCount(0);
  // Hands out q0 and q1. Because q2 is still queued, the new setting of 0 has to wait and 2 stays
  // in force; switching at once would let a new packet overtake q2.
  conn.Update();
  EXPECT_EQ(events_.packets.size(), 2u);
  EXPECT_EQ(conn.PerFrameCount(), 2);
  loop_.Server().Push(session, Tip("late"));  // arrives behind the queue
  // The two are q2, left over from the last Update, and the late tip behind it.
  ASSERT_TRUE(loop_.StepUntil([&] { return conn.QueuedCount() == 2; }));
  conn.Update();
  EXPECT_EQ(events_.packets.size(), 4u);
  EXPECT_EQ(conn.PerFrameCount(), 0);  // adopted as the queue ran empty
  EXPECT_EQ(events_.BodyAt<pbproto::SystemTipNotify>(3).content, "late");

  loop_.Server().Push(session, Tip("now"));
  ASSERT_TRUE(loop_.StepUntil([&] { return events_.packets.size() == 5; }));  // on arrival, no Update needed
  EXPECT_EQ(conn.QueuedCount(), 0u);
}

TEST_F(NetConnectionTest, CloseDeliversWhatWasQueuedAndRaisesNothing) {
  NetConnection conn("main");
  events_.Attach(conn);
  ConnectAndLogIn(conn);
  events_.packets.clear();
  events_.order.clear();
  conn.SetPerFrameCount(1);
  // The queue is empty here, so this call puts the budget of 1 in force. Without it the tips would
  // be handled on arrival and QueuedCount would never reach 2.
  conn.Update();
  loop_.Server().Push(loop_.LastSession(), Tip("a"));
  loop_.Server().Push(loop_.LastSession(), Tip("b"));
  ASSERT_TRUE(loop_.StepUntil([&] { return conn.QueuedCount() == 2; }));

  // Both packets come out in this one call although the budget is 1: closing empties the queue
  // regardless of the per-frame limit.
  conn.Close();
  ASSERT_EQ(events_.packets.size(), 2u);
  EXPECT_EQ(events_.BodyAt<pbproto::SystemTipNotify>(1).content, "b");
  EXPECT_EQ(conn.QueuedCount(), 0u);
  loop_.Settle();
  EXPECT_EQ(events_.order, (std::vector<std::string>{"packet", "packet"}));
  EXPECT_EQ(conn.PerFrameCount(), 1);  // the budget survives the close
}

TEST_F(NetConnectionTest, ALostConnectionDeliversTheQueueThenReportsItsReason) {
  NetConnection conn("main");
  events_.Attach(conn);
  ConnectAndLogIn(conn);
  events_.packets.clear();
  events_.order.clear();
  conn.SetPerFrameCount(5);
  conn.Update();
  loop_.Server().Push(loop_.LastSession(), Tip("last words"));
  // Sent straight behind the tip. Update is not called again, so the queued tip can reach the
  // handler only through the delivery that precedes the disconnect.
  loop_.Server().Close(loop_.LastSession(), 4000, "Server going down");
  ASSERT_TRUE(loop_.StepUntil([&] { return !events_.disconnects.empty(); }));
  EXPECT_EQ(events_.disconnects[0], "Server going down");
  EXPECT_EQ(events_.order, (std::vector<std::string>{"packet", "disconnect"}));
  EXPECT_FALSE(conn.IsConnected());

  // A dropped socket (no closing handshake) is lost too, with the transport's reason.
  events_ = {};
  events_.Attach(conn);
  // Uses the address remembered from the first Connect, which the loss of the connection has not
  // cleared.
  auto again = conn.Reconnect();
  ASSERT_TRUE(loop_.StepUntil([&] { return again->IsCompleted(); }));
  ASSERT_TRUE(again->Result());
  loop_.Server().Drop(loop_.LastSession());
  ASSERT_TRUE(loop_.StepUntil([&] { return !events_.disconnects.empty(); }));
  // The wording comes from the transport, so the check asks only for some text.
  EXPECT_FALSE(events_.disconnects[0].empty());
  EXPECT_EQ(events_.connectResults, std::vector<bool>{true});
}

TEST_F(NetConnectionTest, FailedAttemptsEndFalseWithoutADisconnect) {
  auto& server = loop_.Server();
  for (devserver::ConnectFault fault : {devserver::ConnectFault::Refuse, devserver::ConnectFault::Cut}) {
    // A new connection and recorder for each fault keep the counts below at exactly one result per
    // attempt.
    server.SetConnectFault(fault);
    NetConnection conn("main");
    ConnectionTestEvents events;
    events.Attach(conn);
    auto attempt = conn.Connect(server.Address("t-ann"));
    ASSERT_TRUE(loop_.StepUntil([&] { return attempt->IsCompleted(); }));
    EXPECT_FALSE(attempt->Result());
    EXPECT_EQ(events.connectResults, std::vector<bool>{false});
    EXPECT_TRUE(events.disconnects.empty());
    EXPECT_FALSE(conn.IsConnected());
  }

  // Nobody listening at all.
  NetConnection conn("main");
  ConnectionTestEvents events;
  events.Attach(conn);
  auto attempt = conn.Connect("ws://127.0.0.1:1/game");
  ASSERT_TRUE(loop_.StepUntil([&] { return attempt->IsCompleted(); }));
  EXPECT_FALSE(attempt->Result());
  EXPECT_EQ(events.connectResults, std::vector<bool>{false});
  EXPECT_TRUE(events.disconnects.empty());
}

TEST_F(NetConnectionTest, AnAttemptGivenUpByCloseOrAnotherConnectEndsFalseSilently) {
  loop_.Server().SetConnectFault(devserver::ConnectFault::Stall);
  NetConnection conn("main");
  events_.Attach(conn);
  auto stalled = conn.Connect(loop_.Server().Address("t-ann"));
  // Stepping the loop and finding the attempt still pending shows that the stall produces no
  // result by itself.
  loop_.Settle();
  EXPECT_TRUE(conn.IsConnecting());
  conn.Close();
  // Checked with no loop step in between: Close completes the pending attempt before it returns.
  EXPECT_TRUE(stalled->IsCompleted());
  EXPECT_FALSE(stalled->Result());

  auto first = conn.Connect(loop_.Server().Address("t-ann"));
  loop_.Settle();
  // Lifted before the second Connect, so that one can open while the socket of the first is still
  // stalled.
  loop_.Server().SetConnectFault(devserver::ConnectFault::None);
  auto second = conn.Connect(loop_.Server().Address("t-bob"));
  EXPECT_TRUE(first->IsCompleted());  // completed by the new Connect, before it starts
  EXPECT_FALSE(first->Result());
  ASSERT_TRUE(loop_.StepUntil([&] { return second->IsCompleted(); }));
  EXPECT_TRUE(second->Result());
  EXPECT_EQ(events_.connectResults, std::vector<bool>{true});  // only the attempt that ended by itself

  // The stalled sockets the connection let go end as the server's handshake time-out ends
  // them (asked for at once, not waited for on the socket library's real-time timer); nothing
  // of them reaches the connection, which stays open.
  EXPECT_EQ(loop_.Server().EndStalledConnects(), 2);
  loop_.Settle();
  EXPECT_TRUE(events_.disconnects.empty());
  EXPECT_EQ(events_.connectResults.size(), 1u);
  EXPECT_TRUE(conn.IsConnected());
  ASSERT_EQ(loop_.Server().Sessions().size(), 1u);
  // The one session left belongs to the second attempt: it was made with the t-bob token, whereas
  // t-ann logs in as player 1001.
  EXPECT_EQ(loop_.Server().PlayerOf(loop_.LastSession())->uid, "1002");
}

TEST_F(NetConnectionTest, BrokenFramesFromThePeerCloseTheStreamWithAPacketError) {
  // The first four kinds end with the bare prefix and nothing behind it; the others add a detail,
  // of which just the start is compared. The oversized frame, 16 MiB plus one byte, still gets as
  // far as the frame check because MaxMessageSize lies 64 KiB above the frame limit.
  const struct {
    BadFrame kind;
    const char* reasonStart;  // the reason is exactly this when `exact`
    bool exact;
  } cases[] = {
      {BadFrame::WrongMark, "Packet error ", true},
      {BadFrame::WrongSecondMark, "Packet error ", true},
      {BadFrame::NegativeSize, "Packet error ", true},
      {BadFrame::ZeroId, "Packet error ", true},
      {BadFrame::Empty, "Packet error frame of 0 bytes", false},
      {BadFrame::Short, "Packet error frame of 3 bytes", false},
      {BadFrame::HeaderCut, "Packet error frame of 5 bytes", false},
      {BadFrame::OversizedLength, "Packet error frame declares", false},
      {BadFrame::OversizedFrame, "Packet error frame of 16777217 bytes exceeds", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(devserver::BadFrameName(c.kind)));
    NetConnection conn("main");
    // Destroyed before conn, as it is declared after it. That works because the destructor of a
    // connection calls no handler.
    ConnectionTestEvents events;
    events.Attach(conn);
    auto attempt = conn.Connect(loop_.Server().Address("t-ann"));
    // The client may see the socket open before the server has recorded the session, and the
    // pushes below need its id, so both are awaited.
    ASSERT_TRUE(loop_.StepUntil([&] { return attempt->IsCompleted() && loop_.LastSession() != 0; }));
    // A good packet queued ahead of the bad frame is delivered before the disconnect.
    conn.SetPerFrameCount(3);
    conn.Update();
    loop_.Server().Push(loop_.LastSession(), Tip("before"));
    loop_.Server().SendBadFrame(loop_.LastSession(), c.kind);
    // The limit of 15 seconds has to cover a frame of over 16 MB as well as those of a few bytes.
    ASSERT_TRUE(loop_.StepUntil([&] { return !events.disconnects.empty(); }, std::chrono::milliseconds(15000)));
    if (c.exact) {
      EXPECT_EQ(events.disconnects[0], c.reasonStart);
    } else {
      // Searching backwards from position 0 can match only at the very start, so this is a
      // starts-with test.
      EXPECT_EQ(events.disconnects[0].rfind(c.reasonStart, 0), 0u) << events.disconnects[0];
    }
    EXPECT_EQ(events.order, (std::vector<std::string>{"connect", "packet", "disconnect"}));
    EXPECT_FALSE(conn.IsConnected());
    // The next case must not find a session of this one on the server.
    ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().Sessions().empty(); }));
  }
}

TEST_F(NetConnectionTest, TextAndReadableBadPacketsKeepTheConnectionOpen) {
  NetConnection conn("main");
  events_.Attach(conn);
  ConnectAndLogIn(conn);
  events_.packets.clear();
  const auto session = loop_.LastSession();
  loop_.Server().SendText(session, "hello");  // no text handler: dropped
  loop_.Server().SendBadFrame(session, BadFrame::TruncatedBody, pbproto::SystemTipNotify::kDescriptor.id);
  loop_.Server().SendBadFrame(session, BadFrame::UndecodableBody, pbproto::SystemTipNotify::kDescriptor.id);
  loop_.Server().Push(session, Tip("still here"));
  // The three are the two damaged packets and the tip; the text message is not a packet and adds
  // nothing.
  ASSERT_TRUE(loop_.StepUntil([&] { return events_.packets.size() == 3; }));
  // The frames are well formed: they reach the packet handler, whose reader fails on them.
  EXPECT_THROW(events_.packets[0].Body(), std::out_of_range);
  EXPECT_EQ(events_.packets[1].size, 3);
  EXPECT_EQ(events_.BodyAt<pbproto::SystemTipNotify>(2).content, "still here");
  EXPECT_TRUE(events_.disconnects.empty());
  EXPECT_TRUE(conn.IsConnected());
}

TEST_F(NetConnectionTest, SendOnAConnectionThatIsNotOpenDropsTheMessage) {
  // Has no socket at all, whereas the second connection below had one and closed it; sending must
  // do nothing in both states.
  NetConnection never("main");
  NetProtoBridge::Send(never, pbproto::GamePingRequest());
  never.Send("text");
  never.Send(pbproto::GamePingRequest::kDescriptor.id, std::span<const std::uint8_t>());
  // The bridge must accept a null message and, in the next call, a null connection too; the casts
  // choose the pointer overloads.
  NetProtoBridge::Send(never, static_cast<const pbproto::Message*>(nullptr));
  NetProtoBridge::Send(static_cast<NetConnection*>(nullptr), nullptr);

  NetConnection conn("main");
  events_.Attach(conn);
  ConnectAndLogIn(conn);
  conn.Close();
  NetProtoBridge::Send(conn, pbproto::GamePingRequest());
  conn.Send("text");

  loop_.Settle();
  EXPECT_EQ(loop_.Server().Received().size(), 1u);  // the login alone
  EXPECT_TRUE(events_.disconnects.empty());
}

}  // namespace
}  // namespace net
