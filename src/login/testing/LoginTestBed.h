// A test bed for the login screens: the session's test bed (the local game server
// and front server on loopback, an agent, the session's settings), the screens and
// scene hooks the client installs, the real dialog framework over the sample UI
// packages (testdata/ui/client_fui.json) and the sample UITemplate, SystemTip and
// SystemUnlock rows, the scenes "Boot" and "Home" (with HomeEntry), and stand-ins
// that record what the boxes, the tip list and the main screen were given.
//
//   login::LoginTestBed bed;
//   auto screen = bed.OpenLogin();                 // the chain runs, the screen opens
//   ASSERT_TRUE(bed.StepUntil([&] { return screen->_okBtn->Visible(); }));
//   bed.Tap(screen->_okBtn);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/testing/PackedTables.h"
#include "login/LoginDialog.h"
#include "net/testing/SessionTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"

namespace login {

// The bed's message box where a test does not hand it another: the start-up's box (quest::MsgDialog)
// lies above this library. A test that reads a box or taps its buttons hands the bed that box among
// its `dialogs` (or registers it over this one), as the running client opens it.
class LoginTestMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  void Setup(const std::string& title, const std::string& content, std::function<void()> onOk,
             std::function<void()> onCancel) override;
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> onOk,
                     std::function<void()> onCancel, std::function<void(bool)>) override {
    Setup(title, content, std::move(onOk), std::move(onCancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  // The box's OK button of the sample package ("okBtn"): a tap runs its action and closes the box.
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void ClickOk();

  platform::GButton* _okBtn = nullptr;

  std::string title, content;
  std::function<void()> onOk, onCancel;
};

class LoginTestTipList : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  std::string BindClassName() const override { return "SystemTipDialog"; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  static inline std::vector<std::string> texts;
};

class LoginTestMainDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "MainDialog"; }
  void OnOpen() override { ++opened; }
  static inline int opened = 0;
};

// A home tab screen (heroes, world, tribe) reduced to a dialog that can be opened and hidden.
class LoginTestTabDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "LoginTestTabDialog"; }
};

class LoginTestBed {
 public:
  // `dialogs` take the place of the bed's own classes of the same names (the message box the
  // client's start-up registers, for a test through its real buttons).
  explicit LoginTestBed(std::string frontFixture = "testdata/server/front.json",
                        std::vector<std::string> scripts = {"testdata/server/session.json"}, std::string account = "ann",
                        std::vector<ui::DialogType> dialogs = {});
  ~LoginTestBed();
  LoginTestBed(const LoginTestBed&) = delete;
  LoginTestBed& operator=(const LoginTestBed&) = delete;

  net::SessionTestBed& Session() { return *session_; }
  net::NetTestLoop& Loop() { return session_->Loop(); }
  devserver::FrontServer& Front() { return session_->Front(); }
  devserver::GameServer& Game() { return session_->Game(); }
  core::GameAgent& Agent() { return session_->Agent(); }
  net::LoginNode& Node();

  // Starts the login chain and opens the login screen, as the game entry does.
  std::shared_ptr<LoginDialog> OpenLogin();
  // Waits until the screen shows the front server's answer with its start button.
  bool WaitForAnswer(const std::shared_ptr<LoginDialog>& screen);
  bool StepUntil(const std::function<bool()>& done) { return Loop().StepUntil(done); }
  void StepFrames(int frames) { Loop().StepFrames(frames); }
  // A player's tap: false when the control would not take it (hidden, gone, untouchable).
  static bool Tap(platform::GObject* control);

  // The open dialog of a row, as its class; null when not open.
  template <class T>
  std::shared_ptr<T> Dialog(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // Adds or replaces a UITemplate row (found before the sample table's).
  static void AddRow(ui::UITemplateRow row);
  // Opens a dialog by its row name and steps until it is open.
  std::shared_ptr<ui::UIDialog> Open(const std::string& name);
  // The front server's queries of a path ("/svrinfo", "/svrlist").
  int FrontQueries(std::string_view path) const;
  int GameLogins() const;

 private:
  std::unique_ptr<net::SessionTestBed> session_;
  std::unique_ptr<config::PackedTables> tables_;
};

}  // namespace login
