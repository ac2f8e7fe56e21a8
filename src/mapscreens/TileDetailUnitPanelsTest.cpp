// The resource, monster and empty-tile panels inside the tile detail dialog, over the entered world
// and the local server's world-map login. Castle 12 (3 x 3 from (-2, -2), prosperity maximum 100)
// owns district 2, (-8, -8) to (8, 8); tile (3, 3) lies inside it, (20, 20) is ground. The details
// come as server pushes for the selected tile; the order sheet, the rally set-up and the
// reinforcement are the test bed's recording screens.
#include "mapscreens/TileDetailUnitPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clan/UnionData.h"
#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgCombatGroupTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/ReadStream.h"
#include "item/UnitItem.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/SlgDetailExt.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/PlayerData.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgDialogViews.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace unit_panels_test {

using worldmap::TilePosHelper;

data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// Daily limits of the own-team monster tag 7 (2 a day) and the rally tag 5 (3 a day), read when
// the world data is made: set before the test bed exists.
struct DailyLimits {
  DailyLimits() {
    oneTeam = config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes;
    rally = config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes;
    config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes = "7;2";
    config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes = "5;3";
  }
  ~DailyLimits() {
    config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes = oneTeam;
    config::ParameterTable::SlgMonsterMobilizeDailyChallengeTimes = rally;
  }
  std::string oneTeam, rally;
};

class UnitPanelsTest : private DailyLimits, public MapScreenTest {
 protected:
  void SetUp() override {
    TileDetailUnitPanels::Register();
    widget::SlgMonsterItem::Register("ui://SlgDetail/Unit_MonsterItem");
    camp::CampTestBed::AddPackageFile("SlgDetail.json");
    auto& version = view_.Version();
    version.SlgCastlesMapTable()->LoadCsv(
        Csv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
            "12,m:castle12,,\"-2,-2\",\"0,0\",\"3,3\",\"0,0\",\"0,0\",2\n"));
    version.SlgCastleTable()->LoadCsv(Csv("ID,Name,Level,Icon,ProsperityMax\n\n\n\n12,<b>South</b>,4,ui://castle12,100\n"));
    version.SlgDistrictsMapTable()->LoadCsv(Csv("Id,Cells\n\n\n\n2,\"" + T(-8, -8) + ",0," + T(8, 8) + ",0\"\n"));
    version.SlgUnitResourceTable()->LoadCsv(
        Csv("ID,Name,UIModelRes,Capacity,CollectSpeedAdd,FinishRewards\n\n\n\n"
            "40,Wood,m:wood,\"101,1000\",3,\"205,2\"\n"));
    version.SlgUnitMonsterTable()->LoadCsv(
        Csv("ID,SlgMonsterType,Tag,Level,CombatGroupId,Name,ShowFirstRewards,ShowFinishRewards\n\n\n\n"
            "70,3,7,1,\"900,901\",Daily wolf,\"301,1\",\"302,4,303,5\"\n"
            "71,2,8,5,,Old bear,,\"302,1\"\n"
            "72,2,8,1,900,Young bear,,\n"
            "50,1,5,1,900,Rally snake,,\n"));
    version.SlgCombatGroupTable()->LoadCsv(Csv("ID,Force,Team\n\n\n\n900,4321,\n"));
    InstallTileDetail();
    CastleProsperity(100, "");
  }
  void TearDown() override {
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    MapScreenTest::TearDown();
  }
  static std::string T(int x, int y) { return std::to_string(TilePosHelper::TileToIndex(x, y)); }
  static std::int32_t I(int x, int y) { return TilePosHelper::TileToIndex(x, y); }
  void CastleProsperity(int value, const std::string& clan) {
    bed_.Push("SlgCastleTinyInfoNotify", R"({"TileIndex": )" + T(-2, -2) + R"(, "CastleId": 12, "OccupyClanUid": ")" + clan +
                                             R"(", "OccupyClanName": "", "DefenseValue": 50, "ProsperityValue": )" +
                                             std::to_string(value) + "}");
    view_.Rest(0.3f);
  }
  // The detail as the server pushes it for the selected tile.
  template <class P>
  P* Show(const std::string& message, const std::string& fields) {
    bed_.Push(message, "{" + fields + "}");
    view_.Step(0.05f);
    view_.Step(0.05f);
    auto dialog = ui::UIHelper::GetDialog<SlgTileDetailDialog>();
    return dialog ? dynamic_cast<P*>(dialog->Panel()) : nullptr;
  }
  TileDetailResUnitPanel* ShowResource(const std::string& fields) {
    return Show<TileDetailResUnitPanel>("SlgResourceDetailNotify", R"("TileIndex": )" + T(3, 3) + R"(, "UnitId": 40, )" + fields);
  }
  TileDetailMonsterUnitPanel* ShowMonster(int unitId) {
    return Show<TileDetailMonsterUnitPanel>("SlgMonsterDetailNotify", R"("TileIndex": )" + T(3, 3) + R"(, "UnitId": )" +
                                                                          std::to_string(unitId) + R"(, "IsFirst": true)");
  }
  // The server clock (heartbeats correct the game clock to it) and the game clock at half a second
  // into the given Unix second, so that the few milliseconds a step takes stay in that second.
  void ClockAt(std::int64_t unixSeconds) {
    const std::int64_t ns = unixSeconds * 1000000000LL + 500000000LL;
    bed_.Loop().Server().SetClock([ns] { return ns; });
    core::GameTime::CorrectionByUnixTimeNs(ns);
  }
  static double Value(const std::shared_ptr<UnitResProgressBar>& bar) {
    return bar && bar->Content() ? bar->Content()->Value() : -1;
  }
  static double Max(const std::shared_ptr<UnitResProgressBar>& bar) { return bar && bar->Content() ? bar->Content()->Max() : -1; }
  static int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  std::string Own() { return bed_.Agent().Get<player::PlayerData>().info.playerUid; }
  bool DetailOpen() { return ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgTileDetailDialog"); }
  static std::string Fields(const std::string& player, const std::string& clan, long long collected, long long capacity,
                            long long loaded, double speed) {
    return R"("PlayerUid": ")" + player + R"(", "PlayerName": "Bo", "RegionID": 3, "ClanUid": ")" + clan +
           R"(", "CollectedNum": )" + std::to_string(collected) + R"(, "StartCollectTime": 0, "CoachMaxCapacity": )" +
           std::to_string(capacity) + R"(, "OccupyClanUid": "", "OccupyClanName": "", "CollectEfficient": 1,
           "PlayerCollectedNum": )" +
           std::to_string(loaded) + R"(, "IsProtecting": false, "BornProtect": false,
           "SpeedSecond": )" +
           std::to_string(speed);
  }
};

// Nobody collecting: the total bar shows what is left of the tile and the team bar stays. A team
// collecting: the bars run on from the detail's moment at its speed and stop at its capacity, the
// time left counts down to 0; all of it is redrawn once per server second only.
TEST_F(UnitPanelsTest, TheResourceBarsRunOnAtTheCollectionSpeedAndStopAtTheTeamsCapacity) {
  Select(I(3, 3));
  TileDetailResUnitPanel* panel = ShowResource(Fields("", "", 300, 0, 0, 0));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 3);
  EXPECT_FALSE(panel->Collecting());
  EXPECT_DOUBLE_EQ(Value(panel->_totalBar), 700);
  EXPECT_DOUBLE_EQ(Max(panel->_totalBar), 1000);
  EXPECT_DOUBLE_EQ(Value(panel->_currentBar), 0) << "the team bar is left alone";

  panel = ShowResource(Fields(Own(), "", 300, 500, 100, 2));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 0);
  EXPECT_DOUBLE_EQ(panel->SpeedValue(), 120);
  const std::int64_t begin = panel->BeginTime();
  ClockAt(begin + 50);
  view_.Step(0.05f);
  EXPECT_DOUBLE_EQ(Value(panel->_currentBar), 200);
  EXPECT_DOUBLE_EQ(Max(panel->_currentBar), 500);
  EXPECT_DOUBLE_EQ(Value(panel->_totalBar), 500);
  EXPECT_DOUBLE_EQ(Max(panel->_totalBar), 1000);
  EXPECT_EQ(panel->_time->Text(), worldmap::SlgViewHelper::FormatDuration(150.0));

  // Within the same server second nothing is redrawn; the next second is.
  panel->_time->SetText("kept");
  view_.Step(0.05f);
  view_.Step(0.05f);
  EXPECT_EQ(panel->_time->Text(), "kept");
  ClockAt(begin + 51);
  view_.Step(0.05f);
  EXPECT_EQ(panel->_time->Text(), worldmap::SlgViewHelper::FormatDuration(149.0));

  ClockAt(begin + 250);
  view_.Step(0.05f);
  EXPECT_DOUBLE_EQ(Value(panel->_currentBar), 500) << "the team is full";
  EXPECT_DOUBLE_EQ(Value(panel->_totalBar), 200) << "300 before, 100 loaded before, 400 gained";
  EXPECT_EQ(panel->_time->Text(), worldmap::SlgViewHelper::FormatDuration(0.0));
}

// The collector's relation picks the state page (a stranger also fills the scout cost), the
// castle district's protection the occupation page, the flags the protection page.
TEST_F(UnitPanelsTest, TheResourceStateFollowsTheCollectorAndTheDistrictCastle) {
  // The own group: the clan, or the alliance while the season uses alliances.
  auto& info = bed_.Agent().Get<player::PlayerData>().info;
  info.ClanUid = "c-own";
  bed_.Agent().Get<clan::UnionData>().UnionID = "c-own";
  CastleProsperity(100, "c-own");
  Select(I(3, 3));
  struct Case {
    std::string player, clan, occupyClan;
    int prosperity;
    int state, occupy;
  };
  const std::vector<Case> cases{
      {"p-2", "c-own", "c-own", 100, 1, 1},  // a clan member; the own clan's repaired castle
      {"p-3", "c-far", "c-far", 100, 2, 2},  // a stranger; another clan's castle
      {"p-3", "c-far", "c-own", 99, 2, 0},   // the castle is still under repair
  };
  for (const Case& c : cases) {
    CastleProsperity(c.prosperity, c.occupyClan);
    std::string fields = Fields(c.player, c.clan, 0, 100, 0, 1);
    fields.replace(fields.find(R"("OccupyClanUid": "")"), 19, R"("OccupyClanUid": ")" + c.occupyClan + R"(")");
    fields.replace(fields.find(R"("OccupyClanName": "")"), 20, R"("OccupyClanName": "Wolves")");
    TileDetailResUnitPanel* panel = ShowResource(fields);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PageOf(panel->_state), c.state) << c.player;
    EXPECT_EQ(PageOf(panel->_occupyState), c.occupy) << c.player << " " << c.prosperity;
    EXPECT_EQ(panel->_playerName->Text(), "Bo");
    EXPECT_EQ(panel->_castleName->Text(), "<b>South</b>");
    if (c.occupy != 0) {
      EXPECT_EQ(panel->_occupier->Text(), "Wolves");
    }
  }
  std::string born = Fields("", "", 0, 0, 0, 0);
  born.replace(born.find(R"("BornProtect": false)"), 20, R"("BornProtect": true)");
  TileDetailResUnitPanel* panel = ShowResource(born);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_c1), 1);
  std::string shielded = Fields("", "", 0, 0, 0, 0);
  shielded.replace(shielded.find(R"("IsProtecting": false)"), 21, R"("IsProtecting": true)");
  panel = ShowResource(shielded);
  EXPECT_EQ(PageOf(panel->_c1), 2);
  info.ClanUid.clear();
  bed_.Agent().Get<clan::UnionData>().UnionID.reset();
}

// Collect and attack open the order sheet with their costs; the finish reward shows in the
// popup; cancelling the collection sends its request and closes the detail.
TEST_F(UnitPanelsTest, TheResourceButtonsOpenTheOrderSheetAndCancelClosesTheDetail) {
  Select(I(3, 3));
  TileDetailResUnitPanel* panel = ShowResource(Fields(Own(), "", 0, 100, 0, 1));
  ASSERT_NE(panel, nullptr);
  Tap(panel->_btnCollect);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 1; }));
  Tap(panel->_btnAttack);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 2; }));
  const auto collect = static_cast<int>(pbproto::CoachBehaviorCostType::CoachBehaviorCostCollectResource);
  EXPECT_EQ(RecordingScreens::Calls()[0], "order 2 cost " + std::to_string(collect) + "/0");
  EXPECT_EQ(RecordingScreens::Calls()[1], "order 4 cost 0/" + T(3, 3));

  ASSERT_NE(panel->_boxTips, nullptr);
  EXPECT_FALSE(panel->_boxTips->Visible());
  Tap(panel->_awardIcon);
  EXPECT_TRUE(panel->_boxTips->Visible());
  ASSERT_NE(panel->_boxTips->_unitItem, nullptr);
  EXPECT_EQ(panel->_boxTips->_unitItem->itemId, 205);

  const std::size_t before = Received("SlgCloseCollectRequest");
  Tap(panel->_btnCancel);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgCloseCollectRequest") == before + 1; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));
}

// A daily monster without challenges left refuses the attack even at an allowed level; a tag
// without a daily limit leaves the level test alone to decide; a rally monster only rallies.
TEST_F(UnitPanelsTest, MonsterAttacksFollowTheChallengeRules) {
  auto& slg = bed_.Agent().Get<worldmap::SlgData>();
  slg.PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.Set(7, 2);
  Select(I(3, 3));
  TileDetailMonsterUnitPanel* daily = ShowMonster(70);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(PageOf(daily->_state), 1);
  ASSERT_NE(daily->_unitTime, nullptr);
  EXPECT_TRUE(daily->_unitTime->Visible());
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(daily->_unitTime->GetChild("txtTimes"))->Text(), "0");
  EXPECT_EQ(PageOf(daily->_unitTime->GetController("c1")), 1);
  EXPECT_EQ(PageOf(daily->_unitTime->GetController("state")), 1);
  EXPECT_EQ(PageOf(daily->_firstAward), 1);
  EXPECT_EQ(daily->_awardList->NumItems(), 1) << "the first-defeat rewards";
  EXPECT_EQ(daily->_groupNum->Text(), "2");
  EXPECT_EQ(NextTip([&] { Tap(daily->_btnAttack); }), "SlgMonsterAttackNotEnoughChallengeTimes");
  slg.PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.Set(7, 1);
  Tap(daily->_btnAttack);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 1; }));
  EXPECT_EQ(RecordingScreens::Calls()[0].rfind("order 0 ", 0), 0u) << "a conquest";

  TileDetailMonsterUnitPanel* old = ShowMonster(71);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(PageOf(old->_state), 2);
  EXPECT_FALSE(old->_unitTime->Visible()) << "no limit for tag 8";
  EXPECT_EQ(PageOf(old->_firstAward), 0) << "no first-defeat rewards: the finish rewards";
  EXPECT_EQ(old->_awardList->NumItems(), 1);
  EXPECT_EQ(NextTip([&] { Tap(old->_btnAttack); }), "SlgMonsterAttackOverLevel");
  TileDetailMonsterUnitPanel* young = ShowMonster(72);
  ASSERT_NE(young, nullptr);
  Tap(young->_btnAttack);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 2; }));

  TileDetailMonsterUnitPanel* rally = ShowMonster(50);
  ASSERT_NE(rally, nullptr);
  EXPECT_EQ(PageOf(rally->_state), 0);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(rally->_unitTime->GetChild("txtTimes"))->Text(), "3");
  EXPECT_EQ(PageOf(rally->_unitTime->GetController("state")), 0);
  Tap(rally->_btnAttack);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(RecordingScreens::Calls().size(), 2u) << "a rally monster's attack does nothing";
  Tap(rally->_btnAssemble);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 3; }));
  EXPECT_EQ(RecordingScreens::Calls()[2], "rally");
}

// The monster table loaded again between the drawing and the taps: the attack reads the new load's
// level, and a monster the reload took away does nothing.
TEST_F(UnitPanelsTest, AnAttackAfterAReloadOfTheMonsterTableReadsTheNewRow) {
  Select(I(3, 3));
  TileDetailMonsterUnitPanel* young = ShowMonster(72);
  ASSERT_NE(young, nullptr);
  const std::string header = "ID,SlgMonsterType,Tag,Level,CombatGroupId,Name,ShowFirstRewards,ShowFinishRewards\n\n\n\n";
  view_.Version().SlgUnitMonsterTable()->LoadCsv(Csv(header + "72,2,8,5,900,Young bear,,\n50,1,5,1,900,Rally snake,,\n"));
  EXPECT_EQ(NextTip([&] { Tap(young->_btnAttack); }), "SlgMonsterAttackOverLevel") << "the new load's level";
  view_.Version().SlgUnitMonsterTable()->LoadCsv(Csv(header + "50,1,5,1,900,Rally snake,,\n"));
  Tap(young->_btnAttack);
  Tap(young->_btnAssemble);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(RecordingScreens::Calls().empty()) << "no monster row any more";
}

// An empty tile of a district names its castle, escaped for the rich text; its buttons send a
// team to build a stronghold, and the name's tap closes the detail. On ground nothing acts.
TEST_F(UnitPanelsTest, TheEmptyPanelNamesTheDistrictCastleAndDoesNothingOnGround) {
  Select(I(3, 3));
  auto* empty = Show<TileDetailEmptyPanel>("SlgDetailInvalidNotify", R"("TileIndex": )" + T(3, 3));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(PageOf(empty->_c1), 0);
  EXPECT_EQ(empty->_txtCastleName->Text(), platform::EscapeRichText("<b>South</b>"));
  Tap(empty->_btnStationed);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingScreens::Calls().size() == 1; }));
  const auto build = static_cast<int>(pbproto::CoachBehaviorCostType::CoachBehaviorCostBuildStronghold);
  EXPECT_EQ(RecordingScreens::Calls()[0], "order 3 cost " + std::to_string(build) + "/0");

  auto dialog = ui::UIHelper::GetDialog<SlgTileDetailDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(view_.World());
  empty = dynamic_cast<TileDetailEmptyPanel*>(dialog->Panel());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(PageOf(empty->_c1), 1);
  EXPECT_EQ(empty->_txtCastleName->Text(), "");
  Tap(empty->_btnStationed);
  Tap(empty->_btnMigrate);
  Tap(empty->_txtCastleName);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(RecordingScreens::Calls().size(), 1u);
  EXPECT_TRUE(DetailOpen());

  auto again = std::make_shared<pbproto::SlgDetailInvalidNotify>();
  again->TileIndex = I(3, 3);
  dialog->Assign(view_.World(), again);
  Tap(empty->_txtCastleName);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));
}

}  // namespace unit_panels_test
}  // namespace mapscreens
