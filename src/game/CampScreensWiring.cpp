#include "game/CampScreensWiring.h"

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/SlgUpgradeTipDialog.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/building/HelpData.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/SharedCells.h"

namespace game {

void CampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::TimeEffectDialog>("TimeEffectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgFirstAidDialog>("SlgFirstAidDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgUpgradeDialog>("SlgUpgradeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgUpgradeTipDialog>("SlgUpgradeTipDialog"));
  // The shared speed-up tip dialog's panel is the camp's speed-up tip; any other panel is left as it is.
  widget::SharedCellServices::Get().assignSpeedTip = [](platform::GComponent& fastTip,
                                                        const std::vector<pbproto::AccelerateItem>& list) {
    if (auto* tip = dynamic_cast<camp::SlgItemSpeedTip*>(&fastTip)) tip->Assign(&list);
  };
  // The camp building screens refresh when the home base's help node changes.
  camp::CampServices::Get().helpDataChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && agent->Get<home::HelpData>().IsDirty();
  };
}

}  // namespace game
