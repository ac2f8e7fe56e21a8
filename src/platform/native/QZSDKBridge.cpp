/*
 * Keeps one bridge per process in a function-local static slot; Current() fills an empty slot with
 * a desktop module, so callers get a bridge even before the first Install().
 */
#include "platform/native/QZSDKBridge.h"

#include "platform/native/DesktopNativeSdk.h"

namespace platform {

namespace detail_QZSDKBridge {
std::shared_ptr<QZSDKBridge>& Installed() {
  static std::shared_ptr<QZSDKBridge> bridge;
  return bridge;
}
}  // namespace detail_QZSDKBridge

std::shared_ptr<QZSDKBridge> QZSDKBridge::Current() {
  auto& bridge = detail_QZSDKBridge::Installed();
  if (!bridge) bridge = std::make_shared<DesktopNativeSdk>();
  return bridge;
}

void QZSDKBridge::Install(std::shared_ptr<QZSDKBridge> bridge) { detail_QZSDKBridge::Installed() = std::move(bridge); }

}  // namespace platform
