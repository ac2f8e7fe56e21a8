/*
 * Checks the camp and march wiring by using what it sets up: screens are opened by name, service
 * slots are called, and the requests that reach the local server are read back. One test goes
 * through the whole boot, three call Install on a smaller bed, and the coach camp test registers
 * its single screen itself. The smaller tests share one path: types go to the dialog manager, a
 * package and a template row make the screen buildable, data arrives by server push or login, and
 * the loop is stepped until the screen has answered. Config tables are shared instances, so rows
 * loaded from text are unloaded again.
 */
#include "game/CampMarchWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/BeastItem.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBuildingBeastTrainingDialog.h"
#include "camp/buildings/SlgBuildingHospitalDialog.h"
#include "camp/buildings/SlgSupplyDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/testing/PackedTables.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "mapscreens/SlgCoachOperationDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/camptrainer.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerDetailData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {
namespace {

// Through the real start-up: the screens open by their row names, the purchase and feed slots are
// filled and the team screens draw their soldier cells as beast cells.
TEST(CampMarchWiringTest, TheScreensAndTheirSlotsAreWired) {
  // Created ahead of the boot, because the wait below looks for a line that is logged while the
  // boot runs.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  // The registry and the slots are filled during start-up, so the checks below have no meaning
  // until the boot has reported its end.
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name :
       {"SlgMainCityDialog", "SlgQueueDialog", "SlgWaitQueueDialog", "SlgBuildingHospitalDialog", "SlgSoldierListDialog",
        "SlgOtherSoldierListDialog", "SlgBMsgBoardDialog", "SlgBWriteMsgDialog", "SlgSupplyDialog", "SlgBuildingBeastCampDialog",
        "SlgBuildingBeastTrainingDialog", "SlgCoachOperationDialog", "SlgAssitantDialog", "SlgAssembleTimeDialog",
        "SlgAssembleDialog", "SlgAssembleTeamDetailDialog"}) {
    // EXPECT lets the loop go on after a missing name, so one run reports every screen that is not
    // registered.
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(camp::CampServices::Get().makePay);
  EXPECT_TRUE(camp::CampServices::Get().viewHospitalFeed);
  // The barracks level tip and the share popup are built for their package items.
  for (const char* url : {"ui://Slb_BeastCamp/Unit_CampTip", "ui://SlgAssemble/Unit_ShareTip"}) {
    // This has to stop the test on failure, since the tip's creator is called straight after the
    // loop.
    ASSERT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  // The created tip is owned only by a temporary that lives to the end of this expression, which
  // is long enough for comparing the cast pointer with null.
  EXPECT_NE(dynamic_cast<camp::SlgBeastCampTip*>(
                platform::UIObjectFactory::GetPackageItemExtension("ui://Slb_BeastCamp/Unit_CampTip")().get()),
            nullptr);
  // The player details merged by the player-detail node reach the board's like counts.
  ASSERT_TRUE(player::PlayerDetailData::CachePlayerInfo);
  pbproto::PlayerDetailInfo bob;
  bob.PlayerUid = "1002";
  bob.popularity = 12;
  // The hook files the details under PlayerUid in the default agent's board data, so player 1002's
  // popularity of 12 comes back below as a like count of 12.
  player::PlayerDetailData::CachePlayerInfo(bob);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(camp::SlgBMsgBoardHelper::GetPlayerLocalPopNumber(*agent, "1002"), 12u);
  const auto& draw = modes::TeamScreenServices::Get().drawBeastItem;
  ASSERT_TRUE(draw);
  // Names, types and two further heading lines come before the data, which leaves level 2, Wolf,
  // as the only row.
  player::LoadCsvText(config::CampSoldierLevelTable::Instance(), "Level,Name,QuaId\nint32,string,int32\na,b,c\n,,\n2,Wolf,1\n");
  platform::GComponent cell;
  auto name = std::make_shared<platform::GTextField>();
  // A bare component with one named text field is enough of a cell here: level 2 picks the row
  // above, and its name lands in this field.
  name->SetName("nameTxt");
  cell.AddChild(name);
  draw(cell, 2, 30);
  EXPECT_EQ(name->Text(), "Wolf");
  // The trainer test loads its own rows into this same table, so the ones made up here must not
  // stay behind.
  config::CampSoldierLevelTable::Instance().Unload();
}

// The hospital screen registered at start-up collects a finished cure from the local server's camp.
TEST(CampMarchWiringTest, TheRegisteredHospitalScreenCollectsAFinishedCure) {
  camp::CampTestBed bed;
  bed.LogIn("t-ann");
  // The cure pushed below ends at 9500, so at 10000 it has been over for 500.
  bed.SetNow(10000);
  CampMarchWiring::Install();
  // Must follow Install, because the manager is handed the types the registry holds at this
  // moment.
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  camp::CampTestBed::AddPackageFile("Slb_Hospital.json");
  bed.AddDialogRow("SlgBuildingHospitalDialog", "SlgBuildingHospitalDialog").Package = {"Slb_Hospital"};
  player::LoadCsvText(config::CampHospitalLevelTable::Instance(), "Level,Capacity\nint32,int32\na,b\n,\n1,100\n");
  bool feedMarked = false;
  // Set after Install, which assigns this slot itself and would overwrite the flag. Only the call
  // made on opening is checked here, not the marking of the feed.
  camp::CampServices::Get().viewHospitalFeed = [&] { feedMarked = true; };
  // The id is the one the screen is opened with, and level 1 matches the only row of the capacity
  // table.
  bed.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10601, "Level": 1, "StartTime": 0, "EndTime": 0,
      "Skin": 0, "OpenCampAttr": 0}]})");
  // Three level 1 soldiers were healing from 9000 to 9500 and none are listed as ready, so the
  // receive request expected below can only concern this finished batch.
  bed.Push("CampHospitalNotify", R"({"isInit": true, "Soldier": [], "HealingSoldier": [{"Lv": 1, "Count": 3}],
      "StartTime": 9000, "LastHealTime": 9000, "EndTime": 9500, "SpeedUpSecond": 0})");
  auto task = camp::CampDialogs::Open("SlgBuildingHospitalDialog", 10601);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_NE(dynamic_cast<camp::SlgBuildingHospitalDialog*>(task.Result().get()), nullptr);
  EXPECT_TRUE(feedMarked);
  // Waiting for one request also makes the index 0 below valid.
  ASSERT_TRUE(bed.WaitFor("CampHospitalRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest")[0].reqType,
            pbproto::CampHospitalRequestType::CampHospitalReqReceive);
  ui::UIHelper::CloseDialog("SlgBuildingHospitalDialog", true);
  // Anything the close leaves for later frames gets its turn while the bed still exists.
  bed.Loop().StepFrames(2);
  config::CampHospitalLevelTable::Instance().Unload();
}

// The trainer screen registered at start-up receives finished units on entry and shows where the
// beasts are through the force cells registered with it.
TEST(CampMarchWiringTest, TheRegisteredTrainerScreenReceivesAndShowsTheForces) {
  camp::CampTestBed bed;
  bed.LogIn("t-ann");
  bed.SetNow(10000);
  CampMarchWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  camp::CampTestBed::AddPackageFile("Slb_BeastTrain.json");
  bed.AddDialogRow("SlgBuildingBeastTrainingDialog", "SlgBuildingBeastTrainingDialog").Package = {"Slb_BeastTrain"};
  // The single row is for level 1, the level the camp is pushed with, and its MaxSoldierLv of 2
  // covers both soldier rows loaded next.
  player::LoadCsvText(config::CampTrainerLevelTable::Instance(),
                      "Level,MaxSoldierLv,EachMaxSoldier,EachMaxUpgradeSoldier,MaxSoldier\n"
                      "int32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n1,2,5,5,100\n");
  player::LoadCsvText(config::CampSoldierLevelTable::Instance(),
                      "Level,Name,TrainCostSec\nint32,string,int32\na,b,c\n,,\n1,Pup,10\n2,Wolf,20\n");
  bed.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10501, "Level": 1, "StartTime": 0, "EndTime": 0,
      "Skin": 0, "OpenCampAttr": 0}]})");
  bed.Push("CampTrainerNotify", R"({"isInit": true, "info": {"TrainingEfficient": 1, "RealTrainingCost": 10,
      "SoldierList": [{"Lv": 2, "Count": 7}], "AllSoldierList": [{"Lv": 2, "Count": 7}]}})");
  // Nothing is left to train and 3 trained units wait; the end time of 9500 lies before the
  // clock's 10000, so entering the screen has units to receive.
  bed.Push("CampTrainerTrainingNotify", R"({"TrainingSoldier": {"Lv": 2, "Count": 0}, "TrainedSoldier": {"Lv": 2,
      "Count": 3}, "StartTime": 9000, "EndTime": 9500, "IsUp": false, "UpgradingSoldierLv": 0,
      "NextTrainPassedTime": 0, "IsHelped": false, "SpeedUpSecond": 0})");
  auto task = camp::CampDialogs::Open("SlgBuildingBeastTrainingDialog", 10501);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto* dialog = dynamic_cast<camp::SlgBuildingBeastTrainingDialog*>(task.Result().get());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(bed.WaitFor("CampTrainerRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::CampTrainerRequest>("CampTrainerRequest")[0].reqType,
            pbproto::CampTrainerRequestType::CampTrainerReqReceive);
  dialog->ShowForceInfo();
  ASSERT_NE(dialog->_forceInfoList, nullptr);
  ASSERT_GE(dialog->_forceInfoList->NumChildren(), 1);
  // The cast holds only if the list built its cell as the class Install registered; an
  // unregistered cell would be a plain component and give null.
  auto* cell = dynamic_cast<camp::BeastForceInfoItem*>(dialog->_forceInfoList->GetChildAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(dialog->_forceInfoPanel->Visible());
  ui::UIHelper::CloseDialog("SlgBuildingBeastTrainingDialog", true);
  bed.Loop().StepFrames(2);
  config::CampTrainerLevelTable::Instance().Unload();
  config::CampSoldierLevelTable::Instance().Unload();
}

// The demo login's march team (the housekeeper figure's script) belongs to the first coach camp:
// the camp's screen, opened as its building's tap opens it, counts the team's soldiers against
// its limit.
TEST(CampMarchWiringTest, TheLoginsMarchTeamShowsOnItsCoachCampsScreen) {
  // Declared before the bed and therefore destroyed after it.
  config::PackedTables packed;
  packed.Load(typeid(config::CampTable));
  camp::CampTestBed bed({"testdata/server/session.json", "testdata/server/housekeeper-figure.json"});
  bed.LogIn("t-ann");
  // No camp data is pushed by hand in this test, so the team must have come with the login from
  // the two session scripts.
  const pbproto::CampCoachInfo* team = bed.Agent().Get<camp::SlgBCoachData>().Find(10901);
  ASSERT_NE(team, nullptr);
  ASSERT_EQ(team->CampCoachSlots.size(), 1u);
  EXPECT_EQ(team->CampCoachSlots[0].HeroUid, "h1");
  // CampMarchWiring::Install does not add this screen, so its type is given to the manager
  // directly.
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<camp::SlgBuildingCoachDialog>("SlgBuildingCoachDialog")});
  camp::CampTestBed::AddPackageFile("CampBuildingsScreens.json");
  bed.AddDialogRow("SlgBuildingCoachDialog", "SlgBuildingCoachDialog").Package = {"CampBuildingsScreens"};
  auto task = camp::CampDialogs::Open("SlgBuildingCoachDialog", 10901);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto* coach = dynamic_cast<camp::SlgBuildingCoachDialog*>(task.Result().get());
  ASSERT_NE(coach, nullptr);
  ASSERT_NE(coach->_numValue, nullptr);
  // The team has 30 soldiers and the limit is 50.
  EXPECT_EQ(coach->_numValue->Text(), "30/50");
  ui::UIHelper::CloseDialog("SlgBuildingCoachDialog", true);
  bed.Loop().StepFrames(2);
}

// The order sheet registered at start-up opens through the world map's opener and asks the local
// server for the cost of the opener's behaviour.
TEST(CampMarchWiringTest, TheRegisteredOrderSheetOpensFromTheMapAndAsksForTheCost) {
  worldmap::WorldViewTestBed view;
  worldmap::WorldMapTestBed& bed = view.Bed();
  CampMarchWiring::Install();
  camp::CampTestBed::AddPackageFile("SlgCoachOperation.json");
  // This bed is not the camp bed of the other tests, so the template row, its lookup, the UI hooks
  // and the dialog manager are set up by hand.
  ui::UITemplateRow row;
  row.Name = "SlgCoachOperationDialog";
  row.Package = {"SlgCoachOperation"};
  row.Component = "SlgCoachOperationDialog";
  row.Layer = ui::DialogLayer::Popop;
  row.Tag = {"SlgOperation"};
  ui::UITemplateSource::SetLookup([&](std::string_view n) -> const ui::UITemplateRow* { return n == row.Name ? &row : nullptr; });
  ui::UIHelper::InstallHooks();
  ui::UIDialogManager::Instance().Init(DialogRegistry::Types(), {});
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  view.Rest(0.5f);
  auto monster = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  // Tile 3:4 is one step from 3:3, where the team expected at the end stands.
  monster->TileIndex = worldmap::TilePosHelper::TileToIndex(3, 4);
  pbproto::CoachCostParam cost;
  // The request must carry this same value, which shows that the opener's cost parameter reached
  // the sheet.
  cost.Type = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackSnake;
  worldmap::SlgViewHelper::OpenCoachOperation(view.World(), worldmap::SlgCoachOperationType::Conquer, monster, cost);
  // The opener's result is not awaited, so the arrival of the request serves as the sign that the
  // sheet is up; only then is it looked up.
  ASSERT_TRUE(bed.WaitFor("SlgCoachBehaviorCostRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::SlgCoachBehaviorCostRequest>("SlgCoachBehaviorCostRequest")[0].Behavior(),
            pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackSnake);
  auto sheet = ui::UIHelper::GetDialog<mapscreens::SlgCoachOperationDialog>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->CoachModel()->Index, 2);  // team 2 on 3:3 is the nearest free one
  ui::UIHelper::CloseDialog("SlgCoachOperationDialog", true);
  bed.Loop().StepFrames(2);
  // The lookup captures the local row by reference and returns its address, so it is removed
  // before the row goes out of scope, and after the sheet has closed.
  ui::UITemplateSource::SetLookup(nullptr);
}

}  // namespace
}  // namespace game
