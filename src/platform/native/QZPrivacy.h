// The native SDK modules for privacy consent and customer service. QZPrivacy shows
// the platform's consent flow before anything else starts and reports whether the
// user agreed (callback object "QZPrivacyBridgeCallback"); QZService opens the
// platform's customer-service view and has no replies.
//
//   platform::IQZPrivacy& privacy = platform::QZPrivacyBridge::Instance();
//   privacy.AddQZPRAuthCallback([](bool agreed, bool usedChannelPrivacy) { ... });
//   privacy.Start({"Game用户协议"}, {{"phone", "读取手机设备信息权限"}}, "", "");
//   platform::QZServiceBridge::Instance().BeforeLogin("1.2.0");
//
// A privacy reply means agreement only with the status "1"; the channel's own flow was
// used only when "data" holds "use_channel_privacy" equal to "1".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/native/NativeMessages.h"

namespace platform {

class IQZPrivacy {
 public:
  virtual ~IQZPrivacy() = default;

  // "start" through the init entry with "protocolTitles" (array of texts),
  // "permissionInfos" (array of {"type", "desc"} in the given order), "appid" and
  // "appKey"; then the version registration.
  virtual void Start(const std::vector<std::string>& protocolTitles,
                     const std::vector<std::pair<std::string, std::string>>& permissionInfos, std::string_view appId,
                     std::string_view appKey) = 0;
  // Shows the agreement texts again; no reply is awaited.
  virtual void CheckAuth() = 0;

  // The result slot, a list of actions (agreed, used the channel's own flow): Add chains one more.
  virtual const std::vector<std::function<void(bool, bool)>>& QZPRAuthCallback() const = 0;
  virtual void AddQZPRAuthCallback(std::function<void(bool, bool)> action) = 0;
};

class QZPrivacy final : public IQZPrivacy {
 public:
  static constexpr const char* SdkName = "QZPrivacy";

  void Start(const std::vector<std::string>& protocolTitles,
             const std::vector<std::pair<std::string, std::string>>& permissionInfos, std::string_view appId,
             std::string_view appKey) override;
  void CheckAuth() override;
  const std::vector<std::function<void(bool, bool)>>& QZPRAuthCallback() const override { return auth_; }
  void AddQZPRAuthCallback(std::function<void(bool, bool)> action) override;

 private:
  std::vector<std::function<void(bool, bool)>> auth_;
};

class QZPrivacyBridge {
 public:
  static constexpr const char* CallbackObjectName = "QZPrivacyBridgeCallback";

  static IQZPrivacy& Instance();
  static void Reset();
};

class QZPrivacyBridgeCallback : public NativeMessageReceiver {
 public:
  bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override;

  void QZPRAuthCallback(const std::string& json);
};

class IQZService {
 public:
  virtual ~IQZService() = default;

  // "doInit" through the general call entry (not the init entry) with "channelId",
  // "appId", "appKey"; then the version registration.
  virtual void DoInit(std::string_view channelId, std::string_view appId, std::string_view appKey) = 0;
  virtual void BeforeLogin(std::string_view gameVersion) = 0;
  virtual void BeforeEnterGame(std::string_view gameVersion, std::string_view openId) = 0;
  virtual void AfterEnterGame(std::string_view gameVersion, std::string_view openId, std::string_view serverId,
                              std::string_view serverName, std::string_view playerId, std::string_view playerName,
                              std::string_view playerLevel, std::string_view playerLevelVip) = 0;
};

class QZService final : public IQZService {
 public:
  static constexpr const char* SdkName = "QZService";

  void DoInit(std::string_view channelId, std::string_view appId, std::string_view appKey) override;
  void BeforeLogin(std::string_view gameVersion) override;
  void BeforeEnterGame(std::string_view gameVersion, std::string_view openId) override;
  void AfterEnterGame(std::string_view gameVersion, std::string_view openId, std::string_view serverId,
                      std::string_view serverName, std::string_view playerId, std::string_view playerName,
                      std::string_view playerLevel, std::string_view playerLevelVip) override;
};

// The customer-service module has no callback object.
class QZServiceBridge {
 public:
  static IQZService& Instance();
  static void Reset();
};

}  // namespace platform
