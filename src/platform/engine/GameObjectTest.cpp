/*
 * Exercises object lifetime, hierarchy, lookup and copying through a TestPlayer, together with the
 * number and rotation rules of the maths types. The object tests create objects in the player's
 * engine, call Step to run whole frames, and then look at Ref handles, probe counters and a shared
 * log. Destruction is mostly checked after a Step, because Destroy only marks an object until the
 * frame ends. Small probe components record the callbacks they receive, so that the order and
 * number of calls can be compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Component.h"
#include "platform/engine/CopiedOriginal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Counts its updates, logs its destruction and lets a test run code of its own inside either
// callback, which is how the tests destroy objects from within a running frame.
class HandleProbe : public Component {
 public:
  // The log is borrowed and must outlive the probe; with null, destruction is simply not logged.
  explicit HandleProbe(std::vector<std::string>* log = nullptr) : log_(log) {}
  int updates = 0;
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

 protected:
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (log_) log_->push_back(Name() + ":OnDestroy");
    if (onDestroy) onDestroy();
  }

 private:
  std::vector<std::string>* log_;
};

// Overrides nothing: it serves as a second type for lookups, and as a component that Instantiate
// leaves out.
class OtherProbe : public Component {};

class GameObjectTest : public ::testing::Test {
 protected:
  // Declared before player_ because members are destroyed in reverse order: the log then outlives
  // the player and any probe still holding its address.
  std::vector<std::string> log_;
  TestPlayer player_;
};

TEST_F(GameObjectTest, DestroyedObjectHandleReadsAsGoneAfterTheFrame) {
  GameObject* go = GameObject::Create("victim");
  // Handles are taken before the destruction, since the raw pointers may not be followed once the
  // object is gone.
  Ref<GameObject> goRef = go;
  Ref<HandleProbe> probe = go->AddComponent<HandleProbe>(&log_);
  Ref<Component> asBase = probe;  // a handle of the base type sees the same object
  player_.Step(0.1);
  ASSERT_EQ(probe->updates, 1);

  Object::Destroy(go);
  // Until the end of the frame the object is still there, marked.
  EXPECT_TRUE(goRef);
  EXPECT_TRUE(goRef->IsPendingDestroy());
  EXPECT_EQ(probe.Get(), asBase.Get());
  player_.Step(0.1);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(asBase);
  EXPECT_TRUE(probe == nullptr);
  // Get answers null for a lost object, while the arrow operator on the next line throws, so code
  // that may hold a dead handle must test it first.
  EXPECT_EQ(probe.Get(), nullptr);
  EXPECT_THROW(probe->updates, MissingReferenceError);
  EXPECT_THAT(log_, ElementsAre("victim:OnDestroy"));
  // The victim was the only object created, so the engine's count returns to zero.
  EXPECT_EQ(player_.GetEngine().ObjectCount(), 0u);

  Object::Destroy(nullptr);  // ignored
  Ref<GameObject> empty;
  EXPECT_FALSE(empty);
}

TEST_F(GameObjectTest, DestroyingAParentTakesItsChildrenAndComponentAlone) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  GameObject* grandchild = GameObject::Create("grandchild", child);
  Ref<GameObject> childRef = child, grandchildRef = grandchild;
  child->AddComponent<HandleProbe>(&log_);
  grandchild->AddComponent<HandleProbe>(&log_);
  root->AddComponent<HandleProbe>(&log_);
  Ref<OtherProbe> other = root->AddComponent<OtherProbe>();

  // A single component goes without its object.
  Object::Destroy(other.Get());
  player_.Step(0.1);
  EXPECT_FALSE(other);
  EXPECT_EQ(root->GetComponent<OtherProbe>(), nullptr);
  EXPECT_NE(root->GetComponent<HandleProbe>(), nullptr);

  // Only the middle of the chain is destroyed: the grandchild goes with it, while the root stays
  // and loses its child entry.
  Object::Destroy(child);
  player_.Step(0.1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandchildRef);
  EXPECT_EQ(root->GetTransform().ChildCount(), 0);
  // The parent's callback comes before its child's. The root's probe uses the same log, so its
  // absence here shows that the root was not touched.
  EXPECT_THAT(log_, ElementsAre("child:OnDestroy", "grandchild:OnDestroy"));
}

TEST_F(GameObjectTest, DestroyImmediateIsDeferredForTheObjectWhoseCodeRuns) {
  auto* self = GameObject::Create("self")->AddComponent<HandleProbe>(&log_);
  Ref<HandleProbe> selfRef = self;
  Ref<GameObject> other = GameObject::Create("other");
  bool aliveRightAfter = false;
  // The lambda captures locals by reference, which holds because it runs only inside the Step
  // below, while they are still in scope.
  self->onUpdate = [&] {
    Object::DestroyImmediate(other.Get());
    // This runs inside the probe's own Update. Freeing the object here would also free the
    // onUpdate function being executed, so the engine has to put it off.
    Object::DestroyImmediate(&selfRef->GetGameObject());
    // Goes through the handle, not the raw pointer, so the check itself is valid whether or not
    // the object survived.
    aliveRightAfter = static_cast<bool>(selfRef);
  };
  player_.Step(0.1);
  EXPECT_FALSE(other);           // at once
  EXPECT_TRUE(aliveRightAfter);  // not under its own feet
  EXPECT_FALSE(selfRef);         // but by the end of the frame
}

TEST_F(GameObjectTest, DestructionStepsMayDestroyMoreInTheSameFrame) {
  Ref<GameObject> second = GameObject::Create("second");
  auto* first = GameObject::Create("first")->AddComponent<HandleProbe>(&log_);
  // This request arrives while the engine is already destroying objects at the end of the frame. A
  // single Step must still remove the second object, so the engine has to pick up requests made
  // during that work.
  first->onDestroy = [&] { Object::Destroy(second.Get()); };
  Object::Destroy(&first->GetGameObject());
  player_.Step(0.1);
  EXPECT_FALSE(second);
}

TEST_F(GameObjectTest, HierarchyComposesLocalTransforms) {
  GameObject* parent = GameObject::Create("parent");
  Transform& p = parent->GetTransform();
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  p.SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", parent);
  Transform& c = child->GetTransform();
  EXPECT_EQ(c.Parent(), &p);
  EXPECT_EQ(c.LocalPosition(), Vector3::Zero());  // made at the parent's origin
  c.SetLocalPosition({0, 0, 1});
  // Scaled to 2, turned from forward to right, moved by 10.
  EXPECT_EQ(c.Position(), Vector3(12, 0, 0));
  EXPECT_EQ(c.LossyScale(), Vector3(2, 2, 2));
  // The inverse undoes the three steps backwards: (12, 0, 0) less 10 is (2, 0, 0), turned back it
  // is (0, 0, 2), and halved it is (0, 0, 1).
  EXPECT_EQ(p.InverseTransformPoint(c.Position()), c.LocalPosition());

  c.SetPosition({10, 4, 0});
  // The world offset from the parent is (0, 4, 0); a turn about y leaves it alone, and the
  // parent's scale of 2 halves it to (0, 2, 0).
  EXPECT_EQ(c.LocalPosition(), Vector3(0, 2, 0));

  // Keeping the world position across a re-parent, or the local one.
  GameObject* other = GameObject::Create("other");
  other->GetTransform().SetLocalPosition({0, 1, 0});
  // With true the world pose is kept and the local values are recomputed: the new parent sits at
  // (0, 1, 0) without turn or scale, so local becomes (10, 4, 0) - (0, 1, 0) = (10, 3, 0).
  c.SetParent(&other->GetTransform(), true);
  EXPECT_EQ(c.Position(), Vector3(10, 4, 0));
  EXPECT_EQ(c.LocalPosition(), Vector3(10, 3, 0));
  EXPECT_EQ(c.LossyScale(), Vector3(2, 2, 2));
  // With false the local position stays (10, 3, 0), so the world position is free to change under
  // the turned and scaled parent.
  c.SetParent(&p, false);
  EXPECT_EQ(c.LocalPosition(), Vector3(10, 3, 0));
  EXPECT_EQ(other->GetTransform().ChildCount(), 0);

  // An object cannot become its own ancestor.
  core::LogCapture log;
  // c is a child of p at this point, so the request would close a loop. It is refused with one
  // logged error and p stays a root.
  p.SetParent(&c);
  EXPECT_EQ(p.Parent(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(GameObjectTest, FindsObjectsAndComponentsByNameTypeAndPath) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* top = GameObject::Create("Top", canvas);
  GameObject* button = GameObject::Create("Button", top);
  GameObject* hidden = GameObject::Create("Hidden", top);
  hidden->AddComponent<OtherProbe>();
  hidden->SetActive(false);
  auto* buttonProbe = button->AddComponent<HandleProbe>();

  // A transform's Find takes a path relative to itself, so "Canvas" is not part of it, unlike the
  // path given to GameObject::Find below.
  EXPECT_EQ(canvas->GetTransform().Find("Top/Button"), &button->GetTransform());
  EXPECT_EQ(canvas->GetTransform().Find("Top/Nothing"), nullptr);
  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("Canvas/Top/Button"), button);
  EXPECT_EQ(GameObject::Find("/Canvas/Top"), top);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found
  EXPECT_EQ(canvas->GetComponentInChildren<HandleProbe>(), buttonProbe);
  // The only OtherProbe sits on the inactive object, so it is found only when inactive objects are
  // asked for.
  EXPECT_EQ(canvas->GetComponentInChildren<OtherProbe>(), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<OtherProbe>(true), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<HandleProbe>(), buttonProbe);
  EXPECT_EQ(Object::FindObjectsOfType<OtherProbe>().size(), 0u);
  EXPECT_EQ(Object::FindObjectsOfType<OtherProbe>(true).size(), 1u);
  // Lookup is by dynamic_cast, so asking for the base type gives the first component of any kind.
  EXPECT_EQ(button->GetComponent<Component>(), buttonProbe);
  EXPECT_EQ(buttonProbe->Name(), "Button");

  EXPECT_EQ(top->GetTransform().GetSiblingIndex(), 0);
  EXPECT_EQ(hidden->GetTransform().GetSiblingIndex(), 1);
  // Moves the object from index 1 to 0, which pushes "Button" to index 1.
  hidden->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(top->GetTransform().GetChild(0), &hidden->GetTransform());
}

TEST(MathfTest, FloatRulesOfTheEngine) {
  struct RoundCase {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Values an int
  // cannot hold, and NaN, give INT32_MIN.
  for (const RoundCase& c : std::vector<RoundCase>{{0.5f, 0},
                                                   {1.5f, 2},
                                                   {2.5f, 2},
                                                   {-0.5f, 0},
                                                   {-1.5f, -2},
                                                   {2.4999f, 2},
                                                   {2.5001f, 3},
                                                   {1e10f, INT32_MIN},
                                                   {std::numeric_limits<float>::quiet_NaN(), INT32_MIN}}) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  // The tolerance depends on magnitude: near 1 a gap of 5e-7 counts as equal and 1e-5 does not,
  // while at 0 even 1e-40 is already too far.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
  EXPECT_FLOAT_EQ(Mathf::Repeat(5.5f, 2.0f), 1.5f);
  // Repeat wraps negative input upwards into the range: -0.5 + 2 = 1.5, where a plain fmod would
  // give -0.5.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
  // The value climbs to 2 and then comes back, so 3 is one step into the return: 2 - 1 = 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  // Lerp clamps its factor of 1.5 to 1 and stops at 10; LerpUnclamped carries on to 15.
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
  // Zero counts as positive, so the sign is never 0 here.
  EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(QuaternionTest, EulerRotationsFollowTheEngineOrder) {
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  // A positive turn about x tips forward downwards, so looking up takes a negative angle.
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // z first, then x, then y.
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // In a product the rightmost rotation acts on a vector first, which is why z stands last.
  EXPECT_EQ(q, Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
  const Vector3 back = q.EulerAngles();
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 40, 1e-3);
  EXPECT_NEAR(back.z, 50, 1e-3);
  // Angles are read back as positive degrees: -10 returns as 350, so compare them modulo 360.
  EXPECT_NEAR(Quaternion::Euler(-10, 0, 0).EulerAngles().x, 350, 1e-3);
  EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(45, Vector3::Up())), 45, 1e-3);
  // The length is 5, giving 3/5 and 4/5.
  EXPECT_EQ(Vector3(3, 4, 0).Normalized(), Vector3(0.6f, 0.8f, 0));
  // A vector this short is treated as having no direction and gives zero instead of a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector2(1.5f, -2).ToString(), "(1.50, -2.00)");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A component that can be copied. Clone passes on only the value, so a copy starts with awakes at
// 0 and counts its own wakes alone.
class CloneableProbe : public Component {
 public:
  explicit CloneableProbe(int value) : value(value) {}
  int value;
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CloneableProbe>(value); }
};

TEST(GameObjectInstantiateTest, CopiesTheSubtreeWithItsLocalValuesAndCloneableComponents) {
  TestPlayer player;
  GameObject* original = GameObject::Create("Hero");
  original->GetTransform().SetLocalPosition({1, 2, 3});
  original->GetTransform().SetLocalScale({2, 2, 2});
  original->SetHideFlags(HideFlags::HideInInspector);
  // The object is still active here, so this probe wakes at once; the final check of this test
  // relies on that.
  original->AddComponent<CloneableProbe>(7);
  original->AddComponent<OtherProbe>();  // cannot copy itself: left out
  GameObject* child = GameObject::Create("Weapon", original);
  child->GetTransform().SetLocalPosition({0, 1, 0});
  child->SetActive(false);
  original->SetActive(false);  // a template is kept inactive

  GameObject* parent = GameObject::Create("Root");
  // The parent is active, so the copy stays asleep only because it takes over the original's own
  // inactive flag.
  GameObject* copy = GameObject::Instantiate(*original, parent);
  EXPECT_EQ(copy->Name(), "Hero(Clone)");
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(copy->GetHideFlags(), HideFlags::HideInInspector);
  ASSERT_NE(copy->GetComponent<CloneableProbe>(), nullptr);
  EXPECT_EQ(copy->GetComponent<CloneableProbe>()->value, 7);
  EXPECT_EQ(copy->GetComponent<OtherProbe>(), nullptr);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
  const GameObject& copiedChild = copy->GetTransform().GetChild(0)->GetGameObject();
  EXPECT_EQ(copiedChild.Name(), "Weapon");
  EXPECT_FALSE(copiedChild.ActiveSelf());
  EXPECT_EQ(copiedChild.GetTransform().LocalPosition(), Vector3(0, 1, 0));

  // The copy wakes when it becomes active, as any new object.
  EXPECT_EQ(copy->GetComponent<CloneableProbe>()->awakes, 0);
  // The first activation runs Awake on the copied probe, taking its count from 0 to 1.
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<CloneableProbe>()->awakes, 1);
  EXPECT_EQ(original->GetComponent<CloneableProbe>()->awakes, 1);  // its own, when it was added
}

// A component that notes, as it is copied, which original the copy is made of.
class OriginalProbe : public Component {
 public:
  explicit OriginalProbe(std::vector<std::string>* seen) : seen_(seen) {}

 protected:
  std::unique_ptr<Component> Clone() const override {
    const GameObject* original = CopiedOriginal();
    seen_->push_back(original ? original->Name() : std::string("none"));
    // Null means nothing is attached to the copy; the probe only records what it saw.
    return nullptr;
  }

 private:
  std::vector<std::string>* seen_;
};

TEST(GameObjectInstantiateTest, ComponentsOfTheSubtreeSeeTheOriginalWhileTheyAreCopied) {
  TestPlayer player;
  std::vector<std::string> seen;
  GameObject* original = GameObject::Create("Hero");
  original->AddComponent<OriginalProbe>(&seen);
  GameObject::Create("Weapon", original)->AddComponent<OriginalProbe>(&seen);
  EXPECT_EQ(CopiedOriginal(), nullptr);
  GameObject::Instantiate(*original);
  // The probe on "Weapon" also reports "Hero": the pointer names the root given to Instantiate,
  // not the child being copied at that moment.
  EXPECT_THAT(seen, ElementsAre("Hero", "Hero"));
  EXPECT_EQ(CopiedOriginal(), nullptr);
}

TEST(GameObjectInstantiateTest, TimeSinceLevelLoadRestartsWithEverySingleLoad) {
  TestPlayer player;
  SceneManager::Register("Level", nullptr);
  player.Step(1.0);
  player.Step(1.0);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 2.0f);
  SceneManager::LoadScene("Level");
  player.Step(1.0);  // the load runs at the start of this frame
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 0.0f);
  player.Step(0.5);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 0.5f);
  // An additive load leaves the clock running, so the next half second adds to the earlier one:
  // 0.5 + 0.5 = 1.0.
  SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  player.Step(0.5);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 1.0f);
}

}  // namespace
}  // namespace platform
