// The Java side of the maker's native SDK: the class com.pelmo.bridge.QZSDKBridge
// with its two static entry calls. Every SDK module (QZCombine, QZADMediation, ...)
// reaches the native side only through this interface; the module wrappers build
// the JSON and read the replies (PlatformUtil.h). A build installs its bridge once;
// without one the desktop module (DesktopNativeSdk.h) answers as the native SDK would.
//
//   auto desktop = std::make_shared<platform::DesktopNativeSdk>();
//   platform::QZSDKBridge::Install(desktop);
//   std::optional<std::string> id = platform::QZSDKBridge::Current()->QZSDKBridgeCallFunc("QZCombine", "getChannelId", "");
//
// Calls run on the main thread and return when the native side has answered. Results
// that come later arrive as messages to named callback objects (NativeMessages.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class QZSDKBridge {
 public:
  virtual ~QZSDKBridge() = default;

  // QZSDKBridgeCallFunc(sdkName, funcName, json): runs one function of a module and
  // returns its text; nullopt stands for the Java null.
  virtual std::optional<std::string> QZSDKBridgeCallFunc(std::string_view sdkName, std::string_view funcName,
                                                         std::string_view json) = 0;
  // QZSDKBridgeDoInit(sdkName, json): starts a module. No function name reaches the native side.
  virtual void QZSDKBridgeDoInit(std::string_view sdkName, std::string_view json) = 0;

  // The installed bridge; a DesktopNativeSdk is installed on first use when none was.
  static std::shared_ptr<QZSDKBridge> Current();
  // Replaces the bridge for every later call (null goes back to a fresh desktop module on next use).
  static void Install(std::shared_ptr<QZSDKBridge> bridge);
};

}  // namespace platform
