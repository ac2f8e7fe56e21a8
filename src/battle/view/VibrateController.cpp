/*
 * Passes the battle's vibration requests to the engine's handheld call through one shared
 * component, keeping no state.
 */
#include "battle/view/VibrateController.h"

#include "core/Singleton.h"
#include "platform/engine/Handheld.h"

namespace battle {

VibrateController& VibrateController::Instance() { return core::Singleton::Get<VibrateController>(); }

void VibrateController::Vibrate(std::int32_t /*type*/) { platform::Handheld::Vibrate(); }

}  // namespace battle
