/*
 * Checks the culler's slot bookkeeping, the timing of visibility calls, and the component that
 * drives submits from a camera. Most tests call the culler directly and submit by hand, so the
 * state after each submit can be checked. The last two run frames through the test player, because
 * the system component works in its Start and Update. The provider list is static, so the test
 * that uses it clears it before and after.
 */
#include "view/render/CameraCull.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"

namespace view {
namespace {

// An item that logs each visibility call, so tests can tell an initial result from an event and
// count the calls. MoveTo changes only the item's own position; the culler sees it when it next
// reads the sphere.
class CullTestItem final : public ICullItem {
 public:
  explicit CullTestItem(platform::Vector3 at, UpdateMethod method = UpdateMethod::PerFrame) : at_(at), method_(method) {}
  int Index() const override { return index_; }
  void SetIndex(int index) override { index_ = index; }
  CullState GetCullState() const override { return state_; }
  void SetCullState(CullState s) override { state_ = s; }
  UpdateMethod GetUpdateMethod() const override { return method_; }
  void SetRendering(bool visible, bool init) override {
    visible_ = visible;
    calls.push_back({visible, init});
  }
  float CullRadius() const override { return 1.0f; }
  platform::BoundingSphere GetBoundingSphere() const override { return {at_, 1.0f}; }

  void MoveTo(platform::Vector3 at) { at_ = at; }
  bool Visible() const { return visible_; }
  struct Call {
    bool visible;
    bool init;
  };
  std::vector<Call> calls;

 private:
  platform::Vector3 at_;
  UpdateMethod method_;
  int index_ = -1;
  CullState state_ = CullState::NONE;
  bool visible_ = false;
};

// The player is a fixture member, so it exists before a test body makes objects and outlives the
// cullers and items local to that body.
class CameraCullTest : public ::testing::Test {
 protected:
  // The orthographic view reaches 5 units each way from the camera in x and y. An item of radius 1
  // at x = 50 is therefore far outside, and one at (1, 1) is inside.
  platform::Camera* MakeCamera(const char* name, platform::Vector3 at) {
    auto* cam = platform::GameObject::Create(name)->AddComponent<platform::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->aspect = 1;
    cam->GetTransform().SetPosition(at);
    return cam;
  }
  // IterAll skips empty slots, so an equal size proves there is no hole below the count. The loop
  // then checks that index, slot and sphere agree for each item.
  void ExpectSlotsMatch(const CameraDefaultCuller& culler) {
    const auto items = culler.IterAll();
    ASSERT_EQ(static_cast<int>(items.size()), culler.Count());
    for (int i = 0; i < culler.Count(); ++i) {
      EXPECT_EQ(items[static_cast<std::size_t>(i)]->Index(), i);
      EXPECT_EQ(culler.Spheres()[static_cast<std::size_t>(i)].position,
                items[static_cast<std::size_t>(i)]->GetBoundingSphere().position);
    }
    EXPECT_EQ(culler.Group() ? culler.Group()->BoundingSphereCount() : culler.Count(), culler.Count());
  }

  platform::TestPlayer player;
};

TEST_F(CameraCullTest, PushGrowsByDoublingAndPopsSwapTheLastItemIn) {
  CameraDefaultCuller culler;
  culler.Setup(MakeCamera("Main", {}));
  std::vector<std::unique_ptr<CullTestItem>> items;
  // 65 is one more than the 64 starting slots, which forces exactly one doubling.
  for (int i = 0; i < 65; ++i) {
    items.push_back(std::make_unique<CullTestItem>(platform::Vector3(static_cast<float>(i), 0, 0)));
    culler.Push(items.back().get());
  }
  EXPECT_EQ(culler.Capacity(), 128);
  EXPECT_EQ(culler.Spheres().size(), 128u);
  ExpectSlotsMatch(culler);

  // The middle one of three: the last moves into its slot.
  CameraDefaultCuller small;
  small.Setup(MakeCamera("Small", {}));
  CullTestItem a({0, 0, 0}), b({1, 0, 0}), c({2, 0, 0});
  small.Push(&a);
  small.Push(&b);
  small.Push(&c);
  small.Pop(&b);
  EXPECT_EQ(small.Count(), 2);
  EXPECT_EQ(c.Index(), 1);
  EXPECT_EQ(b.Index(), -1);
  ExpectSlotsMatch(small);
  // Popping what is not held changes nothing.
  small.Pop(&b);
  small.Pop(nullptr);
  EXPECT_EQ(small.Count(), 2);
  ExpectSlotsMatch(small);
}

TEST_F(CameraCullTest, VisibilityArrivesAtTheSecondSubmitThenOnlyByEvents) {
  CameraDefaultCuller culler;
  culler.Setup(MakeCamera("Main", {}));
  CullTestItem inside({0, 0, 0}), outside({50, 0, 0});
  culler.Push(&inside);
  culler.Push(&outside);
  culler.Sumbit();
  EXPECT_EQ(inside.GetCullState(), CullState::READY);
  EXPECT_TRUE(inside.calls.empty());
  // The first submit only marked the items READY and evaluated the spheres; this one hands out
  // that result with init set.
  culler.Sumbit();
  EXPECT_EQ(inside.GetCullState(), CullState::RESULT);
  ASSERT_EQ(inside.calls.size(), 1u);
  EXPECT_TRUE(inside.calls[0].visible);
  EXPECT_TRUE(inside.calls[0].init);
  EXPECT_FALSE(outside.calls.back().visible);

  // The item is PerFrame, so the next submit reads this position without a call to Update.
  outside.MoveTo({1, 1, 0});
  culler.Sumbit();  // the moved sphere is read and evaluated: an event, not an init call
  ASSERT_EQ(outside.calls.size(), 2u);
  EXPECT_TRUE(outside.calls[1].visible);
  EXPECT_FALSE(outside.calls[1].init);
  EXPECT_EQ(inside.calls.size(), 1u);
}

// A Manual item's sphere is read at Push and at Update, not at a submit. The item therefore stays
// visible after moving to x = 50 until Update copies the new position and another submit evaluates
// it.
TEST_F(CameraCullTest, ManualItemsKeepTheirSphereUntilUpdated) {
  CameraDefaultCuller culler;
  culler.Setup(MakeCamera("Main", {}));
  CullTestItem item({0, 0, 0}, UpdateMethod::Manual);
  culler.Push(&item);
  culler.Sumbit();
  culler.Sumbit();
  item.MoveTo({50, 0, 0});
  culler.Sumbit();
  EXPECT_TRUE(item.Visible());
  EXPECT_EQ(culler.Spheres()[0].position, platform::Vector3(0, 0, 0));
  culler.Update(&item);
  culler.Sumbit();
  EXPECT_FALSE(item.Visible());
}

TEST_F(CameraCullTest, ARenderCameraResetLeavesNoStaleIndexesBehind) {
  CameraDefaultCuller culler;
  culler.Setup(MakeCamera("First", {}));
  CullTestItem a({0, 0, 0}), b({1, 0, 0}), c({2, 0, 0});
  culler.Push(&a);
  culler.Push(&b);
  culler.Push(&c);

  // Aimed at a new camera: every item is forgotten and reads as held nowhere.
  platform::Camera* second = MakeCamera("Second", {});
  // The camera differs from the first, so Setup goes through Reset, which clears the index and
  // state of each item.
  culler.Setup(second);
  EXPECT_EQ(culler.TargetCamera(), second);
  EXPECT_EQ(culler.Count(), 0);
  for (CullTestItem* item : {&a, &b, &c}) {
    EXPECT_EQ(item->Index(), -1);
    EXPECT_EQ(item->GetCullState(), CullState::NONE);
  }

  // The owner pushes two again; a late pop of the forgotten third (which once held
  // slot 2) and of the middle item must not move anything into another's slot.
  CullTestItem d({3, 0, 0});
  culler.Push(&a);
  culler.Push(&d);
  // The slots are now a 0, d 1 and b 2. The pop of c is refused because its index is -1, and the
  // pop of d moves b from slot 2 to slot 1.
  culler.Push(&b);
  culler.Pop(&c);
  EXPECT_EQ(culler.Count(), 3);
  ExpectSlotsMatch(culler);
  culler.Pop(&d);
  EXPECT_EQ(culler.Count(), 2);
  EXPECT_EQ(a.Index(), 0);
  EXPECT_EQ(b.Index(), 1);
  ExpectSlotsMatch(culler);

  // Aiming at the camera it already has changes nothing.
  culler.Setup(second);
  EXPECT_EQ(culler.Count(), 2);
}

TEST_F(CameraCullTest, HelperRoutesByCameraAndTheSystemSubmitsAtItsRate) {
  // Providers left by another test would otherwise be found by DefaultProvider.
  CameraCullHelper::Providers().clear();
  platform::Camera* cam = MakeCamera("Main", {});
  CameraDefaultCuller* culler = CameraCullHelper::DefaultProvider();
  EXPECT_EQ(CameraCullHelper::DefaultProvider(), culler);
  EXPECT_EQ(CameraCullHelper::GetProvider<CameraDefaultCuller>(false), culler);

  CameraCullSystem* system = CameraCullSystem::Setup(&cam->GetGameObject());
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetGameObject().Name(), "CameraCullCtrler");
  EXPECT_EQ(CameraCullSystem::Setup(&cam->GetGameObject()), system);
  EXPECT_EQ(CameraCullSystem::Setup(nullptr), nullptr);

  CullTestItem item({0, 0, 0});
  player.Step(0.001);  // the system starts and sets the provider up
  EXPECT_EQ(culler->TargetCamera(), cam);
  culler->Push(&item);
  // Taken after the start frame, so submits made during start-up are not counted.
  const int before = culler->Group()->EvaluateCount();
  // 30 submits a second while the camera is still: frames of 10 ms submit every fourth frame.
  player.StepFrames(12, 0.01);
  const int still = culler->Group()->EvaluateCount() - before;
  EXPECT_GE(still, 3);
  EXPECT_LE(still, 4);
  // While it moves, every frame.
  const int moving = culler->Group()->EvaluateCount();
  for (int i = 1; i <= 5; ++i) {
    // The system's object is a child of the camera, so its world position changes too and each
    // frame submits.
    cam->GetTransform().SetPosition({static_cast<float>(i) * 0.1f, 0, 0});
    player.Step(0.01);
  }
  EXPECT_EQ(culler->Group()->EvaluateCount() - moving, 5);
  EXPECT_EQ(item.GetCullState(), CullState::RESULT);

  // Destroying the camera's object takes the child system with it, and that system's OnDestroy
  // disposes the provider.
  platform::Object::Destroy(&cam->GetGameObject());
  player.Step(0.01);
  EXPECT_EQ(culler->Group(), nullptr);  // disposed with the camera's cull system
  CameraCullHelper::Providers().clear();
}

TEST_F(CameraCullTest, ACullSystemWithoutCameraOrAwayFromItStops) {
  core::LogCapture log;
  // No camera is assigned and the object has none, so Start logs the error and disables the
  // component.
  auto* lone = platform::GameObject::Create("Lone")->AddComponent<CameraCullSystem>();
  player.Step(0.01);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "Must set a Camera!"));
  EXPECT_FALSE(lone->Enabled());

  platform::Camera* cam = MakeCamera("Main", {});
  auto* holder = platform::GameObject::Create("Elsewhere");
  // The holder has no parent, so Start fails the check for the camera's direct child and destroys
  // the component. The reference then reads as empty.
  auto* misplaced = holder->AddComponent<CameraCullSystem>();
  misplaced->cam = cam;
  platform::Ref<CameraCullSystem> ref(misplaced);
  player.StepFrames(2, 0.01);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace view
