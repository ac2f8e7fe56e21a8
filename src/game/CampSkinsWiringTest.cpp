/*
 * Checks the camp skin slots from two sides. The first test boots the whole start-up and looks at
 * what is filled; the other two log a player in on a camp test bed, run only this wiring and call
 * the slots as the profile panel or an item would. Those two also hand the registry's types to the
 * dialog manager and add the dialog row themselves. Slots, tips and tables are shared between
 * tests, so each of the two ends by putting back the slots it called.
 */
#include "game/CampSkinsWiring.h"

#include <gtest/gtest.h>

#include "camp/base/SLBVisitorDialog.h"
#include "camp/buildings/SeasonCardDialog.h"
#include "camp/skins/CampSkinScreens.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampSkinTable.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "item/ItemServices.h"
#include "net/messages/msgboard.pb.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up: the visit opens by its row name, the profile's visit button and the
// visit's season medal are filled.
TEST(CampSkinsWiringTest, TheVisitAndItsSlotsAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  // The log line marks the end of the start-up. An assert, because the checks below mean nothing
  // if the boot never gets there.
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"SLBVisitorDialog", "CampSkinSelectDialog", "CampSkinDetailDialog", "CampDecorateDialog",
                           "SlgBuildingCustomizationDialog", "SlgBuildingCustomizationStarUpDialog", "SlgSkinUpgradeDialog",
                           "SlgBuildingSkinChangeDialog", "SlgBuildingSkinNewGetDialog", "SlgSkinPreviewDialog",
                           "SlgBuildingSkinSkillDialog", "SeasonCardDialog"}) {
    // The name is streamed so that a failure tells which row is missing.
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(item::ItemServices::Get().openTip);
  const auto& card = camp::SeasonCardServices::Get();
  EXPECT_TRUE(card.active && card.drawn && card.rewardEnded && card.cardsChanged && card.buyEndTime && card.claim);
  EXPECT_TRUE(social::PlayerInfoPanel::visitPlayer);
  // An assert, since the next check calls the slot and an empty one must end the test here.
  ASSERT_TRUE(camp::CampVisitServices::Get().seasonLivenessIcon);
  // No season running: no medal for any value.
  EXPECT_EQ(camp::CampVisitServices::Get().seasonLivenessIcon(100), "");
}

// The profile's visit button, as installed, asks the local server for the visited board and,
// from a battle scene, refuses the visit.
TEST(CampSkinsWiringTest, TheProfilesVisitAsksForTheBoardAndIsRefusedInABattle) {
  camp::CampTestBed bed;
  bed.LogIn("t-ann");
  CampSkinsWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.AddDialogRow("SLBVisitorDialog", "SLBVisitorDialog", ui::DialogLayer::Root);
  // The tips are static and may hold those of an earlier test; cleared, the last one can only come
  // from this visit.
  camp::CampTestBed::Tips().clear();
  platform::SceneManager::Register("Battle");
  platform::SceneManager::LoadScene("Battle", platform::LoadSceneMode::Single);
  // Lets the scene change take effect before the visit asks which scene is running.
  bed.Loop().StepFrames(1);
  pbproto::PlayerDetailInfo bob;
  bob.PlayerUid = "1002";
  social::PlayerInfoPanel::visitPlayer(bob);
  // At least one request must be there before sent[0] is read. The board is asked for even though
  // the visit is then refused.
  ASSERT_TRUE(bed.WaitFor("MsgBoardRequest", 1));
  const auto sent = bed.Sent<pbproto::MsgBoardRequest>("MsgBoardRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::MsgBoardRequestType::MsgBoardEnterMsgBoard);
  EXPECT_EQ(sent[0].TargetPlayerUid(), "1002");
  // Gives a dialog the frames to appear, so that finding none means a refusal and not an opening
  // still under way.
  bed.Loop().StepFrames(2);
  EXPECT_EQ(ui::UIHelper::GetDialog<camp::SLBVisitorDialog>(), nullptr);
  ASSERT_FALSE(camp::CampTestBed::Tips().empty());
  EXPECT_EQ(camp::CampTestBed::Tips().back(), "RejectVisit");
  social::PlayerInfoPanel::visitPlayer = nullptr;
  camp::CampVisitServices::Reset();
}

// The camp skin item's tip, as installed, opens the skin's detail with the item id.
TEST(CampSkinsWiringTest, ACampSkinItemsTipOpensTheSkinDetail) {
  camp::CampTestBed bed;
  bed.LogIn("t-ann");
  // Copied before Install overwrites the slot, and put back on the last line.
  const auto saved = item::ItemServices::Get().openTip;
  CampSkinsWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  camp::CampTestBed::AddPackageFile("SlbSkin.json");
  bed.AddDialogRow("CampSkinDetailDialog", "CampSkinDetailDialog").Package = {"SlbSkin"};
  player::LoadCsvText(config::CampSkinTable::Instance(),
                      "ID,CollectID,CampSkinGroup,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n301,1,1,Gold Hall\n");
  item::ItemServices::Get().openTip(item::ItemTipKind::CampSkin, 301);
  // The dialog does not open within the tip's call, so frames are run until it exists, and two
  // more before its fields are read.
  ASSERT_TRUE(bed.Loop().StepUntil([] { return ui::UIHelper::GetDialog<camp::CampSkinDetailDialog>() != nullptr; }));
  bed.Loop().StepFrames(2);
  auto dialog = ui::UIHelper::GetDialog<camp::CampSkinDetailDialog>();
  EXPECT_EQ(dialog->_skinId, 301);
  ASSERT_NE(dialog->_skinName, nullptr);
  EXPECT_EQ(dialog->_skinName->Text(), "Gold Hall");
  // Closed before the table is unloaded, so that no open dialog is left over a skin row that is
  // gone.
  ui::UIHelper::CloseDialog("CampSkinDetailDialog", true);
  bed.Loop().StepFrames(2);
  config::CampSkinTable::Instance().Unload();
  item::ItemServices::Get().openTip = saved;
}

}  // namespace
}  // namespace game
