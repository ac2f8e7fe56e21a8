// The boot background of the boot scene. ChangeBG swaps the shown image for
// another texture asset (the start-up shows a mini-game's own background);
// the last image shown is remembered for the process and shown again by every
// new boot background.
//
//   if (auto* bg = platform::Object::FindObjectOfType<view::BootBGImage>())
//     bg->ChangeBG("EvilLoading", nullptr).Forget();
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
  // The location of the last image that loaded, for the process.
  static inline std::string LastImageLocation;

  // An empty location only runs onFinish. Otherwise releases the previous image,
  // loads the texture `location` and, when it loads, shows it and remembers it;
  // in every case onFinish (which may be absent) runs at the end.
  platform::Task<> ChangeBG(std::string location, std::function<void()> onFinish);

  // What the renderer's material shows ("" for nothing).
  const std::string& Shown() const { return shown_; }

 protected:
  void Awake() override;

 private:
  bool Load(const std::string& location);

  std::shared_ptr<platform::AssetHandle> handle_;
  std::string shown_;
};

}  // namespace view
