// The boot scene's background: shows a texture chosen at run time on its
// object's renderer and remembers it, so that every later return to the boot
// scene shows it at once (the scene switch preloads SceneHelper::BootExtraBg).
//
//   auto* bg = bootBg->AddComponent<view::BootBGImage>();   // shows LastImageLocation when set
//   bg->ChangeBG("textures/evil_boot", [] { ... }).Forget();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace view {

class BootBGImage : public platform::Component {
 public:
  // The address of the last background shown successfully (process-wide).
  static inline std::string LastImageLocation;

  // Loads and shows the texture; the previous image stays on a failure. `onFinish` runs either way.
  platform::Task<> ChangeBG(std::string location, std::function<void()> onFinish);
  const std::shared_ptr<platform::AssetHandle>& Handle() const { return handle_; }
  // The address of the texture shown ("" for none).
  const std::string& Shown() const { return shown_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::AssetHandle> handle_;
  std::string shown_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace view
