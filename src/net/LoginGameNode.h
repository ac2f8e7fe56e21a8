// The first game login, started from the login screen: loads what home needs,
// resets the player-state nodes, connects the main connection, sends
// GameLoginRequest and waits at most GameLoginMaxDelay seconds for GameLoginNotify,
// whose handler sets the server zone and the clocks and enters home. The node
// destroys itself after a successful login.
//
//   std::string error = co_await agent.Get<net::LoginGameNode>().Begin();
//   if (error == net::LoginGameNode::RefusedError) { /* the server's tip is up */ }
//   else if (!error.empty()) ShowLoginGameError();
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/GameAgentNode.h"
#include "platform/tasks/Task.h"

namespace pbproto {
class GameLoginNotify;
}

namespace net {

class LoginGameNode : public core::GameAgentNode {
 public:
  // What Begin gives when the server refused the login; its tip is shown already.
  static constexpr const char* RefusedError = "GameLoginNotify refused";
  static constexpr const char* TimeoutError = "GameLoginReq - Notify Time out!";

  bool isRelogin = false;
  bool isEntered = false;
  std::function<void(const std::string& tip)> OnLoginTipResp;

  // Empty on success, else the error text.
  platform::Task<std::string> Begin();
  // The tables named by ToHomeTables, then the common UI assets, then the preloads. A
  // name that is no table, or a failed load, is logged and the login goes on.
  static platform::Task<> LoadToHomeTable();
  // Loads each asset named by ToHomeABBundles from the default asset package and keeps
  // the loaded ones (one handle per name); a failed load is released and skipped.
  static platform::Task<> PreloadAssetBundles();
  void SetOnLoginTipRespOnce(std::function<void(const std::string&)> action) { OnLoginTipResp = std::move(action); }
  // GameLoginNotify.
  void CanEnterHome(const pbproto::GameLoginNotify& notify);
  // The server zone (seconds east of UTC) and the clocks from the login answer.
  static void AdjustTime(std::int32_t offSet, std::int64_t timestamp);

 private:
  bool refused_ = false;
};

}  // namespace net
