// The camp, temporary camp and stronghold panels inside the tile detail dialog, over the entered
// world and the local server's world-map login (Ann, 1001, in clan "c-own"). The details come as
// server pushes for the selected tile (3, 3); the order sheet, the rally set-up, the reinforcement
// and the line-up screen are the test bed's recording screens.
#include "mapscreens/TileDetailCampPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clan/ClanFlag.h"
#include "clan/UnionData.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/WorldScreenServices.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/SlgDetailExt.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "ui/UIServiceDialogs.h"
#include "view/model/ModelObjectManager.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgDialogViews.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace camp_panels_test {

using worldmap::TilePosHelper;

std::string MenuSize() { return std::to_string(data::ClientParameterFields::SlgGroupAndGateMenu.size()); }

class CampPanelsTest : public MapScreenTest {
 protected:
  void SetUp() override {
    TileDetailCampPanels::Register();
    camp::CampTestBed::AddPackageFile("SlgDetail.json");
    savedMenu_ = data::ClientParameterFields::SlgGroupAndGateMenu;
    data::ClientParameterFields::SlgGroupAndGateMenu = {pbproto::PlanDefine::PlanDefineCampCoach1,
                                                        pbproto::PlanDefine::PlanDefineCampCoach2,
                                                        pbproto::PlanDefine::PlanDefineCampCoach3};
    savedCold_ = config::ParameterTable::SlgCancelMigrateColdTime;
    savedDuration_ = config::ParameterTable::SlgTempCampBuildingDuration;
    config::ParameterTable::SlgCancelMigrateColdTime = 90;
    config::ParameterTable::SlgTempCampBuildingDuration = 100;
    InstallTileDetail();
    bed_.Agent().Get<player::PlayerData>().info.ClanUid = "c-own";
    bed_.Agent().Get<clan::UnionData>().UnionID = "c-own";
    Select(TilePosHelper::TileToIndex(3, 3));
  }
  void TearDown() override {
    data::ClientParameterFields::SlgGroupAndGateMenu = savedMenu_;
    config::ParameterTable::SlgCancelMigrateColdTime = savedCold_;
    config::ParameterTable::SlgTempCampBuildingDuration = savedDuration_;
    bed_.Agent().Get<player::PlayerData>().info.ClanUid.clear();
    bed_.Agent().Get<clan::UnionData>().UnionID.reset();
    ui::UITextSource::SetLookup(nullptr);
    WorldScreenServices::Reset();
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    MapScreenTest::TearDown();
  }
  // The detail of the tile, (3, 3) unless given; camps also name it their centre.
  template <class P>
  P* Show(const std::string& message, const std::string& fields, bool centre = true,
          std::int32_t at = TilePosHelper::TileToIndex(3, 3)) {
    const std::string tile = std::to_string(at);
    bed_.Push(message,
              R"({"TileIndex": )" + tile + (centre ? R"(, "CenterTitleIndex": )" + tile : std::string()) + ", " + fields + "}");
    view_.Step(0.05f);
    view_.Step(0.05f);
    auto dialog = ui::UIHelper::GetDialog<SlgTileDetailDialog>();
    return dialog ? dynamic_cast<P*>(dialog->Panel()) : nullptr;
  }
  static std::string Owner(const std::string& player, const std::string& clan, bool born = false) {
    return R"("PlayerUid": ")" + player + R"(", "ClanUid": ")" + clan + R"(", "PlayerName": "Bo", "PlayerDecoration": "d-1",
              "ClanName": "Wolves", "RegionID": 3, "ClanDecoration": "ui://flags/wolf", "BornProtect": )" +
           (born ? "true" : "false");
  }
  TileDetailCampUnitPanel* ShowCamp(const std::string& player, const std::string& clan, bool born = false) {
    return Show<TileDetailCampUnitPanel>("SlgCampDetailNotify",
                                         Owner(player, clan, born) + R"(, "Score": 1200, "DefeatedNum": 7, "Level": 4)");
  }
  // The player's team records as the world's login gives them, team 1 in `state`.
  void PushTeamOne(const std::string& state) {
    bed_.Push("SlgPlayerCoachInfoListNotify", R"({"PlayerCoachList": [
        {"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": ")" +
                                                  state + R"(", "SkinId": 0},
        {"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateIdle", "SkinId": 0}]})");
    view_.Step(0.05f);
  }
  TileDetailTempCampUnitPanel* ShowTempCamp(std::int64_t buildEnd) {
    return Show<TileDetailTempCampUnitPanel>("SlgTempCampDetailNotify",
                                             Owner(Own(), "c-own") + R"(, "BuildEndTime": )" + std::to_string(buildEnd));
  }
  static int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // The server clock (heartbeats correct the game clock to it) and the game clock at half a second
  // into the given Unix second, so that the few milliseconds a step takes stay in that second.
  void ClockAt(std::int64_t unixSeconds) {
    const std::int64_t ns = unixSeconds * 1000000000LL + 500000000LL;
    bed_.Loop().Server().SetClock([ns] { return ns; });
    core::GameTime::CorrectionByUnixTimeNs(ns);
  }
  std::string Own() { return bed_.Agent().Get<player::PlayerData>().info.playerUid; }
  bool DetailOpen() { return ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgTileDetailDialog"); }
  std::string LastCall() {
    bed_.Loop().StepUntil([] { return !RecordingScreens::Calls().empty(); }, std::chrono::milliseconds(500));
    return RecordingScreens::Calls().empty() ? std::string() : RecordingScreens::Calls().back();
  }

  data::CpPlanDefineList savedMenu_;
  std::int32_t savedCold_ = 0, savedDuration_ = 0;
};

// The owner's relation picks the state page: own camp 0 with the decoration button, a clan
// member 1, a clanless owner or a unit of nobody 2 with the scout cost; the clan page follows the
// owner's clan; the head and card come through their slots.
TEST_F(CampPanelsTest, TheCampStateFollowsTheOwnersRelation) {
  std::vector<std::string> heads;
  WorldScreenServices::Get().assignHead = [&](platform::GComponent*, const std::string& value, bool title, bool two) {
    heads.push_back(value + (title ? " titled" : "") + (two ? " twice" : ""));
  };
  WorldScreenServices::Get().card2Icon = [](const std::string& value) { return "ui://cards/" + value; };
  struct Case {
    std::string player, clan;
    int state, hasClan;
    bool decorate, scoutCost;
  };
  const std::vector<Case> cases{
      {"own", "c-own", 0, 1, true, false},
      {"p-2", "c-own", 1, 1, false, false},
      {"p-3", "", 2, 0, false, true},  // clanless: an enemy
      {"", "", 2, 0, false, true},     // nobody's: neutral
  };
  for (const Case& c : cases) {
    TileDetailCampUnitPanel* panel = ShowCamp(c.player == "own" ? Own() : c.player, c.clan);
    ASSERT_NE(panel, nullptr) << c.player;
    EXPECT_EQ(PageOf(panel->_state), c.state) << c.player;
    EXPECT_EQ(PageOf(panel->_hasClan), c.hasClan) << c.player;
    EXPECT_EQ(PageOf(panel->UnitTitle->_hasDecorate), c.decorate ? 1 : 0) << c.player;
    EXPECT_EQ(panel->_playerName->Text(), "Bo");
    EXPECT_EQ(panel->_clanName->Text(), "Wolves");
    ASSERT_NE(panel->_flag, nullptr);
    EXPECT_EQ(panel->_flag->Decoration(), "ui://flags/wolf");
    EXPECT_EQ(panel->_card->Url(), "ui://cards/d-1");
  }
  EXPECT_EQ(heads, std::vector<std::string>(4, "d-1 titled twice"));
}

// Attacking a camp asks its cost, the birth-protected one 17; the rally, reinforcement and copy
// buttons do their part.
TEST_F(CampPanelsTest, CampButtonsAskTheAttackCostOfTheProtection) {
  using Cost = pbproto::CoachBehaviorCostType;
  TileDetailCampUnitPanel* panel = ShowCamp("p-3", "c-far", true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PageOf(panel->_c1), 1);
  Tap(panel->_btnAttack);
  EXPECT_EQ(LastCall(), "order 4 cost 17/0");
  EXPECT_EQ(static_cast<int>(Cost::CoachBehaviorCostAttackCampBornProtect), 17);
  panel = ShowCamp("p-3", "c-far", false);
  RecordingScreens::Calls().clear();
  Tap(panel->_btnAttack);
  EXPECT_EQ(LastCall(), "order 4 cost " + std::to_string(static_cast<int>(Cost::CoachBehaviorCostAttackCamp)) + "/0");
  RecordingScreens::Calls().clear();
  Tap(panel->_btnAssemble);
  EXPECT_EQ(LastCall(), "rally");
  RecordingScreens::Calls().clear();
  Tap(panel->_btnAssistance);
  EXPECT_EQ(LastCall(), "reinforce");
  EXPECT_EQ(NextTip([&] { Tap(panel->_btnCopy); }), "CopiedToClipboard");
  std::string copied;
  ui::ClipboardHelper::GetBuffer([&](const std::string& text) { copied = text; });
  EXPECT_EQ(copied, "Bo");
  EXPECT_EQ(NextTip([&] { Tap(panel->_btnClanInfo); }), "SlgUnopenTips");
}

// The stronghold's line-up button closes the detail and opens the line-up of the team stationed
// there (team 2 stands on (3, 3)), team 1 when none of the player's teams does; its return button
// sends the team home.
TEST_F(CampPanelsTest, TheStrongholdLineUpFallsBackToTeamOneAndReturnSendsTheTeamHome) {
  const std::string fields = Owner(Own(), "c-own", true) + R"(, "CoachIndex": 2)";
  auto* hold = Show<TileDetailStrongholdUnitPanel>("SlgStrongholdDetailNotify", fields, false);
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(PageOf(hold->_state), 0);
  Tap(hold->_btnAttack);
  const auto protectedCost = static_cast<int>(pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackStrongholdBornProtect);
  EXPECT_EQ(LastCall(), "order 4 cost " + std::to_string(protectedCost) + "/0");
  RecordingScreens::Calls().clear();
  Tap(hold->_btnInfo);
  EXPECT_EQ(LastCall(), "line-up 1 of " + MenuSize()) << "team 2";
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));

  const std::int32_t empty = TilePosHelper::TileToIndex(4, 4);
  Select(empty);
  hold = Show<TileDetailStrongholdUnitPanel>("SlgStrongholdDetailNotify", fields, false, empty);
  ASSERT_NE(hold, nullptr);
  RecordingScreens::Calls().clear();
  Tap(hold->_btnInfo);
  EXPECT_EQ(LastCall(), "line-up 0 of " + MenuSize()) << "team 1";
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));

  Select(empty);
  hold = Show<TileDetailStrongholdUnitPanel>("SlgStrongholdDetailNotify", fields, false, empty);
  ASSERT_NE(hold, nullptr);
  const std::size_t before = Received("SlgStrongholdBackRequest");
  Tap(hold->_btnBack);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgStrongholdBackRequest") == before + 1; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));
}

// The temporary camp's build: the progress and the finished page follow the server clock; the
// move-in is refused until the build end and then sent; the cancel box names the cooldown in
// minutes and its confirmation sends the cancel.
TEST_F(CampPanelsTest, TheTemporaryCampMovesInAtItsBuildEndAndTheCancelBoxNamesTheCooldown) {
  const std::map<std::string, std::string, std::less<>> texts{{"SlgCancelMigrateContent", "wait {0} min"}};
  ui::UITextSource::SetLookup([&](std::string_view key) -> const std::string* {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
  });
  // The test loop's frames move the clocks on: each check sets them first.
  const std::int64_t end = core::GameTime::UnixTimeSeconds() + 10;
  TileDetailTempCampUnitPanel* camp = ShowTempCamp(end);
  ASSERT_NE(camp, nullptr);
  ClockAt(end - 10);
  view_.Step(0.05f);
  EXPECT_EQ(PageOf(camp->_buildingState), 0);
  EXPECT_DOUBLE_EQ(camp->_progress->Max(), 100);
  EXPECT_DOUBLE_EQ(camp->_progress->Value(), 90);

  ClockAt(end - 1);
  EXPECT_EQ(NextTip([&] { Tap(camp->_btnMigrate); }), "SlgTempCampNotBuildEnd");
  view_.Step(0.05f);
  EXPECT_EQ(PageOf(camp->_buildingState), 0);
  EXPECT_EQ(Received("SlgMakeSureMigrateCampRequest"), 0u);

  EXPECT_EQ(NextQuestion([&] { Tap(camp->_btnCancelMigrate); }), "wait 1.5 min");

  ClockAt(end);
  view_.Step(0.05f);
  EXPECT_EQ(PageOf(camp->_buildingState), 1) << "finished without a new detail";
  // Team 1 marches in the area feed (the march "m-1", on its way since the world's login): its
  // record says so, and a team outside refuses the move-in.
  PushTeamOne("SlgCoachStateMoving");
  EXPECT_EQ(NextTip([&] { Tap(camp->_btnMigrate); }), "SlgMigrateAnyCoachOutCamp");
  EXPECT_EQ(Received("SlgMakeSureMigrateCampRequest"), 0u);
  // The march ends: team 1 is home (the detail asks again; the server's answer replaces the panel).
  bed_.Push("SlgCoachDeleteNotify", R"({"Id": "m-1"})");
  PushTeamOne("SlgCoachStateIdle");
  view_.Rest(0.5f);
  camp = ShowTempCamp(end);
  ASSERT_NE(camp, nullptr);
  // The player's own temporary camp stands on (5, 6): the building effect shows there.
  bed_.Push("SlgSelfTempCampInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(5, 6)) +
                                             R"(, "BuildEndTime": )" + std::to_string(end) + "}");
  // A model the test scene can make, shown for one second as the built-in effect is.
  const std::string savedVfx = data::ClientParameterFields::SlgCampBuildingVfxRes;
  data::ClientParameterFields::SlgCampBuildingVfxRes = "slgtempcamp#time:1";
  view::ModelObjectManager* models = view::ModelObjectManager::Live();
  ASSERT_NE(models, nullptr);
  auto effects = [&] {
    std::vector<std::shared_ptr<view::IModelObject>> found;
    for (const auto* list : {&models->ModelList(), &models->EmitQueue(), &models->TinyQueue(), &models->OneShotList()}) {
      for (const auto& model : *list) {
        if (model && model->Res() && model->Res()->rawRes == data::ClientParameterFields::SlgCampBuildingVfxRes &&
            std::find(found.begin(), found.end(), model) == found.end()) {
          found.push_back(model);
        }
      }
    }
    return found;
  };
  ASSERT_TRUE(effects().empty());
  ClockAt(end);
  item::RecordingTipDialog::Texts().clear();
  Tap(camp->_btnMigrate);
  // The effect lives a second: it is looked at before the loop runs on.
  ASSERT_EQ(effects().size(), 1u);
  const platform::Vector3 at = effects().front()->Position();
  const platform::Vector2 expected = TilePosHelper::TileToWorld(TilePosHelper::TileToIndex(5, 6));
  EXPECT_FLOAT_EQ(at.x, expected.x);
  EXPECT_FLOAT_EQ(at.y, expected.y);
  EXPECT_FLOAT_EQ(at.z, expected.y);
  data::ClientParameterFields::SlgCampBuildingVfxRes = savedVfx;
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgMakeSureMigrateCampRequest") == 1; }));
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty()) << "all teams are home";
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));

  Select(TilePosHelper::TileToIndex(3, 3));
  camp = ShowTempCamp(end);
  ASSERT_NE(camp, nullptr);
  EXPECT_EQ(NextQuestion([&] { Tap(camp->_btnCancelMigrate); }), "wait 1.5 min");
  ASSERT_TRUE(camp::CampTestMsgBox::onOk);
  camp::CampTestMsgBox::onOk();
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgCancelMigrateCampRequest") == 1; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !DetailOpen(); }));
}

}  // namespace camp_panels_test
}  // namespace mapscreens
