// The scene component that vibrates the device on the battle's behalf. There is one per running
// scene, reached through the program's singleton holder: a controller already in the scene is
// adopted, else one is made on first request.
//
//   battle::VibrateController::Instance().Vibrate(0);
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace battle {

class VibrateController : public platform::Component {
 public:
  static VibrateController& Instance();
  // Vibrates the device once; the type is not used.
  void Vibrate(std::int32_t type);
};

}  // namespace battle
