// The tour's loop of the player's raw input on the base scene: the desktop's mouse and wheel, and
// a phone's fingers, as the engine delivers them a frame at a time; the scene's own input system
// moves and zooms its camera from them. Then the app is sent to the background and brought back.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "camp/base/SLBDialog.h"
#include "camp/scene/SLBWorld.h"
#include "core/Log.h"
#include "net/NetNode.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Stage.h"

namespace client {

namespace detail_DemoScriptInput {

using platform::Input;
using platform::InputEvent;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

// One frame of input: the events are queued now (Queue) and the engine applies them at the next
// frame's start, which the scene reads in that frame's update (Step: on to that frame). A finger
// that stays down is queued again for each frame, as the engine reports touches per frame. After
// a gesture's last frame one more step lets the scene's update of that frame run before the
// camera is read.
void Queue(std::vector<InputEvent> events) {
  for (InputEvent& e : events) Input::Inject(std::move(e));
}

platform::Task<> Step() { co_await platform::Yield(); }

Touch Finger(int id, Vector2 at, TouchPhase phase) {
  Touch t;
  t.fingerId = id;
  t.position = at;
  t.phase = phase;
  return t;
}

std::string Point(Vector2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
  return text;
}

std::string Size(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

bool Moved(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f; }

}  // namespace detail_DemoScriptInput

platform::Task<bool> DemoScript::DragBase(camp::SLBDialog& base) {
  using namespace detail_DemoScriptInput;
  if (!base._world || !base._world->cameraEntity.mainCamera) {
    core::Log::Error("[Demo] the base scene has no camera to move");
    co_return false;
  }
  // A press on the ground: nothing of the UI is under the finger, so the gesture is the scene's.
  if (platform::Stage::Inst().TouchTarget() != nullptr) {
    core::Log::Error("[Demo] the base scene's gestures: the UI holds the touch");
    co_return false;
  }
  camp::CameraEntity& camera = base._world->cameraEntity;
  auto size = [&] { return camera.mainCamera ? camera.mainCamera->orthographicSize : 0.0f; };
  const Vector2 start = camera.position;
  const float startSize = size();

  // The desktop: the left button down, two moves, up; the camera follows the drag.
  Queue({InputEvent::PointerDown({600, 400})});
  co_await Step();
  Queue({InputEvent::PointerMove({560, 380})});
  co_await Step();
  Queue({InputEvent::PointerMove({520, 360})});
  co_await Step();
  Queue({InputEvent::PointerUp({520, 360})});
  co_await Step();
  co_await Step();
  const Vector2 afterMouse = camera.position;
  const bool mouseDragged = Moved(start, afterMouse);
  // The wheel zooms; with Control held it is left to the page (no zoom).
  Queue({InputEvent::Scroll(size() > 12.5f ? 0.1f : -0.1f)});
  co_await Step();
  co_await Step();
  const float afterWheel = size();
  Queue({InputEvent::KeyDown(platform::KeyCode::LeftControl), InputEvent::Scroll(0.1f)});
  co_await Step();
  co_await Step();
  const bool controlKept = size() == afterWheel;
  Queue({InputEvent::KeyUp(platform::KeyCode::LeftControl)});
  co_await Step();

  // A phone: one finger down, moving and lifted drags; a touch the system cancels ends its press;
  // two fingers moving apart or together zoom.
  const Vector2 beforeFinger = camera.position;
  Queue({InputEvent::Touches({Finger(0, {600, 400}, TouchPhase::Began)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {640, 420}, TouchPhase::Moved)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {640, 420}, TouchPhase::Stationary)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {680, 440}, TouchPhase::Moved)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {680, 440}, TouchPhase::Ended)})});
  co_await Step();
  co_await Step();
  const bool fingerDragged = Moved(beforeFinger, camera.position);
  Queue({InputEvent::Touches({Finger(0, {500, 300}, TouchPhase::Began)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {510, 300}, TouchPhase::Canceled)})});
  co_await Step();
  // A finger that went down and moved within one frame is first seen moving: it starts a press.
  Queue({InputEvent::Touches({Finger(0, {520, 310}, TouchPhase::Moved)})});
  co_await Step();
  Queue({InputEvent::Touches({Finger(0, {520, 310}, TouchPhase::Ended)})});
  co_await Step();
  const float beforePinch = size();
  const float apart = beforePinch > 12.5f ? 1.0f : -1.0f;  // apart zooms in, together out
  Queue({InputEvent::Touches({Finger(0, {500, 375}, TouchPhase::Began), Finger(1, {800, 375}, TouchPhase::Began)})});
  co_await Step();
  Queue({InputEvent::Touches(
      {Finger(0, {500 - 60 * apart, 375}, TouchPhase::Moved), Finger(1, {800 + 60 * apart, 375}, TouchPhase::Moved)})});
  co_await Step();
  Queue({InputEvent::Touches(
      {Finger(0, {500 - 60 * apart, 375}, TouchPhase::Ended), Finger(1, {800 + 60 * apart, 375}, TouchPhase::Ended)})});
  co_await Step();
  co_await Step();
  const float afterPinch = size();

  // The player switches to another app and back: the engine pauses and loses focus, then resumes
  // and regains it; regaining focus asks the connection whether it must log in again.
  platform::Engine& engine = platform::Engine::Current();
  engine.QueuePause(true);
  engine.QueueFocus(false);
  co_await Step();
  const bool away = platform::Application::IsPaused() && !platform::Application::IsFocused();
  engine.QueuePause(false);
  engine.QueueFocus(true);
  co_await Step();
  const bool back = !platform::Application::IsPaused() && platform::Application::IsFocused();
  for (int i = 0; i < 60 && !net::NetNode::IsMainConnected(); ++i) co_await platform::Yield();
  const bool connected = net::NetNode::IsMainConnected();

  const bool wheelZoomed = afterWheel != startSize, pinchZoomed = afterPinch != beforePinch;
  if (!away || !back || !connected) {
    core::Log::Error(std::string("[Demo] the app switched away and back: ") + (away ? "" : "it never paused, ") +
                     (back ? "" : "it never resumed, ") + (connected ? "connected" : "the connection is down"));
    co_return false;
  }
  if (!mouseDragged || !fingerDragged || !wheelZoomed || !controlKept || !pinchZoomed) {
    core::Log::Error("[Demo] the base scene's camera did not follow the input: mouse drag " + Point(start) + " to " +
                     Point(afterMouse) + ", finger drag to " + Point(camera.position) + ", wheel " + Size(startSize) + " to " +
                     Size(afterWheel) + ", pinch " + Size(beforePinch) + " to " + Size(afterPinch) +
                     (controlKept ? "" : ", the wheel with Control held zoomed"));
    co_return false;
  }
  core::Log::Info("[Demo] reach: base scene moved by the player's input: the mouse's drag moved its camera from " + Point(start) +
                  " to " + Point(afterMouse) + " and a finger's to " + Point(camera.position) + ", the wheel zoomed it from " +
                  Size(startSize) + " to " + Size(afterWheel) + " (not with Control held) and a pinch from " + Size(beforePinch) +
                  " to " + Size(afterPinch) + "; the app paused and resumed with its connection up");
  co_return true;
}

}  // namespace client
