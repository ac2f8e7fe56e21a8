#include "game/CampScreensWiring.h"

#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "game/DialogRegistry.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/SharedCells.h"

namespace game {

void CampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::TimeEffectDialog>("TimeEffectDialog"));
  // The shared speed-up tip dialog's panel is the camp's speed-up tip; any other panel is left as it is.
  widget::SharedCellServices::Get().assignSpeedTip = [](platform::GComponent& fastTip,
                                                        const std::vector<pbproto::AccelerateItem>& list) {
    if (auto* tip = dynamic_cast<camp::SlgItemSpeedTip*>(&fastTip)) tip->Assign(&list);
  };
}

}  // namespace game
