// The building board's cells and the god's walk on the activity test bed (the board of the
// replay screen's package, the local server's season push): what a cell shows of its building,
// its construction countdown with the completion effect once a day, what its taps open, the
// route drawn with the god's entry, the walk collecting the buildings, and routes that are not
// walked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/BuildingBoardBed.h"
#include "activity/travel/BoardWidgets.h"
#include "config/ActivityWealthBuildingTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {
namespace detail_ChoiSanDauGridTest {

class ChoiSanDauGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Start();
    view_ = std::dynamic_pointer_cast<platform::GComponent>(
        platform::UIPackage::CreateObject(BuildingBoardBed::kPackage, "ActChoiSanRouteDialog"));
    ASSERT_TRUE(view_);
    auto* widget = dynamic_cast<platform::GComponent*>(view_->GetChild("widget"));
    ASSERT_TRUE(widget);
    walk_.BuildGrids(widget);
    ASSERT_EQ(walk_.grids.size(), 16u);
    walk_._hero = dynamic_cast<MillionaireHero*>(widget->GetChild("hero"));
    ASSERT_TRUE(walk_._hero);
    walk_._lipaozhuhe = dynamic_cast<platform::GLoader3D*>(view_->GetChild("lipaozhuhe"));
    walk_.actParam = ActParam(BuildingBoardBed::kSeason);
    walk_.godRound = ChoiSanDauHelper::GetDayRounds(BuildingBoardBed::kSeason, 1).back();
    ChoiSanDauHelper::MainCells = [this](std::int32_t pos) { return walk_.FinishedAt(pos); };
  }
  // Every cell from the node, then every badge again (each depends on its neighbours).
  void ShowBoard() {
    for (std::size_t i = 0; i < walk_.grids.size(); ++i) {
      const std::int32_t pos = ChoiSanDauHelper::IndexToPosId(static_cast<std::int32_t>(i));
      walk_.grids[i]->Assign(walk_.actParam, pos, bed_.Data().GetBuildInfo(pos), false);
    }
    for (ChoiSanDauGrid* g : walk_.grids) g->SetPriceNum();
  }
  ChoiSanDauGrid& Cell(std::int32_t pos) { return *walk_.grids[static_cast<std::size_t>(ChoiSanDauHelper::PosIdToIndex(pos))]; }
  static int Page(const platform::Controller* c) { return c->SelectedIndex(); }
  int Tips() const {
    int n = 0;
    for (int i = 0; i < walk_.root->NumChildren(); ++i)
      n += dynamic_cast<MillionaireEventTip*>(walk_.root->GetChildAt(i)) != nullptr;
    return n;
  }
  // Frames of `dt` until the god stands still (at most 100).
  int WalkToTheEnd(float dt) {
    int frames = 0;
    while (walk_._hero->TargetID >= 0 && frames < 100) {
      walk_.UpdateHeroMove(dt);
      ++frames;
    }
    return frames;
  }

  BuildingBoardBed bed_;
  std::shared_ptr<platform::GComponent> view_;
  ChoiSanDauWalk walk_;
};

TEST_F(ChoiSanDauGridTest, ACellShowsItsBuildingItsIncomeWithNeighboursAndWhatItsTapsOpen) {
  const std::int64_t now = BuildingBoardBed::At(1);
  bed_.Buildings(BuildingBoardBed::Building(1, 7, 1, 0, 2) + "," + BuildingBoardBed::Building(0, 8, 1) + "," +
                 BuildingBoardBed::Building(10000, 8, 1) + "," + BuildingBoardBed::Building(10001, 8, 1, now + 30));
  ShowBoard();
  ChoiSanDauGrid& farm = Cell(1);
  EXPECT_EQ(Page(farm._construct), 2);
  EXPECT_EQ(Page(farm._dragCtr), 6) << "kind 7";
  // 100 + 0.1 × 100 × 2 rounds + (0.2 + 0.1) × 100 beside + 0.1 × 100 diagonal; the mill below is still building.
  EXPECT_EQ(farm.priceCount, 160);
  EXPECT_EQ(Page(farm._price), 2);
  EXPECT_EQ(farm._iconNum->Text(), player::UITextHelper::GetMoney(std::int64_t{100}));
  EXPECT_EQ(farm._NumAdd->Text(), "+" + player::UITextHelper::GetMoney(std::int64_t{60}));
  EXPECT_TRUE(farm.CheckCanDrag(false));
  EXPECT_EQ(Page(Cell(2)._construct), 0) << "empty";
  EXPECT_FALSE(Cell(2).CheckCanDrag(true));

  ChoiSanDauGrid& building = Cell(10001);
  EXPECT_EQ(Page(building._construct), 1);
  EXPECT_FALSE(building.CheckCanDrag(true));
  // Tapped as a touch reaches them: a building under construction opens only its quick build, a
  // finished one only its details.
  ASSERT_TRUE(building._drag && building._quick && farm._drag && farm._quick);
  building._drag->FireClick();
  building._quick->FireClick();
  farm._drag->FireClick();
  farm._quick->FireClick();  // built: no quick build
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil(
      [&] { return bed_.Stand("ActChoiSanDetailsDialog") && bed_.Stand("ActChoiSanQuickBuildDialog"); }));
  bed_.Bed().Loop().StepFrames(2);
  EXPECT_EQ(bed_.Stand("ActChoiSanDetailsDialog")->shown, std::vector<std::int32_t>{1});
  EXPECT_EQ(bed_.Stand("ActChoiSanQuickBuildDialog")->shown, std::vector<std::int32_t>{10001});

  ChoiSanDauHelper::ShowScore = false;
  farm.SetPriceNum();
  EXPECT_EQ(Page(farm._price), 0);
  EXPECT_EQ(farm._NumAdd->Text(), "+" + player::UITextHelper::GetMoney(std::int64_t{60})) << "the text stays";
}

// The building table loaded again after the board was drawn: a cell's badge drawn again shows the
// new load's income, and a tap on a building whose row the reload took away opens nothing.
TEST_F(ChoiSanDauGridTest, ABadgeOrTapAfterAReloadOfTheBuildingTableReadsTheNewRows) {
  bed_.Buildings(BuildingBoardBed::Building(1, 7, 1) + "," + BuildingBoardBed::Building(2, 8, 1));
  ShowBoard();
  ASSERT_EQ(Cell(1)._iconNum->Text(), player::UITextHelper::GetMoney(std::int64_t{100}));
  bed_.Bed().Nested(
      BuildingBoardBed::kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
      "ID,BuildingID,Name,Level,Produce,Add,Add2,WealthScore,TurnRate,BuyScore,Sold,QuaId,Icon,UnlockDay,BuildTime\n"
      "int32,int32,string,int32,int32,float,float,float,float,List<int32>,List<int32>,int32,string,int32,int32\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
      "1,7,Farm,1,300,0,0,0,0,\"5001,10\",\"5001,5\",1,farm1,1,60\n");
  Cell(1).SetPriceNum();
  EXPECT_EQ(Cell(1)._iconNum->Text(), player::UITextHelper::GetMoney(std::int64_t{300}));
  EXPECT_FALSE(Cell(2).CheckCanDrag(true)) << "the mill's row is gone";
  Cell(2)._drag->FireClick();
  Cell(1)._drag->FireClick();
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return bed_.Stand("ActChoiSanDetailsDialog") != nullptr; }));
  bed_.Bed().Loop().StepFrames(2);
  EXPECT_EQ(bed_.Stand("ActChoiSanDetailsDialog")->shown, std::vector<std::int32_t>{1});
}

TEST_F(ChoiSanDauGridTest, AFinishedConstructionPlaysItsEffectOnceADayAndAMergeItsOwn) {
  const std::int64_t end = BuildingBoardBed::At(1) + 30;
  bed_.Buildings(BuildingBoardBed::Building(1, 7, 1, end));
  ShowBoard();
  ChoiSanDauGrid& cell = Cell(1);
  int redraws = 0;
  cell.OnConstructEnd = [&] { ++redraws; };
  cell.UpdateTime();
  EXPECT_EQ(redraws, 0);
  bed_.Bed().SetNow(end + 1);
  cell.UpdateTime();
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Page(cell._construct), 2);
  EXPECT_EQ(cell._jianzaowanchengPlays, 1);
  cell.UpdateTime();
  EXPECT_EQ(redraws, 1) << "the countdown ends once";
  ShowBoard();  // the screen opened again the same day
  EXPECT_EQ(Cell(1)._jianzaowanchengPlays, 1);

  // The level-2 building merged from it carries the same end time: the merge effect.
  bed_.Buildings(BuildingBoardBed::Building(1, 7, 2, end));
  ShowBoard();
  EXPECT_EQ(Cell(1)._hechengwanchengPlays, 1);
  EXPECT_EQ(Cell(1)._jianzaowanchengPlays, 1);
}

TEST_F(ChoiSanDauGridTest, TheGodEntersFromOffTheBoardAndCollectsEveryFinishedBuildingOnTheRoute) {
  bed_.Buildings(BuildingBoardBed::Building(1, 7, 1, 0, 2) + "," + BuildingBoardBed::Building(0, 8, 1));
  ShowBoard();
  pbproto::WealthComeInfo come;
  come.Day = 1;
  come.PosList = {0, 1, 10001, 10000};
  ASSERT_TRUE(walk_.SetGoals(come));
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::WalkKey(41, 1), 0), 1);
  // (0, 0) is entered from (0, -1): side 1, the god on "ne0" (centre (100, 0) of the cell at (100, 300),
  // plus the cell's own centre).
  EXPECT_EQ(Page(Cell(0)._Entrance), 1);
  EXPECT_EQ(Page(Cell(0)._route), 6);
  EXPECT_EQ(Page(Cell(1)._route), 4);
  EXPECT_EQ(Page(Cell(10001)._route), 3);
  EXPECT_FLOAT_EQ(walk_._hero->X(), 300);
  EXPECT_FLOAT_EQ(walk_._hero->Y(), 350);
  EXPECT_EQ(walk_._hero->GridID, -1);
  EXPECT_EQ(walk_._hero->TargetID, 0);

  walk_.UpdateHeroMove(0.1f);  // 200 units a second towards the floor's centre (300, 400)
  EXPECT_FLOAT_EQ(walk_._hero->Y(), 370);
  EXPECT_EQ(walk_._hero->GridID, -1);
  // A frame longer than the rest of the way lands on the cell: the mill yields 50 × 2 (the god's round).
  walk_.UpdateHeroMove(5);
  EXPECT_FLOAT_EQ(walk_._hero->X(), 300);
  EXPECT_FLOAT_EQ(walk_._hero->Y(), 400);
  EXPECT_EQ(walk_._hero->GridID, 0);
  EXPECT_EQ(walk_.ALLCount, 100);
  EXPECT_EQ(Page(Cell(0)._construct), 0) << "collected";
  EXPECT_EQ(Page(Cell(0)._route), 6) << "the route stays";
  // The farm: (100 + 20 rounds + 50 the god's share) × 2; its neighbour is gone already.
  EXPECT_EQ(WalkToTheEnd(5), 3);
  EXPECT_EQ(walk_.ALLCount, 440);
  EXPECT_EQ(Tips(), 2);
  EXPECT_EQ(walk_._hero->GridID, 3);
  EXPECT_EQ(walk_._hero->TargetID, -1);
  EXPECT_EQ(walk_._lipaozhuhePlays, 1);
}

TEST_F(ChoiSanDauGridTest, AWalkOverEmptyCellsVisitsThemAllAndEndsWithoutTipsOrEffect) {
  pbproto::WealthComeInfo come;
  come.PosList = {3, 10003, 20003, 30003};
  ASSERT_TRUE(walk_.SetGoals(come));
  EXPECT_EQ(WalkToTheEnd(10), 4);
  EXPECT_EQ(walk_._hero->GridID, 3);
  EXPECT_EQ(walk_.ALLCount, 0);
  EXPECT_EQ(Tips(), 0);
  EXPECT_EQ(walk_._lipaozhuhePlays, 0);
}

TEST_F(ChoiSanDauGridTest, ARouteTooShortTooLongOrOffTheBoardIsNotWalked) {
  const std::vector<std::vector<std::int32_t>> routes = {
      {},     {0},     {0, 1, 2, 3, 10003, 10002, 10001, 10000, 20000, 20001, 20002, 20003, 30003, 30002, 30001, 30000, 20000},
      {0, 4}, {0, -1}, {30000, 40000}};
  for (const auto& route : routes) {
    pbproto::WealthComeInfo come;
    come.PosList = route;
    EXPECT_FALSE(walk_.SetGoals(come)) << route.size() << " cells";
    EXPECT_EQ(walk_._hero->TargetID, -1);
  }
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::WalkKey(41, 1), 0), 0);
  for (ChoiSanDauGrid* g : walk_.grids) EXPECT_EQ(Page(g->_route), 0);
}

}  // namespace detail_ChoiSanDauGridTest
}  // namespace activity
