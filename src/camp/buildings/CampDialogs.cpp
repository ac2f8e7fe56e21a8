/*
 * Opens a dialog by name, the int overload boxing its argument and forwarding to the general one.
 */
#include "camp/buildings/CampDialogs.h"

#include <any>

#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

platform::Task<std::shared_ptr<ui::UIDialog>> CampDialogs::Open(std::string name, std::int32_t arg) {
  return Open(std::move(name), ui::UIDialog::Args(arg));
}

platform::Task<std::shared_ptr<ui::UIDialog>> CampDialogs::Open(std::string name, ui::UIDialog::Args args) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  // Without a dialog name there is nothing to open, and the awaiting caller gets null.
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), std::move(args));
}

}  // namespace camp
