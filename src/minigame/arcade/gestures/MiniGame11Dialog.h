// Mini-game 11, the drill: holding a finger on the playfield grows the drill down towards the
// prize; lifting it stops the drill where it is. The level is won when one unbroken hold brings
// the drill to the prize; every hold lasts 0.3 s less than the one before. It cannot be lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame::gestures {

class MiniGame11Dialog : public ArcadeGameDialog {
 public:
  static constexpr double kFirstHold = 3.5;
  static constexpr double kHoldStep = 0.3;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame11Dialog"; }

  // The finger goes down on the background: the drill grows for the next hold's duration.
  void Press();
  // The finger lifts: the growth stops where it is.
  void Release();
  // The growth under way, or none.
  const std::shared_ptr<platform::GTweener>& Growth() const { return _tween; }

  platform::GTextField* _level = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _award = nullptr;
  platform::GObject* _zuantou = nullptr;
  platform::GObject* _bg = nullptr;
  double _timer = kFirstHold;

 private:
  void RemoveTouchHandlers();

  std::shared_ptr<platform::GTweener> _tween;
  int touchBegin_ = 0;
  int touchEnd_ = 0;
};

}  // namespace minigame::gestures
