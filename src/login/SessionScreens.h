// The session's screens and scenes as the rest of the client provides them: message
// boxes, tips, the network mask and dialogs through UIHelper; the boot and home
// scenes through the scene helper. Installed at start-up in place of the session's
// neutral hooks.
//
//   login::SessionScreens::Install();   // net::SessionHooks::Ui() and Game() from here on
#pragma once

#include <string_view>

#include "net/SessionHooks.h"

namespace login {

class SessionScreens : public net::ISessionUi {
 public:
  void ShowMessageBox(net::MessageBoxRequest request) override;
  void ShowTip(std::string_view text) override;
  void ShowRollingTip(const pbproto::SystemTipNotify& notify) override;
  void OpenNetworkMask() override;
  void CloseNetworkMask() override;
  bool IsDialogOpen(std::string_view name) override;
  void OpenDialog(std::string_view name) override;
  void EnableStageInput() override;
  std::string SystemTip(std::string_view key) override;
  platform::Task<> LoadCommons(bool isBootStage) override;
  void ClearPackageReplacements() override;

  // Fills net::SessionHooks' screens and scenes with these.
  static void Install();
};

class SessionScenes : public net::ISessionGame {
 public:
  bool IsBootScene() override;
  void SwitchToBootScene() override;
  // The home scene; the tutorial battle and the mini-games come with their libraries.
  void EnterHome() override;
};

}  // namespace login
