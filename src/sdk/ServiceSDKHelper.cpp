/*
 * Opens customer service through one replaceable IServiceSDK, by default a QZServiceSDK that
 * forwards to the native bridge. Init runs at SDK start; BeforeGame serves a player who hasn't
 * entered the game, and AfterGame one who has, with server and player details. The facade looks up
 * the installed object on every call and does nothing when it is null.
 */
#include "sdk/ServiceSDKHelper.h"

#include "core/Log.h"
#include "platform/native/QZPrivacy.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SdkHooks.h"

namespace sdk {

namespace detail_ServiceSDKHelper {
std::shared_ptr<IServiceSDK>& Installed() {
  static std::shared_ptr<IServiceSDK> sdk = std::make_shared<QZServiceSDK>();
  return sdk;
}
}  // namespace detail_ServiceSDKHelper

bool ServiceSDKHelper::USE_SDK = true;

// Inside the initialisers the parameter hides the member of the same name, so each std::move takes
// from the parameter. The body would see the emptied parameters too.
ServiceReqData::ServiceReqData(std::string gameVersion, std::string openId, std::string serverId, std::string serverName,
                               std::string playerId, std::string playerName, std::string playerLevel, std::string playerLevelVip)
    : gameVersion(std::move(gameVersion)),
      openId(std::move(openId)),
      serverId(std::move(serverId)),
      serverName(std::move(serverName)),
      playerId(std::move(playerId)),
      playerName(std::move(playerName)),
      playerLevel(std::move(playerLevel)),
      playerLevelVip(std::move(playerLevelVip)) {}

void ServiceReqData::DebugLog() const {
  // Writes four of the eight fields; the names and levels stay out of the log.
  core::Log::Info("[SDK] ServiceReqData " + gameVersion + " " + openId + " " + serverId + " " + playerId);
}

void QZServiceSDK::Init() { platform::QZServiceBridge::Instance().DoInit("", "", ""); }

void QZServiceSDK::BeforeGame(std::string_view openID) {
  const std::string version = SdkHooks::AppVersion();
  // An empty open id means nobody has logged in yet, and the bridge has a separate entry for that
  // which takes only the version.
  if (openID.empty()) {
    platform::QZServiceBridge::Instance().BeforeLogin(version);
  } else {
    platform::QZServiceBridge::Instance().BeforeEnterGame(version, openID);
  }
}

void QZServiceSDK::AfterGame(const ServiceReqData& req) {
  // Version and open id come from SdkHooks and the stored login result, not from `req`, so
  // changing those two fields in the request has no effect here.
  platform::QZServiceBridge::Instance().AfterEnterGame(SdkHooks::AppVersion(), QZCombinSDK::LoginSuccessInfo().openId,
                                                       req.serverId, req.serverName, req.playerId, req.playerName,
                                                       req.playerLevel, req.playerLevelVip);
}

// This variant only logs the click and opens nothing.
void DYServiceSDK::BeforeGame(std::string_view) { core::Log::Info("Clicked: OpenCustomerService"); }

void DYServiceSDK::AfterGame(const ServiceReqData&) { core::Log::Info("Clicked: OpenCustomerService"); }

// The pointer is borrowed: it stays valid until SetSDKIns or Reset replaces the object, unless the
// caller holds a shared_ptr of its own.
IServiceSDK* ServiceSDKHelper::SDKIns() { return detail_ServiceSDKHelper::Installed().get(); }

void ServiceSDKHelper::SetSDKIns(std::shared_ptr<IServiceSDK> sdk) { detail_ServiceSDKHelper::Installed() = std::move(sdk); }

void ServiceSDKHelper::Reset() {
  // The new object hasn't been through Init; the caller has to run it again.
  detail_ServiceSDKHelper::Installed() = std::make_shared<QZServiceSDK>();
  USE_SDK = true;
}

void ServiceSDKHelper::Init() {
  if (IServiceSDK* sdk = SDKIns()) sdk->Init();
}

void ServiceSDKHelper::BeforeGame(std::string_view openID) {
  if (IServiceSDK* sdk = SDKIns()) sdk->BeforeGame(openID);
}

void ServiceSDKHelper::AfterGame(const ServiceReqData& reqData) {
  if (IServiceSDK* sdk = SDKIns()) sdk->AfterGame(reqData);
}

}  // namespace sdk
