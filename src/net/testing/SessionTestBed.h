// A test bed for the session: the local game server and front server on loopback
// (net::NetTestLoop), a game agent with the net module, the session's settings
// pointed at the front server, and recording hooks for the screens and scenes.
//
//   net::SessionTestBed bed({"testdata/server/session.json"});
//   auto& login = bed.Agent().Get<net::LoginNode>();
//   auto run = login.BeginReqServerInfo();
//   ASSERT_TRUE(bed.Loop().StepUntil([&] { return run.IsCompleted(); }));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "devserver/FrontServer.h"
#include "net/SessionHooks.h"
#include "net/testing/NetTestLoop.h"

namespace core {
class GameAgent;
}

namespace net {

// Keeps what the session showed and did, in order ("box:<text>", "tip:<text>", "mask:open", ...).
class RecordingSessionUi : public ISessionUi {
 public:
  std::vector<std::string> journal;
  std::vector<MessageBoxRequest> boxes;
  std::vector<std::string> openDialogs;

  void ShowMessageBox(MessageBoxRequest request) override;
  void ShowTip(std::string_view text) override;
  void ShowRollingTip(const pbproto::SystemTipNotify& notify) override;
  void OpenNetworkMask() override { journal.push_back("mask:open"); }
  void CloseNetworkMask() override { journal.push_back("mask:close"); }
  bool IsDialogOpen(std::string_view name) override;
  void OpenDialog(std::string_view name) override { journal.push_back("open:" + std::string(name)); }
  std::string SystemTip(std::string_view key) override { return "<" + std::string(key) + ">"; }
  int Count(std::string_view prefix) const;
};

class RecordingSessionGame : public ISessionGame {
 public:
  bool bootScene = true;
  std::vector<std::string> journal;

  bool IsBootScene() override { return bootScene; }
  void SwitchToBootScene() override;
  void EnterHome() override;
  void OnGameLoginNotify(const pbproto::GameLoginNotify& notify) override;
};

class SessionTestBed {
 public:
  explicit SessionTestBed(std::vector<std::string> scripts = {"testdata/server/session.json"},
                          std::string frontFixture = "testdata/server/front.json",
                          devserver::GameServerOptions options = {std::chrono::milliseconds(200)});
  ~SessionTestBed();

  NetTestLoop& Loop() { return loop_; }
  devserver::GameServer& Game() { return loop_.Server(); }
  devserver::FrontServer& Front() { return *front_; }
  core::GameAgent& Agent() { return *agent_; }
  RecordingSessionUi& Ui() { return *ui_; }
  RecordingSessionGame& Scenes() { return *game_; }

 private:
  NetTestLoop loop_;
  std::unique_ptr<devserver::FrontServer> front_;
  core::AgentModule module_{"SessionTestBed"};
  core::GameAgent* agent_ = nullptr;
  std::shared_ptr<RecordingSessionUi> ui_;
  std::shared_ptr<RecordingSessionGame> game_;
};

}  // namespace net
