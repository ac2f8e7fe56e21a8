/*
 * Checks when two delegates count as the same, when a call is skipped because the target is gone,
 * and how a multicast list orders, removes and raises its handlers. The three target classes
 * differ in their base, which decides how Bind watches their life. Handlers leave their trace in
 * counters or in a string, so the tests can tell whether and in what order they ran.
 */
#include "core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/MulticastDelegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Shared by the whole program, so a test compares it with the value it had before the call.
int delegateTestFreeCalls = 0;
void DelegateTestFree() { ++delegateTestFreeCalls; }

// The base gives Bind a life token, so even a delegate made from a raw pointer notices the end of
// the target.
class DelegateTestTarget : public WeakReferenceable {
 public:
  int calls = 0;
  void Hit() { ++calls; }
  void Other() { calls += 10; }
};

// Has no base that can be watched; only binding through a shared_ptr gives its delegate a guard.
class DelegateTestPlain {
 public:
  int calls = 0;
  void Hit() { ++calls; }
};

// As an engine object it is watched through an engine reference, not through a weak pointer.
class DelegateTestComponent : public platform::Component {
 public:
  int calls = 0;
  void Hit() { ++calls; }
};

using Action = Delegate<void()>;

TEST(DelegateTest, IdentityIsTheTargetAndTheMethod) {
  DelegateTestTarget a, b;
  EXPECT_EQ(Action::Bind<&DelegateTestTarget::Hit>(&a), Action::Bind<&DelegateTestTarget::Hit>(&a));
  EXPECT_FALSE(Action::Bind<&DelegateTestTarget::Hit>(&a) == Action::Bind<&DelegateTestTarget::Hit>(&b));
  EXPECT_FALSE(Action::Bind<&DelegateTestTarget::Hit>(&a) == Action::Bind<&DelegateTestTarget::Other>(&a));
  EXPECT_EQ(Action::Bind<&DelegateTestFree>(), Action::Bind<&DelegateTestFree>());

  // The same lambda expression bound to the same target is the same delegate.
  auto bindHit = [](DelegateTestTarget* t) { return Action::Bind(t, [t] { t->Hit(); }); };
  // Both calls evaluate one lambda expression, hence one closure type and one type tag; only the
  // target can make a difference.
  EXPECT_EQ(bindHit(&a), bindHit(&a));
  EXPECT_FALSE(bindHit(&a) == bindHit(&b));
  // A capturing callable without target gets a new identity per binding; copies share it.
  int n = 0;
  auto counting = [&n] { ++n; };
  Action first = Action::Bind(counting);
  Action copy = first;
  EXPECT_EQ(first, copy);
  // The identity is the address of the stored callable. The first delegate still holds its own, so
  // the new binding cannot get the same address.
  EXPECT_FALSE(first == Action::Bind(counting));
  // A captureless one is identified by its type.
  auto stateless = [] {};
  EXPECT_EQ(Action::Bind(stateless), Action::Bind(stateless));

  EXPECT_FALSE(static_cast<bool>(Action()));
  // The cast gives Bind a type to deduce; a null target yields the missing delegate.
  EXPECT_FALSE(static_cast<bool>(Action::Bind<&DelegateTestTarget::Hit>(static_cast<DelegateTestTarget*>(nullptr))));
  const int before = delegateTestFreeCalls;
  Action::Bind<&DelegateTestFree>().Invoke();
  EXPECT_EQ(delegateTestFreeCalls, before + 1);
}

TEST(DelegateTest, ADelegateWhoseTargetIsGoneIsNotCalled) {
  auto target = std::make_unique<DelegateTestTarget>();
  Action weak = Action::Bind<&DelegateTestTarget::Hit>(target.get());
  EXPECT_TRUE(weak.Invoke());
  EXPECT_EQ(target->calls, 1);
  target.reset();
  EXPECT_FALSE(weak.IsAlive());
  EXPECT_FALSE(weak.Invoke());  // ASan would flag a call into the freed target

  auto shared = std::make_shared<DelegateTestPlain>();
  Action viaShared = Action::Bind<&DelegateTestPlain::Hit>(shared);
  EXPECT_TRUE(viaShared.Invoke());
  // The delegate holds only a weak pointer, so this releases the last owner and the object is
  // gone.
  shared.reset();
  EXPECT_FALSE(viaShared.Invoke());

  platform::TestPlayer player;
  auto* component = platform::GameObject::Create("Target")->AddComponent<DelegateTestComponent>();
  Action engine = Action::Bind<&DelegateTestComponent::Hit>(component);
  EXPECT_TRUE(engine.Invoke());
  platform::Object::Destroy(component);
  EXPECT_TRUE(engine.Invoke());  // still there until the end of the frame
  // Finishes the frame, and with it the pending destruction.
  player.Step(0.1);
  EXPECT_FALSE(engine.Invoke());
}

TEST(DelegateTest, MulticastCallsInOrderAndRemovesTheLastAddition) {
  std::string calls;
  DelegateTestTarget t;
  auto a = Action::Bind(&t, [&calls] { calls += "a"; });
  // Same target and same captures as a, but a separate lambda expression has its own type, so the
  // two delegates differ.
  auto b = Action::Bind(&t, [&calls] { calls += "b"; });
  MulticastDelegate<void()> event;
  event.Add(a);
  event.Add(b);
  event.Add(a);
  event.Invoke();
  EXPECT_EQ(calls, "aba");
  // The list a, b, a loses its last a; removing the first one would leave "ba".
  EXPECT_TRUE(event.Remove(a));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, "ab");

  // A handler that changes the list during a raise changes the next raise only.
  MulticastDelegate<void()> changing;
  // Each raise adds one more b, which that raise does not call. The second raise therefore runs x
  // and the b from the first: "xb".
  changing.Add(Action::Bind(&t, [&] {
    calls += "x";
    changing.Add(b);
  }));
  calls.clear();
  changing.Invoke();
  EXPECT_EQ(calls, "x");
  calls.clear();
  changing.Invoke();
  EXPECT_EQ(calls, "xb");
  EXPECT_FALSE(event.Remove(Action()));
}

}  // namespace
}  // namespace core
