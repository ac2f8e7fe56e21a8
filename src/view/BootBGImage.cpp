/*
 * Swaps the boot background's texture in a coroutine and records the shown address in the
 * component, in the process-wide static and in SceneHelper. Awake replays that static, so a newly
 * created component picks up the last successful image.
 */
#include "view/BootBGImage.h"

#include "platform/assets/AssetManager.h"
#include "platform/engine/Renderer.h"
#include "view/scene/SceneHelper.h"

namespace view {

void BootBGImage::Awake() {
  if (!LastImageLocation.empty()) ChangeBG(LastImageLocation, nullptr).Forget();
}

void BootBGImage::OnDestroy() {
  *alive_ = false;
  handle_.reset();
  shown_.clear();
}

platform::Task<> BootBGImage::ChangeBG(std::string location, std::function<void()> onFinish) {
  if (location.empty()) {
    if (onFinish) onFinish();
    co_return;
  }
  handle_.reset();
  // The coroutine holds its own reference to the flag, so it can still read it after the component
  // is destroyed; the members may not be touched until that check has passed.
  const std::shared_ptr<bool> alive = alive_;
  auto handle = co_await platform::LoadAssetAsync(location);
  auto texture = handle ? handle->As<platform::Texture>() : nullptr;
  if (!*alive) co_return;  // the component went while the texture loaded
  if (texture) {
    handle_ = std::move(handle);
    LastImageLocation = location;
    shown_ = location;
    SceneHelper::BootExtraBg = location;
    if (auto* renderer = GetComponent<platform::Renderer>()) renderer->GetMaterial()->SetMainTexture(texture);
  }
  if (onFinish) onFinish();
}

}  // namespace view
