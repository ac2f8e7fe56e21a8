// The user agreement and the privacy policy, as the login screens' text buttons show
// them: through the platform's privacy pages when `openPrivacyPages` shows them,
// otherwise as raw text files ("UserAgreement", "PrivacyPolicy") in the text dialog.
//
//   button->OnClick().Add([](auto&) { ui::TextDialogHelper::OnUserClicked(); });
#pragma once

#include <functional>
#include <string>

#include "platform/tasks/Task.h"

namespace ui {

class TextDialogHelper {
 public:
  static void OnUserClicked();
  static void OnPriClicked();
  // Loads the raw text file and shows it under the title's SystemTip text; a missing
  // file is logged and shown as a tip.
  static platform::Task<> ShowTextFile(std::string titleKey, std::string fileName);

  // The privacy facade's text pages: true when it showed them (set at start-up).
  static inline std::function<bool()> openPrivacyPages;
};


}  // namespace ui
