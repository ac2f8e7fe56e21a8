/*
 * Turns touches on one area into a stick angle and a moving knob. InitComponent has to run first:
 * it records the rest position and hooks the three touch events, which pass a finger id, and for
 * begin and move a stage position, to the handlers. A touchId of -1 means the stick is free, and
 * the begin, move and end handlers all test it before changing anything. Between events, _start
 * holds where the touch began and _last the latest finger position, while the knob's offset is
 * read back from the button itself. A release starts a tween held in _tweener, which a new touch,
 * Dispose or the destructor stops.
 */
#include "minigame/gridroom/Joystick.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"

namespace minigame {

namespace detail_Joystick {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Falls back to finger 0 when the event's payload is not an int.
int TouchIdOf(const platform::EventContext& ctx) {
  if (const int* id = std::any_cast<int>(&ctx.data)) return *id;
  return 0;
}

platform::Vector2 StagePos(int touchId) {
  const auto [x, y] = platform::Stage::Inst().TouchPosition(touchId);
  return {x, y};
}

}  // namespace detail_Joystick

Joystick::~Joystick() {
  // The glide's callbacks capture this object and the knob as raw pointers, so the tween must not
  // outlive them.
  if (_tweener) _tweener->Kill(false);
}

void Joystick::DescribeFields(ui::BindFieldList& f) {
  f.Control("_button", _button, "GButton");
  f.Control("_touchArea", _touchArea);
  f.Control("_thumb", _thumb);
  f.Control("_center", _center);
}

void Joystick::InitComponent() {
  if (_center) {
    // The rest point is the middle of _center as laid out, so this must be read before any touch
    // moves it. A 300 x 300 control at (50, 1450) gives (200, 1600).
    _InitX = _center->X() + _center->Width() / 2;
    _InitY = _center->Y() + _center->Height() / 2;
  }
  touchId = -1;
  // Overwrites a radius set earlier; a different one has to be assigned after this call.
  radius = 150;
  if (_touchArea) {
    using detail_Joystick::StagePos;
    using detail_Joystick::TouchIdOf;
    _touchArea->OnTouchBegin().Add(
        [this](platform::EventContext& ctx) { OnTouchBegin(TouchIdOf(ctx), StagePos(TouchIdOf(ctx))); });
    _touchArea->OnTouchMove().Add([this](platform::EventContext& ctx) { OnTouchMove(TouchIdOf(ctx), StagePos(TouchIdOf(ctx))); });
    _touchArea->OnTouchEnd().Add([this](platform::EventContext& ctx) { OnTouchEnd(TouchIdOf(ctx)); });
  }
}

void Joystick::Dispose() {
  if (_tweener) _tweener->Kill(false);
  _tweener.reset();
  ui::UIObjectWrap<platform::GComponent>::Dispose();
}

platform::Vector2 Joystick::DirectionOf(float degrees) {
  const float a = degrees * 0.017453292f;
  const float x = std::cos(a), y = std::sin(a);
  const float length = std::sqrt(x * x + y * y);
  return length < 0.00001f ? platform::Vector2() : platform::Vector2(x / length, y / length);
}

void Joystick::Trigger(int id) { OnTouchBegin(id, detail_Joystick::StagePos(id)); }

platform::Vector2 Joystick::KnobCentre() const {
  if (!_button) return {};
  return {_button->X() + _button->Width() / 2, _button->Y() + _button->Height() / 2};
}

void Joystick::SetKnobCentre(float x, float y) {
  if (_button) _button->SetXY(x - _button->Width() / 2, y - _button->Height() / 2);
}

void Joystick::OnTouchBegin(int id, platform::Vector2 p) {
  // The first finger keeps the stick until its own release.
  if (touchId != -1) return;
  touchId = id;
  // A touch during the return glide takes over at once; left running, the tween would keep pulling
  // the knob to its rest.
  if (_tweener) {
    _tweener->Kill(false);
    _tweener.reset();
  }
  if (_button) _button->SetSelected(true);
  _start = _last = p;
  if (_center) {
    _center->SetVisible(true);
    _center->SetXY(p.x - _center->Width() / 2, p.y - _center->Height() / 2);
  }
  SetKnobCentre(p.x, p.y);
  // At the start the pointer shows the direction from the rest point to the finger, since the knob
  // has no offset yet. The added 90 turns an angle of 0, right, into a rotation of 90.
  if (_thumb) _thumb->SetRotation(std::atan2(p.y - _InitY, p.x - _InitX) * detail_Joystick::kRadToDeg + 90);
  if (onBegin) onBegin();
}

void Joystick::OnTouchMove(int id, platform::Vector2 p) {
  if (touchId == -1 || id != touchId) return;
  const platform::Vector2 knob = KnobCentre();
  // The finger's step since the last event is added to the knob's present offset, so after
  // clamping the motion continues from the knob and not from the finger. Start at (500, 500), move
  // to (800, 500): dx is 300, clamped to 150. Then move to (500, 900): dx is -300 + 150 = -150 and
  // dy is 400.
  float dx = p.x - _last.x + knob.x - _start.x;
  float dy = p.y - _last.y + knob.y - _start.y;
  _last = p;
  const float angle = std::atan2(dy, dx);
  const float deg = angle * detail_Joystick::kRadToDeg;
  if (_thumb) _thumb->SetRotation(deg + 90);
  // Limiting each axis to its share of the radius shortens the offset without turning it. An
  // offset within the radius passes unchanged.
  const float maxX = std::fabs(std::cos(angle) * radius);
  const float maxY = std::fabs(std::sin(angle) * radius);
  if (std::fabs(dx) > maxX) dx = std::cos(angle) * radius;
  if (std::fabs(dy) > maxY) dy = std::sin(angle) * radius;
  const float rootHeight = platform::Stage::Inst().Height();
  // Keeps the knob's centre from going left of the stage or below its bottom edge; a height of 0
  // switches the lower limit off. The angle sent to onMove was taken before these limits.
  SetKnobCentre(std::max(_start.x + dx, 0.0f), rootHeight > 0 ? std::min(_start.y + dy, rootHeight) : _start.y + dy);
  if (onMove) onMove(deg);
}

void Joystick::OnTouchEnd(int id) {
  if (touchId == -1 || id != touchId) return;
  // Freed before the glide starts, so another finger can take the stick while the knob is still
  // returning.
  touchId = -1;
  if (_thumb) _thumb->SetRotation(_thumb->Rotation() + 180);
  if (_center) _center->SetVisible(false);
  if (_button) {
    platform::GButton* knob = _button;
    const platform::Vector2 rest(_InitX - knob->Width() / 2, _InitY - knob->Height() / 2);
    // The tween moves the button's top-left corner, so the rest centre is shifted by half the
    // button's size.
    _tweener = platform::GTween::To(platform::Vector2(knob->X(), knob->Y()), rest, kReturnSeconds);
    _tweener->OnUpdate([knob](platform::Vector2 v) { knob->SetXY(v.x, v.y); });
    _tweener->OnComplete([this, knob] {
      // Dropping the pointer is what makes Returning() false once the glide has ended.
      _tweener.reset();
      knob->SetSelected(false);
      if (_thumb) _thumb->SetRotation(0);
      if (_center) {
        _center->SetVisible(true);
        _center->SetXY(_InitX - _center->Width() / 2, _InitY - _center->Height() / 2);
      }
    });
  }
  if (onEnd) onEnd();
}

}  // namespace minigame
