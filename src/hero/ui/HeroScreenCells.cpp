#include "hero/ui/HeroScreenCells.h"

#include "core/Log.h"

namespace hero {

platform::Task<> OpenDialogByName(std::string name, std::function<void(ui::UIDialog&)> assign) {
  // The row's own class: the manager finds the type registered under the row's code name.
  ui::UIConfig config = ui::UIHelper::GetConfig(name);  // logs a missing row
  if (config.DialogName.empty()) co_return;
  auto dialog = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(std::move(config), ui::UIDialog::Args{});
  if (dialog && assign) assign(*dialog);
}

std::string& StarReturnReqHeroUID() {
  static std::string uid;
  return uid;
}

void LogNotAView(const std::string& name) {
  core::Log::Error("[HeroScreens] " + name + " does not take the arguments the hero screens pass");
}

}  // namespace hero
