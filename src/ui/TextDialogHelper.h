// The user agreement and the privacy policy, as the login screens' and the settings
// page's text buttons show them: through the platform's privacy pages when
// `openPrivacyPages` shows them, otherwise from the raw text files of the assets
// ("userTip" and "userTip1" under "UserProtocol", "privateTip" under "PrivateProtocol")
// in the text dialog. A missing file opens no dialog: it is logged and shown as a tip.
//
//   button->OnClick().Add([](auto&) { ui::TextDialogHelper::OnUserClicked(); });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/tasks/Task.h"

namespace ui {

class TextDialogHelper {
 public:
  static constexpr const char* MissingText = "没有找到协议信息";

  static void OnUserClicked();
  static void OnPriClicked();
  // Loads the raw text files (the second only when named) and then opens the text dialog
  // with the title and both blocks.
  static platform::Task<> OpenTextDialog(std::string title, std::string fileName, std::string fileName2);

  // The privacy facade's text pages: true when it showed them (set at start-up).
  static inline std::function<bool()> openPrivacyPages;

 private:
  // The file's text; nothing (logged, with the tip) when it cannot be loaded.
  static platform::Task<std::optional<std::string>> LoadText(std::string fileName);
};

}  // namespace ui
