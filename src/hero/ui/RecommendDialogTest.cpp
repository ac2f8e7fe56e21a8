/*
 * Tests the recommended teams dialog on a screen test bed with five small teams spread over three
 * tabs. Hero ownership and claims are pushed as player values, before or after opening, and the
 * tests then read tabs, rows and red dots as the player would see them. Between them they cover
 * the choice of the first tab, the path from claim to pushed mark, and the reuse of a row for
 * another team. The tab list and the tables are shared by the whole process, so the fixture puts
 * the tabs back and unloads the recommendation and item tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/HeroRecommendTable.h"
#include "config/ItemTable.h"
#include "data/params/HeroUi.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/RecommendDialog.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Tabs 10, 20 and 30. Tab 10: teams 1 (101, 102), 2 (103) and 3 (104, core 104). Tab 20 holds only
// a team of a later season; tab 30 a team without heroes.
class RecommendDialogTest : public ::testing::Test {
 protected:
  // Prepares the screens, the tables and the tab order before logging in, so that the dialog finds
  // them all when a test opens it.
  void SetUp() override {
    bed_.AddGrowthScreens();
    bed_.AddRow("RecommendDialog", "RecommendDialog");
    bed_.Hero().Player().Rows()["RecommendDialog"].Package = {"Role", "Common"};
    HT::LoadHeroes(
        "101,1,0,3,7,1,,A,i101,,\n102,1,0,3,7,1,,B,i102,,\n103,1,0,3,7,1,,C,i103,,\n"
        "104,1,0,3,7,1,,D,i104,,\n105,1,0,3,7,1,,E,i105,,\n");
    // Four heading rows come before the data. Team 4 starts in season 99, which keeps it out of
    // the current one, and team 5 has an empty hero list.
    player::LoadCsvText(config::HeroRecommendTable::Instance(),
                        "ID,Name,CoreHero,Seasons,Heros,CollectAward,Desc,Belong\n"
                        "int32,string,int32,int32,list<int32>,list<int32>,string,int32\n"
                        "i,n,c,s,h,a,d,b\n,,,,,,,\n"
                        "1,First,101,1,\"101,102\",\"7,50\",Two heroes,10\n"
                        "2,Second,0,1,103,\"7,20\",One hero,10\n"
                        "3,Third,104,1,104,\"7,30\",Core,10\n"
                        "4,Later,0,99,105,\"7,10\",Next season,20\n"
                        "5,Empty,0,1,,\"7,5\",No heroes,30\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Name,Icon\nint32,string,string\ni,n,c\n,,\n7,Gem,ui://Item/gem\n");
    savedTabs_ = config::ClientParameterTable::HeroRecommendTab;
    // The tab without a current team comes first on purpose: opening on index 1 then shows that
    // the dialog skipped it and did not simply take index 0.
    config::ClientParameterTable::HeroRecommendTab = {20, 10, 30};
    bed_.LogIn();
  }
  void TearDown() override {
    // The tab list is a static value, so this test's order would otherwise carry over into later
    // tests.
    config::ClientParameterTable::HeroRecommendTab = savedTabs_;
    config::HeroRecommendTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  // Pushes one player value of the given type; sub is the hero id or the team id, depending on
  // that type. The two frames let the dialog's update step see the change and redraw before the
  // caller checks it.
  void Values(const std::string& type, std::int32_t sub, std::int32_t value) {
    bed_.Push("PlayerValueNotify", "{\"isInit\": false, \"infoList\": [{\"Type\": \"" + type + "\", \"SubType\": " +
                                       std::to_string(sub) + ", \"Value\": " + std::to_string(value) + "}]}");
    bed_.StepFrames(2);
  }
  void Owned(std::int32_t heroId) { Values("PlayerValueHeroHandbook", heroId, 1); }
  // Gives null when the child is not of the expected class, so tests assert the row before reading
  // it.
  static RecommendItem* Row(RecommendDialog& d, int i) { return dynamic_cast<RecommendItem*>(d.list->GetChildAt(i)); }
  static platform::GButton* Tab(RecommendDialog& d, int i) { return dynamic_cast<platform::GButton*>(d.btnList->GetChildAt(i)); }
  static int RedDot(RecommendDialog& d, int i) { return Tab(d, i)->GetController("redDot")->SelectedIndex(); }

  HeroCollectionScreenBed bed_;
  std::vector<std::int32_t> savedTabs_;
};

TEST_F(RecommendDialogTest, ItOpensOnTheFirstTabWithTeamsOfThisSeasonAndShowsEachTeamsProgress) {
  // Owning 101 and 104 leaves team 1 half done, team 2 untouched and team 3 complete, so one tab
  // shows three different states of progress.
  Owned(101);
  Owned(104);
  auto d = bed_.Open<RecommendDialog>();
  ASSERT_TRUE(d);
  // Tab 20 only has a team of a later season: hidden, and the dialog opens on tab 10.
  EXPECT_FALSE(Tab(*d, 0)->Visible());
  EXPECT_TRUE(Tab(*d, 1)->Visible());
  EXPECT_TRUE(Tab(*d, 2)->Visible());
  EXPECT_EQ(d->SelectedTab(), 1);
  ASSERT_EQ(d->list->NumItems(), 3);
  struct Case {
    int row;
    std::string title, bar;
    double fill;
    int rewardState;
    bool dot;
  };
  // Team 1 has one of its two heroes: text "1/2", fill 0.5, page 0 and no dot. Team 3 has its only
  // hero: "1/1", fill 1, page 1 and a dot.
  for (const Case& c :
       {Case{0, "First", "1/2", 0.5, 0, false}, Case{1, "Second", "0/1", 0.0, 0, false}, Case{2, "Third", "1/1", 1.0, 1, true}}) {
    SCOPED_TRACE(c.title);
    RecommendItem* item = Row(*d, c.row);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title->Text(), c.title);
    EXPECT_EQ(item->barNum->Text(), c.bar);
    EXPECT_DOUBLE_EQ(item->bar->Value(), c.fill);
    EXPECT_EQ(item->rewardState->SelectedIndex(), c.rewardState);
    EXPECT_EQ(item->reddot->Visible(), c.dot);
    EXPECT_EQ(item->icon->Url(), "ui://Item/gem");
  }
  // The count comes from the second number of the award "7,50"; the first one picked the icon
  // checked above.
  EXPECT_EQ(Row(*d, 0)->num->Text(), "50");
  // The heroes: greyed until ever owned, the core mark on the team's core hero.
  auto* first = dynamic_cast<UnitRole*>(Row(*d, 0)->roleList->GetChildAt(0));
  auto* second = dynamic_cast<UnitRole*>(Row(*d, 0)->roleList->GetChildAt(1));
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->Grayed());
  EXPECT_TRUE(second->Grayed());
  EXPECT_EQ(first->isCore->SelectedIndex(), 1);
  EXPECT_EQ(second->isCore->SelectedIndex(), 0);
  // Only the third row is claimable, and that is enough for the tab's red dot.
  EXPECT_EQ(RedDot(*d, 1), 1);
  // A team without heroes is complete, its bar full.
  EXPECT_EQ(RedDot(*d, 2), 1);
  bed_.Tap(Tab(*d, 2));
  EXPECT_EQ(d->SelectedTab(), 2);
  ASSERT_EQ(d->list->NumItems(), 1);
  // No heroes means 0 owned of 0, which counts as complete, so the reward is on the claimable page
  // although the player owns nothing for it.
  EXPECT_EQ(Row(*d, 0)->barNum->Text(), "0/0");
  EXPECT_DOUBLE_EQ(Row(*d, 0)->bar->Value(), 1.0);
  EXPECT_EQ(Row(*d, 0)->rewardState->SelectedIndex(), 1);
  d->Close();
}

// Follows one team from claimable to claimed, then lets a different team become claimable in the
// same open dialog.
TEST_F(RecommendDialogTest, AClaimSendsEveryTapAndThePushMarksTheTeamClaimed) {
  Owned(104);
  auto d = bed_.Open<RecommendDialog>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->list->NumItems(), 3);
  RecommendItem* third = Row(*d, 2);
  ASSERT_TRUE(third);
  // Counting from the number already sent keeps the check on the two taps alone.
  const std::size_t before = bed_.RequestCount("HeroRecommendAwardRequest");
  bed_.Tap(third->btnReward);
  bed_.Tap(third->btnReward);
  ASSERT_TRUE(bed_.WaitRequests("HeroRecommendAwardRequest", before + 2));
  for (const auto& req : bed_.Hero().Requests<pbproto::HeroRecommendAwardRequest>("HeroRecommendAwardRequest")) {
    EXPECT_EQ(req.recommendID, 3);
  }
  // The requests alone change nothing on screen: the dot stays until the claimed mark is pushed.
  EXPECT_EQ(RedDot(*d, 1), 1);
  Values("PlayerValueHeroRecommendAwarded", 3, 1);
  // The row is fetched again because the redraw is free to place another cell at this position.
  third = Row(*d, 2);
  EXPECT_EQ(third->rewardState->SelectedIndex(), 2);
  EXPECT_FALSE(third->reddot->Visible());
  // Teams 1 and 2 still lack heroes and team 3 is claimed, so nothing in the tab is left to claim.
  EXPECT_EQ(RedDot(*d, 1), 0);
  // A new hero completes another team: the redraw follows it.
  Owned(103);
  // Hero 103 is the whole of team 2, so this one push completes it and brings the tab's dot back.
  EXPECT_EQ(Row(*d, 1)->rewardState->SelectedIndex(), 1);
  EXPECT_EQ(RedDot(*d, 1), 1);
  d->Close();
}

// The expanded state belongs to the cell and not to the team, so it has to survive a change of tab
// that reuses the cell.
TEST_F(RecommendDialogTest, AnExpandedRowStaysExpandedWhenRedrawnForAnotherTeam) {
  auto d = bed_.Open<RecommendDialog>();
  ASSERT_TRUE(d);
  RecommendItem* first = Row(*d, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Height(), RecommendItem::CollapsedHeight);
  bed_.Tap(first->btnArrow);
  EXPECT_EQ(first->state->SelectedIndex(), 1);
  // Repeats the size rule of ShowState, with the description's height as it is now.
  const float expanded = first->desc->Height() - 42 + 419;
  EXPECT_EQ(first->Height(), expanded);
  bed_.Tap(Tab(*d, 2));
  RecommendItem* again = Row(*d, 0);
  // The same object must come back; with a new cell the checks below would say nothing about
  // reuse.
  ASSERT_EQ(again, first) << "the list redraws its first cell for the other team";
  EXPECT_TRUE(again->_isExpend);
  EXPECT_EQ(again->desc->Text(), "No heroes");
  EXPECT_EQ(again->Height(), expanded);
  // A second tap on the arrow collapses the row again, now while it shows the other team.
  bed_.Tap(again->btnArrow);
  EXPECT_EQ(again->Height(), RecommendItem::CollapsedHeight);
  d->Close();
}

}  // namespace
}  // namespace hero
