#include "mapscreens/SlgWorldPresenter.h"

#include <utility>

#include "core/NodeIns.h"
#include "mapscreens/SlgWorldDialog.h"
#include "ui/UIHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace mapscreens {

void SlgWorldPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  worldmap::SlgWorldDriver* driver = core::NodeIns<worldmap::SlgWorldDriver>::node.Get();
  if (!driver || !driver->HasWorld()) return;
  // Taken whether or not the screen is open: a mark of a tick nobody saw must not refresh later.
  if (!std::exchange(driver->GetWorld().Marks().view, false)) return;
  if (auto screen = ui::UIHelper::GetDialog<SlgWorldDialog>()) screen->OnWorldUpdate();
}

}  // namespace mapscreens
