#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <any>
#include <memory>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/engine/Time.h"
#include "platform/uitk/DragDropManager.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"

namespace platform {
namespace {

TEST(GTweenTest, PathsPassThroughTheirPoints) {
  GPath straight(GPath::Kind::Straight, {{0, 0}, {10, 0}, {10, 20}});
  EXPECT_FLOAT_EQ(straight.PointAt(0.25f).x, 5);
  EXPECT_FLOAT_EQ(straight.PointAt(0.75f).y, 10);
  GPath curve(GPath::Kind::CatmullRom, {{0, 0}, {100, 50}, {200, 0}});
  EXPECT_FLOAT_EQ(curve.PointAt(0.5f).x, 100);
  EXPECT_FLOAT_EQ(curve.PointAt(0.5f).y, 50);
  EXPECT_FLOAT_EQ(curve.PointAt(1).x, 200);
  EXPECT_GT(curve.PointAt(0.25f).y, 25);  // a curve bulges above the straight line
  EXPECT_FLOAT_EQ(GPath().PointAt(0.3f).x, 0);
}

TEST(GTweenTest, TweensFinishAfterTheirDurationScaledOrUnscaled) {
  TestPlayer player;
  Time::SetTimeScale(0.5f);
  bool scaledDone = false, unscaledDone = false;
  std::vector<float> xs;
  auto scaled = GTween::To(0.0f, 10.0f, 1.0);
  scaled->OnUpdate([&](Vector2 v) { xs.push_back(v.x); }).OnComplete([&] { scaledDone = true; });
  auto unscaled = GTween::To(Vector2{0, 0}, Vector2{0, 10}, 1.0);
  unscaled->SetIgnoreEngineTimeScale(true).OnComplete([&] { unscaledDone = true; });
  auto killed = GTween::DelayedCall(0.1, [] { FAIL() << "killed"; });
  killed->Kill();
  player.StepFrames(11, 0.1);
  EXPECT_TRUE(unscaledDone);
  EXPECT_FALSE(scaledDone);
  player.StepFrames(11, 0.1);
  EXPECT_TRUE(scaledDone);
  EXPECT_FLOAT_EQ(xs.back(), 10);
  EXPECT_FLOAT_EQ(unscaled->Value().y, 10);
  Time::SetTimeScale(1);
}

TEST(GTweenTest, OneFloatTweenEasesOutAndIsFoundByItsTarget) {
  TestPlayer player;
  std::vector<float> values;
  int completed = 0;
  auto t = GTween::To1(0, 1, 1.0);
  t->SetTarget({"pulse", 42}).SetUserData(0.5f).OnUpdate([&](GTweener& tw) {
    values.push_back(tw.Value().x);
    EXPECT_FLOAT_EQ(std::any_cast<float>(tw.UserData()), 0.5f);
  });
  t->OnComplete([&] { ++completed; });
  EXPECT_EQ(GTween::GetTween({"pulse", 42}), t);
  EXPECT_EQ(GTween::GetTween({"pulse", 43}), nullptr);
  EXPECT_EQ(GTween::GetTween({"other", 42}), nullptr);
  player.StepFrames(2, 0.25);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 1 - 0.75f * 0.75f, 1e-5);
  EXPECT_NEAR(values[1], 0.75f, 1e-5);
  GTween::GetTween({"pulse", 42})->Kill(true);
  EXPECT_FLOAT_EQ(values.back(), 1.0f) << "killed with completion: the last update at the end";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(GTween::GetTween({"pulse", 42}), nullptr);
  auto linear = GTween::To(0.0f, 1.0f, 1.0);
  player.StepFrames(2, 0.25);
  EXPECT_NEAR(linear->Value().x, 0.5f, 1e-5) << "the other tweens stay linear";
  auto easedIn = GTween::To(0.0f, 1.0f, 1.0);
  easedIn->SetEase(EaseType::QuadIn);
  player.StepFrames(1, 0.25);
  EXPECT_NEAR(easedIn->Value().x, 0.0625f, 1e-5) << "an eased-in tween moves by the square of the share";
  auto sineOut = GTween::To(0.0f, 1.0f, 1.0);
  sineOut->SetEase(EaseType::SineOut);
  player.StepFrames(1, 0.25);
  EXPECT_NEAR(sineOut->Value().x, std::sin(std::numbers::pi / 8), 1e-5) << "a sine-out tween moves by the sine of its quarter turn";
}

TEST(GTweenTest, DropsBubbleToParentsUntilStopped) {
  Stage::Inst().Reset();
  auto root = std::make_shared<GComponent>("bag");
  auto row = std::make_shared<GComponent>("row");
  auto slot = std::make_shared<GObject>("slot");
  root->AddChild(row);
  row->AddChild(slot);
  std::vector<std::string> heard;
  root->OnDrop().Add([&](EventContext& ctx) { heard.push_back("bag:" + std::to_string(std::any_cast<int>(ctx.data))); });
  slot->OnDrop().Add([&](EventContext& ctx) { heard.push_back("slot"); });
  auto& dd = DragDropManager::Inst();
  EXPECT_FALSE(dd.DropOn(slot.get()));  // no drag running
  dd.StartDrag(slot.get(), std::any(7));
  EXPECT_TRUE(dd.DropOn(slot.get()));
  EXPECT_EQ(heard, (std::vector<std::string>{"slot", "bag:7"}));
  row->OnDrop().Add([&](EventContext& ctx) { heard.push_back("row"); ctx.StopPropagation(); });
  heard.clear();
  dd.StartDrag(slot.get(), std::any(8));
  dd.DropOn(slot.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"slot", "row"}));
  Stage::Inst().SetTouchable(false);
  dd.StartDrag(slot.get(), std::any(9));
  EXPECT_FALSE(dd.DropOn(slot.get()));
  Stage::Inst().Reset();
}

}  // namespace
}  // namespace platform
