/*
 * Checks the singleton cache against a running test engine: sharing between typed and untyped
 * requests, renewal after Clear or after the engine destroys a component, adoption of scene
 * objects, failing creators and concurrent first requests. The cache, the registered factories and
 * the counters belong to the process and outlast a test, so the fixture clears the instances
 * around each of its tests and the counters are compared with values read earlier. A last test
 * covers the short type names that give component objects their names.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Counted over the whole process and not reset, so tests compare differences. They are atomic
// because instances may be made on any thread.
std::atomic<int> g_singletonPlainMade{0};
std::atomic<int> g_singletonPlainGone{0};

struct SingletonPlain {
  SingletonPlain() { ++g_singletonPlainMade; }
  ~SingletonPlain() { ++g_singletonPlainGone; }
  int value = 0;
};
struct SingletonOther {};
struct SingletonMismatch {};
// Clear drops instances but keeps factories. A typed Get of this type in an earlier test would
// register one, and the untyped request expected to throw would then succeed.
struct SingletonUnknown {};
struct SingletonMadeEmpty {};
struct SingletonThreaded {
  SingletonThreaded() { ++made; }
  static inline std::atomic<int> made{0};
};

class SingletonService : public platform::Component {
 public:
  // Counts Awake calls per component, so a value of 1 shows that the component was woken exactly
  // once.
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
};
class SingletonAdopted : public platform::Component {};
class SingletonSceneBound : public platform::Component {};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    // player_ is already built when this body runs, and it is destroyed only after the destructor
    // body. Both calls of Clear therefore have an engine in which to destroy components.
    Singleton::Clear();
    Singleton::SetAutoSetDontDestroyOnLoad(true);
    platform::SceneManager::Register("SingletonNext");
  }
  ~SingletonTest() override {
    Singleton::Clear();
    Singleton::SetAutoSetDontDestroyOnLoad(true);
  }
  platform::TestPlayer player_;
};

TEST_F(SingletonTest, TypedAndUntypedFormsShareOneInstance) {
  SingletonPlain& a = Singleton::Get<SingletonPlain>();
  SingletonPlain& b = Singleton::Get<SingletonPlain>();
  EXPECT_EQ(&a, &b);
  // As compares the stored type with the requested one before it casts, so this checks the type as
  // well as the address.
  EXPECT_EQ(Singleton::Get(typeid(SingletonPlain)).As<SingletonPlain>(), &a);

  // The untyped form first, the typed one after: still one instance.
  SingletonOther* other = Singleton::Get(typeid(SingletonOther), [](std::type_index) {
                            return SingletonInstance::Own(std::make_shared<SingletonOther>());
                          }).As<SingletonOther>();
  // The typed holder is still empty here, so this request goes to the cache and finds what the
  // untyped creator stored.
  EXPECT_EQ(&Singleton::Get<SingletonOther>(), other);
}

TEST_F(SingletonTest, ClearDropsPlainInstancesAndTheNextGetMakesANewOne) {
  Singleton::Get<SingletonPlain>().value = 7;
  // Read after the Get above, which may itself have made an instance, so that the differences
  // below come from Clear and the following Get alone.
  const int goneBefore = g_singletonPlainGone;
  const int madeBefore = g_singletonPlainMade;
  Singleton::Clear();
  EXPECT_EQ(g_singletonPlainGone, goneBefore + 1);
  EXPECT_EQ(Singleton::Get<SingletonPlain>().value, 0);
  EXPECT_EQ(g_singletonPlainMade, madeBefore + 1);
}

TEST_F(SingletonTest, ComponentGetsItsOwnObjectThatSurvivesSceneLoads) {
  SingletonService& service = Singleton::Get<SingletonService>();
  EXPECT_EQ(service.Name(), "SingletonService");
  EXPECT_EQ(service.awakes, 1);
  EXPECT_EQ(&Singleton::Get<SingletonService>(), &service);

  // A Ref reads as null once its component is destroyed, whereas the plain reference could not be
  // tested after the scene load.
  platform::Ref<SingletonService> ref(&service);
  platform::SceneManager::LoadScene("SingletonNext");
  player_.Step(0.1);
  EXPECT_TRUE(ref);
  EXPECT_EQ(&Singleton::Get<SingletonService>(), ref.Get());
}

TEST_F(SingletonTest, WithoutAutoDontDestroyAComponentGoesWithItsSceneAndIsMadeAgain) {
  // Set before the first request, because the flag is read at the moment the component is made.
  Singleton::SetAutoSetDontDestroyOnLoad(false);
  platform::Ref<SingletonSceneBound> first(&Singleton::Get<SingletonSceneBound>());
  platform::SceneManager::LoadScene("SingletonNext");
  player_.Step(0.1);
  EXPECT_FALSE(first);
  // A destroyed instance is never handed out: a new one is made.
  SingletonSceneBound& second = Singleton::Get<SingletonSceneBound>();
  EXPECT_TRUE(second.GetGameObject().ActiveInHierarchy());
  // The untyped form reads the cache directly, which shows that the renewed component replaced the
  // destroyed one there and not just in the typed holder.
  EXPECT_EQ(Singleton::Get(typeid(SingletonSceneBound)).As<SingletonSceneBound>(), &second);
}

TEST_F(SingletonTest, ComponentAdoptsAnActiveInstanceInTheScene) {
  auto* placed = platform::GameObject::Create("Placed")->AddComponent<SingletonAdopted>();
  // Counted after the component is placed, so an unchanged count below means that adopting it
  // created no object.
  const std::size_t objects = player_.GetEngine().ObjectCount();
  EXPECT_EQ(&Singleton::Get<SingletonAdopted>(), placed);
  EXPECT_EQ(player_.GetEngine().ObjectCount(), objects);
  // An object made by the default creator would carry the type's name.
  EXPECT_EQ(platform::GameObject::Find("SingletonAdopted"), nullptr);
}

TEST_F(SingletonTest, ClearDestroysAComponentsObjectAtTheEndOfTheFrame) {
  SingletonService& service = Singleton::Get<SingletonService>();
  platform::Ref<platform::GameObject> go(&service.GetGameObject());
  platform::Ref<SingletonService> ref(&service);
  Singleton::Clear();
  EXPECT_FALSE(ref);  // the component goes at once
  EXPECT_TRUE(go);    // its object at the end of the frame, while the application plays
  player_.Step(0.1);
  EXPECT_FALSE(go);
  EXPECT_NE(&Singleton::Get<SingletonService>(), nullptr);
}

TEST_F(SingletonTest, AComponentFromAnEngineThatHasGoneIsMadeAgainInTheNewOne) {
  platform::Ref<SingletonService> old;
  {
    platform::TestPlayer inner;
    // Requested while the inner player exists, so the component ends with that player at the
    // closing brace.
    old = &Singleton::Get<SingletonService>();
    EXPECT_TRUE(old);
  }
  EXPECT_FALSE(old);
  // Both the holder's Ref and the cached entry now read as gone. The holder falls through to
  // Fetch, which removes the entry and makes a component in the fixture's engine.
  SingletonService& fresh = Singleton::Get<SingletonService>();
  EXPECT_EQ(fresh.awakes, 1);
}

TEST_F(SingletonTest, ACreatorOfAnotherTypeIsAnInvalidCast) {
  // The key is SingletonMismatch, but the stored instance records SingletonOther as its type. The
  // typed Get finds it by key, and As throws before the holder stores a pointer.
  Singleton::Get(typeid(SingletonMismatch),
                 [](std::type_index) { return SingletonInstance::Own(std::make_shared<SingletonOther>()); });
  EXPECT_THROW(Singleton::Get<SingletonMismatch>(), InvalidCastException);
}

TEST_F(SingletonTest, UntypedGetOfAnUnknownTypeWithoutCreatorFailsAndStoresNothing) {
  EXPECT_THROW(Singleton::Get(typeid(SingletonUnknown)), std::invalid_argument);
  // Supplies the default creator, so the same request that just failed now makes an instance.
  Singleton::RegisterType<SingletonUnknown>();
  EXPECT_NE(Singleton::Get(typeid(SingletonUnknown)).As<SingletonUnknown>(), nullptr);
  // A creator is given here, so the error comes from its empty result and not from a lacking
  // factory.
  EXPECT_THROW(Singleton::Get(typeid(SingletonMadeEmpty), [](std::type_index) { return SingletonInstance(); }), std::logic_error);
}

TEST_F(SingletonTest, ConcurrentCallersGetOneInstance) {
  const int before = SingletonThreaded::made;
  std::vector<std::thread> threads;
  // Sized before the threads start: each thread writes its own element, and no reallocation can
  // move them.
  std::vector<SingletonThreaded*> got(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&got, t] {
      // Odd threads use the typed form and even ones the untyped form with a creator, so both
      // paths race for the same cache entry.
      got[t] =
          t % 2 ? &Singleton::Get<SingletonThreaded>() : Singleton::Get(typeid(SingletonThreaded), [](std::type_index) {
                                                           return SingletonInstance::Own(std::make_shared<SingletonThreaded>());
                                                         }).As<SingletonThreaded>();
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(SingletonThreaded::made, before + 1);
  for (SingletonThreaded* p : got) EXPECT_EQ(p, got[0]);
}

namespace singleton_outer {
struct Holder {
  struct Runner {};
};
template <class T>
struct Pool {};
}  // namespace singleton_outer

TEST(SingletonTypeNameTest, ShortNamesDropNamespacesAndEnclosingClasses) {
  EXPECT_EQ(TypeShortName(typeid(singleton_outer::Holder::Runner)), "Runner");
  EXPECT_EQ(TypeShortName(typeid(SingletonService)), "SingletonService");
  // Qualifiers are dropped only in front of the outer name; the template argument keeps its own.
  EXPECT_EQ(TypeShortName("a::Pool<b::C>"), "Pool<b::C>");
  EXPECT_EQ(TypeShortName("Plain"), "Plain");
}

}  // namespace
}  // namespace core
