#include "view/BootBGImage.h"

#include "core/Log.h"
#include "platform/assets/AssetManager.h"

namespace view {

void BootBGImage::Awake() {
  if (!LastImageLocation.empty()) Load(LastImageLocation);
}

bool BootBGImage::Load(const std::string& location) {
  auto& assets = platform::AssetManager::Current();
  if (!assets.IsRegistered(location)) {
    core::Log::Warn("[BootBGImage] no texture " + location);
    return false;
  }
  auto handle = assets.LoadRawFile(location);
  if (!handle) return false;
  handle_ = std::move(handle);
  shown_ = location;
  return true;
}

platform::Task<> BootBGImage::ChangeBG(std::string location, std::function<void()> onFinish) {
  if (!location.empty()) {
    handle_.reset();
    shown_.clear();
    if (Load(location)) LastImageLocation = location;
  }
  if (onFinish) onFinish();
  co_return;
}

}  // namespace view
