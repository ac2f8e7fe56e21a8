#include "net/LoginNode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/Log.h"
#include "core/WebLoaderHelper.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "net/FrontHelper.h"
#include "net/LoginHelper.h"
#include "net/SessionSettings.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace net {

std::string LoginNode::GetWechatOpenIdOrAccount() const {
  if (!navtiveOpenId.empty()) return navtiveOpenId;
  if (!sdkOpenId.empty()) return sdkOpenId;
  return account;
}

bool LoginNode::AuditServer() {
  if (_AuditServerCode < 0) {
    _AuditServerCode = playerData && playerData->playerUid == "audit" && playerData->playerName == "audit" ? 1 : 0;
  }
  return _AuditServerCode == 1;
}

bool LoginNode::SetupDefaultAuthData() {
  if (GetSDKOpenIDOrAccount().empty()) GetLastOrDefaultAccount();
  return !GetSDKOpenIDOrAccount().empty();
}

bool LoginNode::GetLastOrDefaultAccount() {
  account = LoginHelper::GetLastAccountName();
  return !account.empty();
}

void LoginNode::ResetSDKInfos() {
  sdkOpenId.clear();
  token.clear();
  navtiveOpenId.clear();
  playerData.reset();
}

void LoginNode::SetCompletedAction(std::function<void()> action) {
  onCompleted = std::move(action);
  if (Completed && onCompleted) onCompleted();
}

void LoginNode::Complete() {
  Completed = true;
  if (onCompleted) onCompleted();
}

platform::Task<> LoginNode::Begin() {
  error.clear();
  Completed = false;
  ResetSDKInfos();
  if (LoginHelper::USE_SDK) {
    // The node may go while the platform login waits.
    platform::Ref<LoginNode> self(this);
    co_await SDKLogin();
    if (!self || !error.empty()) co_return;
  } else {
    SetupDefaultAuthData();
  }
  if (!GetSDKOpenIDOrAccount().empty()) {
    co_await ReqServerInfo();
  } else {
    Complete();
  }
}

platform::Task<> LoginNode::BeginReqServerInfo() {
  error.clear();
  Completed = false;
  co_await ReqServerInfo();
}

platform::Task<> LoginNode::SDKLogin() {
  error.clear();
  _loginCode = -1;
  core::Log::Info("[SDK] SDKLogin!!");
  core::Log::Info("[SDK] LoginSDK AddCallback LoginNode");
  ISessionPlatform& sdk = SessionHooks::Platform();
  // Each login keeps its own listener and removes it itself: two logins may overlap, and the
  // node removes whatever is still registered when it goes.
  const std::uint64_t listener = sdk.AddLoginListener([this](const LoginResult& msg) { OnLoginResult(msg); });
  _loginListeners.push_back(listener);
  // The waits' conditions are named locals: GCC 12 destroys a capturing temporary made inside a
  // co_await expression twice.
  platform::Ref<LoginNode> self(this);
  const auto inited = [self] { return !self || SessionHooks::Platform().IsInited(); };
  co_await platform::WaitUntil(inited);
  if (!self) co_return;
  SessionHooks::Platform().Login();
  const auto answered = [self] { return !self || self->_loginCode >= 0; };
  co_await platform::WaitUntil(answered);
  if (!self) co_return;
  core::Log::Info("[SDK] LoginSDK  : error:" + error);
  RemoveLoginListener(listener);
  StartMonitorAccountChange();
}

void LoginNode::RemoveLoginListener(std::uint64_t listener) {
  const auto it = std::find(_loginListeners.begin(), _loginListeners.end(), listener);
  if (it == _loginListeners.end()) return;
  _loginListeners.erase(it);
  SessionHooks::Platform().RemoveLoginListener(listener);
}

void LoginNode::OnLoginResult(const LoginResult& msg) {
  _loginCode = msg.code;
  core::Log::Info("[SDK] SDKLogin callback " + msg.status + "!!");
  if (msg.status != "success") {
    error = "[SDKLogin] error code : " + std::to_string(msg.code);
    SessionHooks::Platform().TrackNetLog("SDKLoginFail", {{"error", msg.error}});
    return;
  }
  if (msg.sdkOpenID != sdkOpenId) {
    isFirstLogin = msg.firstLogin;
  } else {
    isFirstLogin = isFirstLogin || msg.firstLogin;
  }
  if (SessionSettings::Current().fakeFirstLogin) isFirstLogin = true;
  sdkOpenId = msg.sdkOpenID;
  token = msg.token;
  navtiveOpenId = msg.nativeOpenID;
  core::Log::Info("[SDK] " + sdkOpenId + "  " + (isFirstLogin ? "True" : "False") + " " + navtiveOpenId);
  SessionHooks::Platform().TrackNetLog("SDKLoginOK", {}, {{"isFirstLogin", isFirstLogin}});
  SessionHooks::Platform().SetRemoteLogOpenIds(sdkOpenId, navtiveOpenId);
}

void LoginNode::StartMonitorAccountChange() {
  ISessionPlatform& sdk = SessionHooks::Platform();
  if (!sdk.HasUserCenter()) return;
  if (_monitoring) sdk.RemoveLoginListener(_monitorListener);
  core::Log::Info("[SDK] LoginSDK AddCallback MonitorLogin");
  _monitorListener = sdk.AddLoginListener([this](const LoginResult& msg) { MonitorLogin(msg); });
  _monitoring = true;
}

void LoginNode::MonitorLogin(const LoginResult& msg) {
  if (msg.status != "success" || msg.sdkOpenID == sdkOpenId) return;
  sdkOpenId = msg.sdkOpenID;
  token = msg.token;
  navtiveOpenId = msg.nativeOpenID;
  BeginReqServerInfo().Forget();
  core::Log::Info("[SDKLogin] UserChangeAccount!!!");
  core::Log::Info("[SDK] " + sdkOpenId);
}

void LoginNode::OnGameLogined() {
  if (SessionHooks::Platform().HasUserCenter() && _monitoring) {
    SessionHooks::Platform().RemoveLoginListener(_monitorListener);
    _monitoring = false;
  }
  DelayBindThirdPlatform().Forget();
}

platform::Task<> LoginNode::DelayBindThirdPlatform() {
  // Runs on its own: it outlives the node when a new game entry comes first.
  co_await platform::Delay(SessionSettings::Current().iosReBindTATime / 1000.0);
  if (LoginHelper::IsLogined() && !SessionHooks::Game().IsBootScene()) {
    SessionHooks::Platform().BindThirdPlatform(LoginHelper::GetPlayerUID(), "delayBind");
  }
}

void LoginNode::OnDestroy() {
  for (const std::uint64_t listener : _loginListeners) SessionHooks::Platform().RemoveLoginListener(listener);
  _loginListeners.clear();
  if (_monitoring) SessionHooks::Platform().RemoveLoginListener(_monitorListener);
  _monitoring = false;
  core::GameAgentNode::OnDestroy();
}

platform::Task<> LoginNode::ReqServerInfo() {
  const double started = platform::Time::RealtimeSinceStartupAsDouble();
  frontUrl = LoginHelper::GetFrontUrl();
  const std::string url = FrontHelper::GenServerInfoRequest(frontUrl, GetSDKOpenIDOrAccount(), SelectedServerID);
  // The node may go while the query runs (a new game entry): keep a checked handle.
  platform::Ref<LoginNode> self(this);
  core::WebLoaderHelper::ResultJson<PlayerData> answer = co_await core::WebLoaderHelper::GetJson<PlayerData>(url);
  if (!self) co_return;
  if (!answer.error) {
    playerData = std::move(answer.value);
    // A store-review server turns the features the review must not see off for the process.
    if (AuditServer()) data::ClientParameterFields::IOSCloseFuncEnable = true;
    LoginHelper::SetFrontUrl(frontUrl);
  } else {
    error = *answer.error;
    // The error begins with the address, whose signed query stays out of the log.
    const std::string reason = error.rfind(url, 0) == 0 ? error.substr(url.size()) : error;
    core::Log::Warn("[HostLoginNode] ReqServerInfo failed:" + reason);
    // The same failure named for whoever runs the client: the address asked (without its signed
    // query), the boot configuration's field it came from, the tries and what to check.
    const int tries = std::max(core::WebLoaderHelper::TryCount, 1);
    core::Log::Error("[HostLoginNode] cannot reach the front server: GET " + frontUrl + " (from the boot configuration's url \"" +
                     SessionSettings::Current().frontUrl + "\"), " + std::to_string(tries) + (tries == 1 ? " try:" : " tries:") +
                     reason + "; check the configuration's front-server address and that the front server runs");
  }
  Complete();
  char cost[32];
  std::snprintf(cost, sizeof cost, "%.3f", platform::Time::RealtimeSinceStartupAsDouble() - started);
  core::Log::Info("[HostLoginNode] ReqServerInfo costTime : " + std::string(cost) + "s " + frontUrl);
  SessionHooks::Platform().TrackNetLog("ReqedSvrInfo", {});
}

}  // namespace net
