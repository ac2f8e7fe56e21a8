// Camera culling: items (display objects) keep a bounding sphere in an array
// that the engine's sphere-visibility group checks against the render camera
// in one batch; only changes reach the items. CameraDefaultCuller keeps the
// items in slots parallel to the spheres (removal swaps the last item in);
// CameraCullSystem, a child of the camera, submits at most udpateFrameSpeed
// times a second while the camera is still and every frame while it moves.
//
//   auto* culler = view::CameraCullHelper::DefaultProvider();
//   culler->Setup(camera);
//   culler->Push(&item);          // visibility applied at the second submit
//   view::CameraCullSystem::Setup(&camera->GetGameObject());
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/CullingGroup.h"
#include "platform/engine/Quaternion.h"

namespace view {

enum class CullState : std::int32_t { NONE = 0, READY = 1, RESULT = 2 };
enum class UpdateMethod : std::int32_t { PerFrame = 0, Manual = 1 };

class ICullItem {
 public:
  virtual ~ICullItem() = default;
  virtual int Index() const = 0;
  virtual void SetIndex(int index) = 0;
  virtual CullState GetCullState() const = 0;
  virtual void SetCullState(CullState state) = 0;
  virtual UpdateMethod GetUpdateMethod() const = 0;
  // `init`: from a submit or refresh rather than a visibility event.
  virtual void SetRendering(bool visible, bool init) = 0;
  virtual float CullRadius() const = 0;
  virtual platform::BoundingSphere GetBoundingSphere() const = 0;
};

class ICullProvider {
 public:
  virtual ~ICullProvider() = default;
  virtual bool IsSetuped() const = 0;
  virtual platform::Camera* TargetCamera() const = 0;
  virtual void Setup(platform::Camera* cam) = 0;
  virtual void Sumbit() = 0;
  virtual void Enable(bool value) = 0;
  virtual void Reset() = 0;
  virtual void Dispose() = 0;
};

class CameraDefaultCuller : public ICullProvider {
 public:
  CameraDefaultCuller();
  ~CameraDefaultCuller() override;

  bool IsSetuped() const override;
  platform::Camera* TargetCamera() const override;
  void Setup(platform::Camera* cam) override;
  // Forgets every item; each forgotten item reads as held nowhere (index −1,
  // state NONE), so a later Pop of it cannot move another item's slot.
  void Reset() override;
  void Dispose() override;
  void Enable(bool enable) override;
  void Sumbit() override;

  void Push(ICullItem* item);
  // Ignored for an item that this culler does not hold in its slot.
  void Pop(ICullItem* item);
  void Update(ICullItem* item);
  void Refresh();
  std::vector<ICullItem*> IterAll() const;

  int Count() const { return count_; }
  int Capacity() const { return static_cast<int>(objs_.size()); }
  platform::CullingGroup* Group() const { return group_.get(); }
  const std::vector<platform::BoundingSphere>& Spheres() const { return *spheres_; }

 private:
  void OnStateChanged(const platform::CullingGroupEvent& e);

  std::unique_ptr<platform::CullingGroup> group_;
  std::shared_ptr<std::vector<platform::BoundingSphere>> spheres_;
  std::vector<ICullItem*> objs_;
  int count_ = 0;
};

class CameraCullHelper {
 public:
  static std::vector<std::shared_ptr<ICullProvider>>& Providers();
  static void RegisterProvider(std::shared_ptr<ICullProvider> provider);
  static void UnregisterProvider(const std::shared_ptr<ICullProvider>& provider);
  template <class T>
  static T* GetProvider(bool createIfNull) {
    for (auto& p : Providers()) {
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    }
    if (!createIfNull) return nullptr;
    auto created = std::make_shared<T>();
    T* raw = created.get();
    Providers().push_back(std::move(created));
    return raw;
  }
  static CameraDefaultCuller* DefaultProvider() { return GetProvider<CameraDefaultCuller>(true); }
  static void TrySetup(platform::Camera* cam);
  static void Submit(platform::Camera* cam);
  static void Enable(platform::Camera* cam, bool value);
  static void Dispose(platform::Camera* cam);
};

class CameraCullSystem : public platform::Component {
 public:
  platform::Camera* cam = nullptr;
  int udpateFrameSpeed = 30;

  // The system on the object or its active children, or a new child
  // "CameraCullCtrler" aimed at the object's camera; null for no object.
  static CameraCullSystem* Setup(platform::GameObject* camObj);

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool TransformChanged();

  platform::Ref<platform::Camera> camRef_;
  float lastTime_ = 0.0f;
  float frameInterval_ = 0.0f;
  bool started_ = false;
  bool changed_ = false;
  platform::Vector3 lastPos_;
  platform::Quaternion lastRot_;
  platform::Vector3 lastScale_;
};

}  // namespace view
