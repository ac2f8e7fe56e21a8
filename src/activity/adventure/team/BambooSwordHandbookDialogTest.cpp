// The handbook on the activity test bed against the local game server: the help tab's marked
// enemies and helps left, the event book by area, the history asked for when its tab is shown,
// and a fight result arriving while the handbook is open.
#include "activity/adventure/team/BambooSwordHandbookDialog.h"

#include <gtest/gtest.h>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace bamboo_sword_handbook_dialog_test {

using Bed = TeamAdventureTestBed;

class BambooSwordHandbookDialogTest : public ::testing::Test {
 protected:
  // Starts each test at the bed's noon with 1001 and 1002 in team 5. The history test depends on
  // 1001 being the player's own uid, so changing it here breaks that expectation.
  void SetUp() override {
    bed_.SetNow(Bed::kNoon);
    bed_.Team(5, "1001", {"1001", "1002"});
  }
  // Returns -1 for a missing controller, an index no test expects, so the comparison fails with a
  // readable message instead of crashing on null.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  std::shared_ptr<BambooSwordHandbookDialog> OpenBook() {
    return bed_.Open<BambooSwordHandbookDialog>("BambooSwordHandbookDialog");
  }

  Bed bed_{{"BambooSwordCongratulationsDialog"}};
};

TEST_F(BambooSwordHandbookDialogTest, TheHelpTabListsTheMarksAndTheHelpsLeft) {
  bed_.PlayerPush(10, 3);
  // BambooSwordHelper::CanHelp accepts a mark like this one: it belongs to 1002 and not to the
  // player, no killer is set, its next attack time is 0, and the push before it left 3 helps.
  ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": true, "MarkList": [{"MarkPid": "1002", "MarkPlayerName": "Bob",
    "KillerPid": "", "KillerName": "", "Score": 0, "ScoreMax": 10, "EventId": 3, "Type": "TeamAdvEventMonster",
    "Monster": {"HP": 5, "Power": 9, "NextAttackTime": 0}}], "DelList": []})"));
  auto book = OpenBook();
  ASSERT_TRUE(book);
  EXPECT_EQ(Page(book->_page), 0);
  EXPECT_EQ(book->_helpPage->_helpCount->Text(), "helps 3");
  ASSERT_EQ(book->_helpPage->_enemyList->NumItems(), 1);
  EXPECT_EQ(book->_btnTab0->redDot->SelectedIndex(), 1) << "a mark to help with";
  // The book stays open here, so the new count has to reach the page already on show. One frame is
  // stepped before the label is read again.
  bed_.PlayerPush(10, 2);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(book->_helpPage->_helpCount->Text(), "helps 2");
  // A result arriving while the handbook is open shows once.
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvEventResultNotify", R"({"EventID": 3, "EnemyName": "Wolf", "Damage": 9, "Score": 1, "Award": []})"));
  EXPECT_TRUE(bed_.WaitDialog("BambooSwordCongratulationsDialog"));
  // Gives a second copy of the dialog five frames to appear before the count; counting at once
  // could miss it.
  bed_.Loop().StepFrames(5);
  int opened = 0;
  // Walks the whole stack because waiting for a dialog by name cannot tell one copy from two. Null
  // and closed entries are left out.
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList())
    opened += d && d->state != ui::State::Close && d->Params.DialogName == "BambooSwordCongratulationsDialog";
  EXPECT_EQ(opened, 1);
}

TEST_F(BambooSwordHandbookDialogTest, TheBookListsTheShownEventsOfEachArea) {
  auto book = OpenBook();
  ASSERT_TRUE(book);
  ASSERT_TRUE(book->_btnTab1 && book->_btnTab1->FireClick()) << "the book tab";
  EXPECT_EQ(Page(book->_page), 1);
  auto& page = *book->_bookPage;
  EXPECT_EQ(Page(page._page), 0) << "no layer yet: area 1";
  // Comparing whole vectors checks the ids, their order and their number at once.
  EXPECT_EQ(page._events, (std::vector<std::int32_t>{3, 4})) << "event 6 is not shown";
  EXPECT_EQ(page._txtDesc->Text(), "Grass");
  auto* wolf = dynamic_cast<BambooSwordHandboolItem*>(page._list->GetItemAt(0));
  ASSERT_TRUE(wolf);
  EXPECT_EQ(wolf->txtName->Text(), "Wolf");
  EXPECT_EQ(wolf->txtTitle->Text(), "Beast");
  // The area tabs show their areas.
  ASSERT_TRUE(page._btnTab1 && page._btnTab1->FireClick());
  EXPECT_EQ(Page(page._page), 1);
  EXPECT_EQ(page._events, std::vector<std::int32_t>{5});
  EXPECT_EQ(page._txtDesc->Text(), "Trees");
  ASSERT_TRUE(page._btnTab0 && page._btnTab0->FireClick());
  EXPECT_EQ(page._txtDesc->Text(), "Grass");
  ASSERT_TRUE(page._btnTab2 && page._btnTab2->FireClick());
  EXPECT_EQ(page._txtDesc->Text(), "Rocks");
  // The help tab goes back to the help page.
  ASSERT_TRUE(book->_btnTab0 && book->_btnTab0->Content() && book->_btnTab0->Content()->FireClick());
  EXPECT_EQ(Page(book->_page), 0);
}

TEST_F(BambooSwordHandbookDialogTest, TheHistoryIsAskedForWhenItsTabIsShown) {
  auto book = OpenBook();
  ASSERT_TRUE(book);
  // Switches the page through the controller, without a click on the tab, so the request has to
  // follow from the page change itself.
  book->_page->SetSelectedIndex(2);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvHistoryRequest>("TeamAdvHistoryRequest").size(), 1u);
  // The two entries differ on purpose: a loss to a player with no award or buff, and a win over a
  // monster with an award, a buff and tribute.
  ASSERT_TRUE(bed_.Deliver("TeamAdvHistoryNotify", R"({"List": [
    {"Win": false, "EnemyPlayer": {"PlayerUid": "7", "PlayerName": "Zed", "RegionID": 2}, "EnemyName": "Zed", "Award": [], "Buff": 0, "Tribute": 0},
    {"Win": true, "EnemyName": "Wolf", "Award": [{"ItemID": 3, "Num": 5000000000}], "Buff": 11, "Tribute": 4}]})"));
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(book->_list->Content()->NumItems(), 2);
  auto* lost = dynamic_cast<BambooSwordHistoryItem*>(book->_list->Content()->GetItemAt(0));
  auto* won = dynamic_cast<BambooSwordHistoryItem*>(book->_list->Content()->GetItemAt(1));
  ASSERT_TRUE(lost && won);
  EXPECT_EQ(Page(lost->state), 2);
  EXPECT_EQ(lost->ownerName->Text(), "Zed");
  EXPECT_EQ(lost->_playerUid, "7");
  EXPECT_EQ(Page(won->state), 0);
  EXPECT_EQ(won->targetName->Text(), "Wolf");
  EXPECT_EQ(won->_playerUid, "1001") << "against a monster: the player's own profile";
  EXPECT_EQ(won->_reward, (std::vector<std::int64_t>{3, 5'000'000'000, 2520, 4}))
      << "a count past 32 bits kept whole, then the tribute as item 2520";
  // The four numbers above are two pairs of item id and count, so the list holds two entries.
  EXPECT_EQ(won->listReward->NumItems(), 2);
  EXPECT_EQ(Page(won->buff), 1);
  EXPECT_EQ(won->listReward2->NumItems(), 1);
  // Outside the exploration phase no request goes out.
  bed_.SetNow(Bed::kStart + 500000);
  // Page 2 is still selected from before, so the test leaves it first to make the second selection
  // a real change.
  book->_page->SetSelectedIndex(0);
  book->_page->SetSelectedIndex(2);
  // The bed counts requests from the start of the test, so the total stays at the one sent
  // earlier. SendHistory returns early when GetState is not Explore.
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvHistoryRequest>("TeamAdvHistoryRequest").size(), 1u);
}

}  // namespace bamboo_sword_handbook_dialog_test
}  // namespace activity
