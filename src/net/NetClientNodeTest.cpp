/*
 * Runs the client node in a real agent against the test loop's server. A tip sent by the server
 * arrives on the main connection, passes through the dispatcher and ends in small handler nodes,
 * which write to a shared journal that the tests compare. A test that sends tips first steps one
 * frame, because the connections get their handlers when the node starts, and then logs in,
 * because a tip is addressed to the last session.
 */
#include "net/NetClientNode.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/NetDisconnect.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ProtoEvent.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "platform/engine/Time.h"

namespace net {
namespace {

// Global because the agent, not the test, creates the nodes that write to it. The fixture clears
// it before each test.
std::vector<std::string> g_clientNodeJournal;

class ClientNodeTipsNode : public core::GameAgentNode {
 public:
  // The frame number behind the '@' lets the budget test count how many tips one frame handled, as
  // in "tips:3@41".
  void OnTip(const pbproto::SystemTipNotify& tip) {
    g_clientNodeJournal.push_back("tips:" + tip.content + "@" + std::to_string(platform::Time::FrameCount()));
  }
  void OnDisconnect(const NetDisconnect& e) {
    g_clientNodeJournal.push_back(std::string("tips:lost:") +
                                  (NetClientNodeUtils::IsMainConnection(e.connection) ? "main" : "other"));
  }
};

class ClientNodeFailingNode : public core::GameAgentNode {
 public:
  // Writes its line before it throws, so the journal proves that the handler was called.
  void OnTip(const pbproto::SystemTipNotify& tip) {
    g_clientNodeJournal.push_back("failing:" + tip.content);
    throw std::runtime_error("handler failed");
  }
};

}  // namespace
}  // namespace net

// Stands outside the namespaces and uses full names, which is why net is closed above it and
// opened again below.
NET_PROTO_EVENTS(net::ClientNodeTipsNode, &net::ClientNodeTipsNode::OnTip, &net::ClientNodeTipsNode::OnDisconnect)
NET_PROTO_EVENTS(net::ClientNodeFailingNode, &net::ClientNodeFailingNode::OnTip)

namespace net {
namespace {

class NetClientNodeTest : public ::testing::Test {
 protected:
  // Agents left by an earlier test are destroyed before the new one is made. The new agent must be
  // the default one, since SetMainHandleCount looks the node up there.
  NetClientNodeTest() {
    g_clientNodeJournal.clear();
    RegisterNetModule();
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
  }

  // Connects main as Ann and logs in.
  void LogIn(NetClientNode& node) {
    auto task = NetProtoBridge::ConnectAsync(node.mainConn, loop_.Server().Address("t-ann"));
    ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.Result());
    NetProtoBridge::Send(node.mainConn, pbproto::GameLoginRequest());
    // An open connection is not yet a login: the wait ends when the server has taken the request
    // for this session.
    ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().IsLoggedIn(loop_.LastSession()); }));
    loop_.Settle();
  }

  void Tip(const std::string& text) { loop_.Server().Tip(loop_.LastSession(), pbproto::SystemTipType::SystemTipHint, text); }

  NetTestLoop loop_;
  core::AgentModule module_{"NetClientNodeTest"};
  core::GameAgent* agent_ = nullptr;
};

TEST_F(NetClientNodeTest, PreloadMakesTheDispatchNodeFirstAndTheClientNodeOwnsAuthAndMain) {
  // Taken before the first Get, so the list holds what the preload made and not a node this test
  // asked for.
  const auto nodes = agent_->Nodes();
  ASSERT_FALSE(nodes.empty());
  EXPECT_NE(dynamic_cast<ProtoDispatcherNode*>(nodes[0].Get()), nullptr);

  auto& node = agent_->Get<NetClientNode>();
  EXPECT_EQ(node.authConn.name(), "auth");
  EXPECT_EQ(node.mainConn.name(), "main");
  EXPECT_TRUE(NetClientNodeUtils::IsAuthConnection(&node.authConn));
  EXPECT_FALSE(NetClientNodeUtils::IsMainConnection(&node.authConn));
  EXPECT_TRUE(NetClientNodeUtils::IsMainConnection(&node.mainConn));
  EXPECT_FALSE(NetClientNodeUtils::IsMainConnection(nullptr));
  EXPECT_FALSE(NetClientNodeUtils::IsAuthConnection(nullptr));
  EXPECT_FALSE(node.authConn.IsConnected());
  EXPECT_FALSE(node.mainConn.IsConnected());

  // Started in the next frame: both connections now feed the dispatcher.
  loop_.StepFrames(1);
  // These calls only tell whether a handler is set. The start sets one for packets and one for
  // disconnects, but none for text.
  EXPECT_TRUE(node.authConn.HandlePacket());
  EXPECT_TRUE(node.mainConn.HandlePacket());
  EXPECT_TRUE(node.mainConn.HandleDisconnect());
  EXPECT_FALSE(node.mainConn.HandleText());
}

TEST_F(NetClientNodeTest, HandlersRunInNodeCreationOrderAndGoWithTheirNode) {
  core::LogCapture log;
  auto& failing = agent_->Get<ClientNodeFailingNode>();  // made first, so called first
  auto& tips = agent_->Get<ClientNodeTipsNode>();
  auto& net = agent_->Get<NetClientNode>();
  loop_.StepFrames(1);
  LogIn(net);

  Tip("one");
  // Two entries prove that the exception of the first handler did not keep the second from
  // running; it ends up as one logged error.
  ASSERT_TRUE(loop_.StepUntil([&] { return g_clientNodeJournal.size() == 2; }));
  EXPECT_EQ(g_clientNodeJournal[0], "failing:one");
  // rfind with position 0 is a test for the beginning of the string; the frame number that follows
  // is not known in advance.
  EXPECT_EQ(g_clientNodeJournal[1].rfind("tips:one@", 0), 0u);
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message.rfind("[Proto] Dispatch pbproto.SystemTipNotify error: handler failed\n", 0), 0u);

  // Destroying a node detaches its handlers; the channel stays for the others.
  platform::Object::Destroy(&failing);
  // The destroy takes effect with this frame, before the next tip is sent. `failing` must not be
  // used from here on.
  loop_.StepFrames(1);
  g_clientNodeJournal.clear();
  Tip("two");
  ASSERT_TRUE(loop_.StepUntil([&] { return !g_clientNodeJournal.empty(); }));
  // The wait above ends at the first entry. Settling gives an unwanted second one time to arrive
  // before the size is checked.
  loop_.Settle();
  ASSERT_EQ(g_clientNodeJournal.size(), 1u);
  EXPECT_EQ(g_clientNodeJournal[0].rfind("tips:two@", 0), 0u);
  EXPECT_NE(agent_->Get<ProtoDispatcherNode>().dispatcher->FindChannel(pbproto::SystemTipNotify::kDescriptor.id), nullptr);

  // A lost main connection reaches the NetDisconnect handlers, which see which connection it was.
  g_clientNodeJournal.clear();
  loop_.Server().Drop(loop_.LastSession());
  ASSERT_TRUE(loop_.StepUntil([&] { return !g_clientNodeJournal.empty(); }));
  EXPECT_EQ(g_clientNodeJournal, std::vector<std::string>{"tips:lost:main"});
  (void)tips;
}

TEST_F(NetClientNodeTest, TheMainBudgetSpreadsABurstOverFramesInArrivalOrder) {
  agent_->Get<ClientNodeTipsNode>();
  auto& net = agent_->Get<NetClientNode>();
  loop_.StepFrames(1);
  LogIn(net);

  NetClientNode::SetMainHandleCount(2);
  // Only the configured budget has changed so far; the one in use follows in an Update that leaves
  // the queue empty.
  EXPECT_EQ(net.mainConn.ConfiguredPerFrameCount(), 2);
  loop_.StepFrames(1);  // the node's Update adopts it while nothing is queued
  EXPECT_EQ(net.mainConn.PerFrameCount(), 2);

  for (int i = 0; i < 7; ++i) Tip(std::to_string(i));
  ASSERT_TRUE(loop_.StepUntil([&] { return g_clientNodeJournal.size() == 7; }));
  // Keyed by the text behind the '@'. With a budget of 2, seven tips need at least 2 + 2 + 2 + 1,
  // that is four frames.
  std::map<std::string, int> perFrame;
  for (std::size_t i = 0; i < g_clientNodeJournal.size(); ++i) {
    const std::string& line = g_clientNodeJournal[i];
    EXPECT_EQ(line.substr(0, line.find('@')), "tips:" + std::to_string(i));  // arrival order
    ++perFrame[line.substr(line.find('@') + 1)];
  }
  EXPECT_GE(perFrame.size(), 4u);  // seven packets, at most two a frame
  for (const auto& [frame, count] : perFrame) EXPECT_LE(count, 2) << "frame " << frame;

  // Back to no budget: handled as they arrive.
  NetClientNode::SetMainHandleCount(0);
  // One frame is enough, as the queue is already empty and the Update can adopt the 0 at once.
  loop_.StepFrames(1);
  EXPECT_EQ(net.mainConn.PerFrameCount(), 0);
  g_clientNodeJournal.clear();
  for (int i = 0; i < 5; ++i) Tip("x");
  ASSERT_TRUE(loop_.StepUntil([&] { return g_clientNodeJournal.size() == 5; }));
  // Without a budget a packet goes straight to its handler and never enters the queue.
  EXPECT_EQ(net.mainConn.QueuedCount(), 0u);
}

TEST_F(NetClientNodeTest, DestroyingTheClientNodeClosesItsConnectionsQuietly) {
  agent_->Get<ClientNodeTipsNode>();
  auto& net = agent_->Get<NetClientNode>();
  loop_.StepFrames(1);
  LogIn(net);
  g_clientNodeJournal.clear();

  platform::Object::Destroy(&net);
  loop_.StepFrames(1);
  // The close has to travel to the server, so the test waits until the server has no session left.
  ASSERT_TRUE(loop_.StepUntil([&] { return loop_.Server().Sessions().empty(); }));
  ASSERT_EQ(loop_.Server().Closed().size(), 1u);
  // 1000 is the WebSocket code of a normal closure.
  EXPECT_EQ(loop_.Server().Closed()[0].code, 1000);
  loop_.Settle();
  EXPECT_TRUE(g_clientNodeJournal.empty());  // closed on purpose: no NetDisconnect
}

// SetMainHandleCount returns at its null check, before Get could make a node.
TEST_F(NetClientNodeTest, WithoutADefaultAgentSetMainHandleCountDoesNothing) {
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
  ASSERT_EQ(core::GameAgentBase::Default(), nullptr);
  NetClientNode::SetMainHandleCount(3);  // nothing to set, nothing made
  EXPECT_EQ(core::GameAgentBase::Default(), nullptr);
}

}  // namespace
}  // namespace net
