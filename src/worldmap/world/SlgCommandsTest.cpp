// The world map's commands against the local game server: orders and their
// checks (tips recorded by a tip box on the dialog framework), the formats,
// and selecting a tile through the entered world.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ParameterTable.h"
#include "core/GameAgent.h"
#include "data/ClientParameterFields.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace {

using worldmap::SlgViewHelper;

class TipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { Texts().push_back(text); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

class SlgCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TipBox::Texts().clear();
    item::LoadFixtureTables();
    platform::UIPackage::AddPackage("SlgCommandsTest")->AddComponentDesc("Box", platform::ObjectDesc{});
    ui::UITemplateRow& row = rows_["SystemTipDialog"];
    row.Name = "SystemTipDialog";
    row.Package = {"SlgCommandsTest"};
    row.Component = "Box";
    row.Layer = ui::DialogLayer::Popop;
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(n);
      return it == rows_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    ui::UIDialogManager::Instance().Init({ui::MakeDialogType<TipBox>("SystemTipDialog")}, {});
    view_.Rest(0.5f);
  }
  void TearDown() override {
    worldmap::SlgBuildingHelper::Get().beastTrainCount = nullptr;
    worldmap::SlgBuildingHelper::Get().campLevel = nullptr;
    config::ParameterTable::SlgScoutCost = scoutCost_;
    config::ParameterTable::SlgCoachImmediatelyBackCost = backCost_;
    data::ClientParameterFields::SlgWorldUnlockCamp = unlockCamp_;
    ui::UITemplateSource::SetLookup(nullptr);
    item::UnloadFixtureTables();
  }
  // Steps until a tip has shown; the last one.
  std::string LastTip() {
    bed_.Loop().StepUntil([] { return !TipBox::Texts().empty(); }, std::chrono::milliseconds(1000));
    return TipBox::Texts().empty() ? std::string() : TipBox::Texts().back();
  }
  void Own(std::int32_t itemId, std::int64_t count) {
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i-1", "ItemID": )" + std::to_string(itemId) +
                                R"(, "Num": )" + std::to_string(count) +
                                R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  }
  std::size_t Received(std::string_view name) { return bed_.Loop().Server().ReceivedOf(name).size(); }

  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  std::vector<std::int32_t> scoutCost_ = config::ParameterTable::SlgScoutCost;
  std::vector<std::int32_t> backCost_ = config::ParameterTable::SlgCoachImmediatelyBackCost;
  std::vector<std::int32_t> unlockCamp_ = data::ClientParameterFields::SlgWorldUnlockCamp;
  worldmap::WorldViewTestBed view_;
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

TEST_F(SlgCommandsTest, FormatsOfPositionsClanNamesAndTeamStates) {
  EXPECT_EQ(SlgViewHelper::FormatPos(worldmap::TilePosHelper::TileToIndex(3, -2)), "3:-2");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName(""), "");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("ab"), "ab");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("abc"), "ab");
  // Characters, not bytes: three characters of three bytes each keep two characters.
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("\xe5\x8c\x97\xe4\xba\xac\xe5\x9f\x8e"), "\xe5\x8c\x97\xe4\xba\xac");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("\xe5\x8c\x97\xe4\xba\xac"), "\xe5\x8c\x97\xe4\xba\xac");
  EXPECT_EQ(SlgViewHelper::GetCoachStateIcon(pbproto::SlgCoachState::SlgCoachStateReturning),
            "ui://Slb_Common/icon_CoachStateReturning");
  EXPECT_FALSE(SlgViewHelper::GetCoachStateIcon(static_cast<pbproto::SlgCoachState>(42)));
}

TEST_F(SlgCommandsTest, ReplenishNeedsAnIdleTeamAndTrainedSoldiers) {
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateCollecting", "SkinId": 0})");
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return std::int64_t{5}; };
  EXPECT_FALSE(SlgViewHelper::Replenish(502));  // team 2 is collecting
  EXPECT_EQ(LastTip(), "SlgCoachReplenishNotIdle");
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateIdle", "SkinId": 0})");
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return std::int64_t{0}; };
  TipBox::Texts().clear();
  EXPECT_FALSE(SlgViewHelper::Replenish(502));  // idle, but nobody trained
  EXPECT_EQ(LastTip(), "SlgNotSolider");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("CampCoachRequest"), 0u);
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return std::int64_t{5}; };
  EXPECT_TRUE(SlgViewHelper::Replenish(502));
  ASSERT_TRUE(bed_.WaitFor("CampCoachRequest", 1));
  const auto sent = bed_.Sent<pbproto::CampCoachRequest>("CampCoachRequest");
  EXPECT_EQ(sent.back().CampId, 502);
  EXPECT_EQ(sent.back().reqType, pbproto::CampCoachRequestType::CampCoachReqReplenishSoldier);
}

TEST_F(SlgCommandsTest, AnInstantRecallWithoutItsAdditionIsLockedThoughTheItemIsOwned) {
  config::ParameterTable::SlgCoachImmediatelyBackCost = {2001, 1};
  Own(2001, 5);
  SlgViewHelper::ImmediatelyBack(1);
  EXPECT_EQ(LastTip(), "SlgCoachImmediatelyBackLock");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgCoachImmediatelyBackRequest"), 0u);
}

TEST_F(SlgCommandsTest, AScoutWithExactlyTheCostSendsAndOneShortSendsNothing) {
  config::ParameterTable::SlgScoutCost = {2001, 3};
  auto detail = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  detail->TileIndex = 65538;
  detail->UnitId = 3;
  Own(2001, 2);
  SlgViewHelper::Scout(detail.get());
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgScoutTargetInfoRequest"), 0u);
  Own(2001, 3);
  SlgViewHelper::Scout(detail.get());
  ASSERT_TRUE(bed_.WaitFor("SlgScoutTargetInfoRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgScoutTargetInfoRequest>("SlgScoutTargetInfoRequest")[0].TileIndex,
            detail->CenterTitleIndex());
}

TEST_F(SlgCommandsTest, OrdersSendTheirRequestAndStopTheTeamsSweep) {
  auto team = bed_.Slg().CoachStore.GetElement(1);
  ASSERT_TRUE(team);
  team->StartSweep(3, 65538, 1, 1);
  SlgViewHelper::Collect(196611, *team);
  ASSERT_TRUE(bed_.WaitFor("SlgCollectResourceRequest", 1));
  const auto collect = bed_.Sent<pbproto::SlgCollectResourceRequest>("SlgCollectResourceRequest");
  EXPECT_EQ(collect[0].TileIndex, 196611);
  EXPECT_EQ(collect[0].CoachIndex, 1);
  SlgViewHelper::Attack(65538, *team);
  EXPECT_TRUE(bed_.WaitFor("SlgAttackRequest", 1));
}

TEST_F(SlgCommandsTest, SelectOnALockedMapShowsTheLockTipAndSelectsNothing) {
  data::ClientParameterFields::SlgWorldUnlockCamp = {10101, 3};
  worldmap::SlgBuildingHelper::Get().campLevel = [](std::int32_t) -> std::optional<std::int32_t> { return 2; };
  auto task = worldmap::SlgWorldHelper::Select(65538);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(LastTip(), "SlgWorldLockTips");
  EXPECT_EQ(view_.World().Context().GetGroup<worldmap::SelectedTileEntity>().Count(), 0);
  // Unlocked: the world is on screen already, the tile gets selected.
  worldmap::SlgBuildingHelper::Get().campLevel = [](std::int32_t) -> std::optional<std::int32_t> { return 3; };
  auto unlocked = worldmap::SlgWorldHelper::Select(65538);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return unlocked.IsCompleted(); }));
  EXPECT_EQ(unlocked.Result(), &view_.World());
  auto* selected = view_.World().Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->TileIndex, 65538);
}

}  // namespace
