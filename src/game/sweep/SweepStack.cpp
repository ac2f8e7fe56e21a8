#include "game/sweep/SweepStack.h"

#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_SweepStack {

// The screens the main screen's pop-up queue opens by itself (the screens of the entries its rows
// name): they are no part of home, so the sweeps close them as they close the screens they opened.
std::set<std::string> PopupScreens() {
  std::set<std::string> names;
  const config::SystemPopupTable& popups = config::SystemPopupTable::Instance();
  const config::SystemUnlockTable& entries = config::SystemUnlockTable::Instance();
  if (!popups.IsLoaded() || !entries.IsLoaded()) return names;
  for (const config::SystemPopup& row : popups.RawData()) {
    const config::SystemUnlock* entry = entries.Get(row.Name);
    if (entry && !entry->Dialog.empty()) names.insert(entry->Dialog);
  }
  return names;
}

}  // namespace detail_SweepStack

std::vector<std::shared_ptr<ui::UIDialog>> SweepStackDialogs() {
  std::vector<std::shared_ptr<ui::UIDialog>> out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (d && !d->IsMaskDialog() && d->state != ui::State::Close) out.push_back(d);
  }
  return out;
}

std::set<std::string> SweepStackNames() {
  const std::set<std::string> popups = detail_SweepStack::PopupScreens();
  std::set<std::string> names;
  for (const auto& d : SweepStackDialogs())
    if (!popups.count(d->dialogName)) names.insert(d->dialogName);
  return names;
}

}  // namespace game
