/*
 * Builds a whole session around local servers by replacing process-wide state: settings, login
 * switches, hooks, client parameters and the default agent. The constructor starts the servers
 * first, then points the settings and hooks at them, and creates the agent last; the destructor
 * takes the agent down first and then undoes the rest. The recording hooks write short lines to
 * journals, which tests read to check what happened and in what order.
 */
#include "net/testing/SessionTestBed.h"

#include <stdexcept>

#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "data/params/Net.h"
#include "net/LoginHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionSettings.h"
#include "net/messages/player.pb.h"
#include "platform/net/NetService.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace net {

void RecordingSessionUi::ShowMessageBox(MessageBoxRequest request) {
  // The journal line is built before the request is moved into `boxes`, as the move may empty its
  // strings.
  journal.push_back("box:" + request.titleStyle + "|" + request.text);
  boxes.push_back(std::move(request));
}
void RecordingSessionUi::ShowTip(std::string_view text) { journal.push_back("tip:" + std::string(text)); }
void RecordingSessionUi::ShowRollingTip(const pbproto::SystemTipNotify& notify) {
  journal.push_back("rolling:" + notify.content);
}
bool RecordingSessionUi::IsDialogOpen(std::string_view name) {
  for (const std::string& d : openDialogs) {
    if (d == name) return true;
  }
  return false;
}
platform::Task<> RecordingSessionUi::LoadCommons(bool isBootStage) {
  journal.push_back(isBootStage ? "commons:boot" : "commons");
  co_return;
}
int RecordingSessionUi::Count(std::string_view prefix) const {
  int n = 0;
  // rfind with position 0 matches only at the start of a line. Prefixes can overlap:
  // Count("commons") also counts "commons:boot".
  for (const std::string& line : journal) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

void RecordingSessionGame::SwitchToBootScene() {
  journal.push_back("boot");
  bootScene = true;
}
void RecordingSessionGame::EnterHome() {
  journal.push_back("home");
  bootScene = false;
}
void RecordingSessionPlayer::OnGameLoginNotify(const pbproto::GameLoginNotify& notify) {
  journal_->push_back(std::string("loginNotify:") + (notify.isSuccess ? "ok" : "refused"));
  serverOpenTime = notify.serverOpenTime();
  // The record holds its own copy of the region. An answer without one clears what an earlier
  // answer left.
  regionInfo = notify.info.has_value() ? std::make_shared<pbproto::RegionInfo>(*notify.info) : nullptr;
}

namespace P = data::ClientParameterFields;

// The client parameters of the table that the session writes or its tests change.
struct SessionTestBed::SavedParameters {
  // The initialisers read the live parameters, so making a SavedParameters is what saves them. A
  // parameter added here needs a line in Restore as well.
  bool iosCloseFuncEnable = P::IOSCloseFuncEnable;
  data::CpStringArray toHomeTables = P::ToHomeTables;
  data::CpStringArray toHomeABBundles = P::ToHomeABBundles;

  void Restore() const {
    P::IOSCloseFuncEnable = iosCloseFuncEnable;
    P::ToHomeTables = toHomeTables;
    P::ToHomeABBundles = toHomeABBundles;
  }
};

// Members are initialised in the order the class declares them. `game_` has to come before
// `player_`, which keeps a plain pointer to its journal, and `saved_` copies the parameters before
// the body below changes them.
SessionTestBed::SessionTestBed(std::vector<std::string> scripts, std::string frontFixture, devserver::GameServerOptions options,
                               bool tls)
    : loop_(std::move(scripts), options, tls),
      front_(std::make_unique<devserver::FrontServer>(platform::NetService::Default())),
      ui_(std::make_shared<RecordingSessionUi>()),
      game_(std::make_shared<RecordingSessionGame>()),
      player_(std::make_shared<RecordingSessionPlayer>(&game_->journal)),
      saved_(std::make_unique<SavedParameters>()) {
  front_->KeepReceived(true);  // the beds' tests read the queries the client sent
  std::string error;
  auto fixture = devserver::FrontFixture::LoadFile(frontFixture, &error);
  if (!fixture) throw std::runtime_error(error);
  front_->SetFixture(std::move(*fixture));
  devserver::GameServer* game = &loop_.Server();
  // The region is ignored: whichever one the client asks for, it is sent to the one game server.
  // The plain pointer holds because `loop_`, which owns that server, is destroyed after `front_`.
  front_->SetGameAddress([game](std::int32_t, std::string_view token) { return game->Address(token); });
  if (tls && !front_->UseTls(platform::TlsTestFiles::Get().server, &error)) throw std::runtime_error(error);
  if (!front_->Listen()) throw std::runtime_error("the local front server cannot listen");

  // The checks above throw before the settings, parameters and hooks are touched. That order
  // matters, since the destructor does not run for a bed whose constructor threw.
  SessionSettings::Reset();
  SessionSettings::Current().frontUrl = front_->BaseUrl();
  // No tables are registered here; the tests that load them name their own.
  data::ClientParameterFields::ToHomeTables.clear();
  LoginHelper::USE_SDK = false;
  LoginHelper::USE_LOCALTEST = false;
  SessionHooks::Reset();
  SessionHooks::SetUi(ui_);
  SessionHooks::SetGame(game_);
  SessionHooks::SetPlayer(player_);

  RegisterNetModule();
  // Agents left from before go first, so that the new one is the only agent when it becomes the
  // default.
  core::GameAgentBase::DestroyAll();
  agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
  agent_->SetDefault();
}

SessionTestBed::~SessionTestBed() {
  // The agents go while the hooks, settings and both servers still exist, and one more frame is
  // stepped before those are taken away.
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
  SessionHooks::Reset();
  SessionSettings::Reset();
  saved_->Restore();
  LoginHelper::USE_SDK = true;
  front_.reset();
}

}  // namespace net
