// The exploration screen on the activity test bed against the local game server: the automatic
// use of strength items and the exploration that follows the server's strength push, the item
// use dialog when too few are held, the next-layer offer, the third layer's lives, the result
// played on the event cell and shown once, the skip confirmation and the input block.
#include "activity/adventure/team/BambooSwordExploreDialog.h"

#include <gtest/gtest.h>

#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/item.pb.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/UserLocalStorageHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace bamboo_sword_explore_dialog_test {

using Bed = TeamAdventureTestBed;

// Fixture in which each test starts at noon with the automatic item use switched off and team 5
// holding just the player 1001. The tests push server messages through the bed, step the frame
// loop so that the screen can react, and then compare the screen's fields with the requests the
// bed recorded.
class BambooSwordExploreDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.SetNow(Bed::kNoon);
    bed_.Team(5, "1001", {"1001"});
    // The setting is stored permanently and would outlive a test, so it is reset here and deleted
    // again in TearDown. A test that wants it on must store 1 before OpenScreen, since the switch
    // is expected to show it right after opening.
    player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kAutoUseKey, 0, core::DataValidityType::Permanent);
  }
  void TearDown() override { player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kAutoUseKey); }
  std::shared_ptr<BambooSwordExploreDialog> OpenScreen() {
    return bed_.Open<BambooSwordExploreDialog>("BambooSwordExploreDialog");
  }
  // A controller that was not bound gives -1, which matches no page, so the comparison fails
  // instead of the test crashing on a null pointer.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  std::vector<pbproto::ItemUseRequest> ItemUses() { return bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest"); }
  // Counts skips too, because a skip travels as the same request with its Skip field set.
  std::size_t Explores() { return bed_.Sent<pbproto::TeamAdvExploreRequest>("TeamAdvExploreRequest").size(); }
  // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper, not
  // the calling test.
  void Event(const std::string& fields) { ASSERT_TRUE(bed_.Deliver("TeamAdvEventNotify", fields)); }

  Bed bed_{{"ItemUseDialog", "ItemSourceDialog", "BambooSwordCongratulationsDialog", "BambooSwordNextAreaDialog",
            "BambooSwordSubstitutionMarkDialog", "BambooSwordHandbookDialog", "BambooSwordRegionalMapDialog",
            "BambooSwordTurretBonusDialog"}};
};

// Strength 2 is 3 short of the step and one item covers 2, so two of the four items held are used.
// They bring the strength to 2 + 2 * 2 = 6, the value that the later push delivers.
TEST_F(BambooSwordExploreDialogTest, AutoUseTakesTheItemsNeededAndExploresOnceTheStrengthArrives) {
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kAutoUseKey, 1, core::DataValidityType::Permanent);
  bed_.PlayerPush(2);
  bed_.SetBag(2519, 4);
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->_oneQuick->Selected());
  EXPECT_EQ(screen->_showCount->Text(), "2/10");
  EXPECT_EQ(Page(screen->_cost), 1) << "below the step cost";
  EXPECT_EQ(screen->ItemsNeeded(), (std::pair<std::int32_t, std::int32_t>{2519, 2}));
  bed_.Tap(screen->_btnExplore->Content());
  // The tap has only asked for the items; 1 records that an exploration is to follow when the
  // strength arrives.
  EXPECT_EQ(screen->_autoUseType, 1);
  // The server's push of the new strength (within the two seconds): the exploration follows by itself.
  bed_.PlayerPush(6);
  // The push alone changes the data; the screen needs a frame to notice it and go on.
  bed_.Loop().StepFrames(1);
  // Back at 0 the continuation is used up, so a later strength push does not explore a second
  // time.
  EXPECT_EQ(screen->_autoUseType, 0);
  const auto uses = ItemUses();
  ASSERT_EQ(uses.size(), 1u);
  ASSERT_EQ(uses[0].infoList.size(), 1u);
  EXPECT_EQ(uses[0].infoList[0].ItemUid, "bag-2519");
  EXPECT_EQ(uses[0].infoList[0].Num, 2) << "ceil(3 / 2)";
  EXPECT_EQ(Explores(), 1u);
}

// Each case starts at strength 2, where two items are needed. One item with automatic use on is
// too few and four with it off need the player's choice, so both lead to the use dialog, while an
// empty bag leads to the source dialog.
TEST_F(BambooSwordExploreDialogTest, TooFewItemsOpenTheItemUseDialogAndNoItemTheSource) {
  struct Case {
    bool autoUse;
    int held;
    const char* opens;
  };
  for (const Case c : {Case{true, 1, "ItemUseDialog"}, Case{false, 4, "ItemUseDialog"}, Case{false, 0, "ItemSourceDialog"}}) {
    SCOPED_TRACE(c.held);
    player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kAutoUseKey, c.autoUse ? 1 : 0, core::DataValidityType::Permanent);
    bed_.PlayerPush(2);
    if (c.held > 0) bed_.SetBag(2519, c.held);
    // The bag keeps the four items of the case before, so holding none takes an explicit empty
    // initial push.
    if (c.held == 0) bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": []})");
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    bed_.Tap(screen->_btnExplore->Content());
    EXPECT_TRUE(bed_.WaitDialog(c.opens)) << c.opens;
    // The first two cases expect the same dialog, so one left open would let the second pass
    // without opening anything.
    ui::UIHelper::CloseDialog(c.opens, true);
    // The bed's record of requests spans all the cases, so this also holds for the ones already
    // run.
    EXPECT_TRUE(ItemUses().empty());
    EXPECT_EQ(Explores(), 0u);
    screen->Close();
    // Closing takes some frames; the next case needs a newly opened screen that reads the changed
    // setting.
    bed_.StepUntilClosed("BambooSwordExploreDialog");
  }
}

// Switching on stores the setting only after the message box is confirmed, while switching off
// needs no question.
TEST_F(BambooSwordExploreDialogTest, SwitchingAutoUseOnAsksAndACancelLeavesItOff) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_FALSE(screen->_oneQuick->Selected());
  screen->_oneQuick->FireClick();
  bed_.Loop().StepFrames(3);
  // The box is replaced by a recorder whose ok and cancel callbacks the test calls itself.
  ASSERT_TRUE(TeamAdventureMsgBox::cancel);
  EXPECT_EQ(TeamAdventureMsgBox::contents.back(), "BambooSwordAutoUseTips");
  TeamAdventureMsgBox::cancel();
  EXPECT_FALSE(screen->_oneQuick->Selected());
  // The default of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kAutoUseKey, -1), 0);
  screen->_oneQuick->FireClick();
  bed_.Loop().StepFrames(3);
  TeamAdventureMsgBox::ok();
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kAutoUseKey, -1), 1);
  screen->_oneQuick->FireClick();  // off again: stored at once
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kAutoUseKey, -1), 0);
}

// The offer is remembered per layer: the first tap asks, the next one in the same layer explores,
// and a new layer asks again. In PlayerPush the fourth value is the area and the fifth the task's
// progress, here 3 of 3.
TEST_F(BambooSwordExploreDialogTest, TheNextLayerIsOfferedOncePerLayerBeforeExploring) {
  bed_.PlayerPush(10, 1, 0, 1, 3);  // the layer's task is done
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Page(screen->_redDot), 1);
  EXPECT_EQ(screen->_txtRate->Text(), "3/3");
  EXPECT_EQ(screen->_txtArea->Text(), "Meadow");
  bed_.Tap(screen->_btnExplore->Content());
  bed_.Loop().StepFrames(3);
  // Comparing the whole list also proves that the tap asked just once.
  EXPECT_EQ(TeamAdventureMsgBox::contents, std::vector<std::string>{"BambooSwordGotoLayerTips"});
  EXPECT_EQ(Explores(), 0u) << "the offer's tap does not explore";
  TeamAdventureMsgBox::ok();
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordNextAreaDialog"));
  // The next layer's dialog is closed without moving on, so the player is still in area 1 for the
  // second tap.
  ui::UIHelper::CloseDialog("BambooSwordNextAreaDialog", true);
  bed_.Tap(screen->_btnExplore->Content());
  EXPECT_EQ(Explores(), 1u) << "the second tap explores";
  // In the next layer the offer comes again once its task is done.
  bed_.PlayerPush(10, 1, 0, 2, 3);
  bed_.Loop().StepFrames(1);
  // Opening the screen in area 1 plays no change effect; only the step from 1 to 2 counts.
  EXPECT_EQ(screen->layerChangeEffects, 1);
  // Zone pages start at 0 and areas at 1, so area 2 is page 1.
  EXPECT_EQ(Page(screen->_zone), 1);
  bed_.Tap(screen->_btnExplore->Content());
  bed_.Loop().StepFrames(3);
  // The recorded boxes add up over the test: one for area 1 and one for area 2.
  EXPECT_EQ(TeamAdventureMsgBox::contents.size(), 2u);
}

// The fight info arrives while the player is in area 2 and stays hidden, yet it must be kept,
// because entering area 3 shows it without another push.
TEST_F(BambooSwordExploreDialogTest, OnlyTheThirdLayerShowsTheLives) {
  bed_.PlayerPush(10, 1, 0, 2);
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  bed_.Deliver("TeamAdvPlayerFightInfoNotify", R"({"Power": 1000, "HP": 600, "Lives": 2, "buff": []})");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(screen->blood), 0);
  bed_.PlayerPush(10, 1, 0, 3);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(screen->blood), 1);
  EXPECT_EQ(screen->myHpBar->Max(), 1000);
  EXPECT_EQ(screen->myHpBar->Value(), 600);
  // With two lives left the first two hearts are on page 0 and the third, lost one is on page 1.
  EXPECT_EQ((std::vector<int>{Page(screen->_axitem1->stet), Page(screen->_axitem2->stet), Page(screen->_axitem3->stet)}),
            (std::vector<int>{0, 0, 1}));
  // An area at the int's end (the server's) selects no zone page: held, not overflowed.
  bed_.PlayerPush(10, 1, 0, -2147483647 - 1);
  bed_.Loop().StepFrames(1);
  // The smallest int has no predecessor, so the usual area minus 1 cannot be computed for it; the
  // lives must be hidden as in any area other than the third.
  EXPECT_EQ(Page(screen->blood), 0);
}

// The event push lowers the HP from 100 to 40 and the result reports the matching damage of 60.
// The bar has to finish moving before the result dialog may open.
TEST_F(BambooSwordExploreDialogTest, AHitIsPlayedOnceAndItsResultShownOnceTheBarIsIdle) {
  bed_.PlayerPush(10);
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 100, "Power": 100, "NextAttackTime": 0}})");
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Page(screen->_state), 1);
  EXPECT_EQ(screen->_comEvent->hpBar->Value(), 100);
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 40, "Power": 100, "NextAttackTime": 0}})");
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvEventResultNotify", R"({"EventID": 3, "EnemyName": "Wolf", "Damage": 60, "Score": 5, "Award": []})"));
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(screen->_comEvent->HpAnimating());
  // Played is set as soon as the bar starts, so the following frames do not start the hit again
  // although the result is still there.
  EXPECT_TRUE(bed_.Data().Result().Played);
  EXPECT_FALSE(bed_.IsOpen("BambooSwordCongratulationsDialog")) << "not while the bar moves";
  auto result = bed_.WaitDialog("BambooSwordCongratulationsDialog");
  ASSERT_TRUE(result);
  EXPECT_EQ(screen->_comEvent->hpBar->Value(), 40);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetUIStack().GetDialogList().size() > 0, true);
  // The result dialog clears the result when it closes (here by hand): nothing opens again.
  bed_.Data().ClearResult();
  // The result is cleared before the dialog closes; a result still waiting would make the screen
  // open the dialog once more.
  ui::UIHelper::CloseDialog("BambooSwordCongratulationsDialog", true);
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(bed_.IsOpen("BambooSwordCongratulationsDialog"));
  // A result without damage is not played but still shown.
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvEventResultNotify", R"({"EventID": 4, "EnemyName": "", "Damage": 0, "Score": 0, "Award": []})"));
  bed_.Loop().StepFrames(1);
  // Damage 0 leaves the bar still and Played false, so the dialog must not depend on Played.
  EXPECT_FALSE(screen->_comEvent->HpAnimating());
  EXPECT_FALSE(bed_.Data().Result().Played);
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordCongratulationsDialog"));
}

TEST_F(BambooSwordExploreDialogTest, TheCellsButtonsAttackClaimMarkAndSkip) {
  bed_.PlayerPush(10);
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 100, "Power": 100, "NextAttackTime": 0}})");
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  // The same button attacks while the event is incomplete and claims once it is complete, as the
  // end of this test shows.
  bed_.Tap(screen->_comEvent->btnOpt);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvAttackRequest>("TeamAdvAttackRequest").size(), 1u);
  EXPECT_EQ(screen->hitEffects, 1);
  bed_.Tap(screen->_comEvent->btnMark->Content());
  const auto marks = bed_.Sent<pbproto::TeamAdvMarkRequest>("TeamAdvMarkRequest");
  ASSERT_EQ(marks.size(), 1u);
  // The player has no mark yet, so the request goes out at once and replaces nothing.
  EXPECT_FALSE(marks[0].Replace);
  // With an own mark elsewhere the replacement screen opens instead.
  ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": true, "MarkList": [{"MarkPid": "1001", "MarkPlayerName": "Ann",
    "KillerPid": "", "KillerName": "", "Score": 0, "ScoreMax": 10, "EventId": 3, "Type": "TeamAdvEventMonster",
    "Monster": {"HP": 5, "Power": 9, "NextAttackTime": 0}}], "DelList": []})"));
  bed_.Tap(screen->_comEvent->btnMark->Content());
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordSubstitutionMarkDialog"));
  ui::UIHelper::CloseDialog("BambooSwordSubstitutionMarkDialog", true);
  // The skip asks first, with the step cost; its OK sends the skip.
  bed_.Tap(screen->_comEvent->btnSkip);
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(TeamAdventureMsgBox::contents, std::vector<std::string>{"BambooSwordEventSkip"});
  TeamAdventureMsgBox::ok();
  // The skip's transition blocks the input while it plays; the block lifts after it.
  EXPECT_TRUE(screen->_explore->Playing());
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  // Waits for the transition itself rather than a fixed number of frames, so its length may change
  // without breaking the test.
  bed_.Loop().StepUntil([&] { return !screen->_explore->Playing(); });
  const auto skips = bed_.Sent<pbproto::TeamAdvExploreRequest>("TeamAdvExploreRequest");
  ASSERT_EQ(skips.size(), 1u);
  EXPECT_TRUE(skips[0].Skip);
  EXPECT_EQ(screen->eventShowEffects, 1);
  // The block is lifted from the frame update, so some frames must pass after the transition ends.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  // A complete event is claimed.
  Event(
      R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Complete": true, "Monster": {"HP": 0, "Power": 100, "NextAttackTime": 0}})");
  bed_.Tap(screen->_comEvent->btnOpt);
  const auto claims = bed_.Sent<pbproto::TeamAdvReceiveRequest>("TeamAdvReceiveRequest");
  ASSERT_EQ(claims.size(), 1u);
  // The claim is for the player's own event, not for one marked by a team member.
  EXPECT_FALSE(claims[0].IsMark);
}

// The clock starts one second before 22:00, at 22 * 3600 - 1 = 79199 seconds after midnight, where
// exploring still works. At 79200 the window is over, so its end is exclusive, and the stage must
// accept touches again even though the screen closed right after an exploration.
TEST_F(BambooSwordExploreDialogTest, TheScreenClosesWithTheWindowAndLiftsItsBlock) {
  bed_.PlayerPush(10);
  bed_.SetNow(Bed::kMidnight + 22 * 3600 - 1);
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  bed_.Tap(screen->_btnExplore->Content());
  EXPECT_EQ(Explores(), 1u);
  bed_.SetNow(Bed::kMidnight + 22 * 3600);
  bed_.StepUntilClosed("BambooSwordExploreDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordExploreDialog"));
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

}  // namespace bamboo_sword_explore_dialog_test
}  // namespace activity
