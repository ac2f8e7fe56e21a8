/*
 * Animates toolkit objects along three-point curves and staggers series of such flights with
 * delayed calls. The money, item and list functions work out start, end and timing, and each
 * flight they launch goes through OnceGTweenerMove, which writes the curve's value to the object's
 * position, scale or alpha. Objects are held weakly while they wait or fly, so closing a screen
 * does not have to cancel anything. The random source is one slot shared by all flights.
 */
#include "widget/GTweenerTool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/Log.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "platform/engine/Random.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRect.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/UnitLoader.h"

namespace widget {

namespace detail_GTweenerTool {
// The function-local static is built on first use, so the slot is ready even for calls made during
// static initialisation.
std::function<float(float, float)>& RandomSlot() {
  static std::function<float(float, float)> random;
  return random;
}

float Random(float lo, float hi) {
  if (auto& r = RandomSlot()) return r(lo, hi);
  // Equal, reversed or NaN bounds give lo without asking the engine. An injected source gets the
  // bounds unchecked.
  if (!(lo < hi)) return lo;
  return platform::Random::Range(lo, hi);
}

platform::Vector2 Sub(platform::Vector2 a, platform::Vector2 b) { return {a.x - b.x, a.y - b.y}; }
platform::Vector2 Add(platform::Vector2 a, platform::Vector2 b) { return {a.x + b.x, a.y + b.y}; }
float Length(platform::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Runs on each tween update. Locking the weak pointer each time lets an object vanish in
// mid-flight, after which the updates do nothing. Alpha reads x alone, so its y is free.
void Apply(const FlyData& data, platform::Vector2 value) {
  auto obj = data.obj.lock();
  if (!obj || obj->IsDisposed()) return;
  switch (data.type) {
    case TweenPropType::Alpha:
      obj->SetAlpha(value.x);
      break;
    case TweenPropType::Position:
      obj->SetXY(value.x, value.y);
      break;
    case TweenPropType::Scale:
      obj->SetScale(value.x, value.y);
      break;
  }
}

// The list form of the move and the scaling: child k starts k intervals after
// the first, from its position or scale at that moment.
void RunListFlights(platform::GList* list, float interval, const FlyData& flyData, GTweenerTool::OnceCallback once,
                    std::function<void()> endCallback) {
  if (!list) {
    core::Log::Error("[Widget] a list tween needs a list");
    if (endCallback) endCallback();
    return;
  }
  // The clamped step also feeds the end time below, so a negative interval starts the items
  // together and does not shorten the wait for endCallback.
  const double step = std::max(0.0f, interval);
  const int count = list->NumChildren();
  for (int k = 0; k < count; ++k) {
    // Children are picked now, not in their turn, so a later reordering of the list does not
    // change who flies. One that has gone by then is skipped, but its interval still passes.
    std::weak_ptr<platform::GObject> child = list->GetChildAt(k)->weak_from_this();
    auto launch = [child, flyData, once] {
      auto target = child.lock();
      if (!target || target->IsDisposed()) return;
      // Each child fills in its own copy, because the captured flyData is the template for the
      // whole list.
      FlyData fly = flyData;
      fly.obj = target;
      if (fly.type == TweenPropType::Scale) {
        fly.Start = {target->ScaleX(), target->ScaleY()};
        // The factor applies to the scale found at launch: 1.5 by 0.5 with a Multip of 2 grows to
        // 3 by 1.
        fly.End = {fly.Start.x * flyData.Multip, fly.Start.y * flyData.Multip};
      } else {
        fly.Start = {target->X(), target->Y()};
      }
      GTweenerTool::OnceGTweenerMove(fly, once, 6);
    };
    if (k == 0)
      launch();
    else
      platform::GTween::DelayedCall(step * k, launch);
  }
  // Counts one step for each child, the last included: 3 children at 0.1 s with a 0.5 s flight end
  // at 0.8 s, while the last lands at 0.7 s. An empty list still waits one flight time.
  if (endCallback) platform::GTween::DelayedCall(step * count + std::max(0.0f, flyData.FlyTime), std::move(endCallback));
}
}  // namespace detail_GTweenerTool

void GTweenerTool::SetRandomSource(std::function<float(float, float)> random) {
  // Flights already launched keep their curve, since the random angle is drawn when the path is
  // built.
  detail_GTweenerTool::RandomSlot() = std::move(random);
}

float GTweenerTool::Random(float lo, float hi) { return detail_GTweenerTool::Random(lo, hi); }

// The swapped atan2 arguments measure the angle from the +y axis, which is why sine gives x and
// cosine gives y below. With {0, 1} theta is 0, and a turn of 90 degrees gives {1, 0}. A zero dir
// also has theta 0 and so counts as +y.
platform::Vector2 GTweenerTool::RandomDir(platform::Vector2 dir, float maxAngle) {
  const float theta = std::atan2(dir.x, dir.y) * 57.29578f;
  const float turned = detail_GTweenerTool::Random(theta - maxAngle, theta + maxAngle) * 0.017453292f;
  platform::Vector2 v{std::sin(turned), std::cos(turned)};
  const float len = detail_GTweenerTool::Length(v);
  if (!(len > 1e-5f)) return {0, 0};
  return {v.x / len, v.y / len};
}

platform::Vector2 GTweenerTool::ControlPoint(const FlyData& data) {
  using namespace detail_GTweenerTool;
  platform::Vector2 d = Sub(data.End, data.Start);
  const float dist = Length(d);
  d = dist > 1e-5f ? platform::Vector2{d.x / dist, d.y / dist} : platform::Vector2{0, 0};
  const platform::Vector2 dir = RandomDir(d, data.MaxAngle);
  // Scaling by dist keeps the point on Start when both ends coincide, although RandomDir still
  // returns a unit vector then. From {0, 0} to {0, 100} without a turn the point is {0, 30}.
  return Add(data.Start, {dir.x * dist * 0.3f, dir.y * dist * 0.3f});
}

float GTweenerTool::FadeTime(float flyTime) { return std::max(0.0f, flyTime - 0.1f); }

std::shared_ptr<platform::GTweener> GTweenerTool::OnceGTweenerMove(const FlyData& data, OnceCallback callback, int easeType) {
  platform::GPath path(platform::GPath::Kind::CatmullRom, {data.Start, ControlPoint(data), data.End});
  auto tween = platform::GTween::ToPath(std::move(path), std::max(0.0f, data.FlyTime));
  if (std::optional<platform::EaseType> ease = platform::EaseTypeFromIndex(easeType)) {
    tween->SetEase(*ease);
  } else {
    core::Log::Error("[Widget] ease " + std::to_string(easeType) + " is not offered; the flight is linear");
  }
  // The lambda holds its own copy of data, so the caller's FlyData may go out of scope at once.
  tween->OnUpdate([data](platform::Vector2 v) { detail_GTweenerTool::Apply(data, v); });
  tween->OnComplete([obj = data.obj, callback = std::move(callback)] {
    // The locked pointer keeps the object alive through the callback, which may therefore remove
    // it from its parent.
    auto alive = obj.lock();
    if (callback && alive) callback(alive.get());
  });
  return tween;
}

platform::Vector2 GTweenerTool::LocalToGlobal(const platform::GObject* obj, platform::Vector2 local) {
  // Without an object the point passes through unchanged, as if local and screen coordinates were
  // the same.
  return obj ? platform::LocalToGlobal(*obj, local) : local;
}

platform::Vector2 GTweenerTool::GlobalToLocal(const platform::GObject* obj, platform::Vector2 global) {
  return obj ? platform::GlobalToLocal(*obj, global) : global;
}

namespace detail_GTweenerTool {

// One money flight's copies, each launched at its turn (copy k at k intervals). A copy whose
// content is gone or off stage in its turn is skipped without its wait, and so is every copy after
// it, in that same instant: the flight ends there and `done` runs at once.
struct MoneyCopies {
  std::weak_ptr<platform::GComponent> content;
  // In the content's coordinates, converted once when the run begins; if the content moves later,
  // copies still to come keep this target.
  platform::Vector2 end;
  std::string icon;
  platform::Vector2 start;
  float flyTime = 0;
  float maxAngle = 0;
  GTweenerTool::OnceCallback onceCallback;
  std::function<void()> done;
  // Stays true once set. The delayed calls are not cancelled, so each one checks it before acting.
  bool ended = false;

  void End() {
    ended = true;
    // Emptying done before calling it makes it run at most once, even if the callback leads back
    // here, and frees what it captured.
    if (auto d = std::exchange(done, nullptr)) d();
  }
  void Launch() {
    if (ended) return;
    auto host = content.lock();
    if (!host || !host->Parent()) {
      End();
      return;
    }
    auto cell = UnitLoader::Create();
    // A cell that cannot be built loses just this copy; the run goes on and its end time does not
    // change.
    if (!cell) return;
    if (cell->loader) cell->loader->SetUrl(icon);
    // The content now owns the cell, while the flight holds it weakly. Nothing here takes it away
    // after landing, so onceCallback has to if it should not stay.
    host->AddChild(cell);
    cell->SetXY(start.x, start.y);
    FlyData fly{start, end, flyTime, maxAngle};
    fly.obj = cell;
    GTweenerTool::OnceGTweenerMove(fly, onceCallback, 6);
  }
};

}  // namespace detail_GTweenerTool

void GTweenerTool::FlyMoneys(const std::shared_ptr<platform::GComponent>& content, platform::Vector2 to, std::int32_t moneyID,
                             std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime, float maxAngle,
                             OnceCallback onceCallback, std::function<void()> done) {
  // Shared by the delayed calls, which keep it alive until the last of them has run.
  auto copies = std::make_shared<detail_GTweenerTool::MoneyCopies>();
  copies->content = content;
  copies->end = content ? GlobalToLocal(content.get(), to) : to;
  copies->icon = item::ItemHelper::GetIcon(moneyID).value_or("");
  copies->start = start;
  copies->flyTime = flyTime;
  copies->maxAngle = maxAngle;
  copies->onceCallback = std::move(onceCallback);
  copies->done = std::move(done);
  if (copyTimes <= 0) {
    copies->End();
    return;
  }
  // Copy k starts k intervals after the first; the run ends one interval after the last start.
  copies->Launch();
  // The first launch is immediate and may already have ended the run, in which case no calls need
  // scheduling.
  if (copies->ended) return;
  for (std::int32_t k = 1; k < copyTimes; ++k) {
    platform::GTween::DelayedCall(static_cast<double>(interval) * k, [copies] { copies->Launch(); });
  }
  // The end does not wait for landings: 5 copies at 0.05 s with a 0.5 s flight finish at 0.25 s,
  // while the last, started at 0.2 s, lands at 0.7 s.
  platform::GTween::DelayedCall(static_cast<double>(interval) * copyTimes, [copies] {
    if (!copies->ended) copies->End();
  });
}

void GTweenerTool::FlyMoneys(const std::shared_ptr<platform::GComponent>& content, const MoneyResItem& money,
                             std::int32_t moneyID, std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime,
                             float maxAngle, OnceCallback onceCallback, std::function<void()> done) {
  const platform::GObject* target = money.icon ? static_cast<const platform::GObject*>(money.icon) : &money;
  // Half the size is the centre in the target's own coordinates, and it is read once, before the
  // first copy starts.
  const platform::Vector2 to = LocalToGlobal(target, {target->Width() * 0.5f, target->Height() * 0.5f});
  FlyMoneys(content, to, moneyID, copyTimes, start, interval, flyTime, maxAngle, std::move(onceCallback), std::move(done));
}

void GTweenerTool::FlyMoneys(const std::shared_ptr<platform::GComponent>& content, const MoneyResWidget& money,
                             std::int32_t moneyID, std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime,
                             float maxAngle, OnceCallback onceCallback, std::function<void()> done) {
  FlyMoneys(content, money.GetIconGlobalPos(moneyID), moneyID, copyTimes, start, interval, flyTime, maxAngle,
            std::move(onceCallback), std::move(done));
}

bool GTweenerTool::FlyMoneys(const std::shared_ptr<platform::GComponent>& content, std::int32_t moneyID,
                             const SystemFuncList* funcList, config::SystemUnlockID unlockID, std::int32_t copyTimes,
                             platform::Vector2 start, float interval, float flyTime, float maxAngle, OnceCallback onceCallback,
                             std::function<void()> done) {
  const SysFuncButton* button = funcList ? funcList->GetButton(unlockID) : nullptr;
  if (!button) {
    // done has already run when false is returned, so the caller must not run it again.
    if (done) done();
    return false;
  }
  const platform::Vector2 to = LocalToGlobal(button, ui::UIHelper::GetLocalCenter(*button));
  FlyMoneys(content, to, moneyID, copyTimes, start, interval, flyTime, maxAngle, std::move(onceCallback), std::move(done));
  return true;
}

void GTweenerTool::CreatFlyItem(const std::shared_ptr<platform::GComponent>& content, platform::Vector2 modify,
                                const std::vector<item::ItemWrapInfo>& items, const platform::GObject* start,
                                const platform::GObject* endObj, float interval, float flyTime, float maxAngle, float alpha,
                                OnceCallback onceCallback, std::function<void()> endCallback) {
  if (!start || !endObj) {
    core::Log::Error("[Widget] CreatFlyItem needs a start and a target object");
    if (endCallback) endCallback();
    return;
  }
  // Both positions are used as they are, without conversion, so start and endObj need to share the
  // content's coordinates for the icons to meet them.
  const platform::Vector2 from{start->X(), start->Y()};
  const platform::Vector2 target{endObj->X() + modify.x, endObj->Y() + modify.y};
  std::weak_ptr<platform::GComponent> weakContent = content;
  double startAt = 0;
  for (const item::ItemWrapInfo& info : items) {
    if (!content || !content->Parent()) continue;  // off stage: no icon, no wait
    // Copies what it uses, including the item behind the info reference, so the items vector may
    // be gone when a delayed launch runs. The content is captured through the weak pointer.
    auto launch = [=] {
      auto host = weakContent.lock();
      if (!host || !host->Parent()) return;
      auto cell = UnitLoader::Create();
      if (!cell) return;
      if (cell->loader) item::ItemUIHelper::SetGLoaderInfo(cell->loader, info, false, false);
      cell->SetScale(2, 2);
      host->AddChild(cell);
      cell->SetXY(from.x, from.y);
      FlyData fly{from, target, flyTime, maxAngle};
      fly.obj = cell;
      OnceGTweenerMove(fly, onceCallback, 6);
      // The alpha travels in both coordinates of a straight path from {alpha, alpha} to {1, 1}.
      // The fade shares onceCallback with the flight, so a 0.5 s flight calls it at 0.4 s and
      // again at 0.5 s; a callback that disposes of the icon the first time stops the flight
      // short.
      FlyData fade{{alpha, alpha}, {1, 1}, FadeTime(flyTime), 0};
      fade.obj = cell;
      fade.type = TweenPropType::Alpha;
      // Set at once, so the icon's starting look does not depend on the fade's first update.
      cell->SetAlpha(alpha);
      OnceGTweenerMove(fade, onceCallback, 6);
    };
    if (startAt == 0)
      launch();
    else
      platform::GTween::DelayedCall(startAt, launch);
    startAt += interval;
  }
  // startAt is one interval past the last start: 3 items at 0.1 s with a 0.5 s flight end at 0.8
  // s. With the content off stage it is still 0, leaving one flight time.
  if (endCallback) platform::GTween::DelayedCall(startAt + flyTime, std::move(endCallback));
}

void GTweenerTool::ListGTweenerMove(platform::GList* list, platform::Vector2 modify, const platform::GObject* endObj,
                                    float interval, float flyTime, float maxAngle, OnceCallback onceCallback,
                                    std::function<void()> endCallback) {
  // A missing list is let through, because RunListFlights logs it and runs endCallback itself.
  if (list && !endObj) {
    core::Log::Error("[Widget] ListGTweenerMove needs a target object");
    if (endCallback) endCallback();
    return;
  }
  FlyData fly;
  fly.FlyTime = flyTime;
  fly.MaxAngle = maxAngle;
  // The headless list is its own item container: the target in its coordinates.
  if (list) fly.End = GlobalToLocal(list, LocalToGlobal(endObj, modify));
  ListGTweenerMove(list, interval, fly, std::move(onceCallback), std::move(endCallback));
}

void GTweenerTool::ListGTweenerMove(platform::GList* list, float interval, const FlyData& flyData, OnceCallback onceCallback,
                                    std::function<void()> endCallback) {
  FlyData fly = flyData;
  // Overrides the caller's type. Start and obj are likewise replaced for each child, so End,
  // FlyTime and MaxAngle are what count here.
  fly.type = TweenPropType::Position;
  detail_GTweenerTool::RunListFlights(list, interval, fly, std::move(onceCallback), std::move(endCallback));
}

void GTweenerTool::ListGTweenerScale(platform::GList* list, float multip, float interval, float flyTime,
                                     OnceCallback onceCallback, std::function<void()> endCallback) {
  FlyData fly;
  fly.FlyTime = flyTime;
  fly.Multip = multip;
  // A turned path would pull the x and y scales apart on the way; without an angle they keep their
  // proportion.
  fly.MaxAngle = 0;
  ListGTweenerScale(list, interval, fly, std::move(onceCallback), std::move(endCallback));
}

void GTweenerTool::ListGTweenerScale(platform::GList* list, float interval, const FlyData& flyData, OnceCallback onceCallback,
                                     std::function<void()> endCallback) {
  FlyData fly = flyData;
  // End is ignored for a scaling, since each child's end comes from its own scale and Multip.
  fly.type = TweenPropType::Scale;
  detail_GTweenerTool::RunListFlights(list, interval, fly, std::move(onceCallback), std::move(endCallback));
}

}  // namespace widget
