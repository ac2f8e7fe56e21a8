/*
 * Two adapters let the session and the SDK layer call each other through hook interfaces:
 * SdkPlatform turns the session's calls into calls on the static SDK facades, and NetSession
 * answers the SDK's questions from the login state and the network nodes. Install hands one of
 * each to the hook holders. The only state kept here is the id of the play-time registration,
 * which OnGameLogined sets and RemovePlayTimeHandler clears, so that at most one registration made
 * here is live.
 */
#include "sdk/SessionBridge.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/AliLogService.h"
#include "core/NodeIns.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetNode.h"
#include "net/SessionHooks.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/TrackHelper.h"

namespace sdk {

namespace detail_SessionBridge {

class SdkPlatform : public net::ISessionPlatform {
 public:
  bool IsInited() override { return LoginSDKHelper::IsInited(); }
  void Login() override { LoginSDKHelper::Login(); }
  std::uint64_t AddLoginListener(std::function<void(const net::LoginResult&)> listener) override {
    // The session's listener moves into the closure and so lives as long as the registration. It
    // sees only net's own result type, copied field by field from the facade's message. The
    // returned id is the one RemoveLoginListener takes.
    return LoginSDKHelper::AddCallback([listener = std::move(listener)](const LoginMsg& msg) {
      net::LoginResult r;
      r.status = msg.status;
      r.code = msg.code;
      r.error = msg.error;
      r.sdkOpenID = msg.sdkOpenID;
      r.token = msg.token;
      r.nativeOpenID = msg.nativeOpenID;
      r.firstLogin = msg.firstLogin;
      listener(r);
    });
  }
  void RemoveLoginListener(std::uint64_t id) override { LoginSDKHelper::RemoveCallback(id); }
  bool HasUserCenter() override { return LoginSDKHelper::HasUserCenter(); }
  std::string ChannelId() override { return LoginSDKHelper::GetChannel(); }
  std::string CodeId() override { return LoginSDKHelper::GetCodeID(); }
  std::string DistinctId() override { return AnalyticsSDK::GetDistinctId(); }
  std::string FindDevice() override {
    // Has to run before Device(), which only reads the kind found here.
    DeviceInfoHelper::FindDevice();
    switch (DeviceInfoHelper::Device()) {
      case DeviceInfo::IOS:
        return "ios";
      case DeviceInfo::Android:
        return "android";
      default:
        return "default";
    }
  }
  void TrackNetLog(std::string_view tag, const std::map<std::string, std::string>& props,
                   const std::map<std::string, bool>& flags) override {
    platform::AnalyticsProps p = platform::AnalyticsProps::object();
    p["tag"] = std::string(tag);
    for (const auto& [k, v] : props) p[k] = v;
    // Flags are written after the texts, so a key present in both maps ends up with the flag, as a
    // JSON boolean.
    for (const auto& [k, v] : flags) p[k] = v;
    TrackHelper::TrackEvent("net_log", std::move(p));
  }
  // The remote error log's records carry the platform account from the login on.
  void SetRemoteLogOpenIds(std::string_view sdkOpenUid, std::string_view nativeOpenUid) override {
    // Without a log service the ids are dropped here, not kept for a later one.
    if (auto log = core::AliLogService::GetInstance()) log->SetSDKOpenUID(sdkOpenUid).SetNativeOpenUID(nativeOpenUid);
  }
  void OnPlayerLogined(std::string_view playerUid, std::string_view playerName, bool isRegister) override {
    // A new player's registration is reported before the login, so the funnel records Register
    // (40) ahead of Login (50).
    if (isRegister) ReportHelper::ReportRegister(playerUid);
    AnalyticsSDK::Instance().Login(playerUid, playerName, net::LoginHelper::GetSDKOpenIDOrAccount(),
                                   net::LoginHelper::GetWechatOpenIdOrAccount(), nullptr);
    ReportHelper::ReportLogin(playerUid);
  }
  void OnGameLogined() override {
    // One registration at a time: every game login of the process registers it again.
    SessionBridge::RemovePlayTimeHandler();
    // The id is kept because the next game login or the session's end needs it to take the handler
    // off again.
    healthListener = HealthSDKHelper::AddMsgDialogCallback(&SDKHelper::OnHeathPost);
    SDKHelper::WxAuthPrivateMessage([](const std::string& encryptedData, const std::string& iv) {
      // The handler is looked up when the answer arrives, not when it is requested: one assigned
      // in between is still called, and an empty one is skipped.
      if (SDKHelper::OnWxInviteAuth) SDKHelper::OnWxInviteAuth(encryptedData, iv);
    });
  }
  void BindThirdPlatform(std::string_view playerUid, std::string_view way) override {
    GravityEngineHelper::BindThirdPlatform(playerUid, way);
  }

  // The registration of SDKHelper::OnHeathPost of the current session; 0 when none.
  static inline ListenerId healthListener = 0;
};

// Nothing is cached: every answer is read at the time of the call. A missing node gives an empty
// optional, which leaves the fallback to the caller; TrackHelper, for instance, turns a missing
// server id into region_id 0.
class NetSession : public ISdkSession {
 public:
  bool IsLogined() override { return net::LoginHelper::IsLogined(); }
  bool IsFirstLogin() override { return net::LoginHelper::IsFirstLogin(); }
  // The login's own: the platform SDK's channel and code only when the session logs in through it.
  std::string GetChannelId() override { return net::LoginHelper::GetChannelId(); }
  std::string GetCodeID() override { return net::LoginHelper::GetCodeID(); }
  std::string GetSDKOpenIDOrAccount() override { return net::LoginHelper::GetSDKOpenIDOrAccount(); }
  std::string GetWechatOpenIdOrAccount() override { return net::LoginHelper::GetWechatOpenIdOrAccount(); }
  std::optional<int> LoginServerId() override {
    net::LoginNode* node = core::NodeIns<net::LoginNode>::node.Get();
    if (!node) return std::nullopt;
    return node->ServerID();
  }
  std::optional<bool> IsMainConnected2() override {
    // The check keeps "no net node" (empty) apart from "not connected" (false).
    if (!core::NodeIns<net::NetNode>::node.Get()) return std::nullopt;
    return net::NetNode::IsMainConnected2();
  }
  void ResetSDKInfos() override {
    if (net::LoginNode* node = core::NodeIns<net::LoginNode>::node.Get()) node->ResetSDKInfos();
  }
};

}  // namespace detail_SessionBridge

void SessionBridge::RemovePlayTimeHandler() {
  // A reference, so that clearing it below changes the stored id. With 0 stored the removal is
  // skipped, which makes a second call harmless.
  ListenerId& id = detail_SessionBridge::SdkPlatform::healthListener;
  if (id != 0) HealthSDKHelper::RemoveMsgDialogCallback(id);
  id = 0;
}

void SessionBridge::Install() {
  // The adapters are new on each call, but the play-time id is static and so outlives a replaced
  // SdkPlatform.
  net::SessionHooks::SetPlatform(std::make_shared<detail_SessionBridge::SdkPlatform>());
  SdkHooks::SetSession(std::make_shared<detail_SessionBridge::NetSession>());
}

}  // namespace sdk
