/*
 * Opens the bond screen over a small set of heroes and bond tables, taps through it like a player
 * and checks the drawn rows, the requests sent and the tips. A bond reaches the screen in one of
 * two ways: through the partner choice, whose confirmation sends a HeroBondUpdateRequest, or
 * through a HeroBondNotify the test pushes itself. Because the answer arrives frames later, the
 * tests step the bed until the screen shows the expected state and check details after that.
 * Tables are filled before the login and the hero push, and the screen is opened last.
 */
#include <gtest/gtest.h>

#include "config/CombatSkillTable.h"
#include "config/HeroBondAttributeTable.h"
#include "config/HeroBondConditionTable.h"
#include "config/HeroBondSkillTable.h"
#include "config/HeroBondTable.h"
#include "config/PlanTable.h"
#include "core/testing/LogCapture.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "net/messages/herolist.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Each test starts with hero a shown and unbonded. The helpers read what the lists have drawn, not
// the screen's fields, so a row that was computed but never rendered fails the test.
class HeroBondsScreenTest : public ::testing::Test {
 protected:
  // The ASSERT matters here: a fatal failure in SetUp makes gtest skip the test body, so no test
  // runs on a null screen.
  void SetUp() override {
    // 101 light (special partner kind 102), 102 water and rare, 103 fire, 104 a fake-star hero.
    HT::LoadHeroes("101,4,0,3,6,1,,Ann,,,\n102,2,1,3,6,1,,Bea,,,\n103,1,0,3,6,1,,Cid,,,\n104,1,0,3,6,1,,Dot,,,\n");
    // The row 101,102 makes Bea the special partner kind of Ann; Cid has no such row and serves as
    // the ordinary partner.
    player::LoadCsvText(config::HeroBondTable::Instance(), "HeroID,Specific\nint32,int32\nh,s\n,\n101,102\n");
    // Condition 1 has an empty list and counts as reached with either partner. Condition 2 is met
    // by Bea at six and condition 3 by nobody in this data, so reached and open rows both occur.
    player::LoadCsvText(config::HeroBondConditionTable::Instance(),
                        "ID,AllTrue,Conditions,ShowDesc\nint32,bool,list<int32>,string\ni,a,c,d\n,,,\n"
                        "1,true,,always\n2,true,\"2,6\",partner six\n3,true,\"2,9\",partner nine\n");
    // The rows stand in the order 2, 1, 3 on purpose: the screen must sort them by Index, and a
    // table already in order would not show whether it does.
    player::LoadCsvText(config::HeroBondAttributeTable::Instance(),
                        "HeroID,Index,Condition,AttrDesc,AttrSpecificDesc,ConditionDesc\n"
                        "int32,int32,int32,string,string,string\na,b,c,d,e,f\n,,,,,\n"
                        "101,2,2,atk2,satk2,six\n101,1,1,atk1,satk1,any\n101,3,3,atk3,satk3,nine\n");
    // Three special rows use conditions 1, 2, 3 and two ordinary rows use 1 and 3. The skill ids
    // are 0, so the line texts checked below come from the ShowDesc of the condition.
    player::LoadCsvText(config::HeroBondSkillTable::Instance(),
                        "HeroID,Specific,Index,PVESkill,PVPSkill,Condition\n"
                        "int32,bool,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                        "101,true,1,0,0,1\n101,true,2,0,0,2\n101,true,3,0,0,3\n"
                        "101,false,1,0,0,1\n101,false,2,0,0,3\n");
    player::LoadCsvText(config::PlanTable::Instance(), "ID,Name\nint32,string\ni,n\n,\n3,Arena\n");
    player::LoadCsvText(config::CombatSkillTable::Instance(), "ID\nint32\ni\n\n");
    bed_.LogIn();
    // Heroes a and a2 are two copies of kind 101, there to prove that the choice leaves out the
    // second copy as well as the shown hero.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("a2", 101, 5) + ", " +
                    HT::Hero("b", 102, 6) + ", " + HT::Hero("c", 103, 5) + ", " + HT::Hero("d", 104, 3) + "]}");
    screen_ = bed_.Open<HeroBondsMainDialog>();
    ASSERT_TRUE(screen_);
    screen_->Assign("a");
  }
  // The tables are reached through Instance() and outlive the fixture, so what was loaded into
  // these two would otherwise still be there for later tests.
  void TearDown() override {
    config::PlanTable::Instance().Unload();
    config::CombatSkillTable::Instance().Unload();
  }

  // Page 0 means no partner and page 1 a shown pair; the tests wait on this value to learn that a
  // push has been drawn.
  int Active() { return screen_->_widget->GetChild("bondComponent")->AsCom()->GetController("active")->SelectedIndex(); }
  // Opening takes several frames, so this steps until the dialog exists and is visible. It can't
  // use ASSERT because it returns a value; callers therefore assert the returned pointer before
  // using it.
  std::shared_ptr<HeroSelectBondDialog> OpenChoice() {
    bed_.Tap(screen_->_bondRole2->Content());
    std::shared_ptr<HeroSelectBondDialog> choice;
    EXPECT_TRUE(bed_.StepUntil(
        [&] { return (choice = ui::UIHelper::GetDialog<HeroSelectBondDialog>()) && choice->state == ui::State::Visible; }));
    return choice;
  }
  // Reads the cells in child order, so the result also proves the sorting of the choice.
  static std::vector<std::string> Names(platform::GList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.NumChildren(); ++i) {
      out.push_back(static_cast<platform::GTextField*>(list.GetChildAt(i)->AsCom()->GetChild("name"))->Text());
    }
    return out;
  }
  // Taps the first cell with that name and stops. A missing name is recorded as a failure without
  // ending the test, so later expectations may fail as a consequence.
  static void TapName(platform::GList& list, const std::string& name) {
    for (int i = 0; i < list.NumChildren(); ++i) {
      auto* cell = list.GetChildAt(i)->AsCom();
      if (static_cast<platform::GTextField*>(cell->GetChild("name"))->Text() == name) {
        HeroCollectionScreenBed::Tap(cell);
        return;
      }
    }
    ADD_FAILURE() << "no cell " << name;
  }
  // Gives every bond request recorded so far as (hero, partner) pairs; an empty second part is an
  // unbind.
  std::vector<std::pair<std::string, std::string>> Bonds() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& r : bed_.Hero().Requests<pbproto::HeroBondUpdateRequest>("HeroBondUpdateRequest")) {
      out.emplace_back(r.HeroUID, r.BondHeroUID);
    }
    return out;
  }
  // One state per drawn row, 0 for reached and 1 for open, so {1, 0, 1} means that just the second
  // row is lit.
  std::vector<int> RowStates(platform::GList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.NumChildren(); ++i)
      out.push_back(list.GetChildAt(i)->AsCom()->GetController("state")->SelectedIndex());
    return out;
  }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroBondsMainDialog> screen_;
};

// Follows one hero through three changes in a row, each starting from the state the previous one
// left, so the steps can't be reordered.
TEST_F(HeroBondsScreenTest, BindsRebindsAndUnbindsThroughTheServersPushes) {
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(screen_->_bondRole2->_hasBonds->SelectedIndex(), 0);
  // Rows in Index order, texts joined with full-width brackets, none reached.
  ASSERT_EQ(screen_->_propList->NumItems(), 3);
  // Without a special partner the row takes AttrDesc (atk1), not AttrSpecificDesc (satk1),
  // followed by its ConditionDesc.
  EXPECT_EQ(static_cast<platform::GTextField*>(screen_->_propList->GetChildAt(0)->AsCom()->GetChild("showText"))->Text(),
            "atk1（any）");

  // Bind: the choice never offers another copy of the shown hero nor a fake-star hero; the
  // special partner kind comes first.
  auto choice = OpenChoice();
  ASSERT_TRUE(choice);
  EXPECT_EQ(Names(*choice->_list), (std::vector<std::string>{"Bea", "Cid"}));
  TapName(*choice->_list, "Bea");
  EXPECT_EQ(choice->_num->Text(), "1/1");
  EXPECT_EQ(choice->_enough->SelectedIndex(), 1);
  bed_.Tap(choice->_okBtn);
  EXPECT_EQ(Active(), 0);  // nothing is shown before the server answers
  ASSERT_TRUE(bed_.WaitRequests("HeroBondUpdateRequest", 1));
  // The wait is for the redraw, not for the request: the request alone leaves the screen on page
  // 0.
  ASSERT_TRUE(bed_.StepUntil([&] { return Active() == 1; }));
  EXPECT_EQ(Bonds().back(), (std::pair<std::string, std::string>{"a", "b"}));
  EXPECT_TRUE(screen_->isSpecial);
  EXPECT_EQ(screen_->propIndex, 2);                                        // partner at six stars: conditions 1 and 2, not 3
  EXPECT_EQ(RowStates(*screen_->_propList), (std::vector<int>{1, 0, 1}));  // only the highest reached row
  EXPECT_EQ(screen_->activeSkillIndex, 2);
  // Skill rows add up, unlike attribute rows: conditions 1 and 2 are met, so both of their rows
  // are lit and the third stays open.
  EXPECT_EQ(RowStates(*screen_->_bond->_listSkill), (std::vector<int>{0, 0, 1}));
  // A special pair lights nothing in the ordinary panel, not even row 1 with its always met
  // condition.
  EXPECT_EQ(RowStates(*screen_->_notBond->_listSkill), (std::vector<int>{1, 1}));
  EXPECT_EQ(screen_->_bondRole2->_hasBonds->SelectedIndex(), 1);
  EXPECT_EQ(screen_->_bondRole2->_role->GetController("isBonds")->SelectedIndex(), 1);

  // Rebind to an ordinary partner: the current partner is offered first.
  choice = OpenChoice();
  ASSERT_TRUE(choice);
  EXPECT_EQ(Names(*choice->_list).front(), "Bea");
  TapName(*choice->_list, "Cid");  // one needed: the choice is replaced
  EXPECT_EQ(*choice->_selectUIDs, (std::vector<std::string>{"c"}));
  bed_.Tap(choice->_okBtn);
  // Active stays 1 when one partner replaces another, so the wait has to look at the partner's
  // uid.
  ASSERT_TRUE(bed_.StepUntil([&] { return screen_->curBondHeroUId == "c"; }));
  EXPECT_EQ(Bonds().back(), (std::pair<std::string, std::string>{"a", "c"}));
  EXPECT_FALSE(screen_->isSpecial);
  EXPECT_EQ(RowStates(*screen_->_bond->_listSkill), (std::vector<int>{1, 1, 1}));
  // Now the panels swap: ordinary row 1 has condition 1 and is lit, row 2 needs condition 3 and
  // stays open.
  EXPECT_EQ(RowStates(*screen_->_notBond->_listSkill), (std::vector<int>{0, 1}));

  // Unbind: confirming with the partner unchosen sends an empty partner uid.
  choice = OpenChoice();
  ASSERT_TRUE(choice);
  // Cid is already chosen when the dialog opens, so this tap takes him out again and leaves the
  // choice empty.
  TapName(*choice->_list, "Cid");
  EXPECT_TRUE(choice->_selectUIDs->empty());
  EXPECT_EQ(choice->_enough->SelectedIndex(), 0);
  bed_.Tap(choice->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return Active() == 0; }));
  EXPECT_EQ(Bonds().back(), (std::pair<std::string, std::string>{"a", ""}));
  EXPECT_EQ(screen_->_bondRole2->_hasBonds->SelectedIndex(), 0);
}

TEST_F(HeroBondsScreenTest, ChoosingTheCurrentPartnerAgainSendsAgainAndCancelSendsNothing) {
  // The bond is set by a push, not through the choice, so the request count is still zero when the
  // cancel is checked.
  bed_.Push("HeroBondNotify", R"({"HeroUID": "a", "BondHeroUID": "b"})");
  ASSERT_TRUE(bed_.StepUntil([&] { return Active() == 1; }));
  auto choice = OpenChoice();
  ASSERT_TRUE(choice);
  bed_.Tap(choice->_cancelBtn);
  // A few extra frames give a request sent late the time to show up before the count is read.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroBondUpdateRequest"), 0u);
  EXPECT_EQ(screen_->curBondHeroUId, "b");

  choice = OpenChoice();
  ASSERT_TRUE(choice);
  bed_.Tap(choice->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroBondUpdateRequest", 1));
  EXPECT_EQ(Bonds().back(), (std::pair<std::string, std::string>{"a", "b"}));
}

TEST_F(HeroBondsScreenTest, SeatAndSamePlanRefuseOnTheClientWithATip) {
  // Hero c is not in this push and stays owned, since the second half of the test still finds Cid
  // in the choice.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 5, 1) + ", " + HT::Hero("b", 102, 6, 2) + "]}");
  auto choice = OpenChoice();
  ASSERT_TRUE(choice);
  TapName(*choice->_list, "Bea");
  bed_.Tap(choice->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "HeroBondInSeatTip");

  // Plan 3 holds a and c together, which is what refuses Cid; its row was loaded in SetUp.
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 3, "HeroUidList": ["a", "c"]}]})");
  choice = OpenChoice();
  ASSERT_TRUE(choice);
  TapName(*choice->_list, "Cid");
  bed_.Tap(choice->_okBtn);
  // The seat tip is already in the list, so the second refusal is recognised by the size 2 and not
  // by the list being non-empty.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() == 2; }));
  EXPECT_EQ(bed_.Tips().back(), "HeroBondInSamePlan");  // the text key without a SystemTip row
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroBondUpdateRequest"), 0u);
}

TEST_F(HeroBondsScreenTest, TabsRedrawOnlyTheSkillsAndRaceTabsFilterTheChoice) {
  bed_.Push("HeroBondNotify", R"({"HeroUID": "a", "BondHeroUID": "b"})");
  ASSERT_TRUE(bed_.StepUntil([&] { return Active() == 1; }));
  screen_->heroBondAttributes.clear();  // a marker: the attribute list is not rebuilt by the tab
  bed_.Tap(screen_->_tabBtn2);
  EXPECT_TRUE(screen_->isPvpSkill);
  EXPECT_TRUE(screen_->heroBondAttributes.empty());
  EXPECT_EQ(screen_->bondSkills.size(), 3u);

  auto choice = OpenChoice();
  ASSERT_TRUE(choice);
  // Bea remains because the second field of her hero row is 2, the position tapped here. No row
  // has 3 there, so the next tab leaves the list empty.
  bed_.Tap(choice->_tabList->GetChildAt(2));  // fire
  EXPECT_EQ(Names(*choice->_list), (std::vector<std::string>{"Bea"}));
  bed_.Tap(choice->_tabList->GetChildAt(3));  // wood: nobody
  EXPECT_TRUE(Names(*choice->_list).empty());
}

// The bond tables loaded again while the screen shows: each list's next draw reads the new load's
// rows (attribute 1 and special skill 2 reworded), and a row the reload took away keeps its line.
TEST_F(HeroBondsScreenTest, TheBondListsDrawnAfterAReloadReadTheNewRows) {
  auto text = [](platform::GList& list, int i) {
    return static_cast<platform::GTextField*>(list.GetChildAt(i)->AsCom()->GetChild("showText"))->Text();
  };
  ASSERT_EQ(screen_->_propList->NumItems(), 3);
  ASSERT_EQ(screen_->_bond->_listSkill->NumItems(), 3);
  // Confirms the old text before the reload, so the later change can't be mistaken for a text that
  // was there from the start.
  ASSERT_EQ(text(*screen_->_bond->_listSkill, 1), "partner six");
  // The new load rewords row 1 and has no row 3, while the screen still keeps the indexes 1, 2 and
  // 3 from its Assign.
  player::LoadCsvText(config::HeroBondAttributeTable::Instance(),
                      "HeroID,Index,Condition,AttrDesc,AttrSpecificDesc,ConditionDesc\n"
                      "int32,int32,int32,string,string,string\na,b,c,d,e,f\n,,,,,\n"
                      "101,2,2,atk2,satk2,six\n101,1,1,hp1,shp1,any\n");
  // Special row 2 moves from condition 2 to condition 3, which turns its line from "partner six"
  // into "partner nine"; special row 3 disappears.
  player::LoadCsvText(config::HeroBondSkillTable::Instance(),
                      "HeroID,Specific,Index,PVESkill,PVPSkill,Condition\n"
                      "int32,bool,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                      "101,true,1,0,0,1\n101,true,2,0,0,3\n101,false,1,0,0,1\n101,false,2,0,0,3\n");
  // The lists are redrawn without a new Assign, so the texts can change only if the renderer looks
  // the rows up again.
  screen_->_propList->RefreshVirtualList();
  screen_->_bond->_listSkill->RefreshVirtualList();
  EXPECT_EQ(text(*screen_->_propList, 0), "hp1（any）");
  EXPECT_EQ(text(*screen_->_propList, 2), "atk3（nine）") << "no row any more: the line stays as drawn";
  EXPECT_EQ(text(*screen_->_bond->_listSkill, 1), "partner nine");
  EXPECT_EQ(text(*screen_->_bond->_listSkill, 2), "partner nine") << "no row any more: the line stays as drawn";
}

TEST_F(HeroBondsScreenTest, AHeroMissingFromTheNodeGivesAnEmptyLoggedView) {
  // The capture has to exist before Assign, because the error is logged during that call.
  core::LogCapture log;
  screen_->Assign("gone");
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "no owned hero gone"));
  EXPECT_FALSE(screen_->isHaveBondHero);
  EXPECT_EQ(Active(), 0);
  EXPECT_TRUE(screen_->bondSkills.empty());
  bed_.Tap(screen_->_tabBtn2);  // still answers
  EXPECT_TRUE(screen_->isPvpSkill);
}

}  // namespace
}  // namespace hero
