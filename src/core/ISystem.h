// The phase interfaces of scene-mode systems (SystemManager.h). A system
// implements any combination of the five; all share the ISystem base.
//
//   class DropSystem : public core::IStartSystem, public core::IUpdateSystem {
//     void OnStart() override;
//     void OnUpdate(float deltaTime) override;
//   };
#pragma once

namespace core {

class ISystem {
 public:
  virtual ~ISystem() = default;
};

class IStartSystem : public virtual ISystem {
 public:
  virtual void OnStart() = 0;
};

class IDestorySystem : public virtual ISystem {
 public:
  virtual void OnDestroy() = 0;
};

class IUpdateSystem : public virtual ISystem {
 public:
  virtual void OnUpdate(float deltaTime) = 0;
};

class IFixedUpdateSystem : public virtual ISystem {
 public:
  virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
};

class ILateUpdateSystem : public virtual ISystem {
 public:
  virtual void OnLateUpdate(float deltaTime) = 0;
};

}  // namespace core
