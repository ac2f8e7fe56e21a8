// The building board's main screen on the activity test bed against the local game server
// (testdata/server/buildingboard.json), driven as a player drags and taps: what each drop sends,
// the shop without a free cell, the paid and the free shop refresh, the round track, the day's
// god walk played once after its hour, the rules shown once and the replay button before the
// first god round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activity/board/building/ActChoiSanDauDialog.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/BuildingBoardBed.h"
#include "config/ActivityWealthBuildingTable.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"

namespace activity {
namespace detail_ActChoiSanDauDialogTest {

using B = BuildingBoardBed;

// Each test gets a fresh bed and opens the screen itself, so season data, holdings, shop offers,
// buildings and the hour can be set up beforehand. The local storage keys are the state that could
// pass from one test to the next, which is why both ends of the fixture handle them.
class ActChoiSanDauDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Start(BuildingBoardTypes());
    // Opened before: the rules do not open on their own.
    player::UserLocalStorageHelper::SetInt(ChoiSanDauHelper::RulesKey(B::kSeason), 1, core::DataValidityType::Permanent);
  }
  // Closes the screen and steps two frames before deleting the keys, so that it is no longer
  // running when they go. The keys are stored as permanent: a walk key left for day 1 would keep a
  // later test from seeing the walk requested. Days 1 and 2 are covered.
  void TearDown() override {
    ui::UIHelper::CloseDialog("ActChoiSanDauDialog", true);
    bed_.Bed().Loop().StepFrames(2);
    for (int day : {1, 2}) player::UserLocalStorageHelper::DeleteKey(ChoiSanDauHelper::WalkKey(B::kSeason, day));
    player::UserLocalStorageHelper::DeleteKey(ChoiSanDauHelper::RulesKey(B::kSeason));
  }
  // Opening is asynchronous, so the loop is stepped until the task completes; null comes back if
  // it never does, and callers assert on that. The extra frame gives the screen an update before a
  // test reads its fields.
  std::shared_ptr<ActChoiSanDauDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<ActChoiSanDauDialog>("ActChoiSanDauDialog", ActParam(B::kSeason));
    bed_.Bed().Loop().StepUntil([&] { return task.IsCompleted(); });
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) bed_.Bed().Loop().StepFrames(1);
    return dialog;
  }
  // Stands in for the server's push of the whole shop. The assertion inside returns from this
  // helper alone, so a failed delivery marks the test as failed but does not stop it.
  void Shop(const std::string& offers) {
    ASSERT_TRUE(bed_.Bed().Deliver("WealthBuildBuyNotify", R"({"infoList": [)" + offers + R"(], "isInit": true})"));
  }
  // Builds one offer of the push. A count of 0 is an offer still to be bought, 1 one already
  // bought. The index is the offer's own number and need not match its place in the list: the drop
  // test shows index 4 as card 0.
  static std::string Offer(int index, int id, int count = 0) {
    return R"({"ID": )" + std::to_string(id) + R"(, "Count": )" + std::to_string(count) + R"(, "Index": )" +
           std::to_string(index) + "}";
  }
  // Position ids have gaps (0 to 3, then 10000 and up), so they cannot index the grids directly.
  // The position must be one of the board's cells, as nothing here checks the range.
  ChoiSanDauGrid& Cell(ActChoiSanDauDialog& d, std::int32_t pos) {
    return *d.walk.grids[static_cast<std::size_t>(ChoiSanDauHelper::PosIdToIndex(pos))];
  }
  ActBuildShopItem* Card(ActChoiSanDauDialog& d, int i) { return dynamic_cast<ActBuildShopItem*>(d.list->GetChildAt(i)); }
  // Picks up `from` and lets it go over the reference point of the cell at `to`.
  void Drop(ActChoiSanDauDialog& d, platform::GObject* from, std::int32_t to) {
    from->SetDraggable(true);
    from->StartDrag(0);
    platform::GLoader3D* agent = d.dragMgr->dragAgent();
    // A refused pick-up leaves no agent in motion, and the helper then returns quietly. Tests of
    // refused drags rely on this and check the requests or tips instead.
    if (!agent || !agent->IsDragging()) return;
    const platform::Vector2 at = Cell(d, to).ReferencePoint(d.widget);
    agent->DragTo(at.x, at.y);
    agent->EndDrag();
  }
  using Req = std::tuple<pbproto::WealthReqType, int, int, int>;
  // Steps three frames so that sent requests arrive, then lists all that the bed has recorded. The
  // list is cumulative: a second call returns the earlier requests again, so tests compare totals.
  // Each entry holds the type, first parameter, target position and cost position, in that order.
  std::vector<Req> Requests() {
    bed_.Bed().Loop().StepFrames(3);
    std::vector<Req> out;
    for (const pbproto::WealthRequest& r : bed_.Sent()) out.emplace_back(r.ReqType, r.Param1(), r.ToPos(), r.CostPos());
    return out;
  }
  static int Page(const platform::Controller* c) { return c->SelectedIndex(); }

  BuildingBoardBed bed_;
};

TEST_F(ActChoiSanDauDialogTest, TheScreenLogsItsCreationWithTheSeasonOfItsArgument) {
  // The capture has to exist before the screen opens, or the creation line would be missed.
  core::LogCapture log;
  ASSERT_TRUE(Open());
  EXPECT_EQ(log.Count(core::LogLevel::Info, " Create " + std::to_string(B::kSeason)), 1u);
}

TEST_F(ActChoiSanDauDialogTest, EachDropSendsWhatItsTargetAllowsAndTheBoardShowsTheNodeAgain) {
  bed_.Hold({{5001, 100}});
  Shop(Offer(4, 1));
  // The finish time lies 600 past the bed's time for day 1, which keeps the building on 10000
  // under construction during the test.
  const long long later = B::At(1) + 600;
  bed_.Buildings(B::Building(0, 7, 1) + "," + B::Building(1, 7, 1) + "," + B::Building(2, 8, 1) + "," + B::Building(3, 8, 1) +
                 "," + B::Building(10000, 7, 1, later));
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_NE(Card(*d, 0), nullptr);
  Drop(*d, Cell(*d, 0)._drag, 2);          // a different building
  Drop(*d, Cell(*d, 2)._drag, 3);          // equal, but at its highest level
  Drop(*d, Cell(*d, 1)._drag, 10000);      // under construction
  Drop(*d, Cell(*d, 0)._drag, 0);          // its own cell is skipped: no target
  Drop(*d, Card(*d, 0), 1);                // a card on an occupied cell
  Drop(*d, Cell(*d, 10000)._drag, 10001);  // a building under construction is not picked up
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Page(Cell(*d, 2)._construct), 2) << "shown again after the drag";
  EXPECT_EQ(Page(Cell(*d, 2)._state), 0);

  // No frame runs between these drops, so cell 0 still holds its building for the second one. The
  // first two requests carry the building's row id, 1, while the purchase carries the offer's
  // index, 4, and not its id, 1.
  Drop(*d, Cell(*d, 0)._drag, 1);
  Drop(*d, Cell(*d, 0)._drag, 10001);
  Drop(*d, Card(*d, 0), 20002);
  using T = pbproto::WealthReqType;
  EXPECT_EQ(Requests(),
            (std::vector<Req>{{T::WealthReqLevelUp, 1, 1, 0}, {T::WealthReqMove, 1, 10001, 0}, {T::WealthReqBuy, 4, 20002, 0}}));
}

// The season table loaded again while the screen shows, with a building table of the new load:
// the next render of the shop draws each card from the new load's row.
TEST_F(ActChoiSanDauDialogTest, AShopRenderAfterAReloadOfTheSeasonTableDrawsTheNewLoadsRows) {
  bed_.Hold({{5001, 100}});
  Shop(Offer(0, 1));
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(Card(*d, 0));
  ASSERT_EQ(Card(*d, 0)->_name->Text(), "FarmLv.1");
  bed_.Bed().Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
  // The nested table is loaded after the season table, so that it belongs to the new season row.
  // The row keeps id 1 but changes the name and the price: "5001,12" means 12 of item 5001, hence
  // the 12 expected on the card.
  bed_.Bed().Nested(
      B::kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
      "ID,BuildingID,Name,Level,Produce,Add,Add2,WealthScore,TurnRate,BuyScore,Sold,QuaId,Icon,UnlockDay,BuildTime\n"
      "int32,int32,string,int32,int32,float,float,float,float,List<int32>,List<int32>,int32,string,int32,int32\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
      "1,7,Ranch,1,100,0,0,0.5,0.1,\"5001,12\",\"5001,5\",1,farm1,1,60\n");
  // No new shop push arrives; rendering the list again is enough to bring in the new row.
  d->list->RefreshVirtualList();
  ASSERT_TRUE(Card(*d, 0));
  EXPECT_EQ(Card(*d, 0)->_name->Text(), "RanchLv.1");
  EXPECT_EQ(Card(*d, 0)->_costNum->Text(), "12");
}

// The season table loaded again while a building is being dragged, its rows with new ids: the
// drop sends the new load's row, on a free cell and on an equal building.
TEST_F(ActChoiSanDauDialogTest, ADropAfterAReloadMidDragSendsTheNewLoadsRow) {
  bed_.Buildings(B::Building(0, 7, 1) + "," + B::Building(1, 7, 1));
  auto d = Open();
  ASSERT_TRUE(d);
  using T = pbproto::WealthReqType;
  const std::vector<std::pair<std::int32_t, Req>> cases = {{10001, {T::WealthReqMove, 71, 10001, 0}},
                                                           {1, {T::WealthReqLevelUp, 71, 1, 0}}};
  // Requests accumulate over both rounds, so each round must add exactly one to this count.
  std::size_t seen = 0;
  for (const auto& [to, want] : cases) {
    SCOPED_TRACE(to);
    // Repeats the steps of Drop by hand, because the reload has to fall between picking up and
    // letting go.
    platform::GObject* from = Cell(*d, 0)._drag;
    from->SetDraggable(true);
    from->StartDrag(0);
    platform::GLoader3D* agent = d->dragMgr->dragAgent();
    ASSERT_TRUE(agent && agent->IsDragging());
    bed_.Bed().Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
    // Kind 7 at level 1 now has row id 71, the id both requests must carry. The level 2 row, 72,
    // has to be there too: without it the building would be at its highest level and the equal
    // pair could not merge.
    bed_.Bed().Nested(
        B::kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
        "ID,BuildingID,Name,Level,Produce,Add,Add2,WealthScore,TurnRate,BuyScore,Sold,QuaId,Icon,UnlockDay,BuildTime\n"
        "int32,int32,string,int32,int32,float,float,float,float,List<int32>,List<int32>,int32,string,int32,int32\n"
        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
        "71,7,Farm,1,100,0,0,0.5,0.1,\"5001,10\",\"5001,5\",1,farm1,1,60\n"
        "72,7,Farm,2,200,0,0,0,0,\"5001,20\",\"5001,10\",2,farm2,1,60\n");
    const platform::Vector2 at = Cell(*d, to).ReferencePoint(d->widget);
    agent->DragTo(at.x, at.y);
    agent->EndDrag();
    const std::vector<Req> sent = Requests();
    ASSERT_EQ(sent.size(), seen + 1);
    EXPECT_EQ(sent.back(), want);
    seen = sent.size();
  }
}

TEST_F(ActChoiSanDauDialogTest, WithoutAFreeCellEveryCardShowsPageTwoAndDraggingOneTips) {
  bed_.Hold({{5001, 100}});
  Shop(Offer(0, 1) + "," + Offer(1, 3, 1));
  std::string full;
  // Fills all 16 cells, with a comma before each building but the first, so no free cell remains.
  for (int i = 0; i < 16; ++i) full += (i ? "," : "") + B::Building(ChoiSanDauHelper::IndexToPosId(i), 8, 1);
  bed_.Buildings(full);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_NE(Card(*d, 1), nullptr);
  EXPECT_EQ(Page(Card(*d, 0)->_state), 2);
  EXPECT_EQ(Page(Card(*d, 1)->_state), 2);
  // The bought card goes first, while the tip list is still empty; after the other card's tip this
  // check could not tell the two apart.
  Drop(*d, Card(*d, 1), 0);
  EXPECT_TRUE(DreamTreeTipBox::texts.empty()) << "a bought card tips nothing";
  Drop(*d, Card(*d, 0), 0);
  bed_.Bed().Loop().StepFrames(2);
  EXPECT_TRUE(B::Tipped("ChoiSanDauBuildNoFree"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(ActChoiSanDauDialogTest, TheShopRefreshPaysWithTheFreeItemWhileOneIsHeld) {
  bed_.Hold({{5001, 100}, {5004, 2}});
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->RefreshId, 5004);
  EXPECT_EQ(d->RefreshNum, 1);
  d->_refreshBtn->FireClick();
  // Replaces the holdings, so item 5004 is gone and the screen has to fall back to the round's
  // price of 20 of item 5001.
  bed_.Hold({{5001, 100}});
  bed_.Bed().Loop().StepFrames(1);
  EXPECT_EQ(d->RefreshId, 5001) << "the round's own cost";
  EXPECT_EQ(d->RefreshNum, 20);
  d->_refreshBtn->FireClick();
  using T = pbproto::WealthReqType;
  // The first parameter is the item paid with; the amount is not part of what is compared.
  EXPECT_EQ(Requests(), (std::vector<Req>{{T::WealthReqRefresh, 5004, 0, 0}, {T::WealthReqRefresh, 5001, 0, 0}}));
}

TEST_F(ActChoiSanDauDialogTest, TheRoundTrackMarksTheGodsRoundWithItsHour) {
  auto d = Open();
  ASSERT_TRUE(d && d->_rewardTop && d->_rewardTop->_list);
  platform::GList* boxes = d->_rewardTop->_list;
  ASSERT_EQ(boxes->NumChildren(), 3);
  const struct {
    int index;
    const char* title;
    int god;
    const char* hour;
  } cases[] = {{0, "1", 0, "10:00"}, {1, "2", 0, "15:00"}, {2, "3", 1, "21:00"}};
  for (const auto& c : cases) {
    auto* box = boxes->GetChildAt(c.index)->AsCom();
    ASSERT_TRUE(box);
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(box->GetChild("title"))->Text(), c.title);
    EXPECT_EQ(Page(box->GetController("God")), c.god) << c.index;
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(box->GetChild("numText"))->Text(), c.hour);
  }
}

TEST_F(ActChoiSanDauDialogTest, OutsideTheBuildingHoursTheScreenShowsItsClosedPage) {
  // The hours lie on both sides of the limits: 20 is still open, while 21, the hour of the last
  // round, is already closed, as is 1 at night.
  const struct {
    int hour;
    int page;
  } cases[] = {{1, 1}, {10, 0}, {20, 0}, {21, 1}, {23, 1}};
  for (const auto& c : cases) {
    bed_.AtHour(c.hour);
    auto d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(Page(d->_state), c.page) << c.hour;
    ui::UIHelper::CloseDialog("ActChoiSanDauDialog", true);
    bed_.Bed().Loop().StepFrames(2);
    // Marks day 1's walk as played before the loop reaches 21 and 23, so those openings test the
    // closed page without starting the walk.
    player::UserLocalStorageHelper::SetInt(ChoiSanDauHelper::WalkKey(B::kSeason, 1), 1, core::DataValidityType::Permanent);
  }
}

TEST_F(ActChoiSanDauDialogTest, AfterTheGodsHourTheScreenAsksForTheWalkOnceADayAndPlaysIt) {
  bed_.AtHour(22);
  auto d = Open();
  ASSERT_TRUE(d);
  // The server answers with the visit of day 1; the god starts on its route.
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return d->_hero->TargetID >= 0 || d->_hero->GridID >= 0; }));
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::WalkKey(B::kSeason, 1), 0), 1);
  // The route is held as position ids in walking order, not as grid indexes.
  EXPECT_EQ(d->walk.PosIds, (std::vector<std::int32_t>{0, 1, 10001, 20001}));
  ui::UIHelper::CloseDialog("ActChoiSanDauDialog", true);
  bed_.Bed().Loop().StepFrames(2);
  d = Open();
  ASSERT_TRUE(d);
  // The count covers both openings, so 1 means that the second added no request.
  EXPECT_EQ(Requests().size(), 1u) << "played today: not asked again";
}

TEST_F(ActChoiSanDauDialogTest, TheRulesOpenTheFirstTimeOnlyAndTheReplayWaitsForTheFirstGodRound) {
  // Undoes the mark set in SetUp, so this opening counts as the first.
  player::UserLocalStorageHelper::DeleteKey(ChoiSanDauHelper::RulesKey(B::kSeason));
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return bed_.Stand("ExplainDialog") != nullptr; }));
  // The rules must be closed here, or the later check for their absence would find this same
  // dialog.
  ui::UIHelper::CloseDialog("ExplainDialog", true);
  ui::UIHelper::CloseDialog("ActChoiSanDauDialog", true);
  bed_.Bed().Loop().StepFrames(2);
  d = Open();
  ASSERT_TRUE(d);
  // Gives the rules time to appear, so that their absence afterwards means something.
  bed_.Bed().Loop().StepFrames(3);
  EXPECT_EQ(bed_.Stand("ExplainDialog"), nullptr);

  d->_playbackBtn->FireClick();  // day 1, before 21:00: no earlier day
  bed_.Bed().Loop().StepFrames(2);
  EXPECT_TRUE(B::Tipped("NOPlayBack"));
  EXPECT_EQ(bed_.Stand("ActChoiSanRouteDialog"), nullptr);
}

}  // namespace detail_ActChoiSanDauDialogTest
}  // namespace activity
