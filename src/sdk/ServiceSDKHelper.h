// The customer-service facade: the platform's service view before login (with the
// account when there is one) and in the game (with the player's facts).
//
//   sdk::ServiceSDKHelper::BeforeGame(openIdOrEmpty);
//   sdk::ServiceSDKHelper::AfterGame(sdk::ServiceReqData("", "", sid, sid, uid, name, level, vip));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sdk {

struct ServiceReqData {
  ServiceReqData() = default;
  ServiceReqData(std::string gameVersion, std::string openId, std::string serverId, std::string serverName, std::string playerId,
                 std::string playerName, std::string playerLevel, std::string playerLevelVip);
  // "[SDK] ServiceReqData " with the game version, open id, server id and player id.
  void DebugLog() const;

  std::string gameVersion;
  std::string openId;
  std::string serverId;
  std::string serverName;
  std::string playerId;
  std::string playerName;
  std::string playerLevel;
  std::string playerLevelVip;
};

class IServiceSDK {
 public:
  virtual ~IServiceSDK() = default;
  virtual void Init() = 0;
  virtual void BeforeGame(std::string_view openID) = 0;
  virtual void AfterGame(const ServiceReqData& reqData) = 0;
};

class QZServiceSDK : public IServiceSDK {
 public:
  // The service module's start with empty channel, app id and key.
  void Init() override;
  // Before login without an open id, otherwise before entering the game.
  void BeforeGame(std::string_view openID) override;
  // The stored login's open id and the request's server and player facts (its own
  // game version and open id are not sent).
  void AfterGame(const ServiceReqData& reqData) override;
};

// Another provider's service view; not installed.
class DYServiceSDK : public IServiceSDK {
 public:
  static constexpr std::int32_t TYPE = 1;
  void Init() override {}
  void BeforeGame(std::string_view) override;
  void AfterGame(const ServiceReqData&) override;
};

class ServiceSDKHelper {
 public:
  static bool USE_SDK;

  static IServiceSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IServiceSDK> sdk);
  static void Reset();

  static void Init();
  static void BeforeGame(std::string_view openID);
  static void AfterGame(const ServiceReqData& reqData);
};

}  // namespace sdk
