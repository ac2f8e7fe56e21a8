/*
 * Polls the engine's input and raises pointer and zoom events on the owning InputMgr. Update walks
 * the modules backwards, and the first one to return true ends the frame. Each module remembers
 * the previous frame's position or finger distance and turns the difference into a delta, so
 * Update has to run every frame for the deltas to be per frame.
 */
#include "core/InputMgr.h"

#include <exception>

#include "platform/engine/Input.h"
#include "platform/engine/Mathf.h"

namespace core {

std::string PointerInputData::ToString() const { return "Position: " + Position.ToString() + ", Delta: " + Delta.ToString(); }

InputMgr::InputMgr() {
  // The modules keep a reference to this InputMgr, and their order here decides who is asked
  // first.
  inputModules_.push_back(std::make_unique<MouseInputModule>(*this));
  inputModules_.push_back(std::make_unique<TouchInputModule>(*this));
}

InputMgr::~InputMgr() = default;

void InputMgr::Update() {
  // The test runs before the decrement, so the body sees size - 1 down to 0 and an empty list is
  // skipped without wrapping the unsigned index.
  for (std::size_t i = inputModules_.size(); i-- > 0;) {
    if (inputModules_[i]->HandleInput()) break;
  }
}

void InputMgr::Clear() {
  onPointerDown_.Clear();
  onPointerMove_.Clear();
  onPointerUp_.Clear();
  onPointerCanceled_.Clear();
  onZooming_.Clear();
}

void InputMgr::Dispose() {
  Clear();
  std::exception_ptr failure;
  for (auto& module : inputModules_) {
    try {
      module->Dispose();
    } catch (...) {
      // Only the first failure is kept; the remaining modules are still disposed and the list is
      // emptied before it is rethrown.
      if (!failure) failure = std::current_exception();
    }
  }
  inputModules_.clear();
  if (failure) std::rethrow_exception(failure);
}

bool TouchInputModule::HandleInput() {
  const int touchCount = platform::Input::TouchCount();
  if (touchCount == 0) {
    // With no finger down all memory of the last gesture goes, so the next touch starts with a
    // zero delta.
    last2TouchDistance_ = 0.0f;
    hasLastFrameTouchPosition_ = false;
    began_ = false;
    return false;
  }
  bool result = false;
  if (touchCount == 1) {
    const platform::Touch touch = platform::Input::GetTouch(0);
    const platform::Vector2 position = touch.position;
    const platform::Vector2 delta = hasLastFrameTouchPosition_ ? position - lastFrameTouchPosition_ : platform::Vector2();
    const PointerInputData data(position, delta);
    switch (touch.phase) {
      case platform::TouchPhase::Began:
        began_ = true;
        inputMgr_.OnPointerDown().Invoke(data);
        break;
      case platform::TouchPhase::Moved:
        if (began_) {
          inputMgr_.OnPointerMove().Invoke(data);
        } else {
          // A press first seen moving starts as a press.
          began_ = true;
          inputMgr_.OnPointerDown().Invoke(data);
        }
        break;
      case platform::TouchPhase::Stationary:
        break;
      case platform::TouchPhase::Ended:
        // An end without a press seen before raises nothing, so subscribers get no unmatched up.
        if (began_) inputMgr_.OnPointerUp().Invoke(data);
        began_ = false;
        break;
      case platform::TouchPhase::Canceled:
        if (began_) inputMgr_.OnPointerCanceled().Invoke(data);
        began_ = false;
        break;
    }
    lastFrameTouchPosition_ = position;
    hasLastFrameTouchPosition_ = true;
    result = true;
  } else {
    // Several fingers: no pointer events; a press that goes on with one finger keeps going.
    hasLastFrameTouchPosition_ = false;
  }
  if (touchCount == 2 && !inputMgr_.OnZooming().Empty()) {
    const platform::Vector2 v = platform::Input::GetTouch(0).position - platform::Input::GetTouch(1).position;
    const float distance = v.Magnitude();
    // Zero means there is no earlier distance: the first two-finger frame only records it.
    // Distances of 100 and then 130 raise +30.
    if (last2TouchDistance_ > 0.0f) {
      inputMgr_.OnZooming().Invoke(ZoomInputData{ZoomType::Pixels, distance - last2TouchDistance_});
    }
    last2TouchDistance_ = distance;
    return true;
  }
  // Also reached with two fingers and no zoom listener, so a listener added later does not receive
  // a jump from an old distance.
  last2TouchDistance_ = 0.0f;
  return result;
}

bool MouseInputModule::HandleInput() {
  if (platform::Input::TouchCount() > 0) return false;
  bool handled = false;
  const platform::Vector3 mouse = platform::Input::MousePosition();
  const platform::Vector2 mouse2(mouse.x, mouse.y);
  if (platform::Input::GetMouseButtonDown(0)) {
    inputMgr_.OnPointerDown().Invoke(PointerInputData(mouse2, platform::Vector2()));
    isLeftButtonPressed_ = true;
    // Makes the delta zero for the press frame. A release in that same frame is still handled
    // below, giving down and then up.
    lastFramePosition_ = mouse;
    handled = true;
  }
  if (isLeftButtonPressed_) {
    const platform::Vector3 moved = mouse - lastFramePosition_;
    const platform::Vector2 delta(moved.x, moved.y);
    if (moved.SqrMagnitude() > 0.0f) {
      inputMgr_.OnPointerMove().Invoke(PointerInputData(mouse2, delta));
      handled = true;
    }
    // A release that also moved raises move first and then up, both with the same delta.
    if (platform::Input::GetMouseButtonUp(0)) {
      inputMgr_.OnPointerUp().Invoke(PointerInputData(mouse2, delta));
      isLeftButtonPressed_ = false;
      handled = true;
    }
  }
  lastFramePosition_ = mouse;
  const float axis = platform::Input::GetAxis("Mouse ScrollWheel");
  if (platform::Mathf::Approximately(axis, 0.0f)) return handled;
  if (!platform::Input::GetKey(platform::KeyCode::LeftControl)) {
    inputMgr_.OnZooming().Invoke(ZoomInputData{ZoomType::Factor, axis});
  }
  // The wheel takes the frame even when LeftControl suppresses the zoom event.
  return true;
}

}  // namespace core
