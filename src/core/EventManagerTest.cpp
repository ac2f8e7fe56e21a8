/*
 * Tests the process-wide event channel from subscription to delivery, including failing handlers,
 * nested firing and destroyed targets. Listeners append a line of text for each call to a log
 * owned by the fixture, and the tests compare that log to check both who was called and in what
 * order. Emitters are static and outlive a test, so the fixture takes its ping and pong handlers
 * out again at the end. Expected errors are read from the captured log.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Each test fires its own event types, so the process-wide emitters of one
// test never see another's handlers.
struct EventTestPing : IGameEvent {
  // Several tests fire a default ping and rely on this 0: it shows up as "a:0" and triggers the
  // hooks that act on the first delivery only.
  int value = 0;
};
struct EventTestPong : IGameEvent {
  int value = 0;
};
// Must stay without a subscription, since the first one would create the emitter whose absence is
// tested.
struct EventTestNobody : IGameEvent {};
struct EventTestOwned : IGameEvent {};

// Compared for equality with the logged message, so it has to match the text in EventEmitter::Emit
// exactly.
constexpr const char* kEventReentryMessage = "EventEmitter.Emit is executing and this eventMsg will be ignored.";

class EventTestListener {
 public:
  explicit EventTestListener(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPing(const EventTestPing& e) {
    // Logged before the hook runs, so a hook that throws still leaves its line, and lines from
    // nested events follow it.
    log_->push_back(name_ + ":" + std::to_string(e.value));
    if (onPing) onPing(e);
  }
  void OnPong(const EventTestPong& e) { log_->push_back(name_ + ":pong" + std::to_string(e.value)); }
  // Each call binds a new delegate. Delegates to the same method and target compare equal, so a
  // later call can unsubscribe what an earlier one subscribed.
  EventHandler<EventTestPing> Ping() { return EventHandler<EventTestPing>::Bind<&EventTestListener::OnPing>(this); }
  EventHandler<EventTestPong> Pong() { return EventHandler<EventTestPong>::Bind<&EventTestListener::OnPong>(this); }

  // Optional extra behaviour, set by a test to throw, fire or change subscriptions from inside a
  // delivery.
  std::function<void(const EventTestPing&)> onPing;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class EventManagerTest : public ::testing::Test {
 protected:
  // Without this the static emitters would keep entries bound to listeners that end with the
  // fixture. Removing a handler that was not subscribed just returns false, so no test has to
  // track what it left behind.
  void TearDown() override {
    EventManager::UnSubscribe(a_.Ping());
    EventManager::UnSubscribe(b_.Ping());
    EventManager::UnSubscribe(c_.Ping());
    EventManager::UnSubscribe(a_.Pong());
  }
  std::vector<std::string> log_;
  EventTestListener a_{&log_, "a"}, b_{&log_, "b"}, c_{&log_, "c"};
  core::LogCapture capture_;
};

TEST_F(EventManagerTest, FireWithoutSubscribersDoesNothingAndLogsNothing) {
  EventManager::Fire(EventTestNobody{});
  // Returns false because there is no emitter to search; the handler itself is never compared.
  EXPECT_FALSE(EventManager::UnSubscribe(EventHandler<EventTestNobody>::Bind([](const EventTestNobody&) {})));
  EXPECT_TRUE(capture_.Lines().empty());
}

TEST_F(EventManagerTest, HandlersAreCalledOnceEachInSubscriptionOrder) {
  EXPECT_TRUE(EventManager::Subscribe(a_.Ping()));
  EXPECT_TRUE(EventManager::Subscribe(b_.Ping()));
  EXPECT_FALSE(EventManager::Subscribe(a_.Ping()));  // the same method on the same target
  EventTestPing ping;
  ping.value = 1;
  GameEventExtensions::Fire(ping);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:1", "b:1"}));

  EXPECT_TRUE(EventManager::UnSubscribe(a_.Ping()));
  EXPECT_FALSE(EventManager::UnSubscribe(a_.Ping()));
  EXPECT_TRUE(EventManager::UnSubscribe(b_.Ping()));
  log_.clear();
  // The emitter still exists here but its list is empty, a different path from a type that never
  // had a subscriber.
  EventManager::Fire(ping);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(capture_.Lines().empty());
}

TEST_F(EventManagerTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  a_.onPing = [](const EventTestPing&) { throw std::runtime_error("handler a broke"); };
  EventManager::Subscribe(a_.Ping());
  EventManager::Subscribe(b_.Ping());
  EXPECT_NO_THROW(EventManager::Fire(EventTestPing{}));
  // The line of a is present because it is written before the throw; b follows because each
  // handler has its own try block.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:0", "b:0"}));
  EXPECT_TRUE(capture_.Contains(platform::LogType::Error, "handler a broke"));
}

TEST_F(EventManagerTest, FiringTheSameTypeFromAHandlerIsRefusedOtherTypesNest) {
  a_.onPing = [this](const EventTestPing& e) {
    // Only the outer event, with value 0, fires more. If an inner ping did get through, it would
    // appear as "a:99" without nesting further.
    if (e.value == 0) {
      EventTestPing inner;
      inner.value = 99;
      EventManager::Fire(inner);            // refused and lost
      EventManager::Fire(inner);            // refused again: one message per refused event
      EventManager::Fire(EventTestPong{});  // another type: delivered at once
    }
  };
  EventManager::Subscribe(a_.Ping());
  EventManager::Subscribe(b_.Ping());
  EventManager::Subscribe(a_.Pong());
  EventManager::Fire(EventTestPing{});
  // The pong line stands between a and b because the nested delivery finishes inside a's handler,
  // before the outer loop reaches b.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:0", "a:pong0", "b:0"}));
  const auto errors = capture_.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, kEventReentryMessage);
  EXPECT_EQ(errors[1].message, kEventReentryMessage);

  // The guard is released: the next delivery goes through.
  log_.clear();
  EventTestPing next;
  next.value = 5;
  EventManager::Fire(next);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:5", "b:5"}));
}

TEST_F(EventManagerTest, SubscriptionChangesDuringADeliveryApplyToTheNextOne) {
  a_.onPing = [this](const EventTestPing& e) {
    // Limits the changes to the first delivery, so the second one shows their result undisturbed.
    if (e.value != 0) return;
    EventManager::UnSubscribe(b_.Ping());  // still called in this delivery
    EventManager::Subscribe(c_.Ping());    // not called until the next
  };
  EventManager::Subscribe(a_.Ping());
  EventManager::Subscribe(b_.Ping());
  EventManager::Fire(EventTestPing{});
  EXPECT_EQ(log_, (std::vector<std::string>{"a:0", "b:0"}));
  log_.clear();
  EventTestPing second;
  second.value = 1;
  EventManager::Fire(second);
  // Erasing b and appending c left the live list as a, c, which the second delivery copies.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:1", "c:1"}));
}

// Emit checks for an empty list before it checks for a running delivery. With those checks
// swapped, the inner Fire would log the re-entry error.
TEST_F(EventManagerTest, FireAfterTheLastHandlerLeftFromInsideADeliveryLogsNothing) {
  a_.onPing = [this](const EventTestPing& e) {
    EventManager::UnSubscribe(a_.Ping());
    EventManager::Fire(EventTestPing{});  // no handler left: silently nothing
  };
  EventManager::Subscribe(a_.Ping());
  EventManager::Fire(EventTestPing{});
  EXPECT_EQ(log_, (std::vector<std::string>{"a:0"}));
  EXPECT_TRUE(capture_.Lines().empty());
}

class EventTestNode : public platform::Component {
 public:
  int calls = 0;
  void OnOwned(const EventTestOwned&) { ++calls; }
};

TEST_F(EventManagerTest, AHandlerOfADestroyedEngineObjectIsNeverCalled) {
  platform::TestPlayer player;
  auto* node = platform::GameObject::Create("Node")->AddComponent<EventTestNode>();
  // Kept so that the same handler can be unsubscribed at the end, when the node can no longer be
  // used to bind a new one.
  auto handler = EventHandler<EventTestOwned>::Bind<&EventTestNode::OnOwned>(node);
  EventManager::Subscribe(handler);
  EventManager::Fire(EventTestOwned{});
  EXPECT_EQ(node->calls, 1);
  // Destruction is deferred, so the node goes away only with the frame stepped next.
  platform::Object::Destroy(&node->GetGameObject());
  player.Step(0.1);                      // freed at the end of this frame, never unsubscribed
  EventManager::Fire(EventTestOwned{});  // ASan would report a call into the freed node
  // The dead entry stays until its owner's handler is unsubscribed.
  EXPECT_TRUE(EventManager::UnSubscribe(handler));
}

}  // namespace
}  // namespace core
