// The temple screens over their package against the local game server: the level states, the
// drop-stage hint, the fight's refusals, the skip by power and the one start per 0.3 s delay,
// the jump index, the daily mark and the hub's closed temple.
#include <gtest/gtest.h>

#include <limits>

#include "config/SystemUnlockTable.h"
#include "config/TempleLevelTable.h"
#include "config/TempleTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/testing/HeroTestBed.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeServices.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialog.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using Race = pbproto::HeroRaceType;

class TempleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n");
    // Water (order 3, today's): the second drop stage from level 5; fire: from level 6; wood: two levels.
    player::LoadCsvText(config::TempleTable::Instance(), "Race,Order,TempleName\n\n\n\n1,3,Water\n2,5,Fire\n3,1,Wood\n");
    std::string levels = "ID,TempleRace,Level,MapId,ProbabilityStage,SkipForce,Season\n\n\n\n";
    int id = 1;
    for (int l = 1; l <= 8; ++l) {
      levels += std::to_string(id++) + ",1," + std::to_string(l) + ",900" + std::to_string(l) + "," + (l < 5 ? "1" : "2") + "," +
                (l == 1 ? "400" : "401") + ",1\n";
    }
    for (int l = 1; l <= 8; ++l)
      levels += std::to_string(id++) + ",2," + std::to_string(l) + ",800," + (l < 6 ? "1" : "2") + ",1,1\n";
    for (int l = 1; l <= 2; ++l) levels += std::to_string(id++) + ",3," + std::to_string(l) + ",700,1,1,1\n";
    player::LoadCsvText(config::TempleLevelTable::Instance(), levels);
    savedPass_ = config::ParameterTable::TempleDailyPassTimes;
    config::ParameterTable::TempleDailyPassTimes = 5;
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 100) + ", " +
                                   HT::Hero("b", 102, 5, 0, 90) + ", " + HT::Hero("c", 103, 5, 0, 80) + ", " +
                                   HT::Hero("d", 104, 5, 0, 70) + ", " + HT::Hero("e", 105, 5, 0, 60) + "]}");
    Base(0);
  }
  void TearDown() override {
    config::ParameterTable::TempleDailyPassTimes = savedPass_;
    config::TempleTable::Instance().Unload();
    config::TempleLevelTable::Instance().Unload();
  }
  void Base(std::int32_t passed) {
    bed_.Modes().Push("TempleBaseNotify",
                      "{\"PassedTimes\": " + std::to_string(passed) + ", \"SweepTimes\": 0, \"TodayOrder\": 3}");
    bed_.Step(2);
  }
  void Passed(const std::string& race, std::int32_t level) {
    bed_.Modes().Push("TempleRaceNotify", "{\"IsInit\": false, \"Race\": [{\"Race\": \"" + race +
                                              "\", \"PassedLevel\": " + std::to_string(level) + "}]}");
    bed_.Step(2);
  }
  void Plan(std::int32_t plan, const std::string& uids) {
    bed_.Modes().Push("PlanNotify", "{\"isInit\": false, \"infoList\": [{\"PlanID\": " + std::to_string(plan) +
                                        ", \"HeroUidList\": [" + uids + "]}]}");
    bed_.Step(2);
  }
  // As the hub opens it: the temple handed over right after the open, in the open's frame.
  static platform::Task<std::shared_ptr<TempleLevelDialog>> OpenLevel(Race race) {
    auto dialog = co_await ui::UIHelper::OpenDialog<TempleLevelDialog>();
    if (dialog) dialog->Assign(race);
    co_return dialog;
  }
  std::shared_ptr<TempleLevelDialog> Level(Race race) {
    auto task = OpenLevel(race);
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  std::size_t Starts() { return bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").size(); }
  ModeScreensBed bed_;
  std::int32_t savedPass_ = 0;
};

TEST_F(TempleDialogTest, TheLevelStatesAndTheDropStageHint) {
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_level, 1);
  EXPECT_EQ(dialog->_levelState->SelectedIndex(), 1);
  // The next stage starts at level 5: offset 5, not beyond TempleDropPreviewLevel 5.
  EXPECT_EQ(dialog->_tips->SelectedIndex(), 0);
  dialog->Assign(Race::HeroRaceFire);
  EXPECT_EQ(dialog->_tips->SelectedIndex(), 1);  // offset 6

  Passed("HeroRaceWood", 2);
  dialog->Assign(Race::HeroRaceWood);
  EXPECT_EQ(dialog->_level, 2);
  EXPECT_EQ(dialog->_levelState->SelectedIndex(), 2);
  Plan(21, R"("a", "b", "c", "d", "e")");
  ModeScreensBed::Tap(dialog->_btnFight);
  bed_.Step(30);
  EXPECT_EQ(Starts(), 0u);
  EXPECT_TRUE(bed_.Tips().empty());

  // Passed levels pushed below zero: the next stage is ever further off (held at the int's top),
  // so the hint shows.
  for (const std::int32_t pushed : {std::numeric_limits<std::int32_t>::lowest(), -2147483000, -1}) {
    Passed("HeroRaceWater", pushed);
    dialog->Assign(Race::HeroRaceWater);
    EXPECT_EQ(dialog->_level, pushed + 1);
    EXPECT_EQ(dialog->_tips->SelectedIndex(), 1) << pushed;
  }
}

TEST_F(TempleDialogTest, ThePrivilegeButtonIsTheTemplePrivilegeEntry) {
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,Dialog\nstring,int32,string\nname,section,dialog\n,,\nTemplePrivilege,0,TemplePrivilegeDialog\n");
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_btnPrivilege, nullptr);
  EXPECT_EQ(dialog->_btnPrivilege->SysID, config::SystemUnlockID::TemplePrivilege);
  EXPECT_NE(dialog->_btnPrivilege->Impl(), nullptr);  // the entry's handler, with its lock and dot
  config::SystemUnlockTable::Instance().Unload();
}

TEST_F(TempleDialogTest, TheFightsRefusals) {
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_btnFight);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"NoHeroesInGroup"}));
  Plan(20, R"("a", "b", "", "", "")");
  ModeScreensBed::Tap(dialog->_btnFight);
  auto box = std::dynamic_pointer_cast<RecordedMsgBox>(bed_.WaitOpen("MsgDialog"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "TempleGroupTitle");
  EXPECT_EQ(box->content, "ClanBossGroupContent");
  Base(5);
  ModeScreensBed::Tap(dialog->_btnFight);
  EXPECT_EQ(bed_.Tips().back(), "TempleHeartFail");
  Base(0);
  Plan(19, R"("b", "c", "a", "d", "e")");
  dialog->Assign(Race::HeroRaceFire);
  ModeScreensBed::Tap(dialog->_btnFight);
  EXPECT_EQ(bed_.Tips().back(), "TempleClosedTips");
  EXPECT_EQ(Starts(), 0u);
}

TEST_F(TempleDialogTest, PowerAtTheSkipForceOffersTheSkipAndBelowItOneStartFollowsTheDelay) {
  Plan(20, R"("a", "b", "c", "d", "e")");
  std::vector<std::int32_t> offered;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t type, std::function<void()>, std::function<void()>) {
    offered.push_back(mapId);
    EXPECT_EQ(type, static_cast<std::int32_t>(pbproto::BattleType::BattleTemple));
  };
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_btnFight);  // 400 power, SkipForce 400
  EXPECT_EQ(offered, (std::vector<std::int32_t>{9001}));
  Passed("HeroRaceWater", 1);  // level 2: SkipForce 401
  ASSERT_EQ(dialog->_level, 2);
  ModeScreensBed::Tap(dialog->_btnFight);
  ModeScreensBed::Tap(dialog->_btnFight);
  EXPECT_EQ(Starts(), 0u);  // not before the delay
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  bed_.Step(30);
  ASSERT_EQ(Starts(), 1u);
  EXPECT_EQ(offered.size(), 1u);
}

// The level table loaded again while the level screen shows: the fight's tap reads the new load's
// row (a skip force the power no longer reaches: no skip, one start after the delay), and a level
// the reload took away starts and offers nothing.
TEST_F(TempleDialogTest, AFightTapAfterAReloadReadsTheNewLevelRow) {
  Plan(20, R"("a", "b", "c", "d", "e")");
  std::vector<std::int32_t> offered;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    offered.push_back(mapId);
  };
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_level, 1);  // 400 power, the first load's SkipForce 400: a tap would offer the skip
  const std::string head = "ID,TempleRace,Level,MapId,ProbabilityStage,SkipForce,Season\n\n\n\n";
  player::LoadCsvText(config::TempleLevelTable::Instance(), head + "2,1,2,9002,1,401,1\n");
  ModeScreensBed::Tap(dialog->_btnFight);
  bed_.Step(30);
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(Starts(), 0u);
  player::LoadCsvText(config::TempleLevelTable::Instance(), head + "1,1,1,9101,1,500,1\n2,1,2,9002,1,401,1\n");
  ModeScreensBed::Tap(dialog->_btnFight);
  EXPECT_TRUE(offered.empty());
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  bed_.Step(30);
  EXPECT_EQ(Starts(), 1u);
}

TEST_F(TempleDialogTest, AJumpIndexNamesARaceOrIsIgnoredAndOpeningClearsTheDailyMark) {
  TempleData& data = bed_.Agent().Get<TempleData>();
  ASSERT_TRUE(data.GetDailyRedPoint());
  auto dialog = Level(Race::HeroRaceWater);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(data.GetDailyRedPoint());
  for (const char* bad : {"x", "0", "6", "2a", ""}) {
    dialog->JumpIndex(bad);
    EXPECT_EQ(dialog->_templeType, Race::HeroRaceWater) << bad;
  }
  // A jump row's index reaches the screen through the jump's interface.
  auto* jump = dynamic_cast<item::IJumpIndexDialog*>(dialog.get());
  ASSERT_NE(jump, nullptr);
  jump->JumpIndex("2");
  EXPECT_EQ(dialog->_templeType, Race::HeroRaceFire);
}

TEST_F(TempleDialogTest, TheHubsClosedTempleOpensNothing) {
  auto hub = bed_.Open<TempleDialog>();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->_temples[2], nullptr);  // fire, two days away
  EXPECT_EQ(hub->_temples[2]->_templeType, Race::HeroRaceFire);
  EXPECT_EQ(hub->_temples[2]->_day, 2);
  EXPECT_EQ(hub->_temples[2]->_state->SelectedIndex(), 1);
  EXPECT_EQ(hub->_temples[4]->_level->Text(), "[color=#ffca63,#fbea78]1[/color]");
  ModeScreensBed::Tap(hub->_temples[2]->Content());
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TempleOpenDayClickTip"}));
  EXPECT_FALSE(bed_.IsOpen("TempleLevelDialog"));
  ModeScreensBed::Tap(hub->_temples[4]->Content());
  EXPECT_NE(bed_.WaitOpen("TempleLevelDialog"), nullptr);
}

TEST_F(TempleDialogTest, TheLevelScreenOpenedWithoutItsTempleIsRefusedAndClosed) {
  // The privilege entry's row, as the sample tables have it, so that any Error line is the screen's.
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,Dialog\nstring,int32,string\nname,section,dialog\n,,\nTemplePrivilege,0,TemplePrivilegeDialog\n");
  core::LogCapture log;
  auto dialog = bed_.Open<TempleLevelDialog>();
  ASSERT_NE(dialog, nullptr);
  bed_.Step(5);
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "TempleLevelDialog needs an open argument"), 1u);
  EXPECT_FALSE(bed_.IsOpen("TempleLevelDialog"));
  // Opened again with its temple, it shows it.
  auto again = Level(Race::HeroRaceWater);
  ASSERT_NE(again, nullptr);
  bed_.Step(3);
  EXPECT_TRUE(bed_.IsOpen("TempleLevelDialog"));
  EXPECT_EQ(again->_level, 1);
  config::SystemUnlockTable::Instance().Unload();
}

}  // namespace
}  // namespace modes
