// Cameras by name, kept for the process: scenes register their cameras through
// a CameraMarker, code finds them by name (even before the scene loads). The
// manager keeps the holders sorted by depth, lets the first enabled camera
// clear with colour and the later ones depth only, and tells listeners when
// the render camera changes.
//
//   view::ICameraHolder* stage = view::CameraManager::Instance().GetCamera("Stage");
//   stage->SetEnabled(false);
//   view::CameraManager::Instance().OnRenderCameraChange().Add([](platform::Camera* cam) { ... });
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace view {

class ICameraHolder {
 public:
  virtual ~ICameraHolder() = default;
  virtual const std::string& Name() const = 0;
  virtual bool Alive() const = 0;
  virtual platform::Camera* GetCamera() const = 0;
  virtual float Depth() const = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
};

class CameraHolder final : public ICameraHolder {
 public:
  CameraHolder(std::string name, std::function<void(CameraHolder&)> onDirty)
      : name_(std::move(name)), onDirty_(std::move(onDirty)) {}

  const std::string& Name() const override { return name_; }
  bool Alive() const override { return camera_.Get() != nullptr; }
  platform::Camera* GetCamera() const override { return camera_.Get(); }
  float Depth() const override;
  // Alive, wished on, and the camera's object active in the scene.
  bool Enabled() const override;
  void SetEnabled(bool value) override { SetEnable(value); }
  void SetEnable(bool value);

  // The marker's hooks.
  void Awake(platform::Camera* camera);
  void OnDestroy();
  void OnActiveChanged() { Dirty(); }

 private:
  void Dirty() {
    if (onDirty_) onDirty_(*this);
  }

  platform::Ref<platform::Camera> camera_;
  std::string name_;
  bool enabled_ = true;
  std::function<void(CameraHolder&)> onDirty_;
};

class CameraManager {
 public:
  static CameraManager& Instance();

  // Null for an empty name; otherwise the holder of that name, made when missing.
  ICameraHolder* GetCamera(std::string_view name);
  platform::Camera* GetActiveCamera(std::string_view except = {});
  platform::Camera* GetActiveCameraByName(std::string_view name);
  platform::Camera* RenderCamera() const { return renderCamera_.Get(); }
  platform::Event<platform::Camera*>& OnRenderCameraChange() { return onRenderCameraChange_; }
  const std::vector<std::unique_ptr<CameraHolder>>& Holders() const { return cameras_; }

  void OnCameraDirty(CameraHolder& holder);
  void SortCameras();
  // Every holder and listener forgotten (tests).
  void Reset();

 private:
  std::vector<std::unique_ptr<CameraHolder>> cameras_;
  platform::Ref<platform::Camera> renderCamera_;
  platform::Event<platform::Camera*> onRenderCameraChange_;
};

// Registers its object's camera under `cameraName` (set in the scene before it wakes).
class CameraMarker : public platform::Component {
 public:
  std::string cameraName;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::Camera> camera_;
  CameraHolder* holder_ = nullptr;
};

}  // namespace view
