/*
 * Exercises the dispatcher with encoded bodies, message objects and local events, using handlers
 * that write to a journal so that the order of calls can be compared as a list of strings.
 * Captured log lines show which failures are reported and how often. The test of registered
 * handlers relies on NET_PROTO_EVENTS having filled the registry during static initialisation; the
 * others add their handlers by hand.
 */
#include "net/ProtoDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/testing/LogCapture.h"
#include "net/ProtoEvent.h"
#include "net/ProtoEventAutoDelegateUtils.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace net {
namespace {

// Local event classes whose names give chosen ids: two that share one, one whose id is 0.
struct DispatchCollidingA {
  // This name and TestEvent1500 below both hash to 63956, the number expected in the conflict
  // message.
  static constexpr std::string_view TypeName() { return "TestEvent411"; }
};
struct DispatchCollidingB {
  static constexpr std::string_view TypeName() { return "TestEvent1500"; }
};
struct DispatchNoId {
  static constexpr std::string_view TypeName() { return "TestEvent83173"; }
};

// Records, in one shared list, which handler saw what.
struct DispatchJournal {
  std::vector<std::string> calls;
};

// A tip is recorded as name:content and a ping as name:pingN, so a node called "node" that gets
// regionID 4 writes "node:ping4". The journal is borrowed and must outlive every call to the
// handlers.
struct DispatchNode {
  DispatchNode(DispatchJournal& j, std::string n) : journal(&j), name(std::move(n)) {}
  virtual ~DispatchNode() = default;
  void OnTip(const pbproto::SystemTipNotify& tip) { journal->calls.push_back(name + ":" + tip.content); }
  void OnPing(pbproto::GamePingNotify& ping) { journal->calls.push_back(name + ":ping" + std::to_string(ping.regionID)); }
  DispatchJournal* journal;
  std::string name;
};

struct DispatchFailingNode {
  void OnTip(const pbproto::SystemTipNotify&) { throw std::runtime_error("boom"); }
};

// Registered below; its subclass registers nothing and so handles nothing.
struct DispatchRegisteredNode : DispatchNode {
  using DispatchNode::DispatchNode;
};
struct DispatchSubclassNode : DispatchRegisteredNode {
  using DispatchRegisteredNode::DispatchRegisteredNode;
};

}  // namespace
}  // namespace net

// Both methods are inherited, so their pointers belong to DispatchNode. Registration accepts
// methods of a base and converts the target from the registered class to that base before adding
// it.
NET_PROTO_EVENTS(net::DispatchRegisteredNode, &net::DispatchRegisteredNode::OnTip, &net::DispatchRegisteredNode::OnPing)

namespace net {
namespace {

std::vector<std::uint8_t> DispatchTipBody(const std::string& text) {
  pbproto::SystemTipNotify tip;
  tip.content = text;
  return pbproto::Encode(tip);
}

const std::int32_t kTipId = pbproto::SystemTipNotify::kDescriptor.id;

TEST(ProtoDispatcherTest, HandlersRunInTheOrderAddedAndOneThatThrowsIsLoggedOnce) {
  core::LogCapture log;
  ProtoDispatcher dispatcher;
  DispatchJournal journal;
  DispatchNode first(journal, "first");
  DispatchFailingNode failing;
  DispatchNode last(journal, "last");
  dispatcher.Add(&first, &DispatchNode::OnTip);
  // Placed between two working handlers, so that "last:hi" in the journal proves the walk goes on
  // after an exception.
  dispatcher.Add(&failing, &DispatchFailingNode::OnTip);
  dispatcher.Add(&last, &DispatchNode::OnTip);

  dispatcher.Dispatch(kTipId, DispatchTipBody("hi"));
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"first:hi", "last:hi"}));
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 can match only at the very start, which makes this a prefix test. The
  // text after the newline is checked only for the class name of the handler that threw.
  EXPECT_EQ(errors[0].message.rfind("[Proto] Dispatch pbproto.SystemTipNotify error: boom\n", 0), 0u) << errors[0].message;
  EXPECT_NE(errors[0].message.find("DispatchFailingNode"), std::string::npos);
}

TEST(ProtoDispatcherTest, BodiesThatDoNotDecodeAndUnknownIdsReachNoHandler) {
  core::LogCapture log;
  ProtoDispatcher dispatcher;
  DispatchJournal journal;
  DispatchNode node(journal, "n");
  dispatcher.Add(&node, &DispatchNode::OnTip);

  // 0x12 is a length-delimited tag and 0x05 announces five bytes, but only one follows.
  dispatcher.Dispatch(kTipId, std::vector<std::uint8_t>{0x12, 0x05, 'a'});  // string runs past the end
  EXPECT_TRUE(journal.calls.empty());
  const auto errors = log.OfType(platform::LogType::Error);
  // One line, the decoder's: no second one about a message that never came to be.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message.rfind("[Proto] Deserialize pbproto.SystemTipNotify failed: ", 0), 0u) << errors[0].message;

  // No channel for the id, id 0, and an object of a class nobody handles: dropped without a word.
  log.Clear();
  // 0xFF alone is an unfinished varint, so an attempt to decode it would be expected to log an
  // error. The empty log below shows that the body was not read.
  dispatcher.Dispatch(pbproto::GamePingNotify::kDescriptor.id, std::vector<std::uint8_t>{0xFF});
  dispatcher.Dispatch(0, DispatchTipBody("x"));
  pbproto::GamePingNotify ping;
  dispatcher.Dispatch(ping);
  DispatchCollidingA local;
  dispatcher.Dispatch(local);
  EXPECT_TRUE(log.Lines().empty());
  // The count is still one because dispatching a ping and a local event looked for channels
  // without making any.
  EXPECT_EQ(dispatcher.ChannelCount(), 1u);

  // An empty body is a message as newly constructed.
  dispatcher.Dispatch(kTipId, std::span<const std::uint8_t>());
  // The default content is empty, which leaves just the name and the colon.
  EXPECT_EQ(journal.calls, std::vector<std::string>{"n:"});
}

TEST(ProtoDispatcherTest, ChannelsAreOnePerClassAndRefuseInvalidOrTakenIds) {
  core::LogCapture log;
  ProtoDispatcher dispatcher;
  ProtoChannel* tip = dispatcher.MakeChannel<pbproto::SystemTipNotify>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(dispatcher.MakeChannel<pbproto::SystemTipNotify>(), tip);
  EXPECT_EQ(dispatcher.FindChannel(kTipId), tip);

  // The two refusals are logged in this order: first the class whose id is 0, then B, whose id A
  // has taken just before. The repeated request for the tip channel adds no line.
  EXPECT_EQ(dispatcher.MakeChannel<DispatchNoId>(), nullptr);
  ASSERT_NE(dispatcher.MakeChannel<DispatchCollidingA>(), nullptr);
  EXPECT_EQ(dispatcher.MakeChannel<DispatchCollidingB>(), nullptr);
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, "[Proto] TestEvent83173 has invalid pktType");
  // The newcomer is named first and the holder of the id second.
  EXPECT_EQ(errors[1].message, "[Proto] pktType=63956 conflict TestEvent1500 with TestEvent411");

  // A handler of a class without a channel is not attached.
  struct {
    void On(const DispatchCollidingB&) { ++calls; }
    int calls = 0;
  } target;
  // MakeChannel returns null here for the same conflict, so Add does nothing. The dispatch of b
  // then does find A's channel under the shared id, but no handler was attached there.
  dispatcher.Add(&target, &decltype(target)::On);
  DispatchCollidingB b;
  dispatcher.Dispatch(b);
  EXPECT_EQ(target.calls, 0);
  // A channel refuses a handler of another class.
  EXPECT_THROW(tip->Add(&target, &decltype(target)::On), std::invalid_argument);
}

TEST(ProtoDispatcherTest, RemovingDuringAWalkSkipsNobodyAndAddingDuringItCallsTheNewcomer) {
  ProtoDispatcher dispatcher;
  DispatchJournal journal;
  DispatchNode a(journal, "a"), c(journal, "c"), late(journal, "late");
  struct Remover {
    void OnTip(const pbproto::SystemTipNotify&) {
      // The handler removes itself while it is running, so the list shrinks at and before the
      // current position. A walk by plain index would then step over c.
      dispatcher->RemoveByTarget(self);  // removes itself and the node before it
      dispatcher->RemoveByTarget(victim);
      dispatcher->Add(late, &DispatchNode::OnTip);
    }
    ProtoDispatcher* dispatcher;
    Remover* self;
    DispatchNode* victim;
    DispatchNode* late;
  } remover{&dispatcher, nullptr, &a, &late};
  remover.self = &remover;
  dispatcher.Add(&a, &DispatchNode::OnTip);
  dispatcher.Add(&remover, &Remover::OnTip);
  dispatcher.Add(&c, &DispatchNode::OnTip);

  // The list starts as a, remover, c. Once the remover has run it is c, late, and both still
  // receive this same message.
  dispatcher.Dispatch(kTipId, DispatchTipBody("1"));
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"a:1", "c:1", "late:1"}));
  EXPECT_EQ(dispatcher.FindChannel(kTipId)->ListenerCount(), 2u);  // c and late

  // Attaching one object twice runs its handler twice; removal takes both.
  journal.calls.clear();
  dispatcher.Add(&c, &DispatchNode::OnTip);
  dispatcher.Dispatch(kTipId, DispatchTipBody("2"));
  // The second Add appended c again behind late, so c is called on both sides of it.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"c:2", "late:2", "c:2"}));
  dispatcher.RemoveByTarget(&c);
  dispatcher.RemoveByTarget(&late);
  journal.calls.clear();
  dispatcher.Dispatch(kTipId, DispatchTipBody("3"));
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_NE(dispatcher.FindChannel(kTipId), nullptr);  // the channel stays
}

TEST(ProtoDispatcherTest, RegisteredHandlersAttachForExactlyTheirClass) {
  ProtoDispatcher dispatcher;
  DispatchJournal journal;
  DispatchRegisteredNode node(journal, "node");
  DispatchSubclassNode sub(journal, "sub");
  // DispatchNode itself is not registered, so handlers are found only if the lookup uses the
  // dynamic type of the object. The virtual destructor makes typeid report that type.
  DispatchNode* asBase = &node;
  ProtoEventAutoDelegateUtils::Attach(dispatcher, asBase);  // found by its runtime class
  ProtoEventAutoDelegateUtils::Attach(dispatcher, &sub);    // inherits no handlers
  // Attach has to return before it evaluates typeid(*obj), which throws std::bad_typeid for a null
  // pointer to a polymorphic class.
  ProtoEventAutoDelegateUtils::Attach(dispatcher, static_cast<DispatchNode*>(nullptr));

  pbproto::GamePingNotify ping;
  ping.regionID = 4;
  dispatcher.Dispatch(ping);
  dispatcher.Dispatch(kTipId, DispatchTipBody("t"));
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"node:ping4", "node:t"}));

  // Detaching through the base pointer must still match the handlers, which were bound using the
  // whole object.
  ProtoEventAutoDelegateUtils::Detach(dispatcher, asBase);
  journal.calls.clear();
  dispatcher.Dispatch(ping);
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_TRUE(ProtoEventRegistry::HandlersOf(typeid(DispatchSubclassNode)).empty());
  EXPECT_EQ(ProtoEventRegistry::HandlersOf(typeid(DispatchRegisteredNode)).size(), 2u);
}

class DispatchEngineNode : public platform::Component {
 public:
  void OnTip(const pbproto::SystemTipNotify&) { ++calls; }
  int calls = 0;
};

TEST(ProtoDispatcherTest, AHandlerWhoseEngineObjectIsDestroyedIsNeverCalled) {
  platform::TestPlayer player;
  ProtoDispatcher dispatcher;
  auto* go = platform::GameObject::Create("Node");
  auto* node = go->AddComponent<DispatchEngineNode>();
  dispatcher.Add(node, &DispatchEngineNode::OnTip);
  dispatcher.Dispatch(kTipId, DispatchTipBody("a"));
  EXPECT_EQ(node->calls, 1);
  // The raw pointer dangles after the step below, so destruction is checked through this
  // reference, which then tests false.
  platform::Ref<DispatchEngineNode> ref(node);
  platform::Object::Destroy(go);
  player.Step(0.016);  // destroyed at the end of the frame; nobody detached it
  // Stops the test here if the object is still alive, since the last dispatch would then prove
  // nothing.
  ASSERT_FALSE(ref);
  dispatcher.Dispatch(kTipId, DispatchTipBody("b"));  // would touch freed memory if called
}

}  // namespace
}  // namespace net
