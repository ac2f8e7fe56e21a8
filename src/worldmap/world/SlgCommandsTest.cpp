// The world map's commands against the local game server: orders and their
// checks (tips recorded by a tip box on the dialog framework), the formats,
// and selecting a tile through the entered world.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgUnitMonster.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "data/params/WorldmapModel.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgDialogViews.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace {

using worldmap::SlgViewHelper;

// The dialog framework creates the box itself, so a test never holds the instance that was shown.
// The texts go to a static list instead, which outlives each dialog.
class TipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { Texts().push_back(text); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

// Every screen the map's openers fill, recording what it was given.
class SheetBox : public ui::UIDialog,
                 public worldmap::ISlgAssembleTimeView,
                 public worldmap::ISlgAssembleTeamDetailView,
                 public worldmap::ISlgAssitantView,
                 public worldmap::ISlgMigrateListView,
                 public worldmap::ISlgCoachOperationView,
                 public worldmap::ISlgRepairDialogView {
 public:
  // Differs from the reinforce overload below only in parameter order: info first is the rally
  // screen, world first the reinforcement screen.
  void Assign(const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& data, worldmap::ISlgWorld&) override {
    Calls().push_back("rally " + std::to_string(data->CenterTitleIndex()));
  }
  void Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore) override {
    Calls().push_back("rally detail " + info.Id + (isIgnore ? " ignored" : ""));
  }
  void Assign(worldmap::ISlgWorld&, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override {
    Calls().push_back("reinforce " + std::to_string(info->CenterTitleIndex()));
  }
  void Assign(worldmap::ISlgWorld&) override { Calls().push_back("migrate"); }
  void Assign(worldmap::ISlgWorld&, worldmap::SlgCoachOperationType type,
              const std::shared_ptr<const pbproto::ISlgCoachOperationInfo>& info, const pbproto::CoachCostParam& cost) override {
    // The sheet receives the wider operation info, so the tile is reached by a cast. An info that
    // is null or no unit detail is recorded as tile -1.
    const auto* unit = dynamic_cast<const pbproto::ISlgUnitDetailInfo*>(info.get());
    Calls().push_back("order " + std::to_string(static_cast<int>(type)) + " at " +
                      std::to_string(unit ? unit->CenterTitleIndex() : -1) + " cost " +
                      std::to_string(static_cast<int>(cost.Type)) + "/" + std::to_string(cost.DestTileIndex));
  }
  // A null castle is a valid call and gets its own text, so that a test can tell it from a screen
  // that was never filled.
  void Assign(const std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify>& castle) override {
    Calls().push_back(castle ? "repair" : "repair without castle");
  }
  // Shared by all sheets, whichever row they were opened from, in the order their Assign ran. A
  // sheet that is merely opened adds nothing.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
};

// The tile detail panel's owner as the migration opener sees it.
class PanelStub : public worldmap::ISlgTileDetailPanel {
 public:
  std::shared_ptr<ui::UIDialog> Dialog() const override { return dialog; }
  std::shared_ptr<ui::UIDialog> dialog;
};

// SetUp registers each of these rows with SheetBox as its class. SlgTileDetailDialog is there just
// to be opened and closed; SheetBox has no Assign for it.
constexpr const char* kSheets[] = {"SlgAssembleTimeDialog", "SlgAssembleTeamDetailDialog", "SlgAssitantDialog",
                                   "SlgMigrateListDialog",  "SlgCoachOperationDialog",     "SlgRepairDialog",
                                   "SlgTileDetailDialog"};

// SetUp installs rows, tables and hooks for each test; TearDown puts back the process-wide values
// that a test may have changed, so that no test depends on the one before it.
class SlgCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both lists are static and would otherwise still hold the entries of the previous test, which
    // LastTip would return at once.
    TipBox::Texts().clear();
    SheetBox::Calls().clear();
    item::LoadFixtureTables();
    platform::UIPackage::AddPackage("SlgCommandsTest")->AddComponentDesc("Box", platform::ObjectDesc{});
    // References into a std::map stay valid while more rows are inserted, which lets the lookup
    // below hand out the address of a row.
    ui::UITemplateRow& row = rows_["SystemTipDialog"];
    row.Name = "SystemTipDialog";
    row.Package = {"SlgCommandsTest"};
    row.Component = "Box";
    row.Layer = ui::DialogLayer::Popop;
    std::vector<ui::DialogType> types = {ui::MakeDialogType<TipBox>("SystemTipDialog")};
    for (const char* name : kSheets) {
      ui::UITemplateRow& sheet = rows_[name];
      sheet.Name = name;
      sheet.Package = {"SlgCommandsTest"};
      sheet.Component = "Box";
      sheet.Layer = ui::DialogLayer::Popop;
      // The order sheet and the tile detail are operation dialogs: the map's commands close them.
      if (std::string_view(name) == "SlgCoachOperationDialog" || std::string_view(name) == "SlgTileDetailDialog") {
        sheet.Tag = {"SlgOperation"};
      }
      types.push_back(ui::MakeDialogType<SheetBox>(name));
    }
    // The lookup captures the fixture, so TearDown has to remove it before rows_ is destroyed. The
    // transparent comparator of rows_ allows the search by string_view; an unknown name gives
    // null.
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(n);
      return it == rows_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    ui::UIDialogManager::Instance().Init(types, {});
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    view_.Rest(0.5f);
  }
  void TearDown() override {
    // These hooks and parameters are static and outlive the fixture; a leftover camp level or
    // price would change the outcome of later tests.
    worldmap::SlgBuildingHelper::Get().beastTrainCount = nullptr;
    worldmap::SlgBuildingHelper::Get().campLevel = nullptr;
    config::ParameterTable::SlgScoutCost = scoutCost_;
    config::ParameterTable::SlgCoachImmediatelyBackCost = backCost_;
    data::ClientParameterFields::SlgWorldUnlockCamp = unlockCamp_;
    ui::UITemplateSource::SetLookup(nullptr);
    // A test may install lambdas here that refer to its own local variables. Those are gone by
    // now, so the text lookup and the profile hook have to be dropped before anything calls them
    // again.
    ui::UITextSource::SetLookup(nullptr);
    worldmap::SlgHudServices::Get().showPlayerInfo = nullptr;
    item::UnloadFixtureTables();
  }
  // Steps until a tip has shown; the last one.
  std::string LastTip() {
    // The wait ends as soon as the list is not empty, so an older tip satisfies it immediately: a
    // test that expects a second tip must clear Texts first. If no tip comes in time, the result
    // is an empty string.
    bed_.Loop().StepUntil([] { return !TipBox::Texts().empty(); }, std::chrono::milliseconds(1000));
    return TipBox::Texts().empty() ? std::string() : TipBox::Texts().back();
  }
  // Each call sends an initial list with one stack under the same uid, so a second call states the
  // new total instead of adding to it: 2 and then 3 means 3 owned.
  void Own(std::int32_t itemId, std::int64_t count) {
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i-1", "ItemID": )" + std::to_string(itemId) +
                                R"(, "Num": )" + std::to_string(count) +
                                R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  }
  // Counts what the server has received so far, without waiting. A check for zero needs the loop
  // settled first, or a request still on its way would be missed.
  std::size_t Received(std::string_view name) { return bed_.Loop().Server().ReceivedOf(name).size(); }

  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  // These three copies are taken when the fixture is constructed, ahead of SetUp and the test
  // body, and so hold the values from before the test's changes.
  std::vector<std::int32_t> scoutCost_ = config::ParameterTable::SlgScoutCost;
  std::vector<std::int32_t> backCost_ = config::ParameterTable::SlgCoachImmediatelyBackCost;
  std::vector<std::int32_t> unlockCamp_ = data::ClientParameterFields::SlgWorldUnlockCamp;
  worldmap::WorldViewTestBed view_;
  // Must stay below view_: members are initialized in declaration order, and this reference comes
  // from the view.
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

TEST_F(SlgCommandsTest, FormatsOfPositionsClanNamesAndTeamStates) {
  EXPECT_EQ(SlgViewHelper::FormatPos(worldmap::TilePosHelper::TileToIndex(3, -2)), "3:-2");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName(""), "");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("ab"), "ab");
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("abc"), "ab");
  // Characters, not bytes: three characters of three bytes each keep two characters.
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("\xe5\x8c\x97\xe4\xba\xac\xe5\x9f\x8e"), "\xe5\x8c\x97\xe4\xba\xac");
  // Six bytes but just two characters, so nothing is cut; a limit of two bytes would split the
  // first character.
  EXPECT_EQ(SlgViewHelper::GetAbbrClanName("\xe5\x8c\x97\xe4\xba\xac"), "\xe5\x8c\x97\xe4\xba\xac");
  EXPECT_EQ(SlgViewHelper::GetCoachStateIcon(pbproto::SlgCoachState::SlgCoachStateReturning),
            "ui://Slb_Common/icon_CoachStateReturning");
  // A state outside the known ones gives a result that tests false, not a path to an icon that
  // does not exist.
  EXPECT_FALSE(SlgViewHelper::GetCoachStateIcon(static_cast<pbproto::SlgCoachState>(42)));
}

TEST_F(SlgCommandsTest, ReplenishNeedsAnIdleTeamAndTrainedSoldiers) {
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateCollecting", "SkinId": 0})");
  // Soldiers are available here, so the team's state alone can be the reason for the refusal. The
  // next step turns it round: an idle team and no soldiers.
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return std::int64_t{5}; };
  EXPECT_FALSE(SlgViewHelper::Replenish(502));  // team 2 is collecting
  EXPECT_EQ(LastTip(), "SlgCoachReplenishNotIdle");
  bed_.Push("SlgPlayerCoachInfoNotify",
            R"({"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateIdle", "SkinId": 0})");
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return std::int64_t{0}; };
  // Without this, LastTip would return the tip of the first refusal straight away.
  TipBox::Texts().clear();
  EXPECT_FALSE(SlgViewHelper::Replenish(502));  // idle, but nobody trained
  EXPECT_EQ(LastTip(), "SlgNotSolider");
  // Gives a wrongly sent request time to reach the server, so that the count of zero covers both
  // refusals.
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
  // The price is one of item 2001 and five are owned, so the lock tip cannot come from a missing
  // item.
  config::ParameterTable::SlgCoachImmediatelyBackCost = {2001, 1};
  Own(2001, 5);
  SlgViewHelper::ImmediatelyBack(1);
  EXPECT_EQ(LastTip(), "SlgCoachImmediatelyBackLock");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgCoachImmediatelyBackRequest"), 0u);
}

TEST_F(SlgCommandsTest, AScoutWithExactlyTheCostSendsAndOneShortSendsNothing) {
  // The price is three of item 2001. Owning 2 must send nothing and owning 3 must send, which
  // fixes the comparison as "at least the price", not "more than".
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
  EXPECT_EQ(bed_.Sent<pbproto::SlgScoutTargetInfoRequest>("SlgScoutTargetInfoRequest")[0].TileIndex, detail->CenterTitleIndex());
}

// Each march order sends its request, stops the team's sweep and closes the operation dialogs
// (the order sheet and the tile detail), leaving the other screens open.
TEST_F(SlgCommandsTest, OrdersSendTheirRequestAndStopTheTeamsSweep) {
  auto team = bed_.Slg().CoachStore.GetElement(1);
  ASSERT_TRUE(team);
  auto& manager = ui::UIDialogManager::Instance();
  const struct {
    const char* request;
    std::function<void(worldmap::SlgCoachModel&)> order;
  } orders[] = {{"SlgCollectResourceRequest", [](worldmap::SlgCoachModel& t) { SlgViewHelper::Collect(196611, t); }},
                {"SlgAttackRequest", [](worldmap::SlgCoachModel& t) { SlgViewHelper::Attack(65538, t); }}};
  for (const auto& o : orders) {
    SCOPED_TRACE(o.request);
    // The repair dialog is the control: its row has no SlgOperation tag, so closing the operation
    // dialogs must pass it by.
    for (const char* row : {"SlgCoachOperationDialog", "SlgTileDetailDialog", "SlgRepairDialog"}) {
      auto open = manager.Open(ui::UIHelper::GetConfig(row), ui::UIDialog::Args{});
      ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted() && open.Result() != nullptr; })) << row;
    }
    // Started anew in each round, because the order of the round before has ended the sweep. The
    // assertion after it makes sure that there is something to stop.
    team->StartSweep(3, 65538, 1, 1);
    ASSERT_TRUE(team->IsSweeping());
    o.order(*team);
    ASSERT_TRUE(bed_.WaitFor(o.request, 1));
    EXPECT_FALSE(team->IsSweeping());
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      return !manager.IsOpeningOrOpend("SlgCoachOperationDialog") && !manager.IsOpeningOrOpend("SlgTileDetailDialog");
    }));
    // Checked once the two tagged dialogs are gone; earlier it would prove little, as the closing
    // might still be under way.
    EXPECT_TRUE(manager.IsOpeningOrOpend("SlgRepairDialog"));
    // Closed and waited for, so that the next round opens all three dialogs afresh.
    ui::UIHelper::CloseDialog("SlgRepairDialog", true);
    bed_.Loop().StepUntil([&] { return !manager.IsOpeningOrOpend("SlgRepairDialog"); });
  }
  const auto collect = bed_.Sent<pbproto::SlgCollectResourceRequest>("SlgCollectResourceRequest");
  // Exactly one, although two orders ran: the attack must not send a collect request as well.
  ASSERT_EQ(collect.size(), 1u);
  EXPECT_EQ(collect[0].TileIndex, 196611);
  EXPECT_EQ(collect[0].CoachIndex, 1);
}

TEST_F(SlgCommandsTest, SelectOnALockedMapShowsTheLockTipAndSelectsNothing) {
  // Camp 10101 has to reach level 3. The hook answers level 2 for whatever camp it is asked about,
  // one short of that; the second half raises it to exactly 3.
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
  // The very world that was on screen comes back, so selecting has not entered another one.
  EXPECT_EQ(unlocked.Result(), &view_.World());
  auto* selected = view_.World().Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->TileIndex, 65538);
}

// The openers fill their screens with what they were given; without an info nothing opens.
TEST_F(SlgCommandsTest, TheOpenersFillTheirScreensAndOpenNothingWithoutAnInfo) {
  auto target = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  target->TileIndex = 65538;
  auto& world = view_.World();
  // Five openers with a null info. Settling the loop afterwards gives a dialog opened by mistake
  // the time to fill itself and show up in Calls.
  SlgViewHelper::OpenAssembleDialog(world, nullptr);
  SlgViewHelper::OpenAssistanceDialog(world, nullptr);
  SlgViewHelper::OpenAssembleTeamDetail(nullptr, false);
  SlgViewHelper::OpenCoachOperation(world, worldmap::SlgCoachOperationType::Attack, nullptr, {});
  SlgViewHelper::OpenMigrateList(world, nullptr, nullptr);
  bed_.Loop().Settle();
  EXPECT_TRUE(SheetBox::Calls().empty());

  const std::string at = std::to_string(target->CenterTitleIndex());
  pbproto::SlgMobilizeInfo rally;
  rally.Id = "r-7";
  SlgViewHelper::OpenAssembleDialog(world, target);
  SlgViewHelper::OpenAssembleTeamDetail(&rally, true);
  SlgViewHelper::OpenAssistanceDialog(world, target);
  pbproto::CoachCostParam cost;
  cost.Type = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackRhino;
  cost.DestTileIndex = 9;
  SlgViewHelper::OpenCoachOperation(world, worldmap::SlgCoachOperationType::Attack, target, cost);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return SheetBox::Calls().size() == 4; }));
  std::vector<std::string> calls = SheetBox::Calls();
  // The dialogs open asynchronously, so the check does not rely on the order in which they were
  // filled. Sorted, "rally" with its tile number comes ahead of "rally detail", as digits sort
  // before letters.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"order 4 at " + at + " cost 1/9", "rally " + at, "rally detail r-7 ignored",
                                             "reinforce " + at}));
}

// The migration list closes the tile detail that its panel belongs to; the castle repair opens
// also without a castle and then closes the operation dialogs (the order sheet here).
TEST_F(SlgCommandsTest, MigrationClosesTheTileDetailAndRepairClosesTheOperationDialogs) {
  auto target = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  auto& manager = ui::UIDialogManager::Instance();
  auto open = manager.Open(ui::UIHelper::GetConfig("SlgTileDetailDialog"), ui::UIDialog::Args{});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
  PanelStub panel;
  // The opener learns through the panel which dialog to close, so the panel has to hold the
  // instance opened above.
  panel.dialog = open.Result();
  ASSERT_TRUE(panel.dialog);
  SlgViewHelper::OpenMigrateList(view_.World(), &panel, target);
  // Opening the tile detail recorded nothing, as no Assign was called on it, so the list holds
  // this single entry.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return SheetBox::Calls() == std::vector<std::string>{"migrate"}; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !manager.IsOpeningOrOpend("SlgTileDetailDialog"); }));

  SlgViewHelper::OpenCoachOperation(view_.World(), worldmap::SlgCoachOperationType::Collect, target, {});
  // The order sheet has to be up before the repair call, or the wait for its closing would succeed
  // without proving anything.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return manager.IsOpeningOrOpend("SlgCoachOperationDialog"); }));
  SlgViewHelper::OpenCastleRepairDialog(nullptr);
  // Compares the last entry alone, because "migrate" from the first half is still in the list.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return SheetBox::Calls().back() == "repair without castle"; }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !manager.IsOpeningOrOpend("SlgCoachOperationDialog"); }));
  EXPECT_TRUE(manager.IsOpeningOrOpend("SlgRepairDialog"));
}

// A sweep of a monster level beyond one above the best beaten shows a tip; one within opens the
// order sheet for a sweep with the rhino-attack cost on no tile.
TEST_F(SlgCommandsTest, ASweepBeyondTheChallengedLevelShowsATipElseOpensTheSweepSheet) {
  auto target = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  target->TileIndex = 65538;
  config::SlgUnitMonster row;
  row.Tag = 4;
  row.Level = 3;  // nothing beaten: levels up to 2 only
  // The refusal must leave Calls empty: the wait after the second call ends at the first entry it
  // finds, whichever call caused it.
  SlgViewHelper::OpenSweep(view_.World(), target, row);
  EXPECT_EQ(LastTip(), "SlgMonsterSweepOverLevel");
  row.Level = 2;
  SlgViewHelper::OpenSweep(view_.World(), target, row);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !SheetBox::Calls().empty(); }));
  EXPECT_EQ(SheetBox::Calls().back(), "order 1 at " + std::to_string(target->CenterTitleIndex()) + " cost 1/0");
}

// Labels and speeds take their tip rows as formats, the key itself without a row; another
// player's profile goes to the profile screen's opener on the arena plan and the season module.
TEST_F(SlgCommandsTest, LabelAndSpeedFormatsAndTheProfileOpener) {
  EXPECT_EQ(SlgViewHelper::FormatClanNameAndPlayerName("", "ann"), "ann");
  // No text rows are installed yet, so the bare key comes back and the arguments vanish, having no
  // placeholder to go into.
  EXPECT_EQ(SlgViewHelper::FormatClanNameAndPlayerName("wolves", "ann"), "CampUnitLabel");
  EXPECT_EQ(SlgViewHelper::FormatCollectSpeed(12.2), "SlgCollectSpeed");
  std::map<std::string, std::string, std::less<>> texts = {{"CampUnitLabel", "[{0}]{1}"}, {"SlgCollectSpeed", "{0}/h"}};
  ui::UITextSource::SetLookup([&](std::string_view key) -> const std::string* {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
  });
  // The clan name is shortened to two characters before it goes into the format: wolves becomes
  // wo, while ab below is kept whole.
  EXPECT_EQ(SlgViewHelper::FormatClanNameAndPlayerName("wolves", "ann"), "[wo]ann");
  EXPECT_EQ(SlgViewHelper::FormatClanNameAndPlayerName("ab", "ann"), "[ab]ann");
  // 12.2 is shown as 13, so the speed is rounded up; rounding to the nearest would give 12.
  EXPECT_EQ(SlgViewHelper::FormatCollectSpeed(12.2), "13/h");
  EXPECT_EQ(SlgViewHelper::FormatBurden(950), "950");

  std::vector<std::string> opened;
  SlgViewHelper::ShowPlayerInfo("p-1", 3);  // no profile screen yet: nothing
  worldmap::SlgHudServices::Get().showPlayerInfo = [&](const std::string& uid, std::int32_t region, std::int32_t plan,
                                                       std::int32_t module) {
    opened.push_back(uid + " " + std::to_string(region) + " " + std::to_string(plan) + " " + std::to_string(module));
  };
  SlgViewHelper::ShowPlayerInfo("p-1", 3);
  // One entry from two calls: the call made before the hook was set is dropped, not kept and
  // replayed. The caller passes neither the plan 5 nor the module 1.
  EXPECT_EQ(opened, (std::vector<std::string>{"p-1 3 5 1"}));
  SlgViewHelper::ShowClanInfo("c-1");
  // The clan call answers with a tip. Its key has no row in texts, so it arrives unchanged.
  EXPECT_EQ(LastTip(), "SlgUnopenTips");
}

}  // namespace
