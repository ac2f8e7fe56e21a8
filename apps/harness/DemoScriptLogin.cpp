// The returning player's try of the newest server before their own: the login screen's server
// list's recommended tab offers the new server 2, whose game login the local server refuses ("Server full",
// testdata/server/session.json); the refusal comes as a message box over the login screen, whose OK
// gives the login screen back with its start button; the player then asks the screen's repair and
// confirms it, and picks their own server as every run does (DemoScript::LogIn).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScript {

platform::Task<std::optional<std::string>> ConfirmBox(std::string name, std::string what) {
  const std::function<bool()> open = [name] {
    auto box = ui::UIDialogManager::Instance().GetDialog(name);
    return box && static_cast<const ui::UIDialog&>(*box).state == ui::State::Visible;
  };
  if (!co_await WaitFor(open, what.c_str(), {})) co_return std::nullopt;
  std::shared_ptr<ui::UIDialog> box = ui::UIDialogManager::Instance().GetDialog(name);
  std::string text;
  if (auto* message = dynamic_cast<quest::MsgDialog*>(box.get())) text = message->content();
  if (auto* notice = dynamic_cast<quest::NoticeDialog*>(box.get())) text = notice->content();
  if (text.empty()) {
    core::Log::Error("[Demo] " + what + " shows no text");
    co_return std::nullopt;
  }
  platform::GObject* ok = box->Content ? box->Content->GetChildByPath("widget.okBtn") : nullptr;
  box.reset();
  const std::string button = what + "'s OK button";
  if (!Click(ok, button.c_str())) co_return std::nullopt;
  const std::function<bool()> gone = [name] { return !ui::UIDialogManager::Instance().GetDialog(name); };
  const std::string closing = what + " to close";
  if (!co_await WaitFor(gone, closing.c_str(), {})) co_return std::nullopt;
  co_return text;
}

}  // namespace detail_DemoScript

namespace detail_DemoScriptLogin {
using detail_DemoScript::Click;
using detail_DemoScript::ConfirmBox;
using detail_DemoScript::WaitFor;

constexpr int kFullServer = 2;  // the front server's "New" server, whose logins the game server refuses

// The login screen once it shows server `id` with its address and its start button.
std::shared_ptr<login::LoginDialog> ShowingServer(int id) {
  auto screen = DemoScript::Visible<login::LoginDialog>("LoginDialog");
  net::LoginNode* node = net::LoginHelper::Node();
  const bool ready = screen && node && node->Completed && !ui::UIDialogManager::Instance().GetDialog("SelectServerDialog") &&
                     screen->ShownPlayerData() && screen->ShownPlayerData()->id == id &&
                     !screen->ShownPlayerData()->addr.empty() && screen->_okBtn && screen->_okBtn->Visible();
  return ready ? screen : nullptr;
}

// The login screen once the front server's answer for the account `account` shows the character
// `playerUid` with its start button.
std::shared_ptr<login::LoginDialog> ShowingCharacterOf(const std::string& account, const std::string& playerUid) {
  auto screen = DemoScript::Visible<login::LoginDialog>("LoginDialog");
  net::LoginNode* node = net::LoginHelper::Node();
  const bool ready = screen && node && node->Completed && node->GetSDKOpenIDOrAccount() == account && screen->ShownPlayerData() &&
                     screen->ShownPlayerData()->playerUid == playerUid && !screen->ShownPlayerData()->addr.empty() &&
                     screen->_okBtn && screen->_okBtn->Visible();
  return ready ? screen : nullptr;
}

// Waits until the login screen shows the character `playerUid` of `account`; false (with the
// wait's Error line) when it does not come.
platform::Task<bool> WaitCharacterOf(std::string account, std::string playerUid, std::string what) {
  const std::function<bool()> shown = [account, playerUid] { return ShowingCharacterOf(account, playerUid) != nullptr; };
  co_return co_await WaitFor(shown, what.c_str(), {});
}

// The login screen with its start button shown, as a closed box over it leaves it.
bool LoginScreenReady() {
  auto login = DemoScript::Visible<login::LoginDialog>("LoginDialog");
  return login && login->_okBtn && login->_okBtn->Visible();
}
}  // namespace detail_DemoScriptLogin

platform::Task<bool> DemoScript::SwitchPlatformAccount() {
  using namespace detail_DemoScriptLogin;
  // The desktop module's two accounts (platform::DesktopNativeSdk) and their characters on the
  // front server's first server (testdata/server/front.json).
  const std::string own = "desktop-open-id", other = "desktop-other-open-id";
  const std::string ownUid = net::LoginHelper::Node() && net::LoginHelper::Node()->playerData
                                 ? net::LoginHelper::Node()->playerData->playerUid
                                 : std::string();
  auto screen = Visible<login::LoginDialog>("LoginDialog");
  if (!Click(screen ? screen->_changeBtn : nullptr, "the login screen's account switch")) co_return false;
  screen.reset();
  if (!co_await WaitCharacterOf(other, "1002", "the switched account's character")) co_return false;
  screen = Visible<login::LoginDialog>("LoginDialog");
  if (!Click(screen ? screen->_changeBtn : nullptr, "the login screen's account switch back")) co_return false;
  screen.reset();
  if (!co_await WaitCharacterOf(own, ownUid, "the own account's character after the switch back")) co_return false;

  // The switcher opened once more and its login page closed: the platform logs the account out and
  // the login is cancelled; the login screen's start button logs in through the platform again.
  auto* peer = dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
  if (!peer) {
    core::Log::Error("[Demo] the platform SDK is not the desktop module: the switcher's page cannot be closed");
    co_return false;
  }
  const std::string loginStatus = peer->settings.loginStatus;
  peer->settings.loginStatus = "10002";
  screen = Visible<login::LoginDialog>("LoginDialog");
  const bool tapped = Click(screen ? screen->_changeBtn : nullptr, "the login screen's account switch, its page closed");
  screen.reset();
  const std::function<bool()> loggedOut = [] { return !net::LoginHelper::IsLogined() && LoginScreenReady(); };
  bool out = false;
  if (tapped) out = co_await WaitFor(loggedOut, "the login screen logged out by the closed switcher", {});
  // Logged out, the player asks the login screen's customer service, which opens its page for a
  // player before the login.
  const std::size_t serviceBefore = peer->CallsTo("QZService", "beforeLogin").size();
  screen = Visible<login::LoginDialog>("LoginDialog");
  const bool asked = out && Click(screen ? screen->_csBtn : nullptr, "the login screen's customer service, logged out") &&
                     peer->CallsTo("QZService", "beforeLogin").size() == serviceBefore + 1;
  screen.reset();
  if (out && !asked) core::Log::Error("[Demo] the login screen's customer service did not open its page before a login");
  // The start button's platform login fails once (the platform cannot be reached): the login chain
  // ends on its error, and the login screen offers the start button again.
  peer->settings.loginStatus = "20001";
  screen = Visible<login::LoginDialog>("LoginDialog");
  const bool started = asked && Click(screen ? screen->_okBtn : nullptr, "the start button after the closed switcher");
  screen.reset();
  const std::function<bool()> failed = [] {
    net::LoginNode* node = net::LoginHelper::Node();
    return node && !node->error.empty() && !net::LoginHelper::IsLogined() && LoginScreenReady();
  };
  bool refused = false;
  if (started) refused = co_await WaitFor(failed, "the login screen after the failed platform login", {});
  peer->settings.loginStatus = loginStatus;
  if (!refused) co_return false;
  const std::string error = net::LoginHelper::Node()->error;
  screen = Visible<login::LoginDialog>("LoginDialog");
  if (!Click(screen ? screen->_okBtn : nullptr, "the start button after the failed platform login")) co_return false;
  screen.reset();
  if (!co_await WaitCharacterOf(own, ownUid, "the own account's character after the login again")) co_return false;
  core::Log::Info("[Demo] reach: the login screen's account switch turned the platform login to " + other +
                  " (character 1002) and back to " + own + " (character " + ownUid +
                  "), the front server asked again for each; the switcher closed once more logged the account out "
                  "(the customer service asked before a login), "
                  "the start button's platform login failed (\"" +
                  error + "\") and the start button logged in again");
  co_return true;
}

platform::Task<bool> DemoScript::TypeDeveloperAccounts() {
  using namespace detail_DemoScriptLogin;
  net::LoginNode* node = net::LoginHelper::Node();
  auto screen = Visible<login::LoginDialog>("LoginDialog");
  if (!node || !node->playerData || !screen || !screen->_input || !screen->_input->Visible()) {
    core::Log::Error("[Demo] the login screen shows no account input for the developer account");
    co_return false;
  }
  const std::string own = node->account, ownUid = node->playerData->playerUid;
  // Bob, the local server's second test account, with his character on the first server.
  const std::string other = "bob";
  screen->_input->Type(other);
  screen.reset();
  if (!co_await WaitCharacterOf(other, "1002", "the typed account's character")) co_return false;
  screen = Visible<login::LoginDialog>("LoginDialog");
  if (!screen || !screen->_input) co_return false;
  screen->_input->Type(own);
  screen.reset();
  if (!co_await WaitCharacterOf(own, ownUid, "the own account's character typed back")) co_return false;
  core::Log::Info("[Demo] reach: the login screen's account input asked the front server for the typed account " + other +
                  " (character 1002) and for " + own + " (character " + ownUid + ") typed back");
  co_return true;
}

platform::Task<bool> DemoScript::TryFullServer() {
  using namespace detail_DemoScriptLogin;
  auto screen = Visible<login::LoginDialog>("LoginDialog");
  if (!screen) {
    core::Log::Error("[Demo] the login screen is not open for the full server's try");
    co_return false;
  }
  Click(screen->_server ? screen->_server->Content() : nullptr, "the server widget");
  screen.reset();
  const std::function<bool()> listed = [] {
    auto list = Visible<login::SelectServerDialog>("SelectServerDialog");
    return list && list->ServerData() && list->ItemAt(0);
  };
  if (!co_await WaitFor(listed, "the server list", {})) co_return false;
  auto list = Visible<login::SelectServerDialog>("SelectServerDialog");
  // The list opens on the player's own servers; the new ones are under the recommended tab.
  if (!Click(list->_tabList ? list->_tabList->GetItemAt(login::SelectServerDialog::TAB_RECOMMEND_SERVERS) : nullptr,
             "the recommended servers' tab")) {
    co_return false;
  }
  const std::function<bool()> turned = [] {
    auto shown = Visible<login::SelectServerDialog>("SelectServerDialog");
    return shown && shown->SelectTab() == login::SelectServerDialog::TAB_RECOMMEND_SERVERS && shown->ItemAt(0);
  };
  if (!co_await WaitFor(turned, "the recommended servers", {})) co_return false;
  int row = -1;
  for (std::size_t i = 0; i < list->ServerList().size(); ++i) {
    if (list->ServerList()[i].id == kFullServer) row = static_cast<int>(i);
  }
  login::SelectServerDialog::Item* item = row >= 0 ? list->ItemAt(row) : nullptr;
  if (!item) {
    core::Log::Error("[Demo] the server list shows no server " + std::to_string(kFullServer));
    co_return false;
  }
  Click(item->Content(), "the new server");
  list.reset();
  const std::function<bool()> shown = [] { return ShowingServer(kFullServer) != nullptr; };
  if (!co_await WaitFor(shown, "the new server's answer", {})) co_return false;
  Click(ShowingServer(kFullServer)->_okBtn, "the start button");

  const std::string messageBox = "MsgDialog", refusal = "the new server's refusal";
  const std::optional<std::string> tip = co_await ConfirmBox(messageBox, refusal);
  if (!tip) co_return false;
  const std::function<bool()> ready = LoginScreenReady;
  if (!co_await WaitFor(ready, "the login screen after the refusal", {})) co_return false;
  core::Log::Info("[Demo] reach: the returning player's try of the new server refused: \"" + *tip +
                  "\", the login screen back with its start button");

  // The repair button asks before it cleans the install and starts again, which the desktop
  // client's repair leaves undone: OK gives the login screen back.
  screen = Visible<login::LoginDialog>("LoginDialog");
  if (!Click(screen ? screen->_btnFix : nullptr, "the login screen's repair button")) co_return false;
  screen.reset();
  const std::string noticeBox = "NoticeDialog", repair = "the repair's question";
  const std::optional<std::string> question = co_await ConfirmBox(noticeBox, repair);
  if (!question) co_return false;
  if (!co_await WaitFor(ready, "the login screen after the repair", {})) co_return false;
  core::Log::Info("[Demo] reach: the login screen's repair asked \"" + *question + "\" and confirmed");
  co_return true;
}

}  // namespace client
