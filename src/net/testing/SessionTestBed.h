// A test bed for the session: the local game server and front server on loopback
// (net::NetTestLoop), a game agent with the net module, the session's settings
// pointed at the front server, and recording hooks for the screens, the scenes and
// the player's record; with `tls` both servers serve TLS (https://, wss://) with
// the test certificate, which the client trusts while the bed lives. The table's
// client parameters that the session writes or the tests change
// (IOSCloseFuncEnable, ToHomeTables, ToHomeABBundles) are put back when it goes.
//
//   net::SessionTestBed bed({"testdata/server/session.json"});
//   auto& login = bed.Agent().Get<net::LoginNode>();
//   auto run = login.BeginReqServerInfo();
//   ASSERT_TRUE(bed.Loop().StepUntil([&] { return run.IsCompleted(); }));
#pragma once

#include <cstdint>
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
  void ClearPackageReplacements() override { journal.push_back("packages:clear"); }
  void EnableStageInput() override { journal.push_back("input:on"); }
  platform::Task<> LoadCommons(bool isBootStage) override;
  int Count(std::string_view prefix) const;
};

class RecordingSessionGame : public ISessionGame {
 public:
  bool bootScene = true;
  std::vector<std::string> journal;

  bool IsBootScene() override { return bootScene; }
  void SwitchToBootScene() override;
  void EnterHome() override;
};

// A stand-in for the player's record: the test sets the record; the login answer's
// facts are kept and noted in the scenes' journal ("loginNotify:ok").
class RecordingSessionPlayer : public ISessionPlayer {
 public:
  explicit RecordingSessionPlayer(std::vector<std::string>* journal) : journal_(journal) {}

  std::shared_ptr<pbproto::PlayerInfo> info;
  std::int64_t seasonStartTime = 0;
  std::shared_ptr<pbproto::RegionInfo> regionInfo;
  std::uint32_t serverOpenTime = 0;

  const pbproto::PlayerInfo* Info() override { return info.get(); }
  std::int64_t SeasonStartTime() override { return seasonStartTime; }
  const pbproto::RegionInfo* RegionInfo() override { return regionInfo.get(); }
  void OnGameLoginNotify(const pbproto::GameLoginNotify& notify) override;
  void ClearUserLocalStorage() override { journal_->push_back("userStorage:clear"); }

 private:
  std::vector<std::string>* journal_;
};

class SessionTestBed {
 public:
  explicit SessionTestBed(std::vector<std::string> scripts = {"testdata/server/session.json"},
                          std::string frontFixture = "testdata/server/front.json",
                          devserver::GameServerOptions options = {std::chrono::milliseconds(200)}, bool tls = false);
  ~SessionTestBed();

  NetTestLoop& Loop() { return loop_; }
  devserver::GameServer& Game() { return loop_.Server(); }
  devserver::FrontServer& Front() { return *front_; }
  core::GameAgent& Agent() { return *agent_; }
  RecordingSessionUi& Ui() { return *ui_; }
  RecordingSessionGame& Scenes() { return *game_; }
  RecordingSessionPlayer& Player() { return *player_; }

 private:
  NetTestLoop loop_;
  std::unique_ptr<devserver::FrontServer> front_;
  core::AgentModule module_{"SessionTestBed"};
  core::GameAgent* agent_ = nullptr;
  std::shared_ptr<RecordingSessionUi> ui_;
  std::shared_ptr<RecordingSessionGame> game_;
  std::shared_ptr<RecordingSessionPlayer> player_;
  struct SavedParameters;
  std::unique_ptr<SavedParameters> saved_;
};

}  // namespace net
