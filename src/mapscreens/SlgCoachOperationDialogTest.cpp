// The march order sheet over the entered world and the local server's world-map login: team 1
// (tile 1:2, 34 soldiers, stamina 5) and team 2 (tile 3:3, no soldiers, stamina 5) are idle, team 3
// is locked. The sheet opens through SlgViewHelper::OpenCoachOperation as the tile panels open it.
#include "mapscreens/SlgCoachOperationDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgCoachSpeedTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "core/CompositeFormat.h"
#include "core/TimeSpan.h"
#include "data/ReadStream.h"
#include "data/params/Commerce.h"
#include "data/params/WorldmapWorld.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GSlider.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace coach_operation_test {

using worldmap::SlgCoachOperationType;

// The stamina supply as the sheet opens it.
class SupplyStub : public ui::UIDialog {};

class CoachOperationTest : public MapScreenTest {
 protected:
  void SetUp() override {
    AddRow("SlgSupplyDialog", "MapScreenTest", "Box");
    Install({{"SlgCoachOperationDialog", "SlgCoachOperation", "SlgCoachOperationDialog", true}},
            {ui::MakeDialogType<SlgCoachOperationDialog>("SlgCoachOperationDialog"),
             ui::MakeDialogType<SupplyStub>("SlgSupplyDialog")});
    // Team 1's march of the world snapshot would keep it fighting: it is at home here.
    bed_.Slg().CoachStore.GetElement(1)->SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify>());
  }
  // Opens the sheet as a tile panel does and returns it once assigned.
  std::shared_ptr<SlgCoachOperationDialog> Open(SlgCoachOperationType type,
                                                std::shared_ptr<const pbproto::ISlgCoachOperationInfo> info,
                                                pbproto::CoachCostParam cost = {}) {
    worldmap::SlgViewHelper::OpenCoachOperation(view_.World(), type, std::move(info), cost);
    std::shared_ptr<SlgCoachOperationDialog> sheet;
    bed_.Loop().StepUntil([&] {
      sheet = ui::UIHelper::GetDialog<SlgCoachOperationDialog>();
      return sheet && sheet->CoachModel() != nullptr;
    });
    return sheet;
  }
  static std::shared_ptr<pbproto::SlgMonsterDetailNotify> Monster(std::int32_t tile) {
    auto m = std::make_shared<pbproto::SlgMonsterDetailNotify>();
    m->TileIndex = tile;
    m->UnitId = 3;
    return m;
  }
  static std::shared_ptr<pbproto::SlgCampDetailNotify> Camp(std::int32_t tile) {
    auto c = std::make_shared<pbproto::SlgCampDetailNotify>();
    c->TileIndex = tile;
    c->CenterTitleIndex = tile;
    return c;
  }
  void Cost(std::int64_t stamina, const std::string& items = "[]") {
    bed_.Push("SlgCoachBehaviorCostNotify",
              R"({"Behavior": 12, "Stamina": )" + std::to_string(stamina) + R"(, "Item": )" + items + "}");
    bed_.Loop().StepFrames(2);
  }
  void TeamState(std::int32_t index, const char* state, std::int32_t tileIndex = 0) {
    const std::string tile = std::to_string(tileIndex ? tileIndex : index == 1 ? 65538 : 196611);
    bed_.Push("SlgPlayerCoachInfoNotify", R"({"Index": )" + std::to_string(index) + R"(, "CoachUid": "m-)" +
                                              std::to_string(index) + R"(", "TileIndex": )" + tile + R"(, "State": ")" + state +
                                              R"(", "SkinId": 0})");
    if (index == 1) bed_.Slg().CoachStore.GetElement(1)->SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify>());
  }
  bool SheetOpen() { return ui::UIHelper::IsDialogVisible("SlgCoachOperationDialog"); }
};

TEST_F(CoachOperationTest, TheNearestFreeTeamIsShownAndItsCostAskedWithTheOpenersParameter) {
  pbproto::CoachCostParam param;
  param.Type = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackCamp;
  param.DestTileIndex = 77;
  // 3:4 is one tile from team 2 and farther from team 1.
  auto sheet = Open(SlgCoachOperationType::Attack, Camp(worldmap::TilePosHelper::TileToIndex(3, 4)), param);
  ASSERT_NE(sheet, nullptr);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(sheet->CoachModel()->Index, 2);
  EXPECT_EQ(sheet->_coachList->SelectedIndex(), 1);
  EXPECT_EQ(sheet->_coachList->NumItems(), 3);
  EXPECT_EQ(sheet->_state->SelectedIndex(), 4);
  EXPECT_EQ(sheet->_costState->SelectedIndex(), 2);  // no cost known yet
  EXPECT_EQ(sheet->_coachState->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.WaitFor("SlgCoachBehaviorCostRequest", 1));
  const auto asked = bed_.Sent<pbproto::SlgCoachBehaviorCostRequest>("SlgCoachBehaviorCostRequest");
  EXPECT_EQ(asked.back().Behavior(), pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackCamp);
  EXPECT_EQ(asked.back().CombatTileIndex(), 77);
  // The preview line runs from the team's tile to the target.
  worldmap::LineEntity* line = view_.World().LinesIndex().GetEntity("CoachOperationPreviewLine");
  ASSERT_NE(line, nullptr);
  // The preview and the lines of the area feed's marches of the player, "m-1" (team 1's) and
  // "m-3", on their way since the world's login, which the march system draws under their ids.
  EXPECT_NE(view_.World().LinesIndex().GetEntity("m-1"), nullptr);
  EXPECT_NE(view_.World().LinesIndex().GetEntity("m-3"), nullptr);
  EXPECT_EQ(view_.World().Context().GetGroup<worldmap::LineEntity>().Count(), 3);
  EXPECT_EQ(line->Alignment().Value, worldmap::EnumAlignment::Self);
  // The locked team 3 keeps team 2 selected and says so.
  EXPECT_EQ(NextTip([&] { TapItem(sheet->_coachList, 2); }), "SlgCoachUnlock");
  EXPECT_EQ(sheet->CoachModel()->Index, 2);
  EXPECT_EQ(sheet->_coachList->SelectedIndex(), 1);
  sheet->Close();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(view_.World().LinesIndex().GetEntity("CoachOperationPreviewLine"), nullptr);
}

TEST_F(CoachOperationTest, EqualDistancesPreferTheLowerTeamAndNoFreeTeamShowsTeamOneWithoutACost) {
  // With team 2 on 3:2, the tile 2:2 is one tile from both teams.
  TeamState(2, "SlgCoachStateIdle", worldmap::TilePosHelper::TileToIndex(3, 2));
  auto sheet = Open(SlgCoachOperationType::Attack, Camp(worldmap::TilePosHelper::TileToIndex(2, 2)));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->CoachModel()->Index, 1);
  sheet->Close();
  bed_.Loop().StepFrames(3);

  TeamState(1, "SlgCoachStateMoving");
  TeamState(2, "SlgCoachStateCollecting");
  const std::size_t asked = Received("SlgCoachBehaviorCostRequest");
  sheet = Open(SlgCoachOperationType::Attack, Camp(worldmap::TilePosHelper::TileToIndex(3, 4)));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->CoachModel()->Index, 1);
  EXPECT_EQ(sheet->_coachState->SelectedPage(), "Moving");
  EXPECT_EQ(sheet->_stateTips->Text(), "1:2");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgCoachBehaviorCostRequest"), asked);
  EXPECT_EQ(view_.World().LinesIndex().GetEntity("CoachOperationPreviewLine"), nullptr);
}

TEST_F(CoachOperationTest, TheSweepCountRunsFromOneToTheMaximumAndMultipliesTheStaminaCost) {
  const std::string rows = "ID,Tag,Level\n\n\n\n3,4,1\n";
  view_.Version().SlgUnitMonsterTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  auto sheet = Open(SlgCoachOperationType::Sweep, Monster(worldmap::TilePosHelper::TileToIndex(1, 3)));
  ASSERT_NE(sheet, nullptr);
  Cost(2);
  EXPECT_EQ(sheet->_costState->SelectedIndex(), 0);
  auto delta = [&] { return sheet->_coachCost->_deltaValue->Text(); };
  EXPECT_EQ(delta(), "-" + player::UITextHelper::GetMoney(std::int64_t{2}));
  EXPECT_EQ(sheet->_sweepTimes->Text(), "1/10");
  Tap(sheet->_btnMinus);  // already 1
  EXPECT_EQ(sheet->AttackTimes(), 1);
  Tap(sheet->_btnAdd);
  EXPECT_EQ(sheet->_sweepTimes->Text(), "2/10");
  EXPECT_EQ(delta(), "-" + player::UITextHelper::GetMoney(std::int64_t{4}));
  sheet->_slider->Drag(9.7);  // truncated
  EXPECT_EQ(sheet->AttackTimes(), 9);
  Tap(sheet->_btnAdd);
  Tap(sheet->_btnAdd);  // already 10
  EXPECT_EQ(sheet->AttackTimes(), 10);
  EXPECT_EQ(sheet->_sweepTimes->Text(), "10/10");
  EXPECT_EQ(delta(), "-" + player::UITextHelper::GetMoney(std::int64_t{20}));
  // Stamina 5 against 10 x 2: the supply opens and no sweep goes out.
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgSupplyDialog"); }));
  EXPECT_EQ(Received("SlgSweepMonstersRequest"), 0u);
  // Two sweeps cost 4 of 5: the first sweep request goes out and the sheet closes.
  sheet->_slider->Drag(2);
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.WaitFor("SlgSweepMonstersRequest", 1));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !SheetOpen(); }));
  const auto sweeps = bed_.Sent<pbproto::SlgSweepMonstersRequest>("SlgSweepMonstersRequest");
  EXPECT_EQ(sweeps[0].CoachIndex, 1);
  EXPECT_EQ(bed_.Slg().CoachStore.GetElement(1)->Sweep().Max, 2);
}

TEST_F(CoachOperationTest, AnItemCostShowsTheItemPage) {
  auto sheet = Open(SlgCoachOperationType::Attack, Camp(worldmap::TilePosHelper::TileToIndex(1, 3)));
  ASSERT_NE(sheet, nullptr);
  Cost(1, R"([{"ItemId": 2001, "Num": 3}, {"ItemId": 2002, "Num": 9}])");
  EXPECT_EQ(sheet->_costState->SelectedIndex(), 1);
  Cost(1, "[]");
  EXPECT_EQ(sheet->_costState->SelectedIndex(), 0);
}

TEST_F(CoachOperationTest, TheConfirmChecksSoldiersPeaceAndTheCampsProtectionInOrder) {
  auto target = Camp(worldmap::TilePosHelper::TileToIndex(3, 4));
  auto sheet = Open(SlgCoachOperationType::Attack, target);
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->CoachModel()->Index, 2);
  // Before any cost answer nothing is sent.
  Tap(sheet->_btnConfirm);
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgAttackRequest"), 0u);
  Cost(1);
  // Team 2 has no soldiers.
  EXPECT_EQ(NextTip([&] { Tap(sheet->_btnConfirm); }), "SlgCoachNotEnoughSoldiers");
  // Team 1 has: the own camp's protection is asked about first; cancelling sends nothing.
  TapItem(sheet->_coachList, 0);
  ASSERT_EQ(sheet->CoachModel()->Index, 1);
  bed_.Slg().BornInvincible = true;
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }));
  EXPECT_EQ(camp::CampTestMsgBox::contents.back(), "SlgBrokenInvincibleContent");
  ui::UIHelper::CloseDialog("MsgDialog", true);
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgAttackRequest"), 0u);
  // In peace mode OK leads to the peace tip and nothing is sent.
  bed_.Slg().ModData.SetModeType(pbproto::SlgGameModeType::SlgGameModePeace);
  camp::CampTestMsgBox::contents.clear();
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }));
  EXPECT_EQ(NextTip([] { camp::CampTestMsgBox::onOk(); }), "PeaceModTip");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgAttackRequest"), 0u);
  // Out of peace: OK sends the attack of team 1 on the target and closes the sheet.
  bed_.Slg().ModData.SetModeType(pbproto::SlgGameModeType::SlgGameModeNormal);
  camp::CampTestMsgBox::contents.clear();
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }));
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgAttackRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgAttackRequest>("SlgAttackRequest");
  EXPECT_EQ(sent[0].TileIndex, target->DestinationTileIndex());
  EXPECT_EQ(sent[0].CoachIndex, 1);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !SheetOpen(); }));
}

// A protected camp on the target's centre tile refuses the order before any other check.
TEST_F(CoachOperationTest, AProtectedTargetIsRefusedWithItsTip) {
  const std::int32_t tile = worldmap::TilePosHelper::TileToIndex(3, 4);
  bed_.Push("SlgAoiCampUnitInfoNotify", R"({"TileIndex": )" + std::to_string(tile) +
                                            R"(, "PlayerUid": "1002", "ClanUid": "", "PlayerName": "Bob", "ClanName": "",
                                               "SkinId": 0, "GateLevel": 1, "BornInvincible": true})");
  auto sheet = Open(SlgCoachOperationType::Attack, Camp(tile));
  ASSERT_NE(sheet, nullptr);
  Cost(1);
  EXPECT_EQ(NextTip([&] { Tap(sheet->_btnConfirm); }), "SlgUnitInvincible");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgAttackRequest"), 0u);
}

// Orders of types 0 to 3 never ask about the camp's protection.
TEST_F(CoachOperationTest, ACollectUnderProtectionGoesWithoutAQuestion) {
  bed_.Slg().BornInvincible = true;
  auto resource = std::make_shared<pbproto::SlgResourceDetailNotify>();
  resource->TileIndex = worldmap::TilePosHelper::TileToIndex(1, 3);
  auto sheet = Open(SlgCoachOperationType::Collect, resource);
  ASSERT_NE(sheet, nullptr);
  Cost(1);
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.WaitFor("SlgCollectResourceRequest", 1));
  EXPECT_TRUE(camp::CampTestMsgBox::contents.empty());
  const auto sent = bed_.Sent<pbproto::SlgCollectResourceRequest>("SlgCollectResourceRequest");
  EXPECT_EQ(sent[0].TileIndex, resource->DestinationTileIndex());
  EXPECT_EQ(sent[0].CoachIndex, 1);
}

// The server's march speed and the speed-ups of the travel time: a speed near zero makes a time past
// any span, shown as the longest span; a speed-up of -100 % or less, or a speed that is no number
// the time can be made from, shows no time (as a speed of 0 does). Team 2 stands one tile from
// the target.
TEST_F(CoachOperationTest, TheTravelTimeOfHostileSpeedsIsHeldOrEmpty) {
  namespace F = data::ClientParameterFields;
  const std::string longest =
      core::CompositeFormat::FormatSpan(core::TimeSpan(std::numeric_limits<std::int64_t>::max()), F::FormatTimeDayHour);
  const std::string none = core::CompositeFormat::FormatSpan(core::TimeSpan::FromMilliseconds(600), F::LocalFormatTimeSecond);
  const std::string twoSeconds =
      core::CompositeFormat::FormatSpan(core::TimeSpan::FromMilliseconds(2600), F::LocalFormatTimeSecond);
  struct Case {
    const char* speed;
    const char* speedUp;
    std::string shown;
  };
  const Case cases[] = {
      {"0.5", "0", twoSeconds},   {"1e-12", "0", longest},  // a time past the span's range in ticks
      {"1e-300", "0", longest},                             // past the range of milliseconds
      {"4.9e-324", "0", longest},                           // the smallest double: an endless time
      {"1e-13", "0.5", longest},  {"0.5", "-1", none},      // no speed left
      {"0.5", "-3", none},                                  // a negative speed
      {"1e308", "1e30", none},                              // a rate past the doubles
      {"0", "0", none},           {"-1e-300", "0", none},
  };
  for (const Case& c : cases) {
    player::LoadCsvText(
        config::SlgCoachSpeedTable::Instance(),
        std::string("SlgCoachTaskType,BaseSpeedUp,SeasonCardSpeedUp\nint32,float,float\na,b,c\n,,\n4,") + c.speedUp + ",0\n");
    bed_.Push("CampCoachNotify", std::string(R"({"info": {"CampId": 502, "Index": 2, "Power": 20, "Stamina": 5, "Destruction": 1,
        "Burden": 100, "Speed": )") + c.speed +
                                     R"(, "SoldierLimit": 50, "StaminaLimit": 10, "LastStaminaRecoverTime": 0,
        "CollectEfficient": 1.0}})");
    auto sheet = Open(SlgCoachOperationType::Attack, Camp(worldmap::TilePosHelper::TileToIndex(3, 4)));
    ASSERT_NE(sheet, nullptr) << c.speed;
    ASSERT_EQ(sheet->CoachModel()->Index, 2);
    EXPECT_EQ(sheet->_time->Text(), c.shown) << c.speed << " " << c.speedUp;
    sheet->Close();
    bed_.Loop().StepFrames(3);
  }
  config::SlgCoachSpeedTable::Instance().Unload();
}

// The server's cost per sweep and a resource's collected count at the ends of their fields: the
// whole cost and what is left to collect are held at the ends of the range, so a cost past any
// stamina opens the supply and a count below any capacity leaves the team's whole burden.
TEST_F(CoachOperationTest, CostsAndCountsAtTheEndsAreHeld) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
  const std::string rows = "ID,Tag,Level\n\n\n\n3,4,1\n";
  view_.Version().SlgUnitMonsterTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  auto sheet = Open(SlgCoachOperationType::Sweep, Monster(worldmap::TilePosHelper::TileToIndex(1, 3)));
  ASSERT_NE(sheet, nullptr);
  Cost(kTop / 2 + 1);
  sheet->_slider->Drag(2);
  EXPECT_EQ(sheet->_coachCost->_deltaValue->Text(), "-" + player::UITextHelper::GetMoney(kTop));
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgSupplyDialog"); }));
  EXPECT_EQ(Received("SlgSweepMonstersRequest"), 0u);
  ui::UIHelper::CloseDialog("SlgSupplyDialog", true);
  Cost(kBottom / 2 - 1);
  EXPECT_EQ(sheet->_coachCost->_deltaValue->Text(), "-" + player::UITextHelper::GetMoney(kBottom));
  sheet->Close();
  bed_.Loop().StepFrames(3);

  const std::string resources = "ID,Capacity\n\n\n\n40,\"101,1000\"\n";
  view_.Version().SlgUnitResourceTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(resources.begin(), resources.end())));
  struct Case {
    std::int64_t collected;
    std::int64_t shown;  // the team's burden is 100
  };
  for (const Case& c : {Case{kBottom, 100}, Case{kBottom + 1, 100}, Case{kTop, 0}, Case{950, 50}}) {
    auto resource = std::make_shared<pbproto::SlgResourceDetailNotify>();
    resource->TileIndex = worldmap::TilePosHelper::TileToIndex(1, 3);
    resource->UnitId = 40;
    resource->CollectedNum = c.collected;
    sheet = Open(SlgCoachOperationType::Collect, resource);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->_selfValue->Text(), worldmap::SlgViewHelper::FormatBurden(static_cast<double>(c.shown))) << c.collected;
    sheet->Close();
    bed_.Loop().StepFrames(3);
  }
}

// The task type (travel time) and the target's own cost behaviour by order and target class.
TEST_F(CoachOperationTest, TaskTypesAndBehavioursFollowTheOrderAndTheTarget) {
  using Task = pbproto::SlgCoachTaskType;
  using Cost = pbproto::CoachBehaviorCostType;
  auto resource = std::make_shared<pbproto::SlgResourceDetailNotify>();
  auto guarded = std::make_shared<pbproto::SlgResourceDetailNotify>();
  guarded->IsProtecting = true;
  struct Case {
    SlgCoachOperationType type;
    std::shared_ptr<const pbproto::ISlgCoachOperationInfo> info;
    Task task;
    Cost cost;
  };
  const std::vector<Case> cases = {
      {SlgCoachOperationType::Attack, Camp(7), Task::CoachTaskTypeAttackCamp, Cost::CoachBehaviorCostAttackCamp},
      {SlgCoachOperationType::Attack, resource, Task::CoachTaskTypeAttackResource, Cost::CoachBehaviorCostAttackResource},
      {SlgCoachOperationType::Attack, guarded, Task::CoachTaskTypeAttackResource, Cost::CoachBehaviorCostAttackProtectedResource},
      {SlgCoachOperationType::Collect, resource, Task::CoachTaskTypeGoCollect, Cost::CoachBehaviorCostCollectResource},
      {SlgCoachOperationType::Stationed, Camp(7), Task::CoachTaskTypeMigrateStronghold, Cost::CoachBehaviorCostBuildStronghold},
      {SlgCoachOperationType::Assistant, Camp(7), Task::CoachTaskTypeAssist, Cost::CoachBehaviorCostAssist},
  };
  for (const Case& c : cases) {
    SlgCoachOperationDialog sheet;
    sheet.Assign(view_.World(), c.type, c.info, {});
    EXPECT_EQ(sheet.GetCoachTaskType(), c.task) << static_cast<int>(c.type);
    EXPECT_EQ(sheet.GetCoachBehaviour(), c.cost) << static_cast<int>(c.type);
  }
}

}  // namespace coach_operation_test
}  // namespace mapscreens
