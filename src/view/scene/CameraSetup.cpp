/*
 * Switches the scene and UI cameras between drawing straight to the screen and going through a
 * reduced texture. Both components act when enabled, remember the sample rate they used, and act
 * again in Update only when that parameter has changed. Both ask CanUseRT, so the scene's texture
 * and the UI's quad follow the same decision. Texture sizes come from the device resolution, while
 * the quad is scaled from the engine's screen size.
 */
#include "view/scene/CameraSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/params/Game.h"
#include "data/params/ViewScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/GraphicsSettings.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "sdk/DeviceSDKHelper.h"

namespace view {

namespace detail_CameraSetup {
// One buffer for all cameras, filled on first use and kept until Reset.
std::shared_ptr<platform::CommandBuffer>& Shared() {
  static std::shared_ptr<platform::CommandBuffer> cmd;
  return cmd;
}

// The engine's tolerant float comparison (relative 1e-6, absolute 8 × the smallest float).
bool Approximately(float a, float b) {
  // The comparison below is strict, so without the absolute term two zeros would give 0 < 0 and
  // count as different.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(b - a) < tolerance;
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace detail_CameraSetup

int RenderHelper::SceneFinalRT() { return platform::Shader::PropertyToID(SceneFinalRTName); }

bool RenderHelper::CanUseRT() {
  const float dw = static_cast<float>(sdk::DeviceSDKHelper::GetDesignWidthFromHeight(sdk::DeviceSDKHelper::ResolutionHeight()));
  const float threshold = static_cast<float>(data::ClientParameterFields::SuperRTWidthThreshold);
  // Either saving is enough: the one from the sample rate or the one from capping the width at
  // 886. For a design width of 886 at rate 0.8 the first is 177.2 and the second 0; for 907 at
  // rate 1 they are 0 and 21.
  return threshold < dw - data::ClientParameterFields::SampleRate * dw || threshold < dw - 886.0f;
}

void RenderHelper::Reset() { detail_CameraSetup::Shared().reset(); }

void RenderHelper::LoadStoreActionSetup(platform::Camera* camera) {
  if (camera == nullptr) return;
  auto& cmd = detail_CameraSetup::Shared();
  // Taken off first, so repeated calls do not leave the shared buffer on the camera twice.
  if (cmd) camera->RemoveCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, cmd);
  if (!cmd) {
    cmd = std::make_shared<platform::CommandBuffer>("Setup LoadAction and StoreAction");
    cmd->SetRenderTarget(platform::RenderBufferLoadAction::DontCare, platform::RenderBufferStoreAction::Store,
                         platform::RenderBufferLoadAction::DontCare, platform::RenderBufferStoreAction::DontCare);
  }
  camera->AddCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, cmd);
}

// The camera's target must already be set, because the buffer is recorded with the texture the
// camera has now. After a rebuild this has to run again.
void RenderHelper::SetTargetToPostRT(platform::Camera* camera) {
  if (camera == nullptr) return;
  camera->RemoveCommandBuffers(platform::CameraEvent::BeforeImageEffects);
  auto cmd = std::make_shared<platform::CommandBuffer>("Setup SceneFinalRT");
  cmd->SetGlobalTexture(SceneFinalRTName, camera->TargetTexture());
  camera->AddCommandBuffer(platform::CameraEvent::BeforeImageEffects, std::move(cmd));
}

void RenderHelper::SetRenderImage(platform::GameObject* quad, platform::Camera* stageCamera) {
  if (quad == nullptr || stageCamera == nullptr) return;
  const float size = stageCamera->orthographicSize;
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  // orthographicSize is half the view height: size 5 on a 1080 × 1920 screen gives a quad 5.625
  // wide and 10 high. Without a screen height the quad is square.
  quad->GetTransform().SetLocalScale({2.0f * size * (h > 0 ? w / h : 1.0f), 2.0f * size, 0.0f});
}

void SceneCameraSetup::OnEnable() {
  camera_ = GetComponent<platform::Camera>();
  if (!data::ClientParameterFields::UseRTRender) return;
  UpdateRT();
  if (RenderHelper::CanUseRT()) RenderHelper::LoadStoreActionSetup(camera_.Get());
}

void SceneCameraSetup::Update() {
  if (!data::ClientParameterFields::UseRTRender) return;
  // Keeps the texture from being rebuilt each frame.
  if (detail_CameraSetup::Approximately(data::ClientParameterFields::SampleRate, sampleRate_)) return;
  UpdateRT();
  if (RenderHelper::CanUseRT()) RenderHelper::LoadStoreActionSetup(camera_.Get());
}

void SceneCameraSetup::UpdateRT() {
  platform::Camera* cam = camera_.Get();
  if (cam == nullptr) return;
  // Stored before the early returns below, so a rate that leads to no texture is not tried again
  // each frame.
  sampleRate_ = data::ClientParameterFields::SampleRate;
  // Released before the decision, so the branch without a texture also leaves the camera detached.
  ReleaseRT();
  if (!RenderHelper::CanUseRT()) {
    cam->RemoveCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
    cam->forceIntoRenderTexture = false;
    return;
  }
  const float w = static_cast<float>(sdk::DeviceSDKHelper::ResolutionWidth());
  const float h = static_cast<float>(sdk::DeviceSDKHelper::ResolutionHeight());
  const float dw = static_cast<float>(sdk::DeviceSDKHelper::GetDesignWidthFromHeight(static_cast<int>(h)));
  if (!(w > 0.0f) || !(dw > 0.0f)) return;
  // The width in pixels after the cap, before the sample rate. For 2000 × 3840 with a design width
  // of 1772, a is 1000; at rate 0.8 the texture is 800 × 1536, which keeps the screen's
  // proportions.
  const float a = w * std::min(dw, 886.0f) / dw;
  width_ = detail_CameraSetup::RoundHalfEven(sampleRate_ * a);
  height_ = detail_CameraSetup::RoundHalfEven(a * h / w * sampleRate_);
  platform::RenderTextureDescriptor desc;
  desc.width = width_;
  desc.height = height_;
  desc.depthBufferBits = 0;
  // If one condition fails, MSAA is ignored and the descriptor keeps its default sample count.
  if (cam->allowMSAA && platform::GraphicsSettings::SupportsHdrDefaultFormat() &&
      platform::GraphicsSettings::AntiAliasing() > 1) {
    desc.msaaSamples = static_cast<int>(MSAA);
    desc.memorylessMsaa = static_cast<int>(MSAA) >= 2;
  }
  targetTexture_ = platform::RenderTexture::GetTemporary(desc);
  targetTexture_->SetDebugName("SceneTargetTexture");
  cam->forceIntoRenderTexture = true;
  // Must come before SetTargetToPostRT, which reads the target back from the camera.
  cam->SetTargetTexture(targetTexture_);
  RenderHelper::SetTargetToPostRT(cam);
}

void SceneCameraSetup::ReleaseRT() {
  platform::Camera* cam = camera_.Get();
  if (cam == nullptr || !targetTexture_) return;
  // The camera lets go first, so it does not keep drawing into a texture the pool may lend out
  // again.
  cam->SetTargetTexture(nullptr);
  platform::RenderTexture::ReleaseTemporary(targetTexture_);
  targetTexture_.reset();
}

void UICameraSetup::OnEnable() {
  camera_ = GetComponent<platform::Camera>();
  // Only a quad found here is scaled; one assigned beforehand keeps its own scale.
  if (!renderImage) {
    if (platform::Transform* child = GetTransform().Find("Quad")) {
      renderImage = &child->GetGameObject();
      RenderHelper::SetRenderImage(renderImage.Get(), camera_.Get());
    }
  }
  if (data::ClientParameterFields::UseRTRender) {
    UpdateCamera();
  } else if (platform::GameObject* quad = renderImage.Get()) {
    quad->SetActive(false);
  }
}

void UICameraSetup::Update() {
  if (!data::ClientParameterFields::UseRTRender) return;
  if (detail_CameraSetup::Approximately(data::ClientParameterFields::SampleRate, sampleRate_)) return;
  UpdateCamera();
}

void UICameraSetup::UpdateCamera() {
  platform::Camera* cam = camera_.Get();
  if (cam == nullptr) return;
  sampleRate_ = data::ClientParameterFields::SampleRate;
  platform::GameObject* quad = renderImage.Get();
  if (RenderHelper::CanUseRT()) {
    if (quad != nullptr) quad->SetActive(true);
    RenderHelper::LoadStoreActionSetup(cam);
  } else {
    if (quad != nullptr) quad->SetActive(false);
    // Clears the whole event, not just the shared buffer.
    cam->RemoveCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
  }
}

// One sync per frame and a target equal to the refresh rate ask for the same pace.
void SetMaxFrameRate::Start() {
  platform::QualitySettings::SetVSyncCount(1);
  platform::Application::SetTargetFrameRate(platform::Screen::RefreshRate());
}

}  // namespace view
