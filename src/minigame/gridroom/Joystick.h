// The on-screen touch joystick of the grid room mode (and of the snowball turret game): a
// finger on the touch area owns the stick, the knob follows it within `radius` of where the
// touch began, the angle (degrees in the UI's axes: 0 right, 90 down) goes to onMove, and the
// release sends onEnd at once while the knob glides back to its rest in 0.3 s. Other fingers
// are ignored while one owns the stick.
//
//   auto stick = ui::UIObjectWrap<platform::GComponent>::Create<minigame::Joystick>(component);
//   stick->onMove = [&](float degrees) { Steer(degrees); };
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GButton;
class GTweener;
}  // namespace platform

namespace minigame {

class Joystick : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr float kReturnSeconds = 0.3f;

  ~Joystick() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Joystick"; }
  void InitComponent() override;
  void Dispose() override;

  // Starts a touch as if the touch area had been touched by `touchId` at the stage position.
  void Trigger(int touchId);
  void OnTouchBegin(int touchId, platform::Vector2 stagePos);
  void OnTouchMove(int touchId, platform::Vector2 stagePos);
  void OnTouchEnd(int touchId);

  // The unit vector of a stick angle in degrees (zero when too short to normalise).
  static platform::Vector2 DirectionOf(float degrees);

  std::function<void()> onBegin;
  std::function<void(float degrees)> onMove;
  std::function<void()> onEnd;
  float radius = 150;
  int touchId = -1;
  bool Returning() const { return _tweener != nullptr; }

  platform::GButton* _button = nullptr;
  platform::GObject* _touchArea = nullptr;
  platform::GObject* _thumb = nullptr;
  platform::GObject* _center = nullptr;

 private:
  void SetKnobCentre(float x, float y);
  platform::Vector2 KnobCentre() const;
  float _InitX = 0;
  float _InitY = 0;
  platform::Vector2 _start;
  platform::Vector2 _last;
  std::shared_ptr<platform::GTweener> _tweener;
};

}  // namespace minigame
