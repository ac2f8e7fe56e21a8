/*
 * Runs the damage result screen against a test server and a section battle with known skill
 * damage. SetUp builds the world and replaces the damage service with a fixed list; Open then
 * opens the dialog and assigns it, so tests start from a filled screen. What OK does depends on
 * the end push held by the agent, so tests either call EndBattle, stall the server's answers or
 * push an end themselves. Exits are counted through the callback, which tells both whether and how
 * the screen left.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/UnitServices.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleStatDialog.h"
#include "battleui/GameOverDamageDialog.h"
#include "battleui/RoleCard.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace battle {
namespace {

using BT = pbproto::BattleType;
namespace CP = config::ClientParameterTable;
constexpr std::int32_t kWall = static_cast<std::int32_t>(config::SkillTag::Wall);
constexpr std::int32_t kEnemy = static_cast<std::int32_t>(config::UnitTag::Enemy);

// Five heroes (1201..1205, skills 11..15) and a wall skill 21 that out-damages them all.
class GameOverDamageDialogTest : public ::testing::Test {
 protected:
  // Each hero has one skill, and the wall skill sits on the player's own actor instead of a hero.
  // This lets the damage list be split into five hero entries and one that is not a hero.
  void SetUp() override {
    bed_.LogIn();
    testkit::BattleWorldBuilder builder;
    builder.Type(BT::BattleSection).Init([](BattleInitData& d) {
      d.param1 = 103;
      d.battleUid = "b-77";
    });
    for (std::int32_t i = 0; i < 5; ++i) {
      config::Skill row;
      row.ID = 11 + i;
      row.HeroID = 1201 + i;
      builder.Tables().Add(row);
    }
    config::Skill wallRow;
    wallRow.ID = 21;
    wallRow.TagList = {config::SkillTag::Wall};
    builder.Tables().Add(wallRow);
    h_ = builder.Build();
    world().map.mapId = 103;
    for (std::int32_t i = 0; i < 5; ++i) testkit::AddHero(world(), i, 1201 + i);
    // The wall skill needs a player to carry it, so one is added if the builder made none.
    if (world().playerList.Count() == 0) world().playerList.AddRef();
    PlayerEntity& wall = world().player();
    wall.actor.uid = UID(IDType::Player, 0, 0, 0);
    testkit::AddSkills(wall.actor, 1, 21);
    wall.actor.skilList->Ref(0).tags = kWall;
    // Sorted, this gives skills 21, 12, 14, 13, 11, 15. The two 400s test the tie and the 0 tests
    // that a hero without damage still gets a card.
    damages_ = {{11, kEnemy, 100}, {12, kEnemy, 400}, {13, kEnemy, 250}, {14, kEnemy, 400}, {15, kEnemy, 0}, {21, kEnemy, 900}};
    // Returns the fixture's list whatever world is asked for, so no fight has to be simulated.
    UnitServices::Installed().SkillDamages = [this](BattleWorld&) { return damages_; };
  }
  modes::BattleEndAwardData& Award() { return bed_.Agent().Get<modes::BattleEndAwardData>(); }
  devserver::GameServer& Server() { return bed_.Modes().Hero().Player().Loop().Server(); }
  BattleWorld& world() { return *h_.world; }
  // Null when the dialog did not open in time. Otherwise the result is already assigned, so every
  // test checks for null before using it.
  std::shared_ptr<GameOverDamageDialog> Open(bool win, std::function<void(bool)> onExit) {
    auto task = ui::UIHelper::OpenDialog<GameOverDamageDialog>();
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = task.Result();
    if (dialog) dialog->Assign(&world(), win, std::move(onExit));
    return dialog;
  }
  // The battle's end request answered by the server with its end push.
  void EndBattle(bool win) {
    modes::BattleHelper::ReqEndBattle(world(), bed_.Agent(), win, 30, {});
    ASSERT_TRUE(bed_.StepUntil([&] { return !Award().IsRequesting(); }));
  }

  // Declared first and therefore destroyed last, after the world and the bed.
  ScopedUnitServices units_;
  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::vector<SkillDamageItem> damages_;
};

TEST_F(GameOverDamageDialogTest, AwardCellsFlyToThirtyEightPointsRightOfTheBagButton) {
  EndBattle(true);  // OK flies the awards only with the battle's normal end push held
  // One award gives the list exactly one cell, which the test then follows through the flight.
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBattleEnd", "infoList": [{"ItemID": 101, "Num": 7}]})");
  bool flown = false;  // the screen's way out, once the cell has flown
  auto dialog = Open(true, [&](bool) { flown = true; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_list && dialog->_list->NumChildren() == 1; }));
  platform::GObject* cell = dialog->_list->GetChildAt(0);
  ASSERT_TRUE(dialog->_okBtn && dialog->_okBtn->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return flown; }));
  // The bag button at (1200, 650), seen from the list.
  EXPECT_NEAR(cell->X() + dialog->_list->X(), 1238.0f, 0.01f);
  EXPECT_NEAR(cell->Y() + dialog->_list->Y(), 650.0f, 0.01f);
}

// The wall skill's 900 is the highest damage, yet no card may go to it: six entries in the
// statistics but five cards.
TEST_F(GameOverDamageDialogTest, FiveCardsInDamageOrderWithTheTopHeroAloneMarkedEvenBelowAWallSkill) {
  auto dialog = Open(true, nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_roleCards.size(), 5u);
  ASSERT_EQ(dialog->overDamage.size(), 6u);
  EXPECT_FALSE(dialog->overDamage.front().key.isHero);  // the wall skill leads the statistics
  EXPECT_EQ(dialog->overDamage[1].key.heroId, 1202);    // the first of the two top heroes
  int marked = 0;
  for (RoleCard* card : dialog->_roleCards) {
    ASSERT_NE(card->ismvp, nullptr);
    // The marked page is 1 and the other is 0, so the sum is the number of marked cards.
    marked += card->ismvp->SelectedIndex();
  }
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(dialog->_roleCards[0]->ismvp->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_roleCards[0]->line->SelectedIndex(), 1);
  EXPECT_EQ(dialog->faillist->NumItems(), 3);
  EXPECT_EQ(dialog->faillist->SelectedIndex(), 0) << "the first guide entry stands selected";

  // The statistics button breaks the loop and shows the same damage, highest first.
  BattleScreensBed::Tap(dialog->countBtn);
  EXPECT_TRUE(dialog->InterruptAutoBattle());
  auto stats = bed_.WaitOpen<BattleStatDialog>("BattleStatDialog");
  ASSERT_NE(stats, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return stats->_overDamage.size() == 6u; }));
  ASSERT_NE(stats->_widget, nullptr);
  // The statistics choose the same hero as the cards, again passing over the wall skill.
  EXPECT_EQ(stats->_widget->_mvpUid.key.heroId, 1202);
  EXPECT_EQ(stats->_widget->list->NumItems(), 6);
}

TEST_F(GameOverDamageDialogTest, ALostAutoBattleWithNoFailuresTipsPageFourAndLeavesWithoutAnAdvert) {
  // The active month card and the auto-challenge flag set below put the screen into its automatic
  // mode, where a loss without counted failures leads to page 4.
  modes::ModeServices::Get().monthCardActive = [] { return true; };
  bed_.Agent().Get<modes::ChapterData>().autoChallenge = true;
  world().result = -1;
  int exits = 0;
  // A true exit adds 1 and a false one 100, so a total of exactly 1 means a single exit with true.
  auto dialog = Open(false, [&](bool ok) { exits += ok ? 1 : 100; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_automatic, nullptr);
  EXPECT_EQ(dialog->_automatic->SelectedIndex(), 4);
  bed_.Step(2);
  EXPECT_EQ(exits, 0);  // not before BattleAutoNextDelay
  ASSERT_TRUE(bed_.StepUntil([&] { return exits == 1; }));
  // The advert is claimed only after a win, so a lost battle must leave without asking the server
  // for an award.
  EXPECT_TRUE(Server().ReceivedOf("BattleAwardRequest").empty());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDamageDialog"); }));
}

TEST_F(GameOverDamageDialogTest, OkWithNoEndPushHeldLeavesAtOnceWithNoFlyInAsAnEvilBattleAndAFailedTimeCheckDo) {
  // No end push held at all: OK closes the screen through its exit, with no fly-in and no second request.
  Server().StallAnswers(true);
  modes::BattleHelper::ReqEndBattle(world(), bed_.Agent(), false, 30, {});
  bed_.Modes().Hero().WaitRequests("BattleEndRequest", 1);
  bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBattleEnd", "infoList": [{"ItemID": 101, "Num": 7}]})");
  int exits = 0;
  // Only exits with true are counted, and the count runs on through the three parts of this test.
  auto dialog = Open(false, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_list && dialog->_list->NumChildren() == 1; }));
  BattleScreensBed::Tap(dialog->_okBtn);
  // Checked straight after the tap with no step between, so a flight of the award cell cannot have
  // taken place.
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(dialog->InterruptAutoBattle());  // left in the tap itself: the award cell never flew
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDamageDialog"); }));
  // A few more steps give a repeated end request the time to show up before the requests are
  // counted.
  bed_.Step(5);
  EXPECT_EQ(Server().ReceivedOf("BattleEndRequest").size(), 1u);
  Server().StallAnswers(false);
  // The late answer is waited for here, so the next part can send an end request of its own.
  ASSERT_TRUE(bed_.StepUntil([&] { return !Award().IsRequesting(); }));

  // The evil battle's OK leaves at once, even with its end unanswered.
  world().battleType = BT::BattleEvil;
  // Stalled again, so this exit cannot be owed to an answer from the server.
  Server().StallAnswers(true);
  modes::BattleHelper::ReqEndBattle(world(), bed_.Agent(), false, 30, {});
  dialog = Open(false, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  BattleScreensBed::Tap(dialog->_okBtn);
  EXPECT_EQ(exits, 2);
  Server().StallAnswers(false);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDamageDialog"); }));

  // A failed time check's end push: OK goes straight to the exit, which deals with it.
  world().battleType = BT::BattleSection;
  // This push is held as the battle's end, but its type is not the default one, so OK takes the
  // direct way out although an end is present.
  bed_.Modes().Push("BattleEndNotify", R"({"IsSuccess": false, "endType": "BattleEndTimeCheck"})");
  dialog = Open(false, [&](bool ok) { exits += ok; });
  ASSERT_NE(dialog, nullptr);
  BattleScreensBed::Tap(dialog->_okBtn);
  EXPECT_EQ(exits, 3);
  EXPECT_TRUE(dialog->InterruptAutoBattle());
}

// A plain screen: the home screen and the guide entries' target.
class PlainScreen : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "PlainScreen"; }
};

// Only 501 has a row in the jump table, and it stands second in the guide list. The target can
// therefore open only if the tapped index 1 is mapped to the right entry.
TEST_F(GameOverDamageDialogTest, AGuideEntryGoesHomeAndJumpsOnceTheMainScreenIsOnTop) {
  auto& rows = bed_.Modes().Hero().Player().Rows();
  // Both screens share one plain component; they differ by name, which is what the wait for the
  // home screen looks at.
  for (const char* name : {"MainDialog", "GuideTargetDialog"}) {
    ui::UITemplateRow& r = rows[name];
    r.Name = name;
    r.Package = {"BattleTest"};
    r.Component = "Box";
    r.Layer = ui::DialogLayer::Popop;
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(
      {ui::MakeDialogType<PlainScreen>("MainDialog"), ui::MakeDialogType<PlainScreen>("GuideTargetDialog")});
  player::LoadCsvText(config::SystemJumpTable::Instance(),
                      "ID,JumpDialog,JumpSystemID\nint32,List<string>,SystemUnlockID\nid,jumpdialog,jumpsystemid\n,,\n"
                      "501,GuideTargetDialog,None\n");
  const auto savedGuide = CP::GameOverDamageGuide;
  CP::GameOverDamageGuide = {500, 501, 502};
  // With the normal end push held, the tap can start the way out, which the jump depends on.
  EndBattle(false);
  std::vector<bool> exits;
  auto dialog = Open(false, [&](bool ok) { exits.push_back(ok); });
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->faillist->NumItems(), 3);
  BattleScreensBed::Tap(dialog->faillist->GetChildAt(1));
  BattleScreensBed::Tap(dialog->faillist->GetChildAt(2));  // on its way out: a second tap does nothing
  ASSERT_TRUE(bed_.StepUntil([&] { return !exits.empty(); }));
  // A guide entry leaves with false, unlike OK, and the second tap adds no further exit.
  EXPECT_EQ(exits, (std::vector<bool>{false}));
  EXPECT_TRUE(dialog->InterruptAutoBattle());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("GameOverDamageDialog"); }));
  EXPECT_EQ(exits.size(), 1u);
  // No jump until the home screen is open and on top; then the second entry's jump, once.
  bed_.Step(20);
  EXPECT_FALSE(bed_.IsOpen("GuideTargetDialog"));
  // Opening the home screen is the only thing the waiting task still needs.
  ui::UIHelper::OpenDialog<PlainScreen>(std::string("MainDialog")).Forget();
  EXPECT_NE(bed_.WaitOpen("GuideTargetDialog"), nullptr);
  CP::GameOverDamageGuide = savedGuide;
  config::SystemJumpTable::Instance().Unload();
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// Here the battle dialog itself opens the result: nothing but the world's result changes, and the
// parameter decides which of the two result screens appears.
TEST_F(GameOverDamageDialogTest, TheBattleDialogOpensTheDamageResultWhenTheParameterAsksForIt) {
  const std::int32_t saved = CP::GameOverHasDamage;
  CP::GameOverHasDamage = 1;
  auto battleDialog = bed_.OpenBattleDialog(world());
  ASSERT_NE(battleDialog, nullptr);
  world().result = 1;
  auto over = bed_.WaitOpen<GameOverDamageDialog>("GameOverDamageDialog");
  ASSERT_NE(over, nullptr);
  // The dialog was assigned along the normal route too, since all six entries of the fixture's
  // damage are there.
  EXPECT_EQ(over->overDamage.size(), 6u);
  EXPECT_EQ(over->UIDialog::Content->GetController("state")->SelectedIndex(), 0);
  EXPECT_FALSE(bed_.IsOpen("GameOverDialog"));
  CP::GameOverHasDamage = saved;
  battleDialog->SetWorld(nullptr);
}

}  // namespace
}  // namespace battle
