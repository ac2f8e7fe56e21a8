#include "game/CampMarchWiring.h"

#include "camp/buildings/CampBubbles.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBMsgBoardDialog.h"
#include "camp/buildings/SlgBuildingBeastTrainingDialog.h"
#include "camp/buildings/SlgBuildingHospitalDialog.h"
#include "camp/buildings/SlgMainCityDialog.h"
#include "camp/buildings/SlgQueueDialog.h"
#include "camp/buildings/SlgSupplyDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "commerce/PayHelper.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "hero/ui/UnitRole.h"
#include "mapscreens/SlgAssembleDialogs.h"
#include "mapscreens/SlgAssitantDialog.h"
#include "mapscreens/SlgCoachOperationDialog.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "mapscreens/UnitShareTip.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/messages/pay.pb.h"
#include "player/PlayerDetailData.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendsData.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"

namespace game {

void CampMarchWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgMainCityDialog>("SlgMainCityDialog"));
  // The queue dialog also answers the factory slots' locked page (ISlgQueueDialog.AssignLock).
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgQueueDialog>("SlgQueueDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgWaitQueueDialog>("SlgWaitQueueDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingHospitalDialog>("SlgBuildingHospitalDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSoldierListDialog>("SlgSoldierListDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBMsgBoardDialog>("SlgBMsgBoardDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBWriteMsgDialog>("SlgBWriteMsgDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgSupplyDialog>("SlgSupplyDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingBeastCampDialog>("SlgBuildingBeastCampDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingBeastTrainingDialog>("SlgBuildingBeastTrainingDialog"));
  // The world map's march orders open the order sheet through its view (ISlgCoachOperationView).
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCoachOperationDialog>("SlgCoachOperationDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgAssitantDialog>("SlgAssitantDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgAssembleTimeDialog>("SlgAssembleTimeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgAssembleDialog>("SlgAssembleDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgAssembleTeamDetailDialog>("SlgAssembleTeamDetailDialog"));
  camp::SlgBuildingUnlockItem::Register();
  camp::HospitalItem::Register();
  camp::HospitalPopUp::Register();
  camp::ResBar::Register();
  camp::BeastForceInfoItem::Register();
  camp::BeastLevelInfoList::Register();
  camp::BeastLevelInfoItem::Register();
  // The barracks level tip is the beast camp package's tip item.
  camp::SlgBeastCampTip::Register("ui://Slb_BeastCamp/Unit_CampTip");
  // The cost and condition rows of the hospital's and trainer's screens.
  camp::UnitSlgCostTime::Register("ui://Slb_Hospital/Unit_CostTime");
  camp::UnitSlgCostTime::Register("ui://Slb_BeastTrain/Unit_CostTime");
  camp::UnitSlgConditionItem::Register("ui://Slb_BeastTrain/Unit_Cond");
  mapscreens::UnitShareTip::Register();
  // The soldier lists' hero rows show each hero in the shared hero cell.
  hero::UnitRole::Register("ui://SlgSoldierList/Unit_Role");

  auto& camp = camp::CampServices::Get();
  // A locked build queue is bought through the cash purchase.
  camp.makePay = [](const std::string& goodsId) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      commerce::PayHelper::MakePay(*agent, goodsId, pbproto::PayType::PayDefault, "");
    }
  };
  // Opening the hospital marks its entry of the event feed read.
  camp.viewHospitalFeed = [] {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) social::InfoFlowHelper::ViewHospital(*agent);
  };
  // The message board: friends, the writers' heads, and the like counts of the merged player details.
  camp.isFriend = [](const std::string& uid) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && agent->Get<social::FriendsData>().IsFriend(uid);
  };
  camp.assignDecorationHead = [](platform::GObject* head, const std::string& decoration) {
    if (auto* unit = dynamic_cast<social::UnitHead*>(head)) unit->Assign(decoration, true, false);
  };
  player::PlayerDetailData::CachePlayerInfo = [](const pbproto::PlayerDetailInfo& info) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      agent->Get<camp::SlgBMsgBoardData>().CachePlayerInfos.insert_or_assign(info.PlayerUid, info);
    }
  };
  // The team screens' soldier cells are the camp's beast cells.
  modes::TeamScreenServices::Get().drawBeastItem = [](platform::GComponent& item, std::int32_t level, std::int64_t count) {
    mapscreens::FillSoldierCell(&item, level, count);
  };
}

}  // namespace game
