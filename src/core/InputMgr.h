// Scene input: turns the engine's touch and mouse state into pointer and zoom
// notifications for scenes driven by dragging and pinching (the world map, the
// base scene, the grid room). Each owner makes its own InputMgr, subscribes,
// calls Update once per frame and disposes it when its mode ends. The touch
// module goes first; the mouse module runs only when touch did not take the frame.
// Notifications are raised synchronously inside Update. InputMgr does not look at the UI.
//
//   core::InputMgr input;
//   input.OnPointerDown().Add(core::Delegate<void(const core::PointerInputData&)>::Bind<&Drag::Down>(this));
//   input.Update();   // once per frame
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MulticastDelegate.h"
#include "platform/engine/Vector.h"

namespace core {

struct PointerInputData {
  PointerInputData() = default;
  PointerInputData(platform::Vector2 position, platform::Vector2 delta) : Position(position), Delta(delta) {}

  platform::Vector2 Position;  // screen pixels
  platform::Vector2 Delta;     // pixels moved since the previous frame

  // "Position: (x, y), Delta: (x, y)"
  std::string ToString() const;
};

enum class ZoomType : int {
  Factor = 0,  // a mouse-wheel axis step
  Pixels = 1,  // a change of the distance between two fingers, in pixels
};

struct ZoomInputData {
  ZoomType Type = ZoomType::Factor;
  float Value = 0.0f;
};

class InputMgr;

class InputModule {
 public:
  virtual ~InputModule() = default;
  // True when the module consumed this frame's input.
  virtual bool HandleInput() = 0;
  virtual void Dispose() {}
};

class MouseInputModule : public InputModule {
 public:
  explicit MouseInputModule(InputMgr& inputMgr) : inputMgr_(inputMgr) {}
  bool HandleInput() override;

 private:
  InputMgr& inputMgr_;
  bool isLeftButtonPressed_ = false;
  platform::Vector3 lastFramePosition_;
};

class TouchInputModule : public InputModule {
 public:
  explicit TouchInputModule(InputMgr& inputMgr) : inputMgr_(inputMgr) {}
  bool HandleInput() override;

 private:
  InputMgr& inputMgr_;
  float last2TouchDistance_ = 0.0f;
  bool hasLastFrameTouchPosition_ = false;
  platform::Vector2 lastFrameTouchPosition_;
  bool began_ = false;
};

class InputMgr {
 public:
  using PointerEvent = MulticastDelegate<void(const PointerInputData&)>;
  using ZoomEvent = MulticastDelegate<void(const ZoomInputData&)>;

  // A mouse module first and a touch module second.
  InputMgr();
  ~InputMgr();
  InputMgr(const InputMgr&) = delete;
  InputMgr& operator=(const InputMgr&) = delete;

  // Subscribe with Add, leave with Remove; a change made while a notification
  // is raised applies from the next raise.
  PointerEvent& OnPointerDown() { return onPointerDown_; }
  PointerEvent& OnPointerMove() { return onPointerMove_; }
  PointerEvent& OnPointerUp() { return onPointerUp_; }
  PointerEvent& OnPointerCanceled() { return onPointerCanceled_; }
  ZoomEvent& OnZooming() { return onZooming_; }

  // Polls the modules from the last to the first and stops at the first that
  // takes the frame.
  void Update();
  // Drops every subscriber of every notification.
  void Clear();
  // Clear, then disposes the modules in order and empties the module list. A
  // failure while disposing is raised after the walk has finished.
  void Dispose();

 private:
  PointerEvent onPointerDown_, onPointerMove_, onPointerUp_, onPointerCanceled_;
  ZoomEvent onZooming_;
  std::vector<std::unique_ptr<InputModule>> inputModules_;
};

}  // namespace core
