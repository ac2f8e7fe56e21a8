// The agent node that holds the first half of logging in: the platform account
// identity, the front server's answer (the game server and the player's character
// on it), the game server's address once the login screen accepts the server, and
// the error of the last step. The login chain fills it; the game login reads it.
//
//   auto& login = core::GameAgentBase::Default()->Get<net::LoginNode>();
//   login.SetCompletedAction([&] { if (login.error.empty() && login.playerData) Show(*login.playerData); });
//   login.Begin().Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/GameAgentNode.h"
#include "net/SessionHooks.h"
#include "platform/tasks/Task.h"

namespace net {

enum class ServerState : std::int32_t { New = 0, Hot = 1, Maintain = 2 };

class LoginNode : public core::GameAgentNode {
 public:
  // The answer of "/svrinfo?".
  struct PlayerData {
    std::int32_t id = 0;
    std::string addr;
    ServerState state = ServerState::New;
    std::string notice;
    std::string playerUid;
    std::string playerName;
    std::string decoration;
  };
  struct ServerLine {
    std::int32_t id = 0;
    std::string name;
    ServerState state = ServerState::New;
  };
  struct ServerPlayer {
    std::int32_t region = 0;
    std::string playerUid;
    std::string playerName;
    std::string decoration;
    std::int64_t force = 0;
    std::uint32_t createTime = 0;
    std::uint32_t lastLoginTime = 0;
  };
  // The answer of "/svrlist?".
  struct ServerData {
    std::vector<ServerLine> svrlist;
    std::vector<ServerPlayer> playerlist;
  };
  struct HostInfo {
    std::string front_url;
    std::string res_url;
    std::string update_url;
  };
  struct FrontInfo {
    std::string uid;
    std::string url;
  };

  // The server id the player last picked; 0 lets the front server choose. Kept for the process.
  static inline std::int32_t SelectedServerID = 0;

  std::optional<PlayerData> playerData;
  bool IsNewSelect = false;
  std::string frontUrl;
  std::string gameAddress;
  std::string playerUid;
  std::string account;
  std::string sdkOpenId;
  std::string token;  // the platform login token: never logged
  std::string navtiveOpenId;
  bool isFirstLogin = false;
  std::string error;
  std::function<void()> onCompleted;
  bool Completed = false;

  // SDK open id, else the account name: the account identity of the session.
  std::string GetSDKOpenIDOrAccount() const { return sdkOpenId.empty() ? account : sdkOpenId; }
  std::string GetWechatOpenIdOrAccount() const;
  std::int32_t ServerID() const { return playerData ? playerData->id : 0; }
  // Store-review server: fixed by its first read for the node's life.
  bool AuditServer();

  bool SetupDefaultAuthData();
  bool GetLastOrDefaultAccount();
  void ResetSDKInfos();

  // The login chain: platform login (with the SDK), then the server-info query.
  platform::Task<> Begin();
  platform::Task<> BeginReqServerInfo();
  void SetCompletedAction(std::function<void()> action);
  void StartMonitorAccountChange();
  void OnGameLogined();

 protected:
  void OnDestroy() override;

 private:
  platform::Task<> SDKLogin();
  platform::Task<> ReqServerInfo();
  // IOSReBindTATime milliseconds of game time after the login, the attribution binding.
  static platform::Task<> DelayBindThirdPlatform();
  void Complete();
  void OnLoginResult(const LoginResult& msg);
  void RemoveLoginListener(std::uint64_t listener);
  void MonitorLogin(const LoginResult& msg);

  std::int32_t _AuditServerCode = -1;
  int _loginCode = -1;
  // The platform listeners of the logins still waiting for their answer.
  std::vector<std::uint64_t> _loginListeners;
  std::uint64_t _monitorListener = 0;
  bool _monitoring = false;
};

// The readers of the front server's answers for the JSON reader (core::WebLoaderHelper::GetJson):
// an absent key leaves its field at zero or empty; a value that is not a JSON object, a key of the
// wrong kind or a number that does not fit its field throws.
void from_json(const nlohmann::json& json, LoginNode::PlayerData& data);
void from_json(const nlohmann::json& json, LoginNode::ServerData& data);

}  // namespace net
