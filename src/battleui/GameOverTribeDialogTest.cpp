/*
 * Runs the dialog on a test bed with a logged-in agent and a scripted server, and swaps the
 * analytics service for a recorder so that sent events can be counted and read. The fixture builds
 * a clan boss battle whose damage equals the player's best, and Open brings up the dialog and
 * assigns that battle to it. The tests then push server messages, step frames and tap the mask,
 * checking texts, controller pages, events and the screen that follows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/DamageHelper.h"
#include "battleui/BattleDialog.h"
#include "battleui/GameOverDialog.h"
#include "battleui/GameOverTribeDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "core/GameAgent.h"
#include "data/params/BattleUi.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace battle {
namespace {

using BT = pbproto::BattleType;

// Each test gets a fresh recorder, bed and battle; MakeWorld can also be called again once a test
// has destroyed its battle.
class GameOverTribeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::EventTrackingService::Install(tracking_);
    bed_.LogIn();
    MakeWorld();
  }
  // Both settings are process-wide, so they are put back here for the tests that follow.
  void TearDown() override {
    platform::EventTrackingService::Install(nullptr);
    config::ClientParameterTable::GameOverHasDamage = savedHasDamage_;
  }
  // The clan boss battle the award screens are opened for.
  void MakeWorld() {
    h_ = bed_.World(BT::BattleSnake, 7001);
    ClanBossInfo info;
    info.season = 3;
    // Equal to the damage set below, which pins the record mark's boundary. The old ranks, 0
    // overall and 12 for the day, let one notify of 57 and 15 show a rise on the first figure and
    // none on the second.
    info.totalDamage = 500;
    info.personalRank = 0;
    info.personalRankToday = 12;
    world().clanBossBuildData = std::make_shared<ClanBossBuildData>(world(), info);
    if (!world().damage) world().damage = std::make_shared<DamageData>();
    world().damage->totalDamage = 500;
    world().time = 42.5f;
  }
  BattleWorld& world() { return *h_.world; }
  modes::BattleEndAwardData& Award() { return bed_.Agent().Get<modes::BattleEndAwardData>(); }
  devserver::GameServer& Server() { return bed_.Modes().Hero().Player().Loop().Server(); }
  // Null when the dialog does not finish opening within the bed's steps, so callers assert on the
  // result before using it.
  std::shared_ptr<GameOverTribeDialog> Open(std::function<void(bool)> onExit) {
    auto task = ui::UIHelper::OpenDialog<GameOverTribeDialog>();
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = task.Result();
    if (dialog) dialog->Assign(&world(), std::move(onExit));
    return dialog;
  }
  std::size_t Events() const { return tracking_->EventsNamed("boss_battle_result").size(); }

  std::shared_ptr<platform::RecordingEventTracking> tracking_ = std::make_shared<platform::RecordingEventTracking>();
  BattleScreensBed bed_;
  // Declared after bed_ and therefore destroyed first: the world is gone before the bed is torn
  // down.
  testkit::BattleHarness h_;
  std::int32_t savedHasDamage_ = config::ClientParameterTable::GameOverHasDamage;
};

TEST_F(GameOverTribeDialogTest, ARankRisesOnAFirstRankingOrASmallerFigureOnly) {
  auto dialog = Open(nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_rankInfo, nullptr);
  // One row for each way the comparison can go: first ranking, same rank, worse rank, better rank,
  // and unranked before and after.
  const struct {
    std::int32_t oldRank;
    std::int64_t newRank;
    int page;
  } cases[] = {{0, 57, 1}, {12, 12, 0}, {12, 15, 0}, {12, 3, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newRank);
    dialog->_rankInfo->Assign(c.oldRank, c.newRank);
    EXPECT_EQ(dialog->_rankInfo->_rank->Text(), std::to_string(c.newRank));
    EXPECT_EQ(dialog->_rankInfo->_rankUp->SelectedIndex(), c.page);
  }
}

TEST_F(GameOverTribeDialogTest, TheEventGoesOnceOnThisBattlesEndPushAndTheMaskLeadsToTheAwardsAsAWin) {
  // An earlier battle's end push is held while this battle's end request is unanswered.
  bed_.Modes().Push("BattleEndNotify", R"({"IsSuccess": true, "param1": 99, "param2": 99})");
  // With answers held back the end request stays out, so Assign must take the held 99/99 notify
  // for an earlier battle's and leave the event unsent.
  Server().StallAnswers(true);
  modes::BattleHelper::ReqEndBattle(world(), bed_.Agent(), true, 30, {});
  bed_.Modes().Hero().WaitRequests("BattleEndRequest", 1);
  std::vector<bool> exits;
  auto dialog = Open([&](bool ok) { exits.push_back(ok); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Events(), 0u);
  EXPECT_EQ(dialog->_hurt->Text(), "500");
  EXPECT_EQ(dialog->record->SelectedIndex(), 0);  // equal to the best: no record
  // The mask re-sends the unanswered end request and stays.
  EXPECT_TRUE(ui::testkit::TapMask());
  // Two in total: the one sent above and the one the tap sends again.
  bed_.Modes().Hero().WaitRequests("BattleEndRequest", 2);
  EXPECT_TRUE(bed_.IsOpen("GameOverTribeDialog"));

  // This battle's end push: the ranks follow and the event goes once.
  bed_.Modes().Push("BattleEndNotify", R"({"IsSuccess": true, "param1": 57, "param2": 15})");
  bed_.Step(2);
  // 57 after an old rank of 0 is a first ranking and rises; 15 after 12 is a worse place in the
  // day's ranking and does not.
  EXPECT_EQ(dialog->_rankInfo->_rank->Text(), "57");
  EXPECT_EQ(dialog->_rankInfo->_rankUp->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_rankInfoToday->_rank->Text(), "15");
  EXPECT_EQ(dialog->_rankInfoToday->_rankUp->SelectedIndex(), 0);
  ASSERT_EQ(Events(), 1u);
  const auto event = tracking_->EventsNamed("boss_battle_result")[0];
  EXPECT_EQ(event.properties["battle_uid"], "b-77");
  EXPECT_EQ(event.properties["battle_type"], static_cast<int>(BT::BattleSnake));
  EXPECT_EQ(event.properties["map_id"], 7001);
  EXPECT_EQ(event.properties["rank_after"], 57);
  EXPECT_EQ(event.properties["battle_value_real"], "500");
  // Another push and three more frames give the dialog the chance to report again; the count must
  // stay at one.
  bed_.Modes().Push("BattleAwardNotify", R"({"multiple": 2})");
  bed_.Step(3);
  EXPECT_EQ(Events(), 1u);

  // The same tap as before now passes, because this battle's result is held.
  EXPECT_TRUE(ui::testkit::TapMask());
  auto awards = bed_.WaitOpen<GameOverDialog>("GameOverDialog");
  ASSERT_NE(awards, nullptr);
  EXPECT_EQ(awards->UIDialog::Content->GetController("state")->SelectedIndex(), 0);
  EXPECT_FALSE(bed_.IsOpen("GameOverTribeDialog"));
  Server().StallAnswers(false);
}

// A login reset destroys the battle while the award screen opens over frames: the screen (the
// plain one, or the damage one where the parameter asks for it) opens with the battle's type and
// no world (AddressSanitizer shows a read of the freed one), and its OK still leaves.
TEST_F(GameOverTribeDialogTest, ABattleDestroyedWhileTheAwardScreenOpensGivesItNoWorld) {
  const struct {
    std::int32_t hasDamage;
    const char* screen;
  } cases[] = {{0, "GameOverDialog"}, {1, "GameOverDamageDialog"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    config::ClientParameterTable::GameOverHasDamage = c.hasDamage;
    // The previous case ended with the battle destroyed, so the second one needs a new one.
    if (!h_.world) MakeWorld();
    std::vector<bool> exits;
    auto dialog = Open([&](bool ok) { exits.push_back(ok); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ui::testkit::TapMask());
    // The coroutine must still be waiting here, or the destruction below would come too late to
    // test anything.
    ASSERT_FALSE(bed_.IsOpen(c.screen)) << "the award screen opens over frames";
    // This clears the dialog's own reference; the coroutine works on its separate copy, which must
    // read null too for World() to be null below.
    dialog->DropWorld(h_.world.get());  // the battle screens let go of the world as the scene goes
    h_.Destroy();
    h_.systems.reset();
    h_.world.reset();
    auto awards = bed_.WaitOpen<GameOverDialog>(c.screen);
    ASSERT_NE(awards, nullptr);
    EXPECT_EQ(awards->World(), nullptr);
    EXPECT_EQ(awards->UIDialog::Content->GetController("state")->SelectedIndex(), 0);
    BattleScreensBed::Tap(awards->_okBtn);
    // The callback has travelled from this dialog through the coroutine to the award screen, and
    // must arrive there intact even without a world.
    ASSERT_TRUE(bed_.StepUntil([&] { return !exits.empty(); }));
    EXPECT_EQ(exits, (std::vector<bool>{true}));
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen(c.screen); }));
  }
}

TEST_F(GameOverTribeDialogTest, TheBattleDialogOpensItForAClanBossBattle) {
  auto battleDialog = bed_.OpenBattleDialog(world());
  ASSERT_NE(battleDialog, nullptr);
  world().result = 1;
  auto over = bed_.WaitOpen<GameOverTribeDialog>("GameOverTribeDialog");
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->world.Get(), &world());
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
  // Detaches the battle dialog while the world still exists, as the fixture destroys the world
  // ahead of the bed that holds the screens.
  battleDialog->SetWorld(nullptr);
}

}  // namespace
}  // namespace battle
