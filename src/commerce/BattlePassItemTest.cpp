// A pass level row built as its resource is: the reward cells with their state and lock pages,
// the markers, and the taps that claim every claimable level of a line from the local server or
// open the item tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassItem.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/BattlePassTable.h"
#include "core/GameAgent.h"
#include "item/ItemDetailTipDialog.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace commerce {
namespace {

// A reward cell: the item cell with the claim state and lock pages.
std::shared_ptr<platform::GComponent> Cell(const std::string& name) {
  auto cell = std::make_shared<platform::GComponent>(name);
  // Page order matters, as ShowState selects by number: 1 is canGet and 3 is lock. Names here lack
  // the underscore that the bound fields carry.
  cell->AddController("state", {"default", "canGet", "got", "lock"});
  cell->AddController("lock", {"open", "locked"});
  auto unit = std::make_shared<item::UnitItem>();
  unit->SetName("item");
  cell->AddChild(unit);
  return cell;
}

std::shared_ptr<platform::GComponent> Marker(const std::string& name) {
  auto pro = std::make_shared<platform::GComponent>(name);
  // Two pages are enough, since ShowProList selects only 0 for a locked level and 1 for the rest.
  pro->AddController("state", {"0", "1"});
  pro->AddChild(std::make_shared<platform::GTextField>("text"));
  return pro;
}

// Builds the row by hand in place of the toolkit, with pass 10 in the table and a logged-in agent.
// Tests push a pass record if they need one, assign a level, then look at pages and sent requests.
class BattlePassItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();
    bed_.LogIn();
    item::LoadFixtureTables();
    // Four heading lines come before the data, and the quotes keep each award list in one column.
    // Only level 2 has two paid pairs, so it alone fills the third cell.
    player::LoadCsvText(config::BattlePassTable::Instance(),
                        "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,list<int32>,list<int32>\n"
                        "id,type,index,value,award1,award2\n,,,,,\n"
                        "10,2,1,100,\"1,5\",\"1,50\"\n10,2,2,200,\"1,6\",\"1,60,2001,7\"\n10,2,3,300,\"1,7\",\"1,70\"\n"
                        "10,2,4,400,\"1,8\",\"1,80\"\n");
    row_ = std::make_shared<BattlePassItem>();
    row_->AddController("state", {"reached", "ahead"});
    // The children must carry these names and exist before Bind below, which looks them up once.
    for (const char* name : {"item1", "item2", "item3"}) row_->AddChild(Cell(name));
    for (const char* name : {"pro1", "pro2", "pro3"}) row_->AddChild(Marker(name));
    row_->Bind();
    bed_.Items().AddRow("ItemDetailTipDialog");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<item::ItemDetailTipDialog>("ItemDetailTipDialog")});
  }
  void TearDown() override {
    // The tables are shared instances that outlive the fixture, so they are emptied to keep rows
    // from leaking into the next test.
    config::BattlePassTable::Instance().Unload();
    item::UnloadFixtureTables();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // Levels count from 1 and the rows from 0, so Level(2) reads element 1. Only 1 to 4 are valid.
  const config::BattlePass& Level(int index) { return *config::BattlePassTable::Instance().Get(10)[index - 1]; }
  platform::Controller* Page(const std::shared_ptr<BpUnitItem>& cell, const char* name) {
    return cell->Content()->GetController(name);
  }
  void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CommerceTestBed bed_;
  std::shared_ptr<BattlePassItem> row_;
};

TEST_F(BattlePassItemTest, AClaimableFreeRewardClaimsEveryClaimableLevelOfItsLine) {
  // The record reaches level 3 with nothing drawn and the paid line unbought. It has to arrive
  // before Assign, which reads the states at that moment.
  bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 10, "Index": 3, "Value": 0, "DrawLevel": [],
            "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 0}]})");
  row_->Assign(Level(2));
  EXPECT_EQ(Page(row_->_item1, "state")->SelectedIndex(), 1);
  EXPECT_EQ(Page(row_->_item1, "lock")->SelectedIndex(), 0);
  // The free line isn't locked, so the row is on page 0 while its markers are on page 1.
  EXPECT_EQ(row_->GetController("state")->SelectedIndex(), 0);
  // The paid line is not bought: reached shows 0 with the lock, and both paid pairs are shown.
  EXPECT_EQ(Page(row_->_item2, "state")->SelectedIndex(), 0);
  EXPECT_EQ(Page(row_->_item2, "lock")->SelectedIndex(), 1);
  // Level 2's paid award is 1, 60, 2001, 7: four numbers, hence a second pair and a visible third
  // cell.
  EXPECT_TRUE(row_->_item3->visible());
  EXPECT_EQ(Page(row_->_item3, "lock")->SelectedIndex(), 1);
  EXPECT_EQ(row_->_pro2->_text->Text(), "2");  // a level pass shows the level number
  EXPECT_EQ(row_->_pro1->_state->SelectedIndex(), 1);

  Tap(row_->_item1->Content());
  // The request may reach the server after Tap returns, so the test waits before reading it.
  ASSERT_TRUE(bed_.Items().WaitSent("BattlePassRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::BattlePassReqType::BattlePassLevel1);
  // The tapped row is level 2, yet the request lists every reached, undrawn level, up to 3.
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{1, 2, 3}));

  // The unbought paid cell opens the item tip instead of claiming.
  Tap(row_->_item2->Content());
  // The first tap hits the cell's content, where a claim would be bound; this one hits the inner
  // item, which opens the tip.
  Tap(row_->_item2->_item);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<item::ItemDetailTipDialog>() != nullptr; }));
  // The single request is still the free claim from above, so the paid taps sent none.
  EXPECT_EQ(bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest").size(), 1u);
}

TEST_F(BattlePassItemTest, AnUnreachedLevelWithOnePaidPairHidesTheSecondCell) {
  row_->Assign(Level(4));  // no record: level 4 not reached
  // Page 3 is lock, the same value that FreeState gives for an unreached level.
  EXPECT_EQ(Page(row_->_item1, "state")->SelectedIndex(), 3);
  EXPECT_EQ(row_->GetController("state")->SelectedIndex(), 1);
  // Level 4's paid award is 1, 80, a single pair, so the second paid cell hides.
  EXPECT_FALSE(row_->_item3->visible());
  EXPECT_EQ(row_->_pro3->_state->SelectedIndex(), 0);
  // A locked level has no claim bound to its content, so this tap must send nothing.
  Tap(row_->_item1->Content());
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("BattlePassRequest").empty());
}

TEST_F(BattlePassItemTest, ASeasonPassRowWithoutASeasonDoesNothingOnTap) {
  // Level returns a reference into the shared table, so the type is changed on a copy.
  config::BattlePass season = Level(1);
  season.Type = pbproto::BattlePassType::BattlePassSeason;
  bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 10, "Index": 3, "Value": 0, "DrawLevel": [],
            "DrawLevel2": [], "Level2Unlock": true, "ExpireTime": 0}]})");
  // Assign, unlike AssignSeason, leaves the season id at 0, so Claim takes neither of its
  // branches.
  row_->Assign(season);
  Tap(row_->_item1->Content());
  Tap(row_->_item2->Content());
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("BattlePassRequest").empty());
}

TEST(BpProgressTest, PagesOutsideTheControllerAreIgnored) {
  auto root = std::make_shared<platform::GComponent>("marker");
  root->AddController("state", {"0", "1", "2", "3", "4"});
  root->AddController("state2", {"0", "1"});
  for (const char* name : {"text", "text2", "text3"}) root->AddChild(std::make_shared<platform::GTextField>(name));
  // The wrapper is made from a plain pointer, so root has to stay in scope for the whole test.
  auto marker = ui::UIObjectWrap<platform::GComponent>::Create<SeasonRankBpProgress>(root.get());
  marker->ShowState(3);
  // Five pages give the indexes 0 to 4, so 5 is the first one past the end and -1 lies just below
  // the start. Page 3 must survive both calls.
  marker->ShowState(5);
  marker->ShowState(-1);
  EXPECT_EQ(marker->_state->SelectedIndex(), 3);
  marker->ShowState2(1);
  EXPECT_EQ(marker->_state2->SelectedIndex(), 1);
  marker->ShowAllText("x");
  // Runs after ShowAllText, so only the third text differs; in the other order "x" would overwrite
  // it.
  marker->ShowText3("y");
  EXPECT_EQ(marker->_text->Text(), "x");
  EXPECT_EQ(marker->_text2->Text(), "x");
  EXPECT_EQ(marker->_text3->Text(), "y");
}

}  // namespace
}  // namespace commerce
