#include "game/EquipScreensWiring.h"

#include <gtest/gtest.h>

#include "battle/units/HeroHelper.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"
#include "net/messages/equip.pb.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class EquipScreensWiringTest : public BootedGameTest {};

// Through the real start-up: the hero screens' "EquipDetailDialog" row opens the equipment
// detail, which shows the piece of the default agent's node; the growth jump is filled.
TEST_F(EquipScreensWiringTest, TheDetailOpensByRowNameOnThePieceOfTheNode) {
  EXPECT_TRUE(battle::HeroHelper::jumpToHeroUpgradeDialog);
  EXPECT_TRUE(item::ItemServices::Get().openTip);
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::EquipNotify push;
  push.isInit = true;
  pbproto::EquipInfo piece;
  piece.EquipUid = "e1";
  piece.EquipID = 1;
  push.infoList.push_back(piece);
  agent->Get<gear::EquipData>().HandleEvent(push);
  hero::OpenDialogAs<hero::IEquipDetailDialog>("EquipDetailDialog", [](hero::IEquipDetailDialog& d) { d.Assign("e1", false); });
  std::shared_ptr<gear::EquipDetailDialog> detail;
  ASSERT_TRUE(bed.StepUntil([&] {
    detail = ui::UIHelper::GetDialog<gear::EquipDetailDialog>();
    return detail && detail->held && detail->held->EquipUid == "e1";
  }));
  EXPECT_EQ(detail->wrapInfo.ID(), 1);
  EXPECT_NE(detail->itemName, nullptr);
}

}  // namespace
}  // namespace game
