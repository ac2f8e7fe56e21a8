/*
 * Checks the small view components by setting their fields directly, moving time with a TestPlayer
 * and reading back the result. The shake and the interval gate are tested as plain values. The
 * colour tweener and the trail scaler are tested on game objects, first by themselves and then on
 * an instantiated copy, whose references must lead to the copy's own parts. A test creates its
 * TestPlayer before it uses engine objects or time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/model/ShakeCell.h"
#include "view/model/SpriteColorTweener.h"
#include "view/model/TimeContral.h"

namespace view {
namespace {

TEST(SmallViewComponentsTest, AShakeDecaysOverASecondAndRestartsOnlyWhenNearlyOver) {
  platform::TestPlayer player;
  // A fixed random state makes the two seeds drawn below the same on each run, so the comparison
  // of seeds at the end cannot fail by chance.
  platform::Random::InitState(11);
  ShakeCell shake;
  shake.Start();
  EXPECT_FLOAT_EQ(shake.trauma, 1.0f);
  const float seed = shake.seed;
  EXPECT_GE(seed, 0.0f);
  EXPECT_LE(seed, 1.0f);
  // With damping 1, a frame of 0.5 s takes trauma from 1 to 0.5. The offset uses the trauma of 1
  // and so may reach the full 0.1 per axis.
  player.Step(0.5);
  const platform::Vector3 offset = shake.Shake();
  EXPECT_LE(std::fabs(offset.x), 0.1f);
  EXPECT_LE(std::fabs(offset.y), 0.1f);
  EXPECT_FLOAT_EQ(shake.trauma, 0.5f);
  shake.Start();  // running: not restarted
  EXPECT_EQ(shake.seed, seed);
  EXPECT_FLOAT_EQ(shake.trauma, 0.5f);
  EXPECT_FALSE(shake.IsEnd());
  // No step lies between the two Shake calls, so the frame time is still 0.5 s and trauma falls
  // from 0.5 to exactly 0, which IsEnd compares with.
  shake.Shake();
  EXPECT_TRUE(shake.IsEnd());

  // 0.05 is not above the limit of 0.1 in Start, so the shake begins anew although it has not
  // ended.
  shake.trauma = 0.05f;
  shake.Start();
  EXPECT_FLOAT_EQ(shake.trauma, 1.0f);
  EXPECT_NE(shake.seed, seed);
}

TEST(SmallViewComponentsTest, SmoothnessShapesTheOffsetByAPowerOfTheTrauma) {
  platform::TestPlayer player;
  player.Step(0.37);
  ShakeCell linear, squared;
  // Equal seeds and the same time give both shakes the same noise, so just the power differs: 0.5
  // to the power 1 is 0.5 and to the power 2 is 0.25, half as much.
  linear.trauma = squared.trauma = 0.5f;
  linear.seed = squared.seed = 0.3f;
  squared.smoothness = 2.0f;
  const platform::Vector3 a = linear.Shake();
  const platform::Vector3 b = squared.Shake();
  EXPECT_NEAR(b.x, a.x * 0.5f, 1e-6f);
  EXPECT_NEAR(b.z, a.z * 0.5f, 1e-6f);
}

TEST(SmallViewComponentsTest, TimeContralRunsOncePerIntervalOfTheCorrectedClock) {
  platform::TestPlayer player;
  TimeContral pace(1000);
  int runs = 0, skips = 0;
  auto run = [&runs] { ++runs; };
  auto skip = [&skips] { ++skips; };
  // The first call runs without waiting for an interval, which is why two runs are expected by
  // 1000 ms.
  pace.TryDo(run, skip);  // at 0 ms
  player.Step(0.4);
  pace.TryDo(run, skip);  // 400 ms: skipped
  player.Step(0.6);
  pace.TryDo(run, skip);  // 1000 ms: runs
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(skips, 1);
  pace.TryDo(run);  // no noDo given: nothing
  EXPECT_EQ(runs, 2);

  // The clock corrected backwards by two seconds: the next run waits until it passes lastTime again.
  const std::int64_t deviceNs = player.Clock().UnixTimeNs();
  // Counted on the corrected clock, the last run was at 1000 ms and the time is now -1000 ms. The
  // step of 1.5 s leads to 500 ms, still too early. The step of 1.6 s leads to 2100 ms, which is
  // 1100 ms after the last run and thus more than the interval.
  core::GameTime::CorrectionByUnixTimeNs(deviceNs - 2'000'000'000LL);
  player.Step(1.5);
  pace.TryDo(run, skip);
  EXPECT_EQ(runs, 2);
  player.Step(1.6);
  pace.TryDo(run, skip);
  EXPECT_EQ(runs, 3);
  // Puts the corrected clock back on the device clock, so that the two seconds do not carry over
  // into other tests.
  core::GameTime::CorrectionByUnixTimeNs(player.Clock().UnixTimeNs());
}

TEST(SmallViewComponentsTest, TheColourTweenerSwitchesCountGroupsAndTintsStacks) {
  platform::TestPlayer player;
  auto* root = platform::GameObject::Create("Buff");
  // The root stays inactive while the references are filled in. Activating it afterwards brings up
  // the starting state: the group for count 0 shown, the effect hidden.
  root->SetActive(false);
  auto* byCount = root->AddComponent<ObjActiveSetuper>();
  auto* byId = root->AddComponent<ObjActiveSetuper>();
  std::vector<platform::GameObject*> counts;
  for (int i = 0; i < 4; ++i) {
    counts.push_back(platform::GameObject::Create("count" + std::to_string(i), root));
    byCount->objs.push_back({i, "", counts.back(), false});
  }
  std::vector<platform::SpriteRenderer*> sprites;
  for (int i = 1; i <= 2; ++i) {
    auto* stack = platform::GameObject::Create("stack" + std::to_string(i), root);
    sprites.push_back(stack->AddComponent<platform::SpriteRenderer>());
    // Stack 1 is turned by 30 degrees and stack 2 by 60, so the angle of the effect later tells
    // which stack it was aligned with.
    stack->GetTransform().SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    byId->objs.push_back({i, "", stack, false});
  }
  auto* vfx = platform::GameObject::Create("vfx", root);
  auto* tweener = root->AddComponent<SpriteColorTweener>();
  tweener->objsByCount = byCount;
  tweener->objsByID = byId;
  tweener->vfx = vfx;
  tweener->color = platform::Gradient({{0.0f, platform::Color::White()}, {1.0f, platform::Color::Red()}});
  root->SetActive(true);
  EXPECT_TRUE(counts[0]->ActiveSelf());
  EXPECT_FALSE(counts[2]->ActiveSelf());
  EXPECT_FALSE(vfx->ActiveSelf());

  tweener->AssignCount(2);
  EXPECT_TRUE(counts[2]->ActiveSelf());
  // Hiding the object by hand works as a probe: if the second AssignCount(2) switched the groups
  // again, the object would be active.
  counts[2]->SetActive(false);
  tweener->AssignCount(2);  // the same count again: groups are not switched
  EXPECT_FALSE(counts[2]->ActiveSelf());
  tweener->AssignCount(0);
  EXPECT_TRUE(counts[0]->ActiveSelf());
  EXPECT_FALSE(counts[2]->ActiveSelf());

  byId->SetActiveID({1, 2});
  // 1.3 lies past the last gradient key at 1, so the tint is the end colour red, with green at 0.
  // The effect comes on and takes the 30 degrees of stack 1.
  tweener->AssignDura(1, 1.3f);
  EXPECT_FLOAT_EQ(sprites[0]->color.g, 0.0f);  // the gradient's end colour
  EXPECT_TRUE(vfx->ActiveSelf());
  EXPECT_NEAR(vfx->GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
  // Just short of the end, at 0.97, the effect goes off again.
  tweener->AssignDura(1, 0.97f);
  EXPECT_FALSE(vfx->ActiveSelf());
  vfx->SetActive(true);
  tweener->AssignDura(2, 1.0f);
  EXPECT_TRUE(vfx->ActiveSelf());  // only stack 1 drives the effect
  EXPECT_FLOAT_EQ(sprites[1]->color.b, 0.0f);
}

// An instance of a stack tint asset carries its tweener: the copy switches and tints the
// instance's own parts, through the instance's own two switches on one object, and leaves the
// asset's alone.
TEST(SmallViewComponentsTest, ACopyOfTheColourTweenerTintsTheCopysOwnStacks) {
  platform::TestPlayer player;
  auto* asset = platform::GameObject::Create("Tint");
  asset->SetActive(false);
  auto* parts = platform::GameObject::Create("parts", asset);
  auto* byCount = parts->AddComponent<ObjActiveSetuper>();
  // Two components of the same type sit on one object, so finding the object is not enough for a
  // copy: it must also pick the right one of the two.
  auto* byId = parts->AddComponent<ObjActiveSetuper>();
  for (int i = 0; i < 3; ++i)
    byCount->objs.push_back({i, "", platform::GameObject::Create("count" + std::to_string(i), parts), false});
  // The order of creation fixes the child indices used below: under parts, 0 to 2 are the count
  // objects and 3 is the stack, and under the asset, 0 is parts and 1 is vfx.
  auto* stack = platform::GameObject::Create("stack1", parts);
  stack->AddComponent<platform::SpriteRenderer>();
  byId->objs.push_back({1, "", stack, false});
  auto* vfx = platform::GameObject::Create("vfx", asset);
  auto* tweener = asset->AddComponent<SpriteColorTweener>();
  tweener->objsByCount = byCount;
  tweener->objsByID = byId;
  tweener->vfx = vfx;
  tweener->color = platform::Gradient({{0.0f, platform::Color::White()}, {1.0f, platform::Color::Red()}});

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  auto* copied = copy->GetComponent<SpriteColorTweener>();
  ASSERT_NE(copied, nullptr);
  // The copy of an inactive asset starts inactive as well. The references are checked after it has
  // been activated and stepped.
  copy->SetActive(true);
  player.Step(0.02);
  platform::GameObject* copyParts = &copy->GetTransform().GetChild(0)->GetGameObject();
  const std::vector<ObjActiveSetuper*> switches = copyParts->GetComponents<ObjActiveSetuper>();
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(copied->objsByCount, switches[0]);
  EXPECT_EQ(copied->objsByID, switches[1]);
  platform::GameObject* copyVfx = &copy->GetTransform().GetChild(1)->GetGameObject();
  EXPECT_EQ(copied->vfx.Get(), copyVfx);

  copied->AssignCount(2);
  EXPECT_TRUE(copyParts->GetTransform().GetChild(2)->GetGameObject().ActiveSelf());
  switches[1]->SetActiveID({1});
  copied->AssignDura(1, 1.0f);
  auto* copySprite = copyParts->GetTransform().GetChild(3)->GetGameObject().GetComponent<platform::SpriteRenderer>();
  EXPECT_FLOAT_EQ(copySprite->color.g, 0.0f);
  EXPECT_TRUE(copyVfx->ActiveSelf());
  // The copy's sprite has turned red, with green at 0, so a green of 1 here shows that the tint
  // did not reach the asset.
  EXPECT_FLOAT_EQ(stack->GetComponent<platform::SpriteRenderer>()->color.g, 1.0f) << "the asset's stack keeps its colour";
}

TEST(SmallViewComponentsTest, TrailWidthsFollowTheReferenceScale) {
  platform::TestPlayer player;
  auto* reference = platform::GameObject::Create("Ref");
  reference->GetTransform().SetLocalScale({2.5f, 1, 1});
  auto* trailObj = platform::GameObject::Create("Trail");
  auto* trail = trailObj->AddComponent<platform::TrailRenderer>();
  auto* scaler = trailObj->AddComponent<TrailWidthScaler>();
  scaler->lineRenderers = {trail};
  scaler->lineWidth = 0.4f;
  scaler->stdTrans = reference;
  player.Step(0.02);
  // The reference's x scale of 2.5 times the line width of 0.4 gives 1.
  EXPECT_FLOAT_EQ(trail->widthMultiplier, 1.0f);
}

// An instance of an asset that carries a trail width scaler scales the instance's own trails by
// the instance's own reference object, and leaves the asset's trails alone.
TEST(SmallViewComponentsTest, ACopyOfTheTrailWidthScalerScalesTheCopysOwnTrails) {
  platform::TestPlayer player;
  auto* asset = platform::GameObject::Create("Bolt");
  asset->SetActive(false);
  auto* body = platform::GameObject::Create("body", asset);
  auto* trailObj = platform::GameObject::Create("trail", asset);
  trailObj->AddComponent<platform::TrailRenderer>();
  // The scaler refers to the second of two trails on one object, so a copy that took the first
  // trail it found would fail below.
  auto* second = trailObj->AddComponent<platform::TrailRenderer>();
  auto* scaler = asset->AddComponent<TrailWidthScaler>();
  scaler->lineRenderers = {second};
  scaler->lineWidth = 0.5f;
  scaler->stdTrans = body;

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  auto* copied = copy->GetComponent<TrailWidthScaler>();
  ASSERT_NE(copied, nullptr) << "the copy carries its scaler";
  platform::GameObject& copyBody = copy->GetTransform().GetChild(0)->GetGameObject();
  // Just the copy's body is scaled, so the reference used shows in the width: 3 * 0.5 = 1.5 from
  // the copy's body, but 1 * 0.5 = 0.5 from the asset's.
  copyBody.GetTransform().SetLocalScale({3.0f, 1, 1});
  copy->SetActive(true);
  player.Step(0.02);
  const std::vector<platform::TrailRenderer*> trails =
      copy->GetTransform().GetChild(1)->GetGameObject().GetComponents<platform::TrailRenderer>();
  ASSERT_EQ(trails.size(), 2u);
  EXPECT_EQ(copied->stdTrans.Get(), &copyBody);
  ASSERT_EQ(copied->lineRenderers.size(), 1u);
  EXPECT_EQ(copied->lineRenderers[0].Get(), trails[1]) << "the copy's own second trail";
  EXPECT_FLOAT_EQ(trails[1]->widthMultiplier, 1.5f);
  // The copy's first trail is not in the scaler's list and keeps its width of 1.
  EXPECT_FLOAT_EQ(trails[0]->widthMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(second->widthMultiplier, 1.0f) << "the asset's trail keeps its width";
}

}  // namespace
}  // namespace view
