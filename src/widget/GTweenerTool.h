// Flying icons: currency copies arc from where they were collected to the
// currency bar or a point, reward icons arc to the bag button, and a list's
// items fly to a point or grow one after the other. Every flight is
// one tween along a three-point curve whose middle point turns sideways by a
// random angle (the random source is injectable) so that copies fan out.
//
//   widget::FlyData fly{start, end, 0.5f, 50.0f};
//   fly.obj = cell;
//   widget::GTweenerTool::OnceGTweenerMove(fly, [](platform::GObject* c) { c->Dispose(); }, 6);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/SystemUnlockID.h"
#include "item/ItemWrapInfo.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"

namespace platform {
class GList;
}

namespace widget {

class MoneyResItem;
class MoneyResWidget;
class SystemFuncList;

// The property a flight drives (the toolkit's tween property kinds).
enum class TweenPropType : std::int32_t { Position = 4, Scale = 11, Alpha = 15 };

struct FlyData {
  FlyData() = default;
  FlyData(platform::Vector2 start, platform::Vector2 end, float flyTime, float maxAngle,
          std::weak_ptr<platform::GObject> object = {}, TweenPropType kind = TweenPropType::Position)
      : Start(start), End(end), FlyTime(flyTime), MaxAngle(maxAngle), obj(std::move(object)), type(kind) {}
  platform::Vector2 Start;
  platform::Vector2 End;
  float FlyTime = 0;
  float MaxAngle = 0;
  float Multip = 1;
  std::weak_ptr<platform::GObject> obj;
  TweenPropType type = TweenPropType::Position;
};

class GTweenerTool {
 public:
  using OnceCallback = std::function<void(platform::GObject*)>;

  // A uniform value in [lo, hi]; an empty function restores the default source.
  static void SetRandomSource(std::function<float(float lo, float hi)> random);
  // A uniform value in [lo, hi] from that source.
  static float Random(float lo, float hi);
  // The unit direction of `dir` turned by a random angle within +-maxAngle degrees.
  static platform::Vector2 RandomDir(platform::Vector2 dir, float maxAngle);
  // The middle point of a flight's curve: 30 % of the way, turned sideways.
  static platform::Vector2 ControlPoint(const FlyData& data);
  // The fade of a reward icon: the flight time less 0.1 s, never below 0.
  static float FadeTime(float flyTime);
  // One flight; the callback gets the animated object when the tween completes
  // (none when the object has gone). `easeType` is the toolkit's number of the ease
  // (platform::EaseTypeFromIndex: 6 is quadratic in-out); one not offered flies linear
  // with an error line.
  static std::shared_ptr<platform::GTweener> OnceGTweenerMove(const FlyData& data, OnceCallback callback, int easeType);

  // `copyTimes` icons of `moneyID` fly from `start` (content's coordinates) to
  // `to` (screen coordinates), one every `interval` seconds; `done` runs after
  // the last copy started. Each copy looks at the content in its turn: while it
  // is gone or off stage (no parent) the copy is skipped without its wait, so
  // `done` runs at once when it never is on stage, or when there is no copy.
  static void FlyMoneys(const std::shared_ptr<platform::GComponent>& content, platform::Vector2 to, std::int32_t moneyID,
                        std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime, float maxAngle,
                        OnceCallback onceCallback, std::function<void()> done = {});
  // The same to the centre of a currency cell's icon loader (the cell's own centre without one).
  static void FlyMoneys(const std::shared_ptr<platform::GComponent>& content, const MoneyResItem& money, std::int32_t moneyID,
                        std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime, float maxAngle,
                        OnceCallback onceCallback, std::function<void()> done = {});
  // The same to the currency bar's icon of `moneyID` (MoneyResWidget::GetIconGlobalPos: the
  // screen's origin when the bar does not show that id).
  static void FlyMoneys(const std::shared_ptr<platform::GComponent>& content, const MoneyResWidget& money, std::int32_t moneyID,
                        std::int32_t copyTimes, platform::Vector2 start, float interval, float flyTime, float maxAngle,
                        OnceCallback onceCallback, std::function<void()> done = {});
  // The same to the centre of the list's button of `unlockID`; false, with nothing flown and
  // `done` run at once, when the list has no such button.
  static bool FlyMoneys(const std::shared_ptr<platform::GComponent>& content, std::int32_t moneyID,
                        const SystemFuncList* funcList, config::SystemUnlockID unlockID, std::int32_t copyTimes,
                        platform::Vector2 start, float interval, float flyTime, float maxAngle, OnceCallback onceCallback,
                        std::function<void()> done = {});

  // One icon per item flies from `start` to `endObj` + `modify`, fading in from
  // `alpha`; onceCallback runs per fade and per flight, endCallback one flight
  // time after the last icon started.
  static void CreatFlyItem(const std::shared_ptr<platform::GComponent>& content, platform::Vector2 modify,
                           const std::vector<item::ItemWrapInfo>& items, const platform::GObject* start,
                           const platform::GObject* endObj, float interval, float flyTime, float maxAngle, float alpha,
                           OnceCallback onceCallback, std::function<void()> endCallback);

  // Each item of the list flies in child order, one every `interval` seconds,
  // from where it stands to the point `modify` of `endObj`; endCallback one
  // flight time after the last item started (at once without a list).
  static void ListGTweenerMove(platform::GList* list, platform::Vector2 modify, const platform::GObject* endObj, float interval,
                               float flyTime, float maxAngle, OnceCallback onceCallback, std::function<void()> endCallback);
  // The same to flyData.End (in the list's coordinates) with the flight's time and angle.
  static void ListGTweenerMove(platform::GList* list, float interval, const FlyData& flyData, OnceCallback onceCallback,
                               std::function<void()> endCallback);
  // Each item's scale grows to `multip` times what it is, one every `interval` seconds.
  static void ListGTweenerScale(platform::GList* list, float multip, float interval, float flyTime, OnceCallback onceCallback,
                                std::function<void()> endCallback);
  static void ListGTweenerScale(platform::GList* list, float interval, const FlyData& flyData, OnceCallback onceCallback,
                                std::function<void()> endCallback);

  // Screen position of an object's local point, and back.
  static platform::Vector2 LocalToGlobal(const platform::GObject* obj, platform::Vector2 local);
  static platform::Vector2 GlobalToLocal(const platform::GObject* obj, platform::Vector2 global);
};

}  // namespace widget
