// The login facts that the whole game reads (account identity, chosen server,
// device platform, channel) and the device-local login settings ("AgreeUserProtocol",
// "LastAccountName", "LocalSimulate", "<data path>LastFrontUrl"); also the game
// login request that the first login and the silent relogin send.
//
//   if (net::LoginHelper::IsLogined()) Show(net::LoginHelper::GetServerID());
//   std::string error = co_await net::LoginHelper::GameLoginReq(false);
#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/Task.h"

namespace pbproto {
class GameLoginRequest;
class RegionInfo;
enum class DevicePlatformType : std::int32_t;
}  // namespace pbproto

namespace net {

class LoginNode;

class LoginHelper {
 public:
  static inline std::string AgreeUserProtocolKey = "AgreeUserProtocol";
  static inline bool USE_SDK = true;
  static inline bool USE_LOCALTEST = false;
  static inline std::string LastAccountName = "LastAccountName";
  static inline std::string LocalSimulate = "LocalSimulate";
  static inline std::string LastFrontUrl = "LastFrontUrl";

  // The default agent's login node; null without an agent.
  static LoginNode* Node();

  static void InitLocalAccount();
  static std::string GetLastAccountName();
  static void SetLastAccountName(const std::string& name);
  static void SetAccountName(const std::string& name);
  static bool IsLocalSimulate();
  static void SetLocalSimulate(bool enable);
  static void SetSimulateAccount(const std::string& name);
  static std::string GetFrontUrl();
  static void SetFrontUrl(const std::string& url);
  static std::int32_t GetServerID();
  static std::int32_t GetRegionID() { return GetServerID(); }
  static bool IsAuditServer();
  static pbproto::DevicePlatformType GetDevicePlatform();
  static std::string GetChannelId();
  static std::string GetCodeID();
  static bool IsLogined();
  static bool IsFirstLogin();
  static int GetSecondPlatform() { return 0; }
  static std::string GetSDKOpenIDOrAccount();
  static std::string GetWechatOpenIdOrAccount();
  // Facts of the player's record (SessionHooks::Player); the neutral value before it arrives.
  static std::string GetPlayerUID();           // empty
  static std::string GetClanUID();             // empty, also without a clan
  static std::int32_t GetSeasonID();           // 1
  static std::int64_t GetSeasonStarTime();     // 0
  static std::uint32_t GetPlayerCreateTime();  // 0
  // The merged-server record of the login answer; null before it. Read at once, never kept.
  static const pbproto::RegionInfo* GetRegionInfo();
  static void SetAUPValue(std::int32_t value);
  static std::int32_t GetAUPValue();

  // The application version in its short form "major.minor.revision": the boot
  // configuration's build version (core::GameConfig::AppVersion); without a readable one,
  // the engine's application version, with a warning.
  static std::string ShortVersion();

  // Connects the main connection to the login node's game address and sends
  // GameLoginRequest: empty when sent or not attempted, else "[Login] Connect Main(Game) failed".
  static platform::Task<std::string> GameLoginReq(bool isRelogin);
  static void AssignGameLogin(pbproto::GameLoginRequest& req, bool isRelogin, const std::string& wechatOpenId);
  // Closes the main connection and destroys the session keeper (entering the boot scene).
  static void DisconnectNet();
};

}  // namespace net
