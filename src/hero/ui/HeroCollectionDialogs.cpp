#include "hero/ui/HeroCollectionDialogs.h"

#include "ui/UIHelper.h"

namespace hero {

platform::Task<std::shared_ptr<ui::UIDialog>> OpenDialogByName(std::string name) {
  // The row's own class: the manager finds the type registered under the row's code name.
  ui::UIConfig config = ui::UIHelper::GetConfig(name);  // logs a missing row
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIHelper::OpenDialog<ui::UIDialog>(std::move(config), ui::UIDialog::Args{});
}

}  // namespace hero
