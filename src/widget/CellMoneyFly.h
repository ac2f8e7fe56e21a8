// The coin flight of the battle-end screens: GameOverMoneyCount copies of a currency's icon fly
// from random points of a hidden reward cell to the currency bar, `delay` apart. The screen is
// looked up again at every step, so a screen closed mid-flight ends the flight there.
//
//   co_await widget::FlyMoneysFromCell([weak] { return SceneOf(weak); }, delay, flyTime, xy, size, moneyID, uniform01);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"

namespace platform {
class GComponent;
class GObject;
}  // namespace platform

namespace widget {

class MoneyResWidget;

// What the flight needs of the screen at one step. An empty `keep` means the screen is gone.
struct MoneyFlyScene {
  std::shared_ptr<void> keep;              // holds the screen for the step
  platform::GComponent* content = nullptr;  // where the coins are added; none ends the flight
  const platform::GObject* list = nullptr;  // the cell's list: xy is in its space (none: the content's)
  MoneyResWidget* money = nullptr;          // the coins' target; none flies them to the content's origin
  bool* flying = nullptr;                   // set while coins are being added
};

// xy and size are the reward cell's position and size; uniform01 draws the random points.
platform::Task<> FlyMoneysFromCell(std::function<MoneyFlyScene()> scene, float delay, float flyTime, platform::Vector2 xy,
                                   platform::Vector2 size, std::int32_t moneyID, std::function<float()> uniform01);

}  // namespace widget
