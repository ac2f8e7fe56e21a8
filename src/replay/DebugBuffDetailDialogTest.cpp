/*
 * Opens the buff inspector on battles and on a replayed hero, then checks the texts its rows, head
 * and value field show. A test builds a world or a replay entity, opens the dialog through the
 * HUD, through UIHelper and Assign, or through the replay's own function, and reads the dialog's
 * fields directly. Opening takes frames, so a test waits for the dialog before it looks at it.
 * Changes made afterwards show once the bed has been stepped past the next refresh. The tables and
 * the clock set up here are shared by the whole process and are put back after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/HeroEntity.h"
#include "battle/testing/TestUnits.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/BuffTable.h"
#include "config/CombatBuff.h"
#include "config/Hero.h"
#include "core/RefStructList.h"
#include "core/testing/LogCapture.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/UnitRole.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatEntities.h"
#include "replay/DebugBuffDetailDialog.h"
#include "replay/core/Context.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace replay {
namespace {

using BT = pbproto::BattleType;

class DebugBuffDetailDialogTest : public ::testing::Test {
 protected:
  // Prepares what the dialog needs before it can open: the UI package, the widget types of its
  // head and rows, a template row, the dialog type and the buff texts.
  void SetUp() override {
    // Without CLIENT_SOURCE_DIR the test data is looked for under the working directory.
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Common.json");
    hero::UnitRole::RegisterAll();
    UnitDebugBuffItem::Register();
    // The row's key, the registered dialog type and the name WaitInspector waits for are the same
    // string, so a rename has to change all of them.
    ui::UITemplateRow& row = bed_.Modes().Hero().Player().Rows()["DebugBuffDetailDialog"];
    row.Name = "DebugBuffDetailDialog";
    row.Package = {"Battle", "Common"};
    row.Component = "DebugBuffDetailDialog";
    row.Layer = ui::DialogLayer::Popop;
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<DebugBuffDetailDialog>("DebugBuffDetailDialog")});
    // The data rows come after four heading lines. Ids 501 to 503 are the ones the tests give
    // their buffs, and a row's name shows text and id together, as in "Slow(501)".
    player::LoadCsvText(config::BuffTable::Instance(),
                        "ID,Icon,Name,Desc\nint32,string,string,string\ni,c,n,d\n,,,\n"
                        "501,ui://B/slow,Slow,Slower\n502,ui://B/burn,Burn,Hurts\n503,ui://B/x,Shield,Guards\n");
    bed_.LogIn();
    // Countdown fields read this clock, so they run on server time. It is set statically and
    // outlives the fixture, which is why TearDown clears it.
    widget::TimeFieldClock::Set([] { return net::ServerTimeHelper::unixTime(); });
  }
  // Runs while bed_ still exists. Rows or a clock left behind would be seen by the next test in
  // the process.
  void TearDown() override {
    widget::TimeFieldClock::Set(nullptr);
    hero::HeroTestBed::UnloadTables();
    config::BuffTable::Instance().Unload();
  }

  // Duration and time are in seconds, time being the part already lived: 10 and 3.6 leave 6.4,
  // shown as 00:06. A duration of 0 shows no countdown.
  static battle::BuffData Buff(std::int32_t id, float duration, float time, std::int32_t count) {
    battle::BuffData b;
    b.id = id;
    b.duration = duration;
    b.time = time;
    b.count = count;
    return b;
  }
  static std::shared_ptr<core::RefStructList<battle::BuffData>> Buffs(std::initializer_list<battle::BuffData> list) {
    auto out = std::make_shared<core::RefStructList<battle::BuffData>>(8);
    for (const battle::BuffData& b : list) out->Add(b);
    return out;
  }
  std::shared_ptr<DebugBuffDetailDialog> WaitInspector() { return bed_.WaitOpen<DebugBuffDetailDialog>("DebugBuffDetailDialog"); }
  // The inspector opened as the HUD opens it, then pointed at the battle's enemy `uid`.
  std::shared_ptr<DebugBuffDetailDialog> OpenOnEnemy(battle::BattleWorld& world, battle::UID uid) {
    // The open task completes over several frames, so the bed is stepped until it has; only then
    // is there a dialog to call Assign on. A task that does not complete gives null, which callers
    // assert against.
    auto task = ui::UIHelper::OpenDialog<DebugBuffDetailDialog>();
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto d = task.Result();
    if (d) d->Assign(world, uid);
    return d;
  }
  // Gives null when the child is not a buff row. Callers check NumItems first, so the index
  // exists.
  static UnitDebugBuffItem* Row(DebugBuffDetailDialog& d, int i) {
    return dynamic_cast<UnitDebugBuffItem*>(d.buffList->GetChildAt(i));
  }

  battle::BattleScreensBed bed_;
};

TEST_F(DebugBuffDetailDialogTest, TheBattleHudOpensItOnAHeroWhoseBuffsShowTheirTextsCountsAndTimeLeft) {
  // The name "Bo" belongs to hero row 12 and reaches the head through the owned hero h-2, which is
  // of that row.
  hero::HeroTestBed::LoadHeroes("12,1,0,3,7,1,,Bo,i12,,\n");
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h-2", 12, 4) + "]}");
  bed_.Step(2);
  auto h = bed_.World(BT::BattleSection, 101);
  battle::BattleWorld& world = *h.world;
  // With another hero at index 0, an inspector opened on the wrong entry would fail the uid check
  // for h-2.
  battle::testkit::AddHero(world, 0, 11);
  battle::testkit::AddHero(world, 1, 12);
  world.heroList.Ref(1).heroUId = "h-2";
  battle::Actor& actor = world.heroList.Ref(1).actor;
  // Attack is the first entry of the attribute combo, so this 1234 is what the value field shows
  // further down without a pick.
  actor.attribute = std::make_shared<battle::Attribute>();
  (*actor.attribute)[battle::AttributeType::Attack] = 1234;
  actor.buffList = Buffs({Buff(501, 0, 0, 2), Buff(502, 10, 3.6f, 1)});

  // Only starts the opening; the dialog is there once WaitInspector has stepped the bed.
  battle::BattleHudDialog::OpenDebugBuffDetailDialog(world, 1);
  auto d = WaitInspector();
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->isPvp);
  EXPECT_FALSE(d->isMonster);
  EXPECT_EQ(d->heroUId, "h-2");
  // The head shows the owned hero of that uid.
  ASSERT_TRUE(d->roleHead && d->roleHead->heroName);
  EXPECT_EQ(d->roleHead->heroName->Text(), "Bo");
  ASSERT_EQ(d->buffList->NumItems(), 2);
  UnitDebugBuffItem* slow = Row(*d, 0);
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->name->Text(), "Slow(501)");
  EXPECT_EQ(slow->desc->Text(), "Slower");
  EXPECT_EQ(slow->icon->Url(), "ui://B/slow");
  EXPECT_EQ(slow->existCount->Text(), "2c");
  // Page 0 is the layout for battle buffs; a replayed hero's rows use page 1.
  EXPECT_EQ(slow->pvp->SelectedIndex(), 0);
  EXPECT_EQ(slow->time->Content()->Text(), "");  // no duration: no countdown
  // Ten seconds with 3.6 lived: six whole seconds left.
  EXPECT_EQ(Row(*d, 1)->time->Content()->Text(), "00:06");

  // The list follows buffs added and removed within half a second, and the chosen attribute shows.
  actor.buffList->Add(Buff(503, -1, 0, 4));
  // Rows are rebuilt by the periodic refresh, not by the Add itself, so the bed has to step past
  // one before the third row can be expected.
  bed_.Step(40);
  ASSERT_EQ(d->buffList->NumItems(), 3);
  EXPECT_EQ(Row(*d, 2)->name->Text(), "Shield(503)");
  EXPECT_EQ(d->value->Text(), player::UITextHelper::GetFight(1234.0, "{0:f0}"));
  actor.buffList->RemoveAt(0);
  bed_.Step(40);
  EXPECT_EQ(d->buffList->NumItems(), 2);

  // A hero index past the list logs and shows nothing new.
  d->Assign(world, 7);
  EXPECT_EQ(d->heroUId, "");
  d->Close();
}

// A time left no int64 holds (an infinite or huge duration) is refused, logged, and shows no countdown.
TEST_F(DebugBuffDetailDialogTest, ABuffWhoseTimeLeftNoIntHoldsShowsNoCountdown) {
  // Capturing starts before the dialog opens, because the warning is logged while its rows are
  // filled.
  core::LogCapture log;
  auto h = bed_.World(BT::BattleSection, 101);
  battle::BattleWorld& world = *h.world;
  battle::testkit::AddHero(world, 0, 11);
  battle::Actor& actor = world.heroList.Ref(0).actor;
  // An int64 ends near 9.2e18, so neither infinity nor 1e30 fits. The third, ordinary buff checks
  // that a refused row does not spoil the ones after it.
  actor.buffList =
      Buffs({Buff(502, std::numeric_limits<float>::infinity(), 0, 1), Buff(502, 1e30f, 0, 1), Buff(502, 10, 3.6f, 1)});
  battle::BattleHudDialog::OpenDebugBuffDetailDialog(world, 0);
  auto d = WaitInspector();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->buffList->NumItems(), 3);
  EXPECT_EQ(Row(*d, 0)->time->Content()->Text(), "");
  EXPECT_EQ(Row(*d, 1)->time->Content()->Text(), "");
  EXPECT_EQ(Row(*d, 2)->time->Content()->Text(), "00:06");
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ServerNumber] buff time left"));
  d->Close();
}

TEST_F(DebugBuffDetailDialogTest, TheComboPicksTheAttributeAndSlotsPastTheVectorShowZero) {
  auto h = bed_.World(BT::BattleSection, 101);
  battle::BattleWorld& world = *h.world;
  battle::testkit::AddHero(world, 0, 11);
  world.heroList.Ref(0).heroUId = "h-1";
  battle::Actor& actor = world.heroList.Ref(0).actor;
  actor.attribute = std::make_shared<battle::Attribute>();
  (*actor.attribute)[battle::AttributeType::HPMax] = 5000;
  (*actor.attribute)[battle::AttributeType::DamageLimitValue] = 77;
  battle::BattleHudDialog::OpenDebugBuffDetailDialog(world, 0);
  auto d = WaitInspector();
  ASSERT_TRUE(d);
  const auto& names = d->addition->Items();
  // The checks below read entry 64, so at least 65 entries must exist.
  ASSERT_GT(names.size(), 64u);
  EXPECT_EQ(names[0], "Attack");
  EXPECT_EQ(names[64], "AttackFinalPct");
  // Expected texts go through the same formatter as the dialog's, so the cases compare the chosen
  // value and not the number format.
  const std::string zero = player::UITextHelper::GetFight(0.0, "{0:f0}");
  struct Case {
    int pick;
    std::string shown;
  };
  // Entry 1 is HPMax with 5000 and entry 63 is DamageLimitValue with 77. Entry 64 has a name in
  // the combo but no slot in the attribute vector, so it shows zero.
  for (const Case& c : {Case{1, player::UITextHelper::GetFight(5000.0, "{0:f0}")},
                        Case{63, player::UITextHelper::GetFight(77.0, "{0:f0}")}, Case{64, zero}}) {
    SCOPED_TRACE(c.pick);
    // The pick changes the index at once, while the value text follows at the next refresh, hence
    // the steps between the two checks.
    ASSERT_TRUE(d->addition->Pick(c.pick));
    EXPECT_EQ(d->_additionIndex, c.pick);
    bed_.Step(40);
    EXPECT_EQ(d->value->Text(), c.shown);
  }
  d->Close();
}

TEST_F(DebugBuffDetailDialogTest, AnEnemyThatLeftTheBattleKeepsItsLastRows) {
  auto h = bed_.World(BT::BattleSection, 101);
  battle::BattleWorld& world = *h.world;
  battle::Actor& enemy = battle::testkit::AddEnemyAt(world, {0, 5, 0}, 100);
  enemy.buffList = Buffs({Buff(502, 4, 1, 3)});
  // Copied before the removal, since `enemy` refers to an actor inside the battle.
  const battle::UID id = enemy.uid;
  auto d = OpenOnEnemy(world, id);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isMonster);
  ASSERT_EQ(d->buffList->NumItems(), 1);
  EXPECT_EQ(Row(*d, 0)->existCount->Text(), "3c");
  // From here the uid finds no unit; the refresh must then leave the rows alone instead of
  // clearing them.
  battle::testkit::RemoveUnit(world, id);
  bed_.Step(40);
  EXPECT_EQ(d->buffList->NumItems(), 1);
  EXPECT_EQ(Row(*d, 0)->name->Text(), "Burn(502)");
  d->Close();
}

// An earlier enemy leaves and the watched one moves into its place in the list, its uid's slot
// changing with it: the inspector still follows it and shows the buffs it gains.
TEST_F(DebugBuffDetailDialogTest, AnEnemyMovedUpTheListStaysWatched) {
  auto h = bed_.World(BT::BattleSection, 101);
  battle::BattleWorld& world = *h.world;
  // Only the uid is kept, by value, so nothing refers to the first enemy when the list changes.
  const battle::UID gone = battle::testkit::AddEnemyAt(world, {0, 6, 0}, 100).uid;
  battle::Actor& enemy = battle::testkit::AddEnemyAt(world, {0, 5, 0}, 100);
  enemy.buffList = Buffs({Buff(502, 4, 1, 3)});
  const battle::UID id = enemy.uid;
  auto d = OpenOnEnemy(world, id);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->buffList->NumItems(), 1);
  battle::testkit::RemoveUnit(world, gone);
  // Looking up the old id still finds the enemy, but the actor's own uid has changed with its
  // place. That difference is what the next check uses as proof of the move.
  battle::Actor& moved = world.GetActor(id);
  ASSERT_NE(moved.uid, id) << "the enemy had to move for the test to mean anything";
  moved.buffList->Add(Buff(501, 4, 1, 1));
  bed_.Step(40);
  ASSERT_EQ(d->buffList->NumItems(), 2);
  EXPECT_EQ(Row(*d, 1)->name->Text(), "Slow(501)");
  d->Close();
}

// The battle goes with a scene load while the inspector is up: the inspector keeps its last rows,
// as for a unit that left, and steps on without reading the freed battle.
TEST_F(DebugBuffDetailDialogTest, ABattleFreedUnderTheInspectorLeavesItsLastRows) {
  auto h = bed_.World(BT::BattleSection, 101);
  battle::Actor& enemy = battle::testkit::AddEnemyAt(*h.world, {0, 5, 0}, 100);
  enemy.buffList = Buffs({Buff(502, 4, 1, 3)});
  const battle::UID id = enemy.uid;
  auto d = OpenOnEnemy(*h.world, id);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->buffList->NumItems(), 1);
  // Frees the battle, with the dialog still open on it.
  h.world.reset();
  bed_.Step(40);
  // The dialog holds the battle through a handle that reads null once the battle is gone, so a
  // refresh can tell there is nothing to read.
  EXPECT_EQ(d->battleWorld.Get(), nullptr);
  ASSERT_EQ(d->buffList->NumItems(), 1);
  EXPECT_EQ(Row(*d, 0)->name->Text(), "Burn(502)");
  d->Close();
}

// The HUD's inspector loads over frames: a battle gone meanwhile is logged, and the inspector
// opens on nothing.
TEST_F(DebugBuffDetailDialogTest, ABattleGoneWhileTheHudsInspectorLoadsIsNotHandedToIt) {
  auto h = bed_.World(BT::BattleSection, 101);
  battle::testkit::AddHero(*h.world, 0, 11);
  h.world->heroList.Ref(0).heroUId = "h-1";
  h.world->heroList.Ref(0).actor.buffList = Buffs({Buff(501, 0, 0, 2)});
  core::LogCapture log;
  battle::BattleHudDialog::OpenDebugBuffDetailDialog(*h.world, 0);
  // No frame is stepped between the request and this reset, so the battle is already gone when the
  // load finishes.
  h.world.reset();
  auto d = WaitInspector();
  ASSERT_TRUE(d);
  bed_.Step(2);
  EXPECT_EQ(d->battleWorld.Get(), nullptr);
  EXPECT_EQ(d->heroUId, "");
  EXPECT_EQ(d->buffList->NumItems(), 0);
  EXPECT_EQ(log.Count("the battle went while its buff inspection loaded"), 1u);
  d->Close();
}

TEST_F(DebugBuffDetailDialogTest, AReplayedHerosBuffsShowTheirWholeDuration) {
  Context context;
  auto* hero = context.CreateEntity<HeroEntity>();
  config::Hero heroRow;
  heroRow.ID = 11;
  heroRow.Name = "Rex";
  hero->Hero().Init(std::make_shared<const config::Hero>(heroRow), nullptr);
  config::CombatBuff timed, endless, brief;
  // Replay durations are in milliseconds and are cut down to whole seconds: 5000 shows "5s" and
  // 999 shows "0s". A duration of 0 means no end and shows "forever".
  timed.ID = 71, timed.Name = "Rage", timed.Desc = "More attack", timed.Icon = "ui://B/rage", timed.Duration = 5000;
  endless.ID = 72, endless.Name = "Aura", endless.Duration = 0;
  brief.ID = 73, brief.Name = "Flash", brief.Duration = 999;
  for (const config::CombatBuff* row : {&timed, &endless, &brief}) {
    replay::Buff buff;
    buff.Config = std::make_shared<const config::CombatBuff>(*row);
    // Gives the counts 1, 2 and 3, so each row can be told apart by its count.
    buff.Count = row->ID - 70;
    hero->BuffContainer().AddBuff(row->ID, buff);
  }

  // Forget drops the open task; the dialog is picked up by name instead.
  OpenDebugBuffDetailDialog(*hero, hero->BuffContainer()).Forget();
  auto d = WaitInspector();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isPvp);
  ASSERT_EQ(d->buffList->NumItems(), 3);
  struct Case {
    int row;
    std::string name, lastTime, count;
  };
  for (const Case& c :
       {Case{0, "Rage(71)", "5s", "1c"}, Case{1, "Aura(72)", "forever", "2c"}, Case{2, "Flash(73)", "0s", "3c"}}) {
    SCOPED_TRACE(c.name);
    UnitDebugBuffItem* cell = Row(*d, c.row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->pvp->SelectedIndex(), 1);
    EXPECT_EQ(cell->name->Text(), c.name);
    EXPECT_EQ(cell->lastTime->Text(), c.lastTime);
    EXPECT_EQ(cell->existCount->Text(), c.count);
  }
  EXPECT_EQ(Row(*d, 0)->desc->Text(), "More attack");
  // The head shows the replayed hero's row.
  ASSERT_TRUE(d->roleHead && d->roleHead->heroName);
  EXPECT_EQ(d->roleHead->heroName->Text(), "Rex");
  // The container's later changes show at the next refresh; the value field is not touched.
  hero->BuffContainer().RemoveBuff(72);
  // The dash is a marker: had the refresh written the value field, it would be gone after the
  // steps.
  d->value->SetText("-");
  bed_.Step(40);
  EXPECT_EQ(d->buffList->NumItems(), 2);
  EXPECT_EQ(d->value->Text(), "-");
  // The context and its hero are locals that go before bed_, so the dialog is closed and stepped
  // while they still exist.
  d->Close();
  bed_.Step(2);
}

}  // namespace
}  // namespace replay
