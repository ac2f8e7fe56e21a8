/*
 * Runs the bridge over a real NetConnection against the test server and records what reaches the
 * game's handlers. Two BridgeNodes write into one shared journal, so its lines show both which
 * node heard an event and in what order. The tests step the loop until a task completes or the
 * journal reaches an expected size, then compare the text. Because the connect result is
 * journalled too, tests interested in later events clear the journal first or count that line in.
 * The last test needs no connection and calls HandlePacket directly.
 */
#include "net/NetProtoBridge.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "devserver/BadFrames.h"
#include "net/NetConnectResult.h"
#include "net/NetDisconnect.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"

namespace net {
namespace {

// A node of the game as far as the bridge sees it: handlers of local events and of a push.
struct BridgeNode {
  // The journal is held by pointer and must outlive the node; the name is what tells two nodes'
  // lines apart.
  explicit BridgeNode(std::vector<std::string>& j, std::string n) : journal(&j), name(std::move(n)) {}
  void OnConnectResult(const NetConnectResult& e) {
    journal->push_back(name + ":connect:" + (e.succeed ? "true" : "false"));
    lastConnection = e.connection;
  }
  void OnDisconnect(const NetDisconnect& e) {
    journal->push_back(name + ":disconnect:" + e.error);
    lastConnection = e.connection;
  }
  void OnTip(const pbproto::SystemTipNotify& tip) { journal->push_back(name + ":tip:" + tip.content); }
  std::vector<std::string>* journal;
  std::string name;
  NetConnection* lastConnection = nullptr;
};

// The first node listens to connect results, disconnects and tips, the second to disconnects
// alone. A connect or a tip therefore adds one journal line and a lost connection adds two, which
// is what the sizes awaited in the tests rest on.
class NetProtoBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetProtoBridge::SetProtoHandle(conn_, dispatcher_);
    dispatcher_->Add(&first_, &BridgeNode::OnConnectResult);
    dispatcher_->Add(&first_, &BridgeNode::OnDisconnect);
    dispatcher_->Add(&first_, &BridgeNode::OnTip);
    dispatcher_->Add(&second_, &BridgeNode::OnDisconnect);
  }

  // Awaits ConnectAsync to its end; the task's value.
  bool Connect(const std::string& token) {
    auto task = NetProtoBridge::ConnectAsync(conn_, loop_.Server().Address(token));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns bool.
    EXPECT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  NetTestLoop loop_;
  std::shared_ptr<ProtoDispatcher> dispatcher_ = std::make_shared<ProtoDispatcher>();
  NetConnection conn_{"main"};
  // Declared before the two nodes, since members are initialised in this order and both nodes take
  // its address.
  std::vector<std::string> journal_;
  BridgeNode first_{journal_, "first"};
  BridgeNode second_{journal_, "second"};
};

TEST_F(NetProtoBridgeTest, ConnectAsyncEndsTrueOnOpenAndPushesReachTheirHandlers) {
  EXPECT_NE(dispatcher_->FindChannel(19656), nullptr);  // NetConnectResult
  EXPECT_NE(dispatcher_->FindChannel(2899), nullptr);   // NetDisconnect
  EXPECT_TRUE(Connect("t-ann"));
  EXPECT_EQ(journal_, std::vector<std::string>{"first:connect:true"});
  EXPECT_EQ(first_.lastConnection, &conn_);

  NetProtoBridge::Send(conn_, pbproto::GameLoginRequest());
  // The tip is pushed once the server has the session logged in. The size of 2 awaited below is
  // the connect line plus the tip.
  ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().IsLoggedIn(loop_.LastSession()); }));
  loop_.Server().Tip(loop_.LastSession(), pbproto::SystemTipType::SystemTipHint, "welcome");
  ASSERT_TRUE(loop_.StepUntil([&] { return journal_.size() == 2; }));
  EXPECT_EQ(journal_[1], "first:tip:welcome");
}

TEST_F(NetProtoBridgeTest, AFailedConnectIsDispatchedBeforeTheTaskEndsFalse) {
  loop_.Server().SetConnectFault(devserver::ConnectFault::Refuse);
  // Declared ahead of the watcher, which keeps its address and asks during the dispatch whether
  // the task has already ended.
  platform::Task<bool> task;
  struct Watcher {
    void OnConnectResult(const NetConnectResult&) { taskDoneAtDispatch = task->IsCompleted(); }
    platform::Task<bool>* task;
    // Starts as true so that the test also fails if the handler is never called.
    bool taskDoneAtDispatch = true;
  } watcher{&task};
  dispatcher_->Add(&watcher, &Watcher::OnConnectResult);
  task = NetProtoBridge::ConnectAsync(conn_, loop_.Server().Address("t-ann"));
  ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.Result());
  EXPECT_EQ(journal_, std::vector<std::string>{"first:connect:false"});
  EXPECT_FALSE(watcher.taskDoneAtDispatch);
}

TEST_F(NetProtoBridgeTest, ConnectAsyncGivenUpByCloseEndsFalseAndDispatchesNothing) {
  loop_.Server().SetConnectFault(devserver::ConnectFault::Stall);
  auto task = NetProtoBridge::ConnectAsync(conn_, loop_.Server().Address("t-ann"));
  // Lets the attempt get under way, so that Close gives up a connect that is really pending.
  loop_.Settle();
  conn_.Close();
  ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.Result());

  // ReconnectAsync reuses the stored address.
  loop_.Server().SetConnectFault(devserver::ConnectFault::None);
  auto again = NetProtoBridge::ReconnectAsync(conn_);
  ASSERT_TRUE(loop_.StepUntil([&] { return again.IsCompleted(); }));
  EXPECT_TRUE(again.Result());
  // One line for two attempts: had the one given up been dispatched, a "first:connect:false" would
  // stand before this.
  EXPECT_EQ(journal_, std::vector<std::string>{"first:connect:true"});
}

TEST_F(NetProtoBridgeTest, ALostConnectionReachesEveryDisconnectHandlerInOrder) {
  ASSERT_TRUE(Connect("t-ann"));
  journal_.clear();
  loop_.Server().Close(loop_.LastSession(), 1000, "bye");
  ASSERT_TRUE(loop_.StepUntil([&] { return journal_.size() == 2; }));
  // The order is that of the Add calls in SetUp.
  EXPECT_EQ(journal_, (std::vector<std::string>{"first:disconnect:bye", "second:disconnect:bye"}));
  EXPECT_EQ(second_.lastConnection, &conn_);

  // A broken frame too, with its reason.
  journal_.clear();
  ASSERT_TRUE(Connect("t-ann"));
  loop_.Server().SendBadFrame(loop_.LastSession(), devserver::BadFrame::WrongMark);
  // Three lines this time, as the journal was cleared before connecting: the connect at index 0,
  // then the two disconnects.
  ASSERT_TRUE(loop_.StepUntil([&] { return journal_.size() == 3; }));
  // The whole text is compared, including the space at its end.
  EXPECT_EQ(journal_[1], "first:disconnect:Packet error ");
}

TEST_F(NetProtoBridgeTest, ABodyThatCannotBeReadIsLoggedAndTheConnectionStaysOpen) {
  ASSERT_TRUE(Connect("t-ann"));
  NetProtoBridge::Send(conn_, pbproto::GameLoginRequest());
  ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().IsLoggedIn(loop_.LastSession()); }));
  journal_.clear();
  // Capturing starts after the login, so the count of errors below covers the bad frames and not
  // the setup.
  core::LogCapture log;
  const auto tipId = pbproto::SystemTipNotify::kDescriptor.id;
  loop_.Server().SendBadFrame(loop_.LastSession(), devserver::BadFrame::TruncatedBody, tipId);
  loop_.Server().SendBadFrame(loop_.LastSession(), devserver::BadFrame::UndecodableBody, tipId);
  // The good tip goes last on the same connection: once it arrives, both bad frames have been
  // handled, and its being the sole journal line shows that neither reached OnTip.
  loop_.Server().Tip(loop_.LastSession(), pbproto::SystemTipType::SystemTipHint, "next");
  ASSERT_TRUE(loop_.StepUntil([&] { return !journal_.empty(); }));
  EXPECT_EQ(journal_, std::vector<std::string>{"first:tip:next"});
  const auto errors = log.OfType(platform::LogType::Error);
  // One Error line for each bad frame.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, "[Proto] Dispatch pktType=" + std::to_string(tipId) + " HandlePacket Error");
  // The truncated frame ended in HandlePacket's catch, while this one was reported with other
  // wording as a failed decode. rfind with position 0 tests the prefix alone, leaving the
  // decoder's description free.
  EXPECT_EQ(errors[1].message.rfind("[Proto] Deserialize pbproto.SystemTipNotify failed: ", 0), 0u);
  EXPECT_TRUE(conn_.IsConnected());
}

TEST_F(NetProtoBridgeTest, AWiredConnectionClosedOnPurposeDispatchesNothing) {
  ASSERT_TRUE(Connect("t-ann"));
  journal_.clear();
  conn_.Close();
  // Gives a stray disconnect event time to turn up before the journal is checked.
  loop_.Settle();
  EXPECT_TRUE(journal_.empty());
  NetProtoBridge::Send(conn_, pbproto::GamePingRequest());  // closed: dropped, nothing raised
  loop_.Settle();
  EXPECT_TRUE(loop_.Server().ReceivedOf("GamePingRequest").empty());
}

// A packet without its type or body reaches no channel and is refused aloud with its place.
TEST(NetProtoBridgeRefusalTest, APacketWithoutItsTypeIsRefusedWithItsPlace) {
  core::LogCapture log;
  ProtoDispatcher dispatcher;
  NetProtoBridge::HandlePacket(dispatcher, Packet::Empty());
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The prefix stops at the colon, so the check may move within NetProtoBridge.cpp but not to
  // another file without changing this text.
  EXPECT_EQ(errors[0].message.rfind("[Refused] src/net/NetProtoBridge.cpp:", 0), 0u) << errors[0].message;
  EXPECT_NE(errors[0].message.find("a packet without its type or body"), std::string::npos);
}

}  // namespace
}  // namespace net
