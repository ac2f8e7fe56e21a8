// The base of every engine component: behaviour attached to a game object,
// called by the engine in its phases (creation, start, per frame, fixed step,
// late update, end of frame, focus and pause changes, quit, destruction).
// Override only the steps you need; docs/platform-engine.md gives the order.
//
//   class Spinner : public platform::Component {
//    protected:
//     void Update() override { angle_ += 90.0f * platform::Time::DeltaTime(); }
//     float angle_ = 0;
//   };
//   auto* spinner = platform::GameObject::Create("Spinner")->AddComponent<Spinner>();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // A disabled component gets no phase calls; enabling it calls OnEnable (and
  // Start before its next update when it has not started yet).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and its OnEnable has run.
  bool IsActiveAndEnabled() const { return enableCalled_; }

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;

  // When the component's object is first active (at once for an active object).
  virtual void Awake() {}
  // Each time the component becomes enabled on an active object, after Awake.
  virtual void OnEnable() {}
  // Once, before the component's first fixed step, update or late update.
  virtual void Start() {}
  // Fixed steps run by an accumulator of scaled time: zero, one or several per frame.
  virtual void FixedUpdate() {}
  // Once per frame, after the task continuations of the frame.
  virtual void Update() {}
  // Once per frame, after every Update.
  virtual void LateUpdate() {}
  // Once per frame after every LateUpdate, before deferred destruction.
  virtual void OnEndOfFrame() {}
  // Each time the component stops being active and enabled, also before OnDestroy.
  virtual void OnDisable() {}
  // When the component or its object is destroyed (only if Awake ran).
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // A copy of this component for GameObject::Instantiate, not yet attached;
  // null (the default) leaves the component out of copies.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Where the component's phase steps fall among the others' in a frame:
  // lower first, components of one order in creation order. Read once, when
  // the component is attached.
  virtual int ExecutionOrder() const { return 0; }

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  int behaviourIndex_ = -1;  // slot in the engine's phase list
  int executionOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroying_ = false;
};

}  // namespace platform

// The component templates need the full GameObject.
#include "platform/engine/GameObject.h"
