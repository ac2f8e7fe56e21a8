// The persistent memory watcher: outside the battle scenes it trims the object
// pools every ObjectPoolTickInterval seconds and checks for unused bundles every
// UnloadAssetsTickInterval seconds (sooner when enough model pools ran empty);
// it also takes the system's low-memory warning, acted on only while the
// application has focus.
//
//   view::MemoryWarning::Instance();     // the home scene's entry asks for it
//   view::MemoryWarning::Instance().OnWaringJS();   // the native side's warning
#pragma once

#include "platform/engine/Component.h"

namespace view {

class MemoryWarning : public platform::Component {
 public:
  // The single watcher, on its own object kept across scene loads.
  static MemoryWarning& Instance();

  void SwitchOn(bool on) { isOn_ = on; }
  bool IsOn() const { return isOn_; }
  // The low-memory warning (the native side calls it by this name).
  void OnWaringJS();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override { isOn_ = hasFocus; }

 private:
  float objPoolTickTime_ = 0.0f;
  float assetsUnloadTickTime_ = 0.0f;
  bool isOn_ = false;
};

}  // namespace view
