// The castle panel inside the tile detail dialog, over the entered world and the local server's
// world-map login (Ann): the castle's row and record come from the version's table and the castle
// push, its detail from the detail push for the selected tile (3, 3).
#include "mapscreens/TileDetailCastlePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clan/UnionData.h"
#include "config/SlgBuffTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgSeasonStageTable.h"
#include "config/TableServices.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "hero/data/HeroWrapInfo.h"
#include "mapscreens/testing/MapHeroCell.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/SlgUnitRules.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/TilePosHelper.h"

namespace mapscreens {
namespace castle_panel_test {

using worldmap::TilePosHelper;

// The world rules on the test's clock: the defence recovery counts its periods from their time.
class PanelClockRules final : public pbproto::SlgUnitRules {
 public:
  // Returns the stored second instead of the system time, so a test decides how many recovery
  // periods have passed.
  std::int64_t UnixTimeSeconds() const override { return now; }
  std::int64_t now = 0;
};

// A test pushes the castle's state with PushCastle, may set the clock again with ClockAt, then
// calls Show to push the detail and get the open panel. PushCastle and Show name the tile SetUp
// selects. The season, stage hook and clock correction changed here are process-wide, so TearDown
// puts them back for the tests that follow.
class CastlePanelTest : public MapScreenTest {
 protected:
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 99;  // a clan season
    TileDetailCastlePanel::Register();
    camp::CampTestBed::AddPackageFile("SlgDetail.json");
    InstallTileDetail();
    rows_["SlgTileDetailDialog"].Tag = {"SlgOperation"};  // as the game's row: the march orders close it
    // Occupier ids in the pushes are compared with this one: "c-own" makes a castle the player's
    // own, and another id makes it foreign.
    bed_.Agent().Get<player::PlayerData>().info.ClanUid = "c-own";
    LoadCastles("");
    // The data rows start on the fifth line, after the column names and three blank heading lines.
    // Stage 1 allows no castle and no temporary castle; stage 2 allows one castle.
    const std::string stages = "ID,Name,Duration,QuestIdList,CastleLimit,TempCastleLimit\n\n\n\n1,One,0,,0,0\n2,Two,0,,1,0\n";
    view_.Version().SlgSeasonStageTable()->LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(stages.begin(), stages.end())));
    // Starts in stage 1, where the castle limit is 0. A test that needs room for a castle swaps
    // the hook to return 2.
    config::TableServices::Get().slgCurrentStage = [] { return 1; };
    ClockAt(now_);
    Select(TilePosHelper::TileToIndex(3, 3));
  }
  // Undoes the global settings while the test bed still exists; the base's TearDown comes last
  // because the agent is used here.
  void TearDown() override {
    config::TableServices::Get().slgCurrentStage = nullptr;
    config::ParameterTable::SlgUnionSeason = 0;
    bed_.Agent().Get<player::PlayerData>().info.ClanUid.clear();
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    MapScreenTest::TearDown();
  }
  // Replaces the castle table with one row, castle 11. The neighbours text goes straight into the
  // Neighboring column, so "" gives an empty list and "99" a list of one. Rewards are flat id and
  // count pairs: 101|2|102|1 is two items, 103|5 is one.
  void LoadCastles(const std::string& neighbours) {
    const std::string rows =
        "ID,Name,Level,Neighboring,ProsperityMax,BuffList,OccupyRewards,ParticipateRewards,CentralCastle\n\n\n\n"
        "11,North,2," +
        neighbours + ",100,501|502,101|2|102|1,103|5,0\n";
    view_.Version().SlgCastleTable()->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  }
  // The unlock time is an absolute Unix second: Now() - 10 gives a castle already open, a later
  // time one still locked. An empty occupier means no clan holds the castle.
  void PushCastle(std::int64_t unlockTime, int prosperity, const std::string& occupier = "") {
    bed_.Push("SlgCastleTinyInfoNotify",
              R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(3, 3)) + R"(, "CastleId": 11, "OccupyClanUid": ")" +
                  occupier + R"(", "OccupyClanName": "", "DefenseValue": 5, "UnlockTime": )" + std::to_string(unlockTime) +
                  R"(, "ProsperityValue": )" + std::to_string(prosperity) + "}");
  }
  // The extra text is raw JSON added inside the detail object, so it has to begin with a comma.
  // Returns null when the dialog is not open or holds another kind of panel. The dialog owns the
  // panel, so the pointer must not be used once the dialog is gone.
  TileDetailCastlePanel* Show(const std::string& occupier, const std::string& extra = "") {
    const std::string tile = std::to_string(TilePosHelper::TileToIndex(3, 3));
    bed_.Push("SlgCastleUnitDetailNotify",
              R"({"TileIndex": )" + tile + R"(, "CenterTitleIndex": )" + tile + R"(, "CastleId": 11, "OccupyClanUid": ")" +
                  occupier + R"(", "OccupyClanName": "Wolves", "OccupyClanDecoration": "", "FirstOccupyClanDecoration": "")" +
                  extra + "}");
    view_.Step(0.05f);
    view_.Step(0.05f);
    auto dialog = ui::UIHelper::GetDialog<SlgTileDetailDialog>();
    return dialog ? dynamic_cast<TileDetailCastlePanel*>(dialog->Panel()) : nullptr;
  }
  // A missing controller gives -1, which matches no expected page, so the check fails with a
  // message instead of crashing on a null pointer.
  static int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  std::int64_t Now() const { return now_; }
  // The server clock and the game clock at half a second into the given Unix second, so that the
  // few milliseconds a step takes stay in that second.
  void ClockAt(std::int64_t unixSeconds) {
    const std::int64_t ns = unixSeconds * 1000000000LL + 500000000LL;
    // The lambda holds its own copy of the time, so the server's clock stands still until the next
    // ClockAt.
    bed_.Loop().Server().SetClock([ns] { return ns; });
    core::GameTime::CorrectionByUnixTimeNs(ns);
  }
  // The tests' fixed base second. ClockAt does not change it, so Now() + 61 means 61 s after the
  // start however often the clock was set.
  std::int64_t now_ = 1900000000;
};

// The limit is 365 days, or 31,536,000 s: a castle opening in 364 days shows page 0, and one
// second beyond 365 days already shows page 6. The cases run in one dialog session, each pushing a
// new unlock time.
TEST_F(CastlePanelTest, ALockedCastleCountsDownWithinAYearAndTheFirstRewardsShow) {
  struct Case {
    const char* name;
    // Seconds from Now() until the castle unlocks.
    std::int64_t ahead;
    int page;
  } cases[] = {{"364 days", 364LL * 86400, 0}, {"365 days and 1 s", 365LL * 86400 + 1, 6}, {"366 days", 366LL * 86400, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushCastle(Now() + c.ahead, 0);
    ClockAt(Now());  // the pushes' frames move the clock on
    TileDetailCastlePanel* panel = Show("");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PageOf(panel->_state), c.page);
    // No plan has been pushed, so neither side has a team to show.
    EXPECT_EQ(PageOf(panel->_teamCtrl), 0);
    // The counts follow the castle row: two pairs in OccupyRewards, one in ParticipateRewards and
    // two ids in BuffList.
    EXPECT_EQ(panel->_awardList->NumItems(), 2);
    EXPECT_EQ(panel->_awardList2->NumItems(), 1);
    EXPECT_EQ(panel->_buffList->NumItems(), 2);
  }
}

// ProsperityMax is 100 in the castle row, so a pushed value of 100 gives state page 4 and 99 falls
// back to page 3. Everything else stays the same between the two pushes.
TEST_F(CastlePanelTest, AnOwnCastleIsRepairedOnlyAtFullProsperityAndRanksShowByRank) {
  const std::string ranks = R"(, "FirstOccupyTime": 1000, "FirstOccupyClanUid": "c-own", "FirstOccupyClanName": "Us",
      "DefeatedRankList": [{"Rank": 2, "Pid": "b", "Name": "Bo"}, {"Rank": 1, "Pid": "a", "Name": "Al"}])";
  PushCastle(Now() - 10, 100, "c-own");
  TileDetailCastlePanel* panel = Show("c-own", ranks);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 4);
  // The push lists rank 2 before rank 1, so this text proves the panel sorts by Rank and does not
  // keep the order received. The space after the last name is part of the format.
  EXPECT_EQ(panel->_defeatedRankList->Text(), "1. Al 2. Bo ");
  // The push has no list for this field, which must leave it empty.
  EXPECT_EQ(panel->_wreckRankList->Text(), "");
  // The first occupier and the present one are separate fields: "Us" comes from the extra text,
  // "Wolves" from Show.
  EXPECT_EQ(panel->_firstTribeName->Text(), "Us");
  EXPECT_EQ(panel->_tribeName->Text(), "Wolves");
  EXPECT_EQ(PageOf(panel->_attackState), 2);  // the own castle
  PushCastle(Now() - 10, 99, "c-own");
  panel = Show("c-own", ranks);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 3);
  EXPECT_EQ(panel->_prosperityValue->Text().empty(), false);
}

// Three steps walk _attackState down: page 2 with an empty neighbour list, page 1 when the list
// names just castle 99, and page 0 when the player has no clan.
TEST_F(CastlePanelTest, AnEmptyNeighbourListBordersAndAListWithoutTheTerritoryDoesNot) {
  PushCastle(Now() - 10, 50, "c-other");
  TileDetailCastlePanel* panel = Show("c-other", R"(, "FirstOccupyTime": 1000)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 2);
  EXPECT_EQ(PageOf(panel->_attackState), 2);
  // The table is replaced first and both pushes are sent again afterwards, so the panel is filled
  // from the new row.
  LoadCastles("99");
  PushCastle(Now() - 10, 50, "c-other");
  panel = Show("c-other", R"(, "FirstOccupyTime": 1000)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_attackState), 1);
  bed_.Agent().Get<player::PlayerData>().info.ClanUid.clear();
  // Nothing is pushed here: Refresh alone has to notice that the clan id is gone.
  panel->Refresh();
  EXPECT_EQ(PageOf(panel->_attackState), 0);  // no clan
}

// The team page follows which sides the plan push contains: the defender alone gives page 1, both
// sides give page 2.
TEST_F(CastlePanelTest, ALoneDefenderShowsOneTeamAndBothShowTwo) {
  PushCastle(Now() - 10, 50);
  TileDetailCastlePanel* panel = Show("");
  ASSERT_NE(panel, nullptr);
  // Opening the panel asks the server for the plan; the answers are pushed by hand below.
  EXPECT_GE(Received("SlgCastlePlanShowInfoRequest"), 1u);
  const std::string tile = std::to_string(TilePosHelper::TileToIndex(3, 3));
  const std::string side = R"({"PlayerName": "Dee", "Heroes": [], "TeamCount": 3})";
  bed_.Push("SlgCastlePlanShowInfoNotify", R"({"TileIndex": )" + tile + R"(, "DefenderPlanShowInfo": )" + side + "}");
  view_.Step(0.05f);
  EXPECT_EQ(PageOf(panel->_teamCtrl), 1);
  EXPECT_EQ(panel->_defenderList->_playerName->Text(), "Dee");
  EXPECT_EQ(panel->_defenderList->_teamNum->Text(), "3");
  bed_.Push("SlgCastlePlanShowInfoNotify",
            R"({"TileIndex": )" + tile + R"(, "DefenderPlanShowInfo": )" + side + R"(, "AttackerPlanShowInfo": )" + side + "}");
  view_.Step(0.05f);
  EXPECT_EQ(PageOf(panel->_teamCtrl), 2);

  // The plan is dropped (the next push or the panel's close): the side list redrawn after that
  // reads the record it shares, not a freed one (AddressSanitizer shows the read).
  bed_.Agent().Get<worldmap::SlgData>().CastlePlanData.Deactivate();
  ASSERT_NE(panel->_defenderList->_heroList, nullptr);
  // Going to 0 and back to 1 makes the list draw a cell again. The pushed Heroes list is empty, so
  // that cell's index has no hero behind it and the renderer must cope with that too.
  panel->_defenderList->_heroList->SetNumItems(0);
  panel->_defenderList->_heroList->SetNumItems(1);
  EXPECT_EQ(panel->_defenderList->_playerName->Text(), "Dee");
}

TEST_F(CastlePanelTest, EachBuffCellNamesItsCastleBuff) {
  // The buff table is a global instance. The destructor unloads it even when an ASSERT leaves the
  // test early.
  struct BuffRows {
    ~BuffRows() { config::SlgBuffTable::Instance().Unload(); }
  } rows;
  // The ids match the castle row's BuffList, 501|502. Row 502 has no icon, and its name must still
  // show.
  player::LoadCsvText(config::SlgBuffTable::Instance(),
                      "ID,Name,Icon\nint32,string,string\na,b,c\n,,\n501,Thick walls,ui://Icons/b501\n502,Deep moat,\n");
  PushCastle(Now() - 10, 50);
  TileDetailCastlePanel* panel = Show("");
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> names;
  for (int i = 0; panel->_buffList && i < panel->_buffList->NumChildren(); ++i) {
    auto* cell = dynamic_cast<platform::GComponent*>(panel->_buffList->GetChildAt(i));
    auto* name = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("name")) : nullptr;
    // A missing cell or field adds a placeholder, so the comparison below reports which position
    // failed.
    names.push_back(name ? name->Text() : "(no name field)");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Thick walls", "Deep moat"}));
}

TEST_F(CastlePanelTest, EachSidesHeroesFillTheHeroCellsTheDetailPackageNames) {
  camp::CampTestBed::AddPackageFile("Common.json");
  // The factory must know the cell class before Show builds the lists; cells made earlier would
  // not be MapHeroCell.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Role", [] { return std::make_shared<MapHeroCell>(); });
  PushCastle(Now() - 10, 50);
  TileDetailCastlePanel* panel = Show("");
  ASSERT_NE(panel, nullptr);
  const std::string tile = std::to_string(TilePosHelper::TileToIndex(3, 3));
  const std::string defender =
      R"({"PlayerName": "Bo", "TeamCount": 2, "Heroes": [{"HeroID": 7, "Level": 5, "Soldiers": [{"Level": 1, "Num": 1200}]},)"
      R"( {"HeroID": 8, "Level": 3, "Soldiers": [{"Level": 2, "Num": 800}]}]})";
  const std::string attacker = R"({"PlayerName": "Cid", "TeamCount": 1, "Heroes": [{"HeroID": 9, "Level": 6}]})";
  bed_.Push("SlgCastlePlanShowInfoNotify", R"({"TileIndex": )" + tile + R"(, "DefenderPlanShowInfo": )" + defender +
                                               R"(, "AttackerPlanShowInfo": )" + attacker + "}");
  view_.Step(0.05f);
  // Collects the hero ids in cell order. A cell of another class is skipped, so a wrong cell type
  // shows up as a shorter list.
  const auto shown = [](const TileDetailCastlePanel::UnitTeamList& side) {
    std::vector<std::int32_t> ids;
    for (int i = 0; side._heroList && i < side._heroList->NumChildren(); ++i) {
      if (auto* role = dynamic_cast<MapHeroCell*>(side._heroList->GetChildAt(i))) ids.push_back(role->shown);
    }
    return ids;
  };
  ASSERT_NE(panel->_defenderList, nullptr);
  ASSERT_NE(panel->_attackerList, nullptr);
  EXPECT_EQ(shown(*panel->_defenderList), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(shown(*panel->_attackerList), (std::vector<std::int32_t>{9}));
  EXPECT_EQ(panel->_attackerList->_playerName->Text(), "Cid");
}

// The temporary hold ends at Now() + 60. Before that the panel shows state page 5 and attack page
// 0, although the clan is the player's own; at 61 s the dialog has to close without any push.
TEST_F(CastlePanelTest, APassedTemporaryEndClosesTheDetail) {
  PushCastle(Now() - 10, 50, "c-own");
  ClockAt(Now());
  TileDetailCastlePanel* panel = Show("c-own", R"(, "TempEndTime": )" + std::to_string(Now() + 60));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_state), 5);
  EXPECT_EQ(PageOf(panel->_attackState), 0);
  EXPECT_FALSE(panel->_txtGiveUp->Text().empty());
  EXPECT_TRUE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgTileDetailDialog"));
  ClockAt(Now() + 61);
  // Lets frames run so the panel can notice the new time by itself.
  view_.Rest(0.25f);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgTileDetailDialog"));
}

// In stage 1 both castle limits are 0, so the tap gives a tip and opens no screen. In stage 2 the
// limit is 1 and the same tap on the same panel opens the march order, so the limit is read at the
// tap.
TEST_F(CastlePanelTest, AFullTerritoryAllowingNoTemporaryCastleRefusesTheAttack) {
  PushCastle(Now() - 10, 50, "c-other");
  TileDetailCastlePanel* panel = Show("c-other", R"(, "FirstOccupyTime": 1000)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(NextTip([&] { Tap(panel->_btnAttack); }), "SlgOccupyCastleFull2");
  EXPECT_TRUE(RecordingScreens::Calls().empty());
  config::TableServices::Get().slgCurrentStage = [] { return 2; };  // room for one castle
  Tap(panel->_btnAttack);
  bed_.Loop().StepUntil([] { return !RecordingScreens::Calls().empty(); }, std::chrono::milliseconds(500));
  ASSERT_FALSE(RecordingScreens::Calls().empty());
  // A result of 0 from rfind with start 0 means the recorded call begins with "order ".
  EXPECT_EQ(RecordingScreens::Calls().back().rfind("order ", 0), 0u);
}

// The bar's value is the pushed defence plus the finished recovery periods: 25 s at one period per
// 10 s is two periods, so 5 + 2 * 2 = 9. Its maximum is the row's DefenseValue, 50.
TEST_F(CastlePanelTest, TheTitlesDefenceCountsTheRecoveryAndFollowsThePushedValue) {
  const std::string rows = "ID,Name,Level,DefenseValue,CentralCastle\n\n\n\n11,North,2,50,0\n";
  // Replaces the row from SetUp, which has no DefenseValue column.
  view_.Version().SlgCastleTable()->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  auto push = [&](int value, std::int64_t lastDelta) {
    bed_.Push("SlgCastleTinyInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(3, 3)) +
                                             R"(, "CastleId": 11, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": )" +
                                             std::to_string(value) +
                                             R"(, "UnlockTime": 1000, "DefenseDeltaValue": 2, "DefenseCD": 10,
                                             "LastDefenseDeltaTime": )" +
                                             std::to_string(lastDelta) + "}");
  };
  // The recovery runs on the world rules' clock: 25 s ago is two periods of 2.
  PanelClockRules rules;
  rules.now = Now();
  pbproto::SetSlgUnitRules(&rules);
  // Declared after the rules, so it is destroyed before them: the global pointer is cleared while
  // the object it points to still exists, even after a failed ASSERT.
  struct Uninstall {
    ~Uninstall() { pbproto::SetSlgUnitRules(nullptr); }
  } uninstall;
  push(5, Now() - 25);
  ClockAt(Now());
  TileDetailCastlePanel* panel = Show("");
  ASSERT_TRUE(panel && panel->UnitTitle && panel->UnitTitle->_defenceBar);
  platform::GProgressBar* bar = panel->UnitTitle->_defenceBar->Content();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(PageOf(panel->UnitTitle->_hasBar), 1);
  EXPECT_DOUBLE_EQ(bar->Max(), 50);
  EXPECT_DOUBLE_EQ(bar->Value(), 9);
  // A last recovery time of 0 adds nothing, so the bar shows the pushed 30. Counted as a real
  // time, it would give enough periods to pass the maximum of 50. The open title has to follow the
  // push without a new Show.
  push(30, 0);
  view_.Step(0.05f);
  EXPECT_DOUBLE_EQ(bar->Value(), 30);
}

}  // namespace castle_panel_test
}  // namespace mapscreens
