#include "game/sweep/SweepStack.h"

#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

std::vector<std::shared_ptr<ui::UIDialog>> SweepStackDialogs() {
  std::vector<std::shared_ptr<ui::UIDialog>> out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (d && !d->IsMaskDialog() && d->state != ui::State::Close) out.push_back(d);
  }
  return out;
}

std::set<std::string> SweepStackNames() {
  std::set<std::string> names;
  for (const auto& d : SweepStackDialogs()) names.insert(d->dialogName);
  return names;
}

}  // namespace game
