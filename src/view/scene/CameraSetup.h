// The render path of the scene and UI cameras. When the screen is wide or dense
// enough to save SuperRTWidthThreshold design pixels, the scene camera draws
// into a reduced render texture (at most 886 design units wide × SampleRate)
// published as the global texture "_PostRT", and the UI camera shows it on a
// full-screen quad; the UI itself stays at full resolution.
//
//   cam->GetGameObject().AddComponent<view::SceneCameraSetup>();   // on the scene camera
//   ui->GetGameObject().AddComponent<view::UICameraSetup>();       // on the UI camera (child "Quad")
//   if (view::RenderHelper::CanUseRT()) ...
#pragma once

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"

namespace view {

enum class MSAAEnum : int { _X1 = 1, _X2 = 2, _X4 = 4, _X8 = 8 };

class RenderHelper {
 public:
  static constexpr const char* SceneFinalRTName = "_PostRT";
  static int SceneFinalRT();
  // Whether the scene render texture saves enough width to be worth it.
  static bool CanUseRT();
  // The shared "Setup LoadAction and StoreAction" buffer, before opaque geometry.
  static void LoadStoreActionSetup(platform::Camera* camera);
  // Replaces the "before image effects" buffers with "Setup SceneFinalRT".
  static void SetTargetToPostRT(platform::Camera* camera);
  // Scales the quad to fill the orthographic camera's view.
  static void SetRenderImage(platform::GameObject* quad, platform::Camera* stageCamera);
  static void Reset();
};

class SceneCameraSetup : public platform::Component {
 public:
  MSAAEnum MSAA = MSAAEnum::_X1;
  const std::shared_ptr<platform::RenderTexture>& TargetTexture() const { return targetTexture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void UpdateRT();
  void ReleaseRT();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float sampleRate_ = 1.0f;
  platform::Ref<platform::Camera> camera_;
  std::shared_ptr<platform::RenderTexture> targetTexture_;
  int width_ = 0;
  int height_ = 0;
};

class UICameraSetup : public platform::Component {
 public:
  platform::Ref<platform::GameObject> renderImage;
  void UpdateCamera();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float sampleRate_ = 1.0f;
  platform::Ref<platform::Camera> camera_;
};

// Lifts the frame rate to the display's refresh rate when its scene starts.
class SetMaxFrameRate : public platform::Component {
 protected:
  void Start() override;
};

}  // namespace view
