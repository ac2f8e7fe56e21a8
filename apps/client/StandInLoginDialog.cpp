/*
 * Carries the login through without user input. OnOpen starts Run as a detached coroutine, which
 * waits on the state of the shared LoginNode, copies the chosen address and player uid into it,
 * then awaits the game login. Each way out of Run asks the application to quit, and LoggedIn turns
 * true only when that login returns no error.
 */
#include "StandInLoginDialog.h"

#include <string>

#include "core/GameAgent.h"
#include "core/Log.h"
#include "game/GameStartup.h"
#include "net/LoginGameNode.h"
#include "net/LoginNode.h"
#include "platform/engine/Application.h"
#include "platform/tasks/Delay.h"
#include "ui/UITemplate.h"

namespace client {

void StandInLoginDialog::InstallTemplate() {
  static const ui::UITemplateRow row = [] {
    ui::UITemplateRow r;
    r.Name = "LoginDialog";
    r.Package = {"BootLogin"};
    r.Component = "LoginDialog";
    r.Layer = ui::DialogLayer::Root;
    return r;
  }();
  // The row is static, so the pointer handed out stays valid after this method returns; names
  // other than "LoginDialog" go on to GameStartup.
  ui::UITemplateSource::SetLookup([](std::string_view name) -> const ui::UITemplateRow* {
    if (name == row.Name) return &row;
    return game::GameStartup::FindUITemplate(name);
  });
}

void StandInLoginDialog::OnOpen() {
  core::Log::Info("[Client] LoginDialog (stand-in) open");
  Run().Forget();
}

platform::Task<> StandInLoginDialog::Run() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) {
    core::Log::Error("[Client] no game agent at the login screen");
    platform::Application::Quit();
    co_return;
  }
  net::LoginNode& login = agent->Get<net::LoginNode>();
  // An error must end the wait too, since a chain that fails without setting Completed would
  // otherwise hold the coroutine here.
  co_await platform::WaitUntil([&login] { return login.Completed || !login.error.empty(); });
  if (!login.error.empty() || !login.playerData) {
    core::Log::Error("[Client] the login chain ended without a server: " + login.error);
    platform::Application::Quit();
    co_return;
  }
  // What the login screen does when the player accepts the offered server.
  login.gameAddress = login.playerData->addr;
  login.playerUid = login.playerData->playerUid;
  core::Log::Info("[Client] server " + std::to_string(login.playerData->id) + " player " + login.playerUid);
  // An empty string means success.
  std::string error = co_await agent->Get<net::LoginGameNode>().Begin();
  if (error.empty()) {
    LoggedIn = true;
    core::Log::Info("[Client] GameLoginNotify accepted the login");
  } else {
    core::Log::Error("[Client] the game login failed: " + error);
  }
  platform::Application::Quit();
}

}  // namespace client
