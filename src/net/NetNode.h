// The session keeper, alive outside the boot scene: sends the heartbeat every
// 5000 ms of game time while "main" is open, notices a lost connection and logs in
// again silently (attempts at least SilentMinInterval apart for SilentLoopTime
// seconds, behind the network mask), then asks the player to retry or go back to
// the boot scene; shows refused relogins, kicks and the server's system tips.
//
//   agent.Get<net::NetNode>();                 // made by the scene switch
//   if (net::NetNode::IsMainConnected2()) ...  // connected and no relogin running
#pragma once

#include <string>
#include <vector>

#include "core/GameAgentNode.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"

namespace net {

struct NetDisconnect;

class NetNode : public core::GameAgentNode {
 public:
  static constexpr double HeartbeatSeconds = 5.0;

  bool askRelogin = false;
  bool triggerSilentRelogin = false;
  std::string silentReloginText;
  double silentTryTime = 0;
  double silentDuraTime = 0;
  std::vector<pbproto::SystemTipNotify> textList;

  // The default agent's main connection exists and is open.
  static bool IsMainConnected();
  // And no silent relogin window is running.
  static bool IsMainConnected2();

  void TriggerSilentRelogin(const std::string& causeText);
  bool ReloginIfDisconnection(const std::string& tag);
  void ManualRetry();
  void BackToLoginScene();
  // A relogin chain is running (one at a time; further triggers only restart its window).
  bool IsRetrying() const { return retrying_; }

  void HandleDisconnect(const NetDisconnect& msg);
  void OnLoginNotify(const pbproto::GameLoginNotify& notify);
  void OnGameLoginReplaceNotify(const pbproto::GameLoginKickNotify& notify);
  void OnSystemTipNotify(const pbproto::SystemTipNotify& notify);
  void OnHeartbeatNotify(const pbproto::HeartbeatNotify& notify) {}

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  platform::Task<> HeartbeatLoop();
  platform::Task<> Retry();
  bool retrying_ = false;
};

}  // namespace net
