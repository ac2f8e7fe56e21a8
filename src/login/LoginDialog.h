// The boot scene's login screen: the login chain's progress, the chosen game server
// with the player's character on it, the agreement check box, and the start button
// that runs the game login (one at a time). A failed front-server query shows
// HostNodeError (its OK restarts the chain); a failed game login brings the start
// button back. Opened by name through the dialog manager once the boot tables are in.
//
//   co_await ui::UIHelper::OpenDialog<login::LoginDialog>("LoginDialog");
//   dialog->OkBtn()->FireClick();   // what the player's tap does
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/LoginNode.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "sdk/ActionList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace login {

class LoginDialog : public ui::UIDialog {
 public:
  // The chosen server and the player's character on it; a tap opens the server selection.
  class ServerUnit : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void InitComponent() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "LoginDialog.ServerUnit"; }
    void Assign(const net::LoginNode::PlayerData& data);

    platform::GTextField* serverID = nullptr;
    platform::GTextField* playerName = nullptr;
    platform::Controller* state = nullptr;
    platform::GLoader* headLoader = nullptr;
    platform::Controller* noAccount = nullptr;
    std::optional<net::LoginNode::PlayerData> _playerData;

   private:
    platform::Task<> LoadHead();
  };

  // Automatic start without pressing the start button (kept for the process).
  static inline bool AutoLogin = false;
  // The login background kept across the scene switch after a successful start.
  static inline platform::Ref<platform::GameObject> bg;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LoginDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnUpdate() override;

  // ---- Handlers (the buttons' taps) ----
  void OnOkBtnClicked();
  void OnClickServer();
  void OnClickAnnc();
  void OnClickCustomService();
  void OnClickAge();
  void OnClickFix();
  void OnChangeBtn();
  void OnInputSubmit();
  void OnSaveBtnClicked();
  void OnHostCompleted();
  void OnLoginCallback(const std::string& status);
  void OnCheckedHealth(bool isPass);
  void OnLoginServerTip(const std::string& tip);

  // ---- Screen steps ----
  void RestProgress();
  void SetProgress(float percent);
  void UpdateProgress();
  void UpdateServerState();
  void SetButtonVisible();
  void SetServerLine();
  void SetSaveBtn();
  void SetOKBtnTitle();
  static void SetBG(bool keep);
  platform::Task<> DoOtherThing();
  void WeiChatFastLogin();
  platform::Task<> LoginAction(bool fastLogin);
  void OpenServerDialog();
  void OpenTextDialog(std::string title, std::string content);
  void OpenTextDialogWithFile(std::string title, std::string fileName);
  void OpenAlterDialog();

  // A game login (or the play-time check before it) is under way.
  bool IsLoginRunning() const { return loginRunning_ || healthListener_ != 0; }
  float ProgressGoal() const { return _progressGoal; }
  const std::optional<net::LoginNode::PlayerData>& ShownPlayerData() const { return _playerData; }

  platform::GTextField* _version = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _anncBtn = nullptr;
  platform::GButton* _csBtn = nullptr;
  platform::GButton* _ageBtn = nullptr;
  platform::GButton* _btnFix = nullptr;
  platform::GButton* _saveBtn = nullptr;
  platform::GButton* _user = nullptr;
  platform::GButton* _pri = nullptr;
  platform::GButton* _changeBtn = nullptr;
  std::shared_ptr<ServerUnit> _server;
  platform::GTextInput* _input = nullptr;
  platform::Controller* _tipOrBar = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::Transition* _reset = nullptr;
  platform::Controller* _dialogType = nullptr;

 private:
  bool InMaintain() const;
  net::LoginNode* Node() const;

  float _progressGoal = 0;
  std::optional<net::LoginNode::PlayerData> _playerData;
  int _lastServerID = -1;
  bool loginRunning_ = false;
  sdk::ListenerId loginListener_ = 0;
  sdk::ListenerId healthListener_ = 0;
};

}  // namespace login
