/*
 * Runs the report dialog through its life in a test session: reports are pushed, the dialog is
 * opened and compared with exact text, a second push arrives while it is open, and a tap on the
 * mask closes it. The monster name lookup is also checked alone, including its fallbacks. Names
 * come from a world-map version owned by the fixture and installed globally for the length of a
 * test.
 */
#include "home/housekeeper/HouseKeeperReportDialog.h"

#include <gtest/gtest.h>

#include "config/ServerTipTable.h"
#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipTable.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "worldmap/world/SlgTableHelper.h"

namespace home {
namespace housekeeper_report_test {

// The report dialog over report pushes of the missions script's session; monsters 10001
// (rhino), 10002 (snow monster) and 10003 (snake) are named by the SlgUnitSearch rows.
class HouseKeeperReportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nHouseKeeperBattleReport,team {0} spent {1} won {2} Lv{3} {4}\n");
    player::LoadCsvText(config::ServerTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nNoStamina,out of stamina\n");
    // The helper is given the address of a fixture member, so TearDown must reset it before the
    // fixture is destroyed.
    worldmap::SlgTableHelper::SetVersion(&version_);
    // The Tag column has to match the tags MonsterName takes from ClientParameterTable, or the
    // names come back wrong.
    player::LoadCsvText(*version_.SlgUnitSearchTable(),
                        "ID,Tag,Name\nint32,int32,string\ni,t,n\n,,\n1,10001,Rhino\n2,10002,Yeti\n3,10003,Snake\n");
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperReportDialog>("HouseKeeperReportDialog")});
    ui::UITemplateRow& row = bed_.Row("HouseKeeperReportDialog");
    row.Package = {"HouseKeeper"};
    row.Component = "HouseKeeperReportDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override {
    config::SystemTipTable::Instance().Unload();
    config::ServerTipTable::Instance().Unload();
    worldmap::SlgTableHelper::Reset();
  }
  HouseKeeperReportData& Reports() { return bed_.Agent().Get<HouseKeeperReportData>(); }

  config::SlgVersion version_;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

TEST_F(HouseKeeperReportDialogTest, OneParagraphPerRecordAndTheMaskClearsThem) {
  ASSERT_TRUE(bed_.Push("HousekeeperReportNotify", R"({"info": [
      {"missionType": "HousekeeperMissionSweepRhinoceros", "coachIdx": 1, "costStamina": 20, "successCount": 2, "lv": 5},
      {"missionType": "HousekeeperMissionAttackSnake", "coachIdx": 2, "costStamina": 0, "successCount": 0, "lv": 7,
       "FailReason": "NoStamina"}]})"));
  auto task = ui::UIHelper::OpenDialog<HouseKeeperReportDialog>("HouseKeeperReportDialog");
  // Opening is asynchronous, so the loop has to run until the task completes before its result is
  // read.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto d = task.Result();
  ASSERT_TRUE(d && d->_desc);
  EXPECT_EQ(d->_desc->Text(), "team 1 spent 20 won 2 Lv5 Rhino\nout of stamina\nteam 2 spent 0 won 0 Lv7 Snake");

  // A push while open redraws it.
  ASSERT_TRUE(bed_.Push("HousekeeperReportNotify", R"({"info": [
      {"missionType": "HousekeeperMissionMobilizeSnowMonster", "coachIdx": 3, "costStamina": 9, "successCount": 1, "lv": 2}]})"));
  // One frame is enough, because OnUpdate looks at the dirty flag.
  bed_.Loop().StepFrames(1);
  // Only team 3 is left: a new report push replaces the earlier records instead of adding to them.
  EXPECT_EQ(d->_desc->Text(), "team 3 spent 9 won 1 Lv2 Yeti");

  ASSERT_TRUE(ui::testkit::TapMask());
  // The tap leads through OnClickMask and Close to OnClose, which drops the records; the loop
  // settles first so that closing has finished.
  bed_.Loop().Settle();
  EXPECT_FALSE(Reports().GetRecords());
}

TEST_F(HouseKeeperReportDialogTest, UnexpectedMissionTypesNameTheRhino) {
  EXPECT_EQ(HouseKeeperReportDialog::MonsterName(pbproto::HousekeeperMissionType::HousekeeperMissionSweepRhinoceros), "Rhino");
  // The shop mission fights no monster and shows the fallback.
  EXPECT_EQ(HouseKeeperReportDialog::MonsterName(pbproto::HousekeeperMissionType::HousekeeperMissionShop), "Rhino");
  // With the version gone there is no table to search, so even a known type gives an empty name.
  worldmap::SlgTableHelper::Reset();
  EXPECT_EQ(HouseKeeperReportDialog::MonsterName(pbproto::HousekeeperMissionType::HousekeeperMissionAttackSnake), "");
}

}  // namespace housekeeper_report_test
}  // namespace home
