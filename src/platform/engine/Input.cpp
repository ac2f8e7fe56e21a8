/*
 * Builds input events and answers input queries against the state of the current engine. The event
 * factories set a kind and the fields that kind uses, leaving the rest at their defaults. Inject
 * appends an event to the engine's queue, while the queries read separate flags, a position, a
 * scroll value and a touch list, so queuing alone changes no answer.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

namespace platform {

InputEvent InputEvent::PointerDown(Vector2 position, int button) {
  InputEvent e;
  e.kind = Kind::PointerDown;
  e.position = position;
  e.button = button;
  return e;
}

InputEvent InputEvent::PointerUp(Vector2 position, int button) {
  InputEvent e;
  e.kind = Kind::PointerUp;
  e.position = position;
  e.button = button;
  return e;
}

InputEvent InputEvent::PointerMove(Vector2 position) {
  InputEvent e;
  e.kind = Kind::PointerMove;
  e.position = position;
  return e;
}

InputEvent InputEvent::Scroll(float axis) {
  InputEvent e;
  e.kind = Kind::Scroll;
  e.scroll = axis;
  return e;
}

InputEvent InputEvent::KeyDown(KeyCode key) {
  InputEvent e;
  e.kind = Kind::KeyDown;
  e.key = key;
  return e;
}

InputEvent InputEvent::KeyUp(KeyCode key) {
  InputEvent e;
  e.kind = Kind::KeyUp;
  e.key = key;
  return e;
}

InputEvent InputEvent::Touches(std::vector<Touch> touches) {
  InputEvent e;
  e.kind = Kind::Touches;
  e.touches = std::move(touches);
  return e;
}

namespace detail_Input {
// Looked up on each call, so a query follows whichever engine is current.
Engine::InputState& In() { return Engine::Current().input; }

// The range is checked before the cast, since -1 as an unsigned index would be huge. With three
// flags, buttons 0 to 2 are read and 7 gives false.
bool ButtonFlag(const std::array<bool, 3>& flags, int button) {
  return button >= 0 && button < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(button)];
}

// None reads as false whatever the array holds in its slot.
template <class Array>
bool KeyFlag(const Array& flags, KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  return key != KeyCode::None && i < flags.size() && flags[i];
}
}  // namespace detail_Input

using detail_Input::In;

Vector3 Input::MousePosition() { return In().mousePosition; }
bool Input::GetMouseButton(int button) { return detail_Input::ButtonFlag(In().buttonHeld, button); }
bool Input::GetMouseButtonDown(int button) { return detail_Input::ButtonFlag(In().buttonDown, button); }
bool Input::GetMouseButtonUp(int button) { return detail_Input::ButtonFlag(In().buttonUp, button); }

float Input::GetAxis(std::string_view axisName) { return axisName == "Mouse ScrollWheel" ? In().scroll : 0.0f; }

bool Input::GetKey(KeyCode key) { return detail_Input::KeyFlag(In().keyHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return detail_Input::KeyFlag(In().keyDown, key); }
bool Input::GetKeyUp(KeyCode key) { return detail_Input::KeyFlag(In().keyUp, key); }

// A mouse button going down counts too; keys that are merely held do not.
bool Input::AnyKeyDown() {
  const auto& in = In();
  for (bool b : in.keyDown) {
    if (b) return true;
  }
  for (bool b : in.buttonDown) {
    if (b) return true;
  }
  return false;
}

int Input::TouchCount() { return static_cast<int>(In().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = In().touches;
  if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) return Touch{};
  return touches[static_cast<std::size_t>(index)];
}

// Refers to the engine's own list, so copy it to keep touches beyond the frame.
const std::vector<Touch>& Input::Touches() { return In().touches; }

void Input::Inject(InputEvent event) { In().queued.push_back(std::move(event)); }

// Both events land in one frame, in this order, so Escape reads as down and up there but is not
// left held.
void Input::InjectBackButton() {
  Inject(InputEvent::KeyDown(KeyCode::Escape));
  Inject(InputEvent::KeyUp(KeyCode::Escape));
}

}  // namespace platform
