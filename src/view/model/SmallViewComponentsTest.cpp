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
  platform::Random::InitState(11);
  ShakeCell shake;
  shake.Start();
  EXPECT_FLOAT_EQ(shake.trauma, 1.0f);
  const float seed = shake.seed;
  EXPECT_GE(seed, 0.0f);
  EXPECT_LE(seed, 1.0f);
  player.Step(0.5);
  const platform::Vector3 offset = shake.Shake();
  EXPECT_LE(std::fabs(offset.x), 0.1f);
  EXPECT_LE(std::fabs(offset.y), 0.1f);
  EXPECT_FLOAT_EQ(shake.trauma, 0.5f);
  shake.Start();  // running: not restarted
  EXPECT_EQ(shake.seed, seed);
  EXPECT_FLOAT_EQ(shake.trauma, 0.5f);
  EXPECT_FALSE(shake.IsEnd());
  shake.Shake();
  EXPECT_TRUE(shake.IsEnd());

  shake.trauma = 0.05f;
  shake.Start();
  EXPECT_FLOAT_EQ(shake.trauma, 1.0f);
  EXPECT_NE(shake.seed, seed);
}

TEST(SmallViewComponentsTest, SmoothnessShapesTheOffsetByAPowerOfTheTrauma) {
  platform::TestPlayer player;
  player.Step(0.37);
  ShakeCell linear, squared;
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
  core::GameTime::CorrectionByUnixTimeNs(deviceNs - 2'000'000'000LL);
  player.Step(1.5);
  pace.TryDo(run, skip);
  EXPECT_EQ(runs, 2);
  player.Step(1.6);
  pace.TryDo(run, skip);
  EXPECT_EQ(runs, 3);
  core::GameTime::CorrectionByUnixTimeNs(player.Clock().UnixTimeNs());
}

TEST(SmallViewComponentsTest, TheColourTweenerSwitchesCountGroupsAndTintsStacks) {
  platform::TestPlayer player;
  auto* root = platform::GameObject::Create("Buff");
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
  counts[2]->SetActive(false);
  tweener->AssignCount(2);  // the same count again: groups are not switched
  EXPECT_FALSE(counts[2]->ActiveSelf());
  tweener->AssignCount(0);
  EXPECT_TRUE(counts[0]->ActiveSelf());
  EXPECT_FALSE(counts[2]->ActiveSelf());

  byId->SetActiveID({1, 2});
  tweener->AssignDura(1, 1.3f);
  EXPECT_FLOAT_EQ(sprites[0]->color.g, 0.0f);  // the gradient's end colour
  EXPECT_TRUE(vfx->ActiveSelf());
  EXPECT_NEAR(vfx->GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
  tweener->AssignDura(1, 0.97f);
  EXPECT_FALSE(vfx->ActiveSelf());
  vfx->SetActive(true);
  tweener->AssignDura(2, 1.0f);
  EXPECT_TRUE(vfx->ActiveSelf());  // only stack 1 drives the effect
  EXPECT_FLOAT_EQ(sprites[1]->color.b, 0.0f);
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
  EXPECT_FLOAT_EQ(trail->widthMultiplier, 1.0f);
}

}  // namespace
}  // namespace view
