/*
 * Runs the login screen from the host server's answer to the start of the game session. Opening it
 * registers callbacks; the login node's completion then fills in the server data and either starts
 * the login by itself or shows the buttons. A press on the start button passes the agreement and
 * play-time checks before LoginAction awaits the session, and a failure brings the buttons back.
 * Callbacks and coroutines hold weak pointers, because the screen can close while they wait. Each
 * frame also moves the progress bar and, at intervals, asks again about a server under
 * maintenance.
 */
#include "login/LoginDialog.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/BootConfigHelper.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/Login.h"
#include "login/LoginAlertDialog.h"
#include "login/LoginServices.h"
#include "login/SelectServerDialog.h"
#include "net/LoginGameNode.h"
#include "net/LoginHelper.h"
#include "net/SessionHooks.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "sdk/DeviceSDKHelper.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/ServiceSDKHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/TextDialog.h"
#include "ui/TextDialogHelper.h"
#include "ui/UIHelper.h"

namespace login {

namespace detail_LoginDialog {
namespace P = data::ClientParameterFields;
// Counted in frames, not time: at 60 frames per second 1200 frames are 20 seconds.
constexpr int kMaintainRecheckFrames = 1200;

// The dialog must already be owned by a shared pointer; the cast is needed because
// shared_from_this gives the base type.
std::weak_ptr<LoginDialog> WeakOf(LoginDialog* dialog) {
  return std::dynamic_pointer_cast<LoginDialog>(dialog->shared_from_this());
}

// The dialog is still the one the player sees (not closed or disposed).
std::shared_ptr<LoginDialog> Alive(const std::weak_ptr<LoginDialog>& weak) {
  // The returned pointer keeps the dialog alive for as long as the caller works with it.
  auto dialog = weak.lock();
  if (!dialog || dialog->state == ui::State::Close || !dialog->Content) return nullptr;
  return dialog;
}

void SetVisible(platform::GObject* control, bool visible) {
  if (control) control->SetVisible(visible);
}
}  // namespace detail_LoginDialog

// ---- Server widget ----

void LoginDialog::ServerUnit::DescribeFields(ui::BindFieldList& f) {
  f.Control("serverID", serverID);
  f.Control("playerName", playerName);
  f.Controller("state", state);
  f.Control("headLoader", headLoader);
  f.Controller("noAccount", noAccount);
}

void LoginDialog::ServerUnit::InitComponent() { LoadHead().Forget(); }

platform::Task<> LoginDialog::ServerUnit::LoadHead() {
  // The head widget's package; the decoration rows come with the head widget itself.
  co_await ui::UIHelper::LoadPackageUntilSucceed("IconHead");
  // Covers an Assign that came before the package was loaded. If the data comes later, this does
  // nothing and Assign shows the head itself.
  if (_playerData && headLoader && LoginServices::Get().showHead)
    LoginServices::Get().showHead(*headLoader, _playerData->decoration);
}

void LoginDialog::ServerUnit::Assign(const net::LoginNode::PlayerData& data) {
  _playerData = data;
  if (serverID) serverID->SetText(core::CompositeFormat::Format(ui::UITextSource::GetStr("ServerName"), data.id));
  if (playerName) playerName->SetText(data.playerUid.empty() ? std::string() : data.playerName);
  // The enum value is used as the page index, so the controller's pages have to follow the order
  // of ServerState.
  if (state) state->SetSelectedIndex(static_cast<int>(data.state));
  // An empty playerUid selects page 1, and the name above is left blank.
  if (noAccount) noAccount->SetSelectedIndex(data.playerUid.empty() ? 1 : 0);
  if (headLoader && LoginServices::Get().showHead) LoginServices::Get().showHead(*headLoader, data.decoration);
}

// ---- Building and opening ----

void LoginDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_version", _version);
  f.Control("_okBtn", _okBtn);
  f.Control("_anncBtn", _anncBtn);
  f.Control("_csBtn", _csBtn);
  f.Control("_ageBtn", _ageBtn);
  f.Control("_btnFix", _btnFix);
  f.Control("_saveBtn", _saveBtn);
  f.Control("_user", _user);
  f.Control("_pri", _pri);
  f.Control("_changeBtn", _changeBtn);
  f.Wrap("_server", _server);
  f.Control("_input", _input);
  f.Controller("_tipOrBar", _tipOrBar);
  f.Control("_bar", _bar);
  f.Control("_barNum", _barNum);
  f.Transition("_reset", _reset);
  f.Controller("_dialogType", _dialogType);
  UIDialog::DescribeFields(f);
}

void LoginDialog::InitComponent() {
  std::weak_ptr<LoginDialog> weak = detail_LoginDialog::WeakOf(this);
  // Progress is reset when the opening transition ends; without a transition it is reset at once.
  if (_reset) {
    _reset->Play([weak] {
      if (auto self = detail_LoginDialog::Alive(weak)) self->RestProgress();
    });
  } else {
    RestProgress();
  }
  // Skips controls the layout lacks, and goes through Alive on each click so that a closed screen
  // no longer reacts.
  auto bind = [weak](platform::GObject* control, void (LoginDialog::*handler)()) {
    if (!control) return;
    control->OnClick().Add([weak, handler](platform::EventContext&) {
      if (auto self = detail_LoginDialog::Alive(weak)) ((*self).*handler)();
    });
  };
  bind(_okBtn, &LoginDialog::OnOkBtnClicked);
  bind(_anncBtn, &LoginDialog::OnClickAnnc);
  bind(_csBtn, &LoginDialog::OnClickCustomService);
  bind(_ageBtn, &LoginDialog::OnClickAge);
  bind(_btnFix, &LoginDialog::OnClickFix);
  bind(_changeBtn, &LoginDialog::OnChangeBtn);
  bind(_saveBtn, &LoginDialog::OnSaveBtnClicked);
  if (_server) bind(_server->Content(), &LoginDialog::OnClickServer);
  // Check mode makes a click toggle the selection, which the handlers read as the agreement tick.
  if (_saveBtn) _saveBtn->SetMode(platform::GButton::Mode::Check);
  if (_user) _user->OnClick().Add([](platform::EventContext&) { ui::TextDialogHelper::OnUserClicked(); });
  if (_pri) _pri->OnClick().Add([](platform::EventContext&) { ui::TextDialogHelper::OnPriClicked(); });
  if (_input) {
    _input->OnChanged().Add([weak](platform::EventContext&) {
      if (auto self = detail_LoginDialog::Alive(weak)) self->OnInputSubmit();
    });
  }
  // The session's platform hook is the login facade (its user centre) once the SDK layer is installed.
  detail_LoginDialog::SetVisible(_changeBtn, net::SessionHooks::Platform().HasUserCenter());
  // Page 1 is chosen only if it exists; a controller with a single page keeps its default.
  if (_dialogType && _dialogType->PageCount() > 1) _dialogType->SetSelectedIndex(1);
}

void LoginDialog::OnOpen() {
  std::weak_ptr<LoginDialog> weak = detail_LoginDialog::WeakOf(this);
  // The id is kept because OnClose needs it to remove this callback.
  loginListener_ = sdk::LoginSDKHelper::AddCallback([weak](const sdk::LoginMsg& msg) {
    if (auto self = detail_LoginDialog::Alive(weak)) self->OnLoginCallback(msg.status);
  });
  // Either the parameter or the flag set earlier turns automatic login on, and local simulation
  // turns it off in both cases.
  AutoLogin = (detail_LoginDialog::P::AutoLoginOnEditor || AutoLogin) && !net::LoginHelper::IsLocalSimulate();
  // The server line and start button stay hidden until OnHostCompleted knows whether the login
  // goes on by itself.
  if (_server) _server->SetVisible(false);
  detail_LoginDialog::SetVisible(_input, false);
  detail_LoginDialog::SetVisible(_okBtn, false);
  if (net::LoginNode* node = Node()) {
    node->SetCompletedAction([weak] {
      if (auto self = detail_LoginDialog::Alive(weak)) self->OnHostCompleted();
    });
  }
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    agent->Get<net::LoginGameNode>().OnLoginTipResp = [weak](const std::string& tip) {
      if (auto self = detail_LoginDialog::Alive(weak)) self->OnLoginServerTip(tip);
    };
  }
  // Taking the maximum keeps a goal that is already further on from being moved back.
  if (AutoLogin) _progressGoal = std::max(_progressGoal, detail_LoginDialog::P::LoginPhase_GetGateInfo);
  SetSaveBtn();
  sdk::SDKHelper::WechatOnShare();
  ui::UIConfig mask = ui::UIHelper::GetConfig("BlackMaskDialog");
  // An empty name means there is no configuration for the mask, so nothing is opened.
  if (!mask.DialogName.empty()) ui::UIDialogManager::Instance().Open(std::move(mask), ui::UIDialog::Args{}).Forget();
}

void LoginDialog::OnClose() {
  sdk::LoginSDKHelper::RemoveCallback(loginListener_);
  loginListener_ = 0;
  // Set only while a play-time check is pending, when the screen closes before its answer.
  if (healthListener_) sdk::HealthSDKHelper::RemoveMsgDialogCallback(healthListener_);
  healthListener_ = 0;
  if (net::LoginNode* node = Node()) node->SetCompletedAction(nullptr);
  SetBG(false);
}

net::LoginNode* LoginDialog::Node() const { return net::LoginHelper::Node(); }

bool LoginDialog::InMaintain() const {
  return _playerData && _playerData->state == net::ServerState::Maintain && !net::LoginHelper::USE_LOCALTEST;
}

// ---- The login chain's answer ----

void LoginDialog::OnHostCompleted() {
  net::LoginNode* node = Node();
  if (!node) return;
  sdk::ReportHelper::ReportEndLoading();
  // The first answer counts as a new selection. The node's flag is used up here, so the next
  // answer does not count as one unless the flag is set again.
  const bool newSelect = _playerData ? node->IsNewSelect : true;
  node->IsNewSelect = false;
  _playerData = node->playerData;
  // Compared before _lastServerID is overwritten; afterwards the ids would be equal. Zero stands
  // for no server.
  const bool changed = _playerData && _playerData->id != _lastServerID;
  _lastServerID = _playerData ? _playerData->id : 0;
  if (node->error.empty() && _playerData && !node->GetSDKOpenIDOrAccount().empty()) {
    DoOtherThing().Forget();
    if (core::BootConfigHelper::GetCodeName() == "Dev" && _input) {
      _input->SetVisible(true);
      _input->SetText(node->account);
    }
    const bool canEnter = _playerData->state != net::ServerState::Maintain || net::LoginHelper::USE_LOCALTEST;
    if (canEnter) {
      // Address and player id reach the node only for a server that may be entered, so one under
      // maintenance does not replace them here.
      node->gameAddress = _playerData->addr;
      node->playerUid = _playerData->playerUid;
    } else if (newSelect || changed) {
      // Shows the notice for a maintenance server only when it is newly chosen or differs from the
      // last one. A periodic recheck that finds the same server does not open it again.
      OnClickAnnc();
    }
    SetServerLine();
    if (_version) _version->SetText(core::BootConfigHelper::GetFullVersion());
    // The automatic start waits for the agreement: without it the player ticks the box first.
    const bool agreed = net::LoginHelper::GetAUPValue() != 0;
    // With AutoLogin on but no agreement stored, this is false: the controls appear, and
    // OnSaveBtnClicked starts the login once the box is ticked.
    const bool autoStart = canEnter && AutoLogin && agreed;
    if (!autoStart) {
      if (_server) _server->SetVisible(true);
      detail_LoginDialog::SetVisible(_okBtn, true);
    }
    SetSaveBtn();
    SetOKBtnTitle();
    if (autoStart) WeiChatFastLogin();
    return;
  }
  // The button runs the login chain again. The node is looked up at that moment, so no pointer is
  // held while the message is open.
  ui::UIHelper::ShowMsgDialog("", ui::UITextSource::GetStr("HostNodeError"), [] {
    if (net::LoginNode* n = net::LoginHelper::Node()) n->Begin().Forget();
  }).Forget();
  core::Log::Error(
      core::CompositeFormat::Format("HostNode Node error : {0} playerData : {1}", node->error, _playerData ? "True" : "False"));
}

platform::Task<> LoginDialog::DoOtherThing() {
  // These loads are started side by side and not awaited, so the login goes on without them.
  if (LoginServices::Get().warmUpShaders) LoginServices::Get().warmUpShaders().Forget();
  net::LoginGameNode::LoadToHomeTable().Forget();
  ui::UIHelper::LoadCommons(false).Forget();
  co_await platform::Yield();
}

// ---- The start ----

void LoginDialog::OnOkBtnClicked() {
  // One game login at a time: a press while one runs (or its play-time check) does nothing.
  if (IsLoginRunning()) return;
  net::LoginNode* node = Node();
  // Without a finished account login, the press restarts the login chain, and its completion leads
  // back to OnHostCompleted.
  if (!net::LoginHelper::IsLogined()) {
    if (node) node->Begin().Forget();
    return;
  }
  // The visible tick and the stored agreement, checked further down, both have to be set before a
  // start.
  if (_saveBtn && !_saveBtn->Selected()) return;
  if ((AutoLogin || (_playerData && _playerData->state == net::ServerState::Maintain)) && !net::LoginHelper::USE_LOCALTEST) {
    OnClickServer();
    return;
  }
  if (net::LoginHelper::GetAUPValue() == 0) return;
  std::weak_ptr<LoginDialog> weak = detail_LoginDialog::WeakOf(this);
  // Registered before ResetTime, so an answer given during that call is not missed.
  healthListener_ = sdk::HealthSDKHelper::AddMsgDialogCallback([weak](bool isPass) {
    if (auto self = weak.lock()) self->OnCheckedHealth(isPass);
  });
  sdk::HealthSDKHelper::ResetTime();
}

void LoginDialog::OnCheckedHealth(bool isPass) {
  core::Log::Info(std::string("[SDK] OnCheckedHealth ") + (isPass ? "True" : "False"));
  // Each press takes one answer: removing the listener first keeps a later answer from starting a
  // second login. The state is tested afterwards, so the removal happens for a closed screen too.
  sdk::HealthSDKHelper::RemoveMsgDialogCallback(healthListener_);
  healthListener_ = 0;
  if (isPass && state != ui::State::Close) LoginAction(false).Forget();
}

platform::Task<> LoginDialog::LoginAction(bool fastLogin) {
  if (!net::LoginHelper::IsLogined()) {
    SetButtonVisible();
    co_return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Keeps a second session start from running beside the first, whichever path calls this.
  if (!agent || loginRunning_) co_return;
  // Taken before the wait, because the dialog may no longer exist when the coroutine resumes.
  std::weak_ptr<LoginDialog> weak = detail_LoginDialog::WeakOf(this);
  loginRunning_ = true;
  std::string error = co_await agent->Get<net::LoginGameNode>().Begin();
  // Uses lock and not Alive, so the flag is also cleared on a dialog that is closed but still
  // exists.
  if (auto held = weak.lock()) held->loginRunning_ = false;
  // If the game has left the boot scene during the wait, there is no login screen to update and no
  // error to show.
  if (!net::SessionHooks::Game().IsBootScene()) co_return;
  // The screen may have closed (or gone) during the wait: only a live one is touched.
  auto self = detail_LoginDialog::Alive(weak);
  if (error.empty()) {
    // Detaches the background so that it outlasts the scene; OnClose destroys it.
    if (self) self->SetBG(true);
    co_return;
  }
  // Comes before the refusal test, so the player can try again after a refusal as well as after an
  // error.
  if (self) self->SetButtonVisible();
  if (error == net::LoginGameNode::RefusedError) co_return;  // the server's tip is up already
  ui::UIHelper::ShowMsgDialog("", ui::UITextSource::GetStr("LoginGameError"), {}).Forget();
  core::Log::Error("Login Node error : " + error);
}

void LoginDialog::WeiChatFastLogin() {
  // Moves the bar's goal to the login phase; UpdateProgress closes the distance over the next
  // frames.
  _progressGoal = detail_LoginDialog::P::LoginPhase_Login;
  LoginAction(false).Forget();
}

void LoginDialog::SetButtonVisible() {
  detail_LoginDialog::SetVisible(_okBtn, true);
  SetSaveBtn();
  SetOKBtnTitle();
  net::LoginNode* node = Node();
  if (_server && node && node->playerData) _server->SetVisible(true);
  if (_tipOrBar) _tipOrBar->SetSelectedIndex(0);
  // A goal of zero makes UpdateProgress return early, so the bar stops moving while the player
  // decides.
  _progressGoal = 0;
}

void LoginDialog::SetServerLine() {
  if (_server && _playerData) _server->Assign(*_playerData);
}

void LoginDialog::SetSaveBtn() {
  // Shows the stored answer, so a tick that was never stored does not survive a refresh.
  if (_saveBtn) _saveBtn->SetSelected(net::LoginHelper::GetAUPValue() != 0);
}

void LoginDialog::OnSaveBtnClicked() {
  // The tick is the player's answer: only it stores (or withdraws) the agreement.
  const bool ticked = _saveBtn && _saveBtn->Selected();
  net::LoginHelper::SetAUPValue(ticked ? 1 : 0);
  // An automatic start that waited for the agreement goes on now.
  net::LoginNode* node = Node();
  // Same entry rule as in OnHostCompleted. Clearing the tick, or ticking while a login runs, only
  // stores the answer.
  const bool canEnter = _playerData && (_playerData->state != net::ServerState::Maintain || net::LoginHelper::USE_LOCALTEST);
  if (ticked && AutoLogin && canEnter && node && node->error.empty() && !IsLoginRunning()) WeiChatFastLogin();
}

void LoginDialog::SetOKBtnTitle() {
  if (!_okBtn) return;
  // In these cases the player is pointed to the server list instead of straight into the game.
  const bool select = AutoLogin || InMaintain();
  _okBtn->SetTitle(ui::UITextSource::GetStr(select ? "SelectServer" : "EnterGame"));
}

void LoginDialog::OnLoginCallback(const std::string& status) {
  core::Log::Info("[SDK]LoginDialog OnLoginCallback  " + status);
  // Success changes nothing here; any other status gives the buttons back for another try.
  if (status != "success") SetButtonVisible();
}

void LoginDialog::OnLoginServerTip(const std::string&) { SetButtonVisible(); }

// ---- Progress and the server's state ----

void LoginDialog::RestProgress() {
  if (_bar) {
    // The bar runs from 0 to 1, the fractions that SetProgress formats as a percentage.
    _bar->SetMax(1);
    _bar->SetValue(0);
  }
  if (_tipOrBar) _tipOrBar->SetSelectedIndex(0);
}

void LoginDialog::SetProgress(float percent) {
  if (!_bar) return;
  _bar->SetValue(percent);
  if (_barNum) _barNum->SetText(core::CompositeFormat::Format("{0:P0}", percent));
  if (_tipOrBar) {
    const bool inMaintain = _playerData && _playerData->state == net::ServerState::Maintain;
    // The bar page shows only strictly between the ends: 0.4 selects page 1, while 0 and 1 select
    // page 0. Maintenance keeps page 0 at any value.
    _tipOrBar->SetSelectedIndex(percent > 0 && percent < 1 && !inMaintain ? 1 : 0);
  }
}

void LoginDialog::UpdateProgress() {
  if (_progressGoal <= 0 || !_bar) return;
  const float value = static_cast<float>(_bar->Value());
  // Scaled by the frame time, so the bar's speed does not depend on the frame rate.
  const float step = detail_LoginDialog::P::LoginProgressSpeed * platform::Time::DeltaTime();
  // Lands on the goal when it is within one step. With goal 0.5, value 0.48 and step 0.05 the
  // result is 0.5, not 0.53, so the bar does not swing around the goal.
  const float next = std::fabs(_progressGoal - value) <= step ? _progressGoal
                     : value < _progressGoal                  ? value + step
                                                              : value - step;
  SetProgress(next);
}

void LoginDialog::UpdateServerState() {
  // Lets through only frames whose number is a multiple of the interval, so a maintenance server
  // is not queried each frame.
  if (platform::Time::FrameCount() % detail_LoginDialog::kMaintainRecheckFrames != 0) return;
  if (!_playerData || _playerData->state != net::ServerState::Maintain) return;
  if (net::LoginNode* node = Node()) node->BeginReqServerInfo().Forget();
}

void LoginDialog::OnUpdate() {
  UpdateProgress();
  UpdateServerState();
}

// ---- Other buttons ----

void LoginDialog::OnClickServer() {
  net::LoginNode* node = Node();
  // Without server data from the login node there is no current server to show, so the press is
  // ignored.
  if (!node || !node->playerData) return;
  OpenServerDialog();
}

void LoginDialog::OpenServerDialog() {
  // The lambda captures nothing: the temporary lambda object is gone once the statement ends,
  // while its coroutine may still be waiting.
  [](void) -> platform::Task<> {
    co_await ui::UIHelper::LoadCommonAtlas();
    co_await ui::UIHelper::OpenDialog<SelectServerDialog>("SelectServerDialog");
  }()
                  .Forget();
}

void LoginDialog::OnClickAnnc() {
  net::LoginNode* node = Node();
  // Falls back to an empty text when the node or its server data is missing; the dialog still
  // opens.
  const std::string notice = node && node->playerData ? node->playerData->notice : std::string();
  OpenTextDialog(ui::UITextSource::GetStr("AnncTitle"), notice);
}

void LoginDialog::OpenTextDialog(std::string title, std::string content) {
  // The texts are passed as parameters, not captures, so the coroutine frame owns them across both
  // waits.
  [](std::string title, std::string content) -> platform::Task<> {
    co_await ui::UIHelper::LoadCommonAtlas();
    auto dialog = co_await ui::UIHelper::OpenDialog<ui::TextDialog>("TextDialog");
    if (dialog) dialog->Assign(title, content, std::string());
  }(std::move(title), std::move(content))
                                                    .Forget();
}

void LoginDialog::OpenTextDialogWithFile(std::string title, std::string fileName) {
  // A missing text is logged and shown as a tip; no dialog opens.
  ui::TextDialogHelper::OpenTextDialog(std::move(title), std::move(fileName), std::string()).Forget();
}

void LoginDialog::OnClickAge() { OpenTextDialogWithFile(ui::UITextSource::GetStr("AgeTitle"), "ageTip"); }

void LoginDialog::OnClickCustomService() { sdk::ServiceSDKHelper::BeforeGame(net::LoginHelper::GetSDKOpenIDOrAccount()); }

void LoginDialog::OnClickFix() {
  // Cleaning and restarting runs only from the confirm action; the cancel action is empty.
  ui::UIHelper::ShowNoticeDialog(
      ui::UITextSource::GetStr("CommonTip"), ui::UITextSource::GetStr("GameFixTip"), false,
      [] { sdk::ClientFixSDKHelper::CleanAndRestart(); }, [] {})
      .Forget();
}

void LoginDialog::OnChangeBtn() { sdk::LoginSDKHelper::DoSwitchAccount(); }

void LoginDialog::OnInputSubmit() {
  // Typing an account name works only under the code name "Dev", the one for which OnHostCompleted
  // shows the field.
  if (core::BootConfigHelper::GetCodeName() != "Dev" || !_input) return;
  net::LoginNode* node = Node();
  if (!node) return;
  net::LoginHelper::SetAccountName(_input->Text());
  if (node->playerData) {
    // The old server's data does not belong to the new account. Clearing the address and marking
    // maintenance keeps the node from offering it until the new request answers.
    node->playerData->addr.clear();
    node->playerData->state = net::ServerState::Maintain;
  }
  node->gameAddress.clear();
  node->BeginReqServerInfo().Forget();
}

void LoginDialog::OpenAlterDialog() {
  std::weak_ptr<LoginDialog> weak = detail_LoginDialog::WeakOf(this);
  // The weak pointer is a parameter for the same lifetime reason as in OpenTextDialog.
  [](std::weak_ptr<LoginDialog> weak) -> platform::Task<> {
    auto alert = co_await ui::UIHelper::OpenDialog<LoginAlertDialog>("LoginAlertDialog");
    if (!alert) co_return;
    alert->Assign(
        [weak] {
          // The agreement is stored even if the login screen has closed meanwhile; the tick and
          // the login need a live screen.
          net::LoginHelper::SetAUPValue(1);
          if (auto self = detail_LoginDialog::Alive(weak)) {
            self->SetSaveBtn();
            self->LoginAction(false).Forget();
          }
        },
        // A refusal never logs in: the application quits where the platform can, else
        // the screen stays as it is and the box can be ticked later.
        [] { sdk::SDKHelper::ExitApp(); });
  }(weak)
                                             .Forget();
}

// ---- The background ----

void LoginDialog::SetBG(bool keep) {
  if (!keep) {
    // Looked up through the handle first, since the object may already have been destroyed
    // elsewhere.
    if (platform::GameObject* held = bg.Get()) platform::Object::Destroy(held);
    bg = nullptr;
    return;
  }
  // A background that is already held is kept; taking another would lose the only reference to the
  // first.
  if (bg) return;
  platform::GameObject* camera = platform::GameObject::Find("UICamera");
  if (!camera || camera->GetTransform().ChildCount() == 0) return;
  platform::GameObject& first = camera->GetTransform().GetChild(0)->GetGameObject();
  // Taken out of the camera's hierarchy first, so that it does not go when the camera is destroyed
  // with its children.
  first.GetTransform().SetParent(nullptr, true);
  platform::Object::DontDestroyOnLoad(&first);
  bg = &first;
}

}  // namespace login
