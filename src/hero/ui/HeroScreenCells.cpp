/*
 * Opens dialogs by name for the hero screens, and holds the hero uid shared with the star-return
 * dialog.
 */
#include "hero/ui/HeroScreenCells.h"

#include "core/Log.h"
#include "hero/ui/HeroCollectionDialogs.h"

namespace hero {

platform::Task<> OpenDialogByName(std::string name, std::function<void(ui::UIDialog&)> assign) {
  // A null dialog skips assign.
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenDialogByName(std::move(name));
  if (dialog && assign) assign(*dialog);
}

std::string& StarReturnReqHeroUID() {
  // One string per process, returned by reference for callers to set.
  static std::string uid;
  return uid;
}

void LogNotAView(const std::string& name) {
  core::Log::Error("[HeroScreens] " + name + " does not take the arguments the hero screens pass");
}

}  // namespace hero
