#include "game/CampScreensWiring.h"

#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/SlgUpgradeTipDialog.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "home/building/TalentHelper.h"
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
  DialogRegistry::Add(ui::MakeDialogType<camp::ItemSpeedDetailDialog>("ItemSpeedDetailDialog"));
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
  // The home research's speed-up screen asks the home research rules.
  auto& camp = camp::CampServices::Get();
  camp.homeSpeedItemList = [] { return home::TalentHelper::GetSpeedItemList(); };
  camp.homeResearchEndTime = [](std::int32_t talentId) -> std::int64_t {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? home::TalentHelper::GetInResearchTalentTime(*agent, talentId) : -1;
  };
  camp.homeAutoSpeedUp = [](std::int64_t endTime) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? home::TalentHelper::AutoSpeedUp(*agent, endTime) : std::vector<pbproto::AccelerateItem>{};
  };
  camp.homeSpeedUpMinutes = [](const std::vector<pbproto::AccelerateItem>& list) {
    return home::TalentHelper::GetTotalTime_Minute(list);
  };
  camp.reqHomeTalentSpeedUp = [](std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      home::BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestAccelerate, talentId, &items,
                                      nullptr);
    }
  };
  camp.homeResearchChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr &&
           (agent->Get<home::BuildingTalentData>().IsDirty() || agent->Get<home::BuildingData>().IsDirty());
  };
}

}  // namespace game
