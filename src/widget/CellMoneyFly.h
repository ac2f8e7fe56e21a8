// The coin flight of the battle-end screens: GameOverMoneyCount copies of a currency's icon fly
// from random points of a hidden reward cell to the currency bar, `delay` apart. The screen is
// looked up again at every step, so a screen closed mid-flight ends the flight there.
//
//   widget::FlyMoneysFromCell(widget::MoneyFlySceneOf<GameOverDialog>(weak), delay, flyTime, xy, size, moneyID, uniform01);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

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
  std::shared_ptr<void> keep;               // holds the screen for the step
  platform::GComponent* content = nullptr;  // where the coins are added; none ends the flight
  const platform::GObject* list = nullptr;  // the cell's list: xy is in its space (none: the content's)
  MoneyResWidget* money = nullptr;          // the coins' target; none flies them to the content's origin
  bool* flying = nullptr;                   // set while coins are being added
};

// The scene of a battle-end dialog: its Content, its reward list `_list`, its currency bar `_money`
// and its `_doMoneyAni` flag, looked up through `weak` at every step. A dialog closed while something
// still holds it has disposed its content and freed the list: it is no scene, and the flight ends.
template <class Dialog, class Weak>
std::function<MoneyFlyScene()> MoneyFlySceneOf(Weak weak) {
  return [weak = std::move(weak)] {
    MoneyFlyScene s;
    auto self = std::dynamic_pointer_cast<Dialog>(weak.lock());
    if (self && self->Content && !self->Content->IsDisposed()) {
      s.content = self->Content.get();
      s.list = self->_list;
      s.money = self->_money.get();
      s.flying = &self->_doMoneyAni;
      s.keep = std::move(self);
    }
    return s;
  };
}

// xy and size are the reward cell's position and size; uniform01 draws the random points.
platform::Task<> FlyMoneysFromCell(std::function<MoneyFlyScene()> scene, float delay, float flyTime, platform::Vector2 xy,
                                   platform::Vector2 size, std::int32_t moneyID, std::function<float()> uniform01);

}  // namespace widget
