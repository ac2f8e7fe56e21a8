// Selects and opens the home tabs (the main screen, heroes, tribe, world, ...) and
// closes hidden tab screens when assets are unloaded. The tab lives in HomeData,
// which a call here creates when it does not exist yet; the tab bar widget of the
// main screen, once it exists, is refreshed through the `refreshTab` slot.
//
//   login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
//   login::HomeTabHelper::OpenDialog();   // the current tab's screen, through its entry handler
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"

namespace config {
class SystemUnlockTable;
}

namespace login {

class HomeTabHelper {
 public:
  static void SetHomeTab(config::SystemUnlockID id);
  // Main without an agent.
  static config::SystemUnlockID GetHomeTab();
  // The current tab's SystemUnlock row, its entry handler, and the handler's click
  // action; nothing when the row does not exist.
  static void OpenDialog();
  // With TrimHomeTabDialog: closes the tab screens that are open and hidden, unless the
  // active stack's top dialog is in their stack ("MainDialog" is never closed).
  static void TrimDialogs();
  // The SystemUnlock table, loaded from the data bundle on first use.
  static config::SystemUnlockTable& UnlockTable();
  // HomeTabDialogs: the tab screens that may be closed while hidden.
  static std::vector<std::string> TabDialogs();

  // HomeTabWidget.RefreshTab of the main screen's tab bar; empty while there is none.
  static inline std::function<void(config::SystemUnlockID)> refreshTab;
};

// One tutorial condition of the home screen.
class MainGuideHelper {
 public:
  // True when no battle pass of the thousand-draw kind exists, or its first row's
  // reward has been drawn (reward state 2).
  static bool CheckKiol();
};

}  // namespace login
