// Stands in for the login screen until it is built: opened by the game entry as
// "LoginDialog", it waits for the login chain the entry started (platform login,
// front server), accepts the server the front server chose, runs the game login
// and then ends the program: exit code 0 once GameLoginNotify accepted the login.
//
//   game::DialogRegistry::Add(ui::MakeDialogType<client::StandInLoginDialog>("LoginDialog"));
//   client::StandInLoginDialog::InstallTemplate();   // its UITemplate row, beside the table's
#pragma once

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace client {

class StandInLoginDialog : public ui::UIDialog {
 public:
  // The dialog's row ("LoginDialog": package "BootLogin", component "LoginDialog",
  // layer Root), answered before the UITemplate table is asked.
  static void InstallTemplate();
  // The game login succeeded in this run.
  static inline bool LoggedIn = false;

  void OnOpen() override;

 private:
  static platform::Task<> Run();
};

}  // namespace client
