/*
 * Steps tweens through frames of fixed length and compares what they give with easing formulas
 * worked out by hand. A tween is set up first, and its values, callbacks and target object are
 * checked after frames pass; nothing moves between frames except through a direct call such as a
 * kill or a set value. The later tests follow tweens tied to an object, covering where a turn
 * starts, what stops it, and what happens when the object is disposed, freed or not held by a
 * shared pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"

namespace platform {
namespace {

TEST(GTweenTest, PathsPassThroughTheirPoints) {
  GPath straight(GPath::Kind::Straight, {{0, 0}, {10, 0}, {10, 20}});
  // Two segments share t equally, so 0.25 is halfway along the first (x = 5) and 0.75 halfway
  // along the second (y = 10), although the second is twice as long.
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
  // At half scale, 11 frames of 0.1 s are 1.1 s for the unscaled tween but only 0.55 s for the
  // scaled one, which needs the next 11 to pass its 1 s. The eleventh frame leaves room for
  // rounding, as ten additions of 0.1 fall just short of 1.
  Time::SetTimeScale(0.5f);
  bool scaledDone = false, unscaledDone = false;
  std::vector<float> xs;
  auto scaled = GTween::To(0.0f, 10.0f, 1.0);
  scaled->OnUpdate([&](Vector2 v) { xs.push_back(v.x); }).OnComplete([&] { scaledDone = true; });
  auto unscaled = GTween::To(Vector2{0, 0}, Vector2{0, 10}, 1.0);
  unscaled->SetIgnoreEngineTimeScale(true).OnComplete([&] { unscaledDone = true; });
  // Killed before a frame runs, so its call, due at 0.1 s, would fail the test if it still came.
  auto killed = GTween::DelayedCall(0.1, [] { FAIL() << "killed"; });
  killed->Kill();
  player.StepFrames(11, 0.1);
  EXPECT_TRUE(unscaledDone);
  EXPECT_FALSE(scaledDone);
  player.StepFrames(11, 0.1);
  EXPECT_TRUE(scaledDone);
  EXPECT_FLOAT_EQ(xs.back(), 10);
  EXPECT_FLOAT_EQ(unscaled->Value().y, 10);
  // The scale is set through a static call and not by the player's frames, so the test puts it
  // back itself.
  Time::SetTimeScale(1);
}

TEST(GTweenTest, OneFloatTweenEasesOutAndIsFoundByItsTarget) {
  TestPlayer player;
  std::vector<float> values;
  int completed = 0;
  auto t = GTween::To1(0, 1, 1.0);
  // The lambda's parameter type picks the OnUpdate overload: GTweener& gives access to the user
  // data, Vector2 only to the value. The data must be stored as 0.5f, because any_cast<float>
  // throws on a double.
  t->SetTarget({"pulse", 42}).SetUserData(0.5f).OnUpdate([&](GTweener& tw) {
    values.push_back(tw.Value().x);
    EXPECT_FLOAT_EQ(std::any_cast<float>(tw.UserData()), 0.5f);
  });
  t->OnComplete([&] { ++completed; });
  EXPECT_EQ(GTween::GetTween({"pulse", 42}), t);
  EXPECT_EQ(GTween::GetTween({"pulse", 43}), nullptr);
  EXPECT_EQ(GTween::GetTween({"other", 42}), nullptr);
  // The shares passed are 0.25 and 0.5, so the quadratic ease-out gives 0.4375 and then 0.75.
  player.StepFrames(2, 0.25);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 1 - 0.75f * 0.75f, 1e-5);
  EXPECT_NEAR(values[1], 0.75f, 1e-5);
  // Kill(true) runs the last update and the completion inside the call, so both are checked
  // without another frame; after it the target finds no tween.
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
  // At u = 0.25 the angle is 0.25 * pi / 2 = pi / 8, which gives about 0.383.
  EXPECT_NEAR(sineOut->Value().x, std::sin(std::numbers::pi / 8), 1e-5)
      << "a sine-out tween moves by the sine of its quarter turn";
}

TEST(GTweenTest, RotationTweensTurnTheObjectFromWhereItStandsWithTheirEase) {
  TestPlayer player;
  // Each case turns an object from 10 to 90 degrees over 1 s; after one frame
  // of 0.25 s the share of the way done follows the ease.
  struct Case {
    const char* name;
    std::optional<EaseType> ease;  // none: the toolkit's default, quadratic ease-out
    // The part of the 80-degree turn expected at u = 0.25.
    float share;
  };
  const Case cases[] = {
      {"default", std::nullopt, 1 - 0.75f * 0.75f},
      {"linear", EaseType::Linear, 0.25f},
      {"quad in", EaseType::QuadIn, 0.0625f},
      {"sine out", EaseType::SineOut, static_cast<float>(std::sin(std::numbers::pi / 8))},
      {"circ out", EaseType::CircOut, std::sqrt(1 - 0.75f * 0.75f)},
      {"quad in-out", EaseType::QuadInOut, 2 * 0.0625f},
      {"sine in", EaseType::SineIn, static_cast<float>(1 - std::cos(std::numbers::pi / 8))},
      {"sine in-out", EaseType::SineInOut, static_cast<float>((1 - std::cos(std::numbers::pi / 4)) / 2)},
  };
  for (const Case& c : cases) {
    auto obj = std::make_shared<GObject>("bow");
    obj->SetRotation(10);
    auto t = obj->TweenRotate(90, 1.0);
    // The ease may be set after the tween is made, as long as no frame has run; without this call
    // the default of TweenRotate stays in force.
    if (c.ease) t->SetEase(*c.ease);
    EXPECT_FLOAT_EQ(obj->Rotation(), 10) << c.name << ": nothing turns before the first frame";
    player.StepFrames(1, 0.25);
    // For the default ease the share is 0.4375, so the object stands at 10 + 80 * 0.4375 = 45
    // degrees.
    EXPECT_NEAR(obj->Rotation(), 10 + 80 * c.share, 1e-3) << c.name;
    // 0.25 is exact in binary, so four frames add up to exactly 1 s and the tween completes on the
    // fourth.
    player.StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(obj->Rotation(), 90) << c.name;
    EXPECT_TRUE(t->Completed()) << c.name;
  }
}

TEST(GTweenTest, RotationTweenWaitsItsDelayStartsOnceAndCompletesOnTheLastFrame) {
  TestPlayer player;
  auto obj = std::make_shared<GObject>("circle");
  int starts = 0, completions = 0;
  std::vector<float> seen;
  auto t = obj->TweenRotate(-100, 1.0);
  t->SetEase(EaseType::Linear).SetDelay(0.5).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
  t->OnUpdate([&](Vector2 v) { seen.push_back(v.x); });
  // 0.4 s have passed, 0.1 s short of the delay.
  player.StepFrames(2, 0.2);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(obj->Rotation(), 0) << "still in its delay";
  obj->SetRotation(100);      // turned by something else during the delay: the turn starts from there
  player.StepFrames(1, 0.2);  // 0.6 s: the delay ends inside this frame, 0.1 s of the turn done
  EXPECT_EQ(starts, 1);
  // The start is read when the delay ends, not when the tween is made: from 100 to -100 is 200
  // degrees in 1 s, so 0.1 s turns it by 20, to 80.
  EXPECT_NEAR(obj->Rotation(), 80, 1e-3);
  // 0.9 s of the turn are done, giving 100 - 180 = -80.
  player.StepFrames(4, 0.2);
  EXPECT_NEAR(obj->Rotation(), -80, 1e-3);
  EXPECT_EQ(completions, 0);
  // This frame carries the turn to 1.1 s; the value stops at the end instead of overshooting to
  // -120.
  player.StepFrames(1, 0.2);
  EXPECT_FLOAT_EQ(obj->Rotation(), -100);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(seen.back(), -100) << "the update sees the value the object took";
  // Frames after the end must not run the completion again.
  player.StepFrames(3, 0.2);
  EXPECT_EQ(completions, 1);
}

TEST(GTweenTest, PausedTweenHoldsItsValueAndTimeLeft) {
  TestPlayer player;
  auto obj = std::make_shared<GObject>("ring");
  auto t = obj->TweenRotate(100, 1.0);
  t->SetEase(EaseType::Linear);
  player.StepFrames(2, 0.25);
  EXPECT_NEAR(obj->Rotation(), 50, 1e-3);
  t->SetPaused(true);
  // 2.5 s pass while paused, far more than the 0.5 s left, so a clock that ran on would have
  // finished the turn.
  player.StepFrames(10, 0.25);
  EXPECT_NEAR(obj->Rotation(), 50, 1e-3);
  EXPECT_FALSE(t->Completed());
  t->SetPaused(false);
  // The turn goes on from 0.5 s, reaching 75 at 0.75 s and its end one frame later.
  player.StepFrames(1, 0.25);
  EXPECT_NEAR(obj->Rotation(), 75, 1e-3);
  player.StepFrames(1, 0.25);
  EXPECT_TRUE(t->Completed());
}

TEST(GTweenTest, RotationTweensStopWithTheirObjectAndAreKilledByIt) {
  TestPlayer player;
  auto other = std::make_shared<GObject>("other");
  auto otherTurn = other->TweenRotate(30, 1.0);
  // Killed with completion: jumps to its end; without: stays where it is.
  auto obj = std::make_shared<GObject>("loader");
  bool completed = false;
  obj->TweenRotate(40, 1.0)->SetEase(EaseType::Linear).OnComplete([&] { completed = true; });
  player.StepFrames(1, 0.25);
  EXPECT_TRUE(GTween::IsTweening(*obj));
  // A quarter of the way, at 10 degrees, the kill moves the object to 40 and runs the completion
  // before it returns.
  EXPECT_EQ(GTween::Kill(*obj, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(obj->Rotation(), 40);
  EXPECT_FALSE(GTween::IsTweening(*obj));
  EXPECT_TRUE(GTween::IsTweening(*other)) << "another object's turn runs on";
  obj->TweenRotate(0, 1.0)->SetEase(EaseType::Linear);
  player.StepFrames(1, 0.25);
  EXPECT_EQ(GTween::Kill(*obj), 1);
  player.StepFrames(2, 0.25);
  // The second turn went from 40 towards 0 and was killed after a quarter, so it stays at 30
  // through the later frames.
  EXPECT_NEAR(obj->Rotation(), 30, 1e-3);

  // A disposed or freed object stops its turn, with no completion.
  completed = false;
  auto disposed = std::make_shared<GObject>("disposed");
  auto t1 = disposed->TweenRotate(90, 1.0);
  t1->OnComplete([&] { completed = true; });
  auto freed = std::make_shared<GObject>("freed");
  auto t2 = freed->TweenRotate(90, 1.0);
  t2->OnComplete([&] { completed = true; });
  std::weak_ptr<GObject> freedWatch = freed;
  // Both objects go before their tweens have moved, so the disposed one must still stand at 0
  // after the frames.
  disposed->Dispose();
  freed.reset();
  EXPECT_TRUE(freedWatch.expired()) << "the tween holds its object weakly";
  player.StepFrames(5, 0.25);
  EXPECT_TRUE(t1->Killed());
  EXPECT_TRUE(t2->Killed());
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(disposed->Rotation(), 0);
  // This turn has had nine frames of 0.25 s in all, well past its 1 s, untouched by the kills
  // around it.
  EXPECT_TRUE(otherTurn->Completed());
  EXPECT_FLOAT_EQ(other->Rotation(), 30);
}

TEST(GTweenTest, RotationTweenOfAnObjectNotSharedTurnsNothing) {
  TestPlayer player;
  core::LogCapture log;
  // An object on the stack has no shared pointer for the tween's weak reference to come from. The
  // call still returns a tween, so callers can chain setters on it, but that tween ends killed and
  // the rotation stays 0.
  GObject held("held");
  auto t = held.TweenRotate(90, 0.5);
  EXPECT_TRUE(log.Contains(LogType::Error, "TweenRotate of \"held\""));
  player.StepFrames(2, 0.5);
  EXPECT_TRUE(t->Killed());
  EXPECT_FLOAT_EQ(held.Rotation(), 0);
}

TEST(GTweenTest, ABarsValueGlidesFromWhereItStandsAndASetOrANewGlideStopsIt) {
  TestPlayer player;
  auto bar = std::make_shared<GProgressBar>("bar");
  bar->SetMax(1000);
  bar->SetValue(100);
  auto glide = bar->TweenValue(500, 1.0);
  glide->SetEase(EaseType::Linear);
  EXPECT_DOUBLE_EQ(bar->Value(), 100) << "nothing moves before the first frame";
  player.StepFrames(1, 0.25);
  // A quarter of the way from 100 to 500 is 200.
  EXPECT_NEAR(bar->Value(), 200, 1e-3);
  // A turn of the same bar runs beside its glide and is left alone by what stops the glide.
  auto turn = bar->TweenRotate(90, 1.0);
  // A new glide starts where the bar stands and stops the old one.
  auto second = bar->TweenValue(0, 0.5);
  second->SetEase(EaseType::Linear);
  EXPECT_TRUE(glide->Killed());
  player.StepFrames(1, 0.25);
  // The new glide runs from 200 to 0 in 0.5 s, so one frame brings it halfway, to 100.
  EXPECT_NEAR(bar->Value(), 100, 1e-3);
  // A value set at once stops the glide and stays.
  bar->SetValue(700);
  EXPECT_TRUE(second->Killed());
  player.StepFrames(4, 0.25);
  // A stopped glide that still wrote its value would have pulled the bar back towards 0 in these
  // four frames.
  EXPECT_DOUBLE_EQ(bar->Value(), 700);
  EXPECT_TRUE(turn->Completed());
  EXPECT_FLOAT_EQ(bar->Rotation(), 90);
  // A glide ends on its value and stops with a disposed bar.
  auto last = bar->TweenValue(900, 0.5);
  // The two frames make up the whole 0.5 s, so the end value holds whatever the ease.
  player.StepFrames(2, 0.25);
  EXPECT_TRUE(last->Completed());
  EXPECT_DOUBLE_EQ(bar->Value(), 900);
  // Disposed before the glide's first frame, the bar keeps 900.
  auto gone = bar->TweenValue(0, 1.0);
  bar->Dispose();
  player.StepFrames(1, 0.25);
  EXPECT_TRUE(gone->Killed());
  EXPECT_DOUBLE_EQ(bar->Value(), 900);
}

TEST(GTweenTest, EasesByTheToolkitsNumbersAndAQuadInOutPastItsHalf) {
  EXPECT_EQ(EaseTypeFromIndex(0), EaseType::Linear);
  EXPECT_EQ(EaseTypeFromIndex(2), EaseType::SineOut);
  EXPECT_EQ(EaseTypeFromIndex(5), EaseType::QuadOut);
  EXPECT_EQ(EaseTypeFromIndex(6), EaseType::QuadInOut);
  EXPECT_EQ(EaseTypeFromIndex(20), EaseType::CircOut);
  // Numbers without an ease here give none and not a fallback to linear, so the caller has to
  // handle them.
  EXPECT_EQ(EaseTypeFromIndex(7), std::nullopt);
  EXPECT_EQ(EaseTypeFromIndex(-1), std::nullopt);
  TestPlayer player;
  auto obj = std::make_shared<GObject>("cell");
  obj->TweenRotate(100, 1.0)->SetEase(EaseType::QuadInOut);
  player.StepFrames(3, 0.25);
  EXPECT_NEAR(obj->Rotation(), 100 * (1 - 0.5f * 0.5f / 2), 1e-3);  // u = 0.75: 1 - (2 - 1.5)^2 / 2
}

TEST(GTweenTest, ABarNotSharedTakesItsValueAtOnce) {
  TestPlayer player;
  core::LogCapture log;
  GProgressBar held("held");
  auto t = held.TweenValue(40, 0.5);
  EXPECT_TRUE(log.Contains(LogType::Error, "TweenValue of \"held\""));
  EXPECT_TRUE(t->Killed());
  // No frame has run: unlike a turn, which leaves the object as it was, a glide that cannot run
  // sets its end value inside the call.
  EXPECT_DOUBLE_EQ(held.Value(), 40);
}

}  // namespace
}  // namespace platform
