// Pointer, touch and key input as game code reads it during a frame, and the
// injection side for tests and the platform layer. Injected events are applied
// at the start of the next frame; "down" and "up" flags hold for that frame only.
// The back button is the Escape key, as on the engine's Android player.
//
//   platform::Input::Inject(platform::InputEvent::PointerDown({100, 200}));
//   player.Step(1.0 / 30);   // during this frame: GetMouseButtonDown(0) is true
//   if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) { /* back */ }
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform {

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  BackQuote,
  Count,  // number of key codes, not a key
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin at the lower left
  Vector2 deltaPosition;  // moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Scroll, KeyDown, KeyUp, Touches };

  Kind kind = Kind::PointerMove;
  Vector2 position;
  int button = 0;  // mouse button: 0 left, 1 right, 2 middle
  float scroll = 0.0f;
  KeyCode key = KeyCode::None;
  std::vector<Touch> touches;

  static InputEvent PointerDown(Vector2 position, int button = 0);
  static InputEvent PointerUp(Vector2 position, int button = 0);
  static InputEvent PointerMove(Vector2 position);
  // One step of the mouse wheel axis ("Mouse ScrollWheel"), positive away from the user.
  static InputEvent Scroll(float axis);
  static InputEvent KeyDown(KeyCode key);
  static InputEvent KeyUp(KeyCode key);
  // The touches on the screen during the next frame (only that frame: inject
  // them again for every frame a finger stays down).
  static InputEvent Touches(std::vector<Touch> touches);
};

class Input {
 public:
  static Vector3 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // "Mouse ScrollWheel" gives this frame's wheel steps; other axes read 0.
  static float GetAxis(std::string_view axisName);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();
  static int TouchCount();
  // A copy of touch `index`; a default touch for an index out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  // Queues an event for the next frame (tests, the platform layer).
  static void Inject(InputEvent event);
  // The Android back button: Escape down and up in the next frame.
  static void InjectBackButton();
};

}  // namespace platform
