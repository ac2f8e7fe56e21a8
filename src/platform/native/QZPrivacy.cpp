/*
 * Sends the privacy and service calls to the native side as JSON objects and hands the player's
 * privacy answer back to the game. An answer arrives by name at the callback object that the
 * privacy instance sets up; it is parsed there and passed to the registered actions as two flags.
 * The service half only sends, so it has no callback object. Both modules live in one shared
 * state, made on first use and reset separately.
 */
#include "platform/native/QZPrivacy.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/native/NativeModule.h"
#include "platform/native/PlatformUtil.h"

namespace platform {

namespace detail_QZPrivacy {

struct State {
  std::unique_ptr<QZPrivacy> privacy;
  Ref<GameObject> callbackObject;
  std::unique_ptr<QZService> service;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace detail_QZPrivacy

// ---- QZPrivacy ----

void QZPrivacy::Start(const std::vector<std::string>& protocolTitles,
                      const std::vector<std::pair<std::string, std::string>>& permissionInfos, std::string_view appId,
                      std::string_view appKey) {
  // Made as an array from the start, so an empty list is sent as [] and not as null.
  NativeArgs titles = NativeArgs::array();
  for (const std::string& title : protocolTitles) titles.push_back(title);
  NativeArgs permissions = NativeArgs::array();
  for (const auto& [type, desc] : permissionInfos) {
    NativeArgs entry = NativeArgs::object();
    entry["type"] = type;
    entry["desc"] = desc;
    permissions.push_back(std::move(entry));
  }
  NativeArgs args = NativeArgs::object();
  args["protocolTitles"] = std::move(titles);
  args["permissionInfos"] = std::move(permissions);
  // The spelling is "appid" here but "appId" in the service's doInit. The keys are part of the
  // native interface, so don't align them.
  args["appid"] = appId;
  args["appKey"] = appKey;
  PlatformUtil::CallFunc_Init(SdkName, "start", args);
  PlatformUtil::RegistModule("QZPrivacy_Bridge_Version", SdkName, "registVersion", "privacy");
}

void QZPrivacy::CheckAuth() { PlatformUtil::CallFunc(SdkName, "checkAuth"); }

void QZPrivacy::AddQZPRAuthCallback(std::function<void(bool, bool)> action) {
  // Empty actions are dropped here, which keeps the list free of entries that can't be called.
  // Adding the same action twice makes it run twice.
  if (action) auth_.push_back(std::move(action));
}

IQZPrivacy& QZPrivacyBridge::Instance() {
  auto& s = detail_QZPrivacy::TheState();
  if (!s.privacy) s.privacy = std::make_unique<QZPrivacy>();
  // Runs on every call, not just when the module is made, so replies have a receiver whenever a
  // caller holds the instance.
  EnsureNativeCallbackObject<QZPrivacyBridgeCallback>(s.callbackObject, CallbackObjectName);
  return *s.privacy;
}

// References from earlier Instance calls are invalid after this, and the added actions are gone.
// The service module stays as it is.
void QZPrivacyBridge::Reset() {
  auto& s = detail_QZPrivacy::TheState();
  s.privacy.reset();
  if (GameObject* go = s.callbackObject.Get()) Object::Destroy(go);
  s.callbackObject.Reset();
}

// True means the handler name is known, even when the text then turns out to be unreadable.
bool QZPrivacyBridgeCallback::ReceiveNativeMessage(std::string_view handler, const std::string& json) {
  if (handler != "QZPRAuthCallback") return false;
  QZPRAuthCallback(json);
  return true;
}

void QZPrivacyBridgeCallback::QZPRAuthCallback(const std::string& json) {
  auto reply = NativeReply::Parse("QZPrivacy QZPRAuthCallback", json);
  if (!reply) return;
  // Only "1" counts as consent. A missing or different status is passed on as a refusal, not
  // dropped.
  const bool agreed = reply->Status() == "1";
  const bool usedChannelPrivacy = reply->Data("use_channel_privacy") == "1";
  // Loops over a copy, because an action may add another one and so move the list's storage. An
  // action added meanwhile first runs on the next reply.
  std::vector<std::function<void(bool, bool)>> actions = QZPrivacyBridge::Instance().QZPRAuthCallback();
  for (const auto& action : actions) InvokeNativeAction(action, agreed, usedChannelPrivacy);
}

// ---- QZService ----

void QZService::DoInit(std::string_view channelId, std::string_view appId, std::string_view appKey) {
  NativeArgs args = NativeArgs::object();
  args["channelId"] = channelId;
  args["appId"] = appId;
  args["appKey"] = appKey;
  // Uses the general call entry, unlike the privacy start, which goes through the init entry.
  PlatformUtil::CallFunc(SdkName, "doInit", args);
  PlatformUtil::RegistModule("QZService_Bridge_Version", SdkName, "registVersion", "service");
}

void QZService::BeforeLogin(std::string_view gameVersion) {
  NativeArgs args = NativeArgs::object();
  args["gameVersion"] = gameVersion;
  PlatformUtil::CallFunc(SdkName, "beforeLogin", args);
}

void QZService::BeforeEnterGame(std::string_view gameVersion, std::string_view openId) {
  NativeArgs args = NativeArgs::object();
  args["gameVersion"] = gameVersion;
  args["openId"] = openId;
  PlatformUtil::CallFunc(SdkName, "beforeEnterGame", args);
}

// All eight parameters have the same type, so the compiler won't notice swapped arguments. The VIP
// key is "playerLevelVip" here, not "vipLevel" as in the combine calls.
void QZService::AfterEnterGame(std::string_view gameVersion, std::string_view openId, std::string_view serverId,
                               std::string_view serverName, std::string_view playerId, std::string_view playerName,
                               std::string_view playerLevel, std::string_view playerLevelVip) {
  NativeArgs args = NativeArgs::object();
  args["gameVersion"] = gameVersion;
  args["openId"] = openId;
  args["serverId"] = serverId;
  args["serverName"] = serverName;
  args["playerId"] = playerId;
  args["playerName"] = playerName;
  args["playerLevel"] = playerLevel;
  args["playerLevelVip"] = playerLevelVip;
  PlatformUtil::CallFunc(SdkName, "afterEnterGame", args);
}

IQZService& QZServiceBridge::Instance() {
  auto& s = detail_QZPrivacy::TheState();
  if (!s.service) s.service = std::make_unique<QZService>();
  return *s.service;
}

void QZServiceBridge::Reset() { detail_QZPrivacy::TheState().service.reset(); }

}  // namespace platform
