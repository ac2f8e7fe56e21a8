/*
 * Opens a replay screen by its template row name, and gives null when no template is found or its
 * config has an empty dialog name.
 */
#include "replay/CombatViews.h"

#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace replay {

platform::Task<std::shared_ptr<ui::UIDialog>> OpenCombatView(std::string name) {
  if (!ui::UITemplateSource::Find(name)) co_return nullptr;  // a screen not built here
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIHelper::OpenDialog<ui::UIDialog>(std::move(config), ui::UIDialog::Args{});
}

}  // namespace replay
