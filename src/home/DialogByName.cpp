/*
 * Looks up a dialog's configuration by name and passes it with the arguments to the dialog
 * manager; an empty DialogName yields null instead of a dialog.
 */
#include "home/DialogByName.h"

#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {

// Both parameters are taken by value, so the coroutine owns them while it is suspended.
platform::Task<std::shared_ptr<ui::UIDialog>> DialogByName::Open(std::string name, ui::UIDialog::Args args) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), std::move(args));
}

}  // namespace home
