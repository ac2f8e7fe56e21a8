// The glacier expedition's state against the local game server (testdata/server/glacier.json):
// the board geometry, the three pushes and their merge, the walker's rows and reachable cells,
// the season's summary, health and skills, the card bonus, the requests' bytes and the login reset.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/MonthCardAdditionTable.h"
#include "config/PayStoreTable.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/rules/Contest.h"
#include "contest/glacier/GlacierCellHelper.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/testing/GlacierTestBed.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestGlacier.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "player/testing/PlayerTestBed.h"

namespace contest {
namespace {

using DataCellPos = pbproto::GlacierCellPos;
// The state numbers that PushState sends: with 1 the current cell's event is open, with 2 it is
// done. The same current index gives a finished row one lower under 1 than under 2.
constexpr std::int32_t kDataSelected = 1;
constexpr std::int32_t kDataDone = 2;

// A cell index is row × 10000 + column, so 30002 is column 2 of row 3, written {2, 3} with the
// column first. The dialog relies on the same form when it divides an index by 10000 to get the
// row.
TEST(GlacierCellHelperTest, IndexesPanelPositionsAndHeights) {
  EXPECT_EQ(GlacierCellHelper::IndexToCellPos(30002), (DataCellPos{2, 3}));
  EXPECT_EQ(GlacierCellHelper::CellPosToIndex(2, 3), 30002);
  struct Case {
    std::int32_t x, y;
    float height, viewX, viewY;
  };
  // The expected positions follow one rule: columns lie 224 apart, even rows are shifted right by
  // half of that, and rows climb by 195 from a first row 500 above the bottom. For column 3 of row
  // 12 at height 3140, x is 219 + 112 + 2 × 224 = 779 and y is 3140 − 500 − 11 × 195 = 495.
  for (const Case& c :
       {Case{1, 1, 1000, 219, 500}, Case{2, 1, 1000, 443, 500}, Case{1, 2, 1000, 331, 305}, Case{3, 12, 3140, 779, 495}}) {
    const pbproto::GlacierViewPos at = GlacierCellHelper::CellPosToViewPos(c.x, c.y, c.height);
    EXPECT_FLOAT_EQ(at.x, c.viewX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(at.y, c.viewY) << c.x << "," << c.y;
  }
  // Two more rows add 390, the same 195 per row as the cell spacing.
  EXPECT_EQ(GlacierCellHelper::GetPanelHeight(10), 2750);
  EXPECT_EQ(GlacierCellHelper::GetPanelHeight(12), 3140);
  EXPECT_FLOAT_EQ(GlacierCellHelper::CellPosToViewPos(1, 1, 3140).y, 2640) << "row 1 of twelve";
}

class GlacierDataTest : public ::testing::Test {
 protected:
  // GlacierSeasonMax is a static that outlives the test, so it is saved before it is overwritten.
  // The save comes ahead of the login assertion because googletest runs TearDown even after SetUp
  // fails, and TearDown writes savedMax_ back.
  void SetUp() override {
    savedMax_ = config::ParameterTable::GlacierSeasonMax;
    config::ParameterTable::GlacierSeasonMax = 5;
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override { config::ParameterTable::GlacierSeasonMax = savedMax_; }
  GlacierData& Data() { return bed_.Glacier(); }
  bool Accessible(std::int32_t x, std::int32_t y) { return Data().IsAccessibleCell({x, y}); }

  GlacierTestBed bed_;
  std::int32_t savedMax_ = 0;
};

// Checks how isInit steers the merge: with false, cells the push leaves out stay; with true, they
// go. Both later pushes name cell 20002, so one held pointer can be followed through two updates
// and the removal of its neighbours.
TEST_F(GlacierDataTest, TheSeasonPushMergesInPlaceAndAFullPushDropsTheMissingCells) {
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::None) << "no season before the first push";
  EXPECT_EQ(Data().SeasonInfo.Season, -1);
  ASSERT_TRUE(bed_.LoadSeason());
  const GlacierSeasonInfo& season = Data().SeasonInfo;
  EXPECT_EQ(season.Cells().size(), 10u);
  EXPECT_EQ(season.FarmTimes, 0) << "optional fields left out";
  EXPECT_FALSE(season.IsCanFarm);
  // By row; a row's cells by column descending.
  EXPECT_EQ(season.GetSortedCells(),
            (std::vector<std::int32_t>{10003, 10002, 10001, 20002, 20001, 30002, 30001, 40001, 50002, 50001}));
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::Running);

  // The pointer is taken once and kept, as a screen would keep it. Comparing it with later lookups
  // by address proves that a push wrote into the stored record instead of swapping in a new one.
  GlacierCellRef held = season.GetCell(2, 2);
  ASSERT_TRUE(held);
  EXPECT_EQ(season.GetCell(DataCellPos{2, 2}), held);
  EXPECT_EQ(season.GetCell(99), nullptr);
  // A partial push changes the held record itself and keeps the other cells.
  bed_.Push("GlacierSeasonNotify", R"({"season": 3, "endTime": 1798600000, "adTimes": 1, "isInit": false, "FarmTimes": 2,
                                       "IsCanFarm": true, "cells": [{"index": 20002, "EventID": 101, "paramList": [7]}]})");
  EXPECT_EQ(held->EventID, 101);
  EXPECT_EQ(held->paramList, std::vector<std::int32_t>{7});
  EXPECT_EQ(season.GetCell(20002), held);
  // Index 20002 was already known, so the count stays at ten, while the season's plain numbers are
  // overwritten even by a partial push.
  EXPECT_EQ(season.Cells().size(), 10u);
  EXPECT_EQ(season.AdTimes, 1);
  EXPECT_EQ(season.FarmTimes, 2);
  EXPECT_TRUE(season.IsCanFarm);
  // A full push with fewer cells drops the others.
  bed_.Push("GlacierSeasonNotify", R"({"season": 3, "endTime": 1798600000, "adTimes": 1, "isInit": true,
                                       "cells": [{"index": 10001, "EventID": 101}, {"index": 20002, "EventID": 105}]})");
  // The sorted list has to shrink together with the cell map, since the board walks the list and
  // looks each index up in the map.
  EXPECT_EQ(season.GetSortedCells(), (std::vector<std::int32_t>{10001, 20002}));
  EXPECT_FALSE(season.HasCell(30001));
  EXPECT_EQ(held->EventID, 105) << "the surviving record is still the one held";
}

// Reachability is worked out from positions, not from stored cells: the loaded board ends at row
// 5, yet cells in rows 6 and 7 can answer true. The finished lists are not matched with the board
// either, as 40002 and 40003 are not among its cells.
TEST_F(GlacierDataTest, RowsTheWalkerAndTheReachableCells) {
  ASSERT_TRUE(bed_.LoadSeason());
  // Before the first choice only row 1 can be entered; the walker has no cell.
  for (std::int32_t x : {1, 2, 3}) EXPECT_TRUE(Accessible(x, 1));
  EXPECT_FALSE(Accessible(1, 2));
  EXPECT_EQ(Data().StateInfo.GetRolePos(), (DataCellPos{0, 0}));

  bed_.PushState(50002, kDataDone, {10001, 20001, 30001, 40002, 50002});
  // From an odd row the way up leads to the same column and the one before it. By the view
  // positions (2, 5) is at x 443, between (1, 6) at 331 and (2, 6) at 555, while (3, 6) at 779
  // does not touch it.
  EXPECT_TRUE(Accessible(1, 6));
  EXPECT_TRUE(Accessible(2, 6));
  EXPECT_FALSE(Accessible(3, 6));
  EXPECT_FALSE(Accessible(2, 7)) << "two rows up";
  EXPECT_TRUE(Accessible(3, 4)) << "rows below the current one";
  EXPECT_EQ(Data().StateInfo.GetFinishedRow(), 5);
  EXPECT_EQ(Data().StateInfo.GetRolePos(), (DataCellPos{2, 5}));
  // With row 5 finished, a cell of that row counts only if it is in the finished set, so 50001
  // fails and 50002 passes. Row 6 lies above the finished row and needs no entry.
  EXPECT_FALSE(Data().IsValidCell({1, 5})) << "a row-mate not taken";
  EXPECT_TRUE(Data().IsValidCell({2, 5}));
  EXPECT_TRUE(Data().IsValidCell({1, 6}));

  bed_.PushState(60002, kDataDone, {60002});
  // From an even row the way up leads to the same column and the next one, because even rows are
  // shifted to the right: (2, 6) touches columns 2 and 3 of row 7.
  EXPECT_FALSE(Accessible(1, 7));
  EXPECT_TRUE(Accessible(2, 7));
  EXPECT_TRUE(Accessible(3, 7));

  // An open event on (2, 5): its row's neighbours answer, the next row does not; the walker
  // stays on the finished cell below.
  bed_.PushState(50002, kDataSelected, {10001, 20001, 30001, 40003});
  for (std::int32_t x : {1, 2, 3}) EXPECT_TRUE(Accessible(x, 5)) << x;
  for (std::int32_t x : {1, 2, 3}) EXPECT_FALSE(Accessible(x, 6)) << x;
  // An open event takes one off the current row: 5 − 1 = 4. So (1, 5), refused above as a
  // row-mate, is valid again here, because row 5 now lies above the finished row.
  EXPECT_EQ(Data().StateInfo.GetFinishedRow(), 4);
  EXPECT_EQ(Data().StateInfo.GetRolePos(), (DataCellPos{3, 4}));
  EXPECT_TRUE(Data().IsValidCell({1, 5}));
}

TEST_F(GlacierDataTest, TheSeasonSummaryFollowsTheClockTheDepthAndTheLastSortedCell) {
  ASSERT_TRUE(bed_.LoadSeason());
  // No state has been pushed, so the current index is 0. The comparison is by index against the
  // last sorted cell, 50001: 0 and 30002 fall short, while 50001 and 50002 reach it.
  EXPECT_FALSE(Data().IsFinishAllCells());
  // Any cell of the top row finishes the board: the last sorted cell is its lowest column.
  bed_.PushState(30002, kDataDone, {10001, 20001, 30002});
  EXPECT_FALSE(Data().IsFinishAllCells()) << "rows 4 and 5 to go";
  bed_.PushState(50002, kDataDone, {10001, 20001, 30001, 40001, 50002});
  EXPECT_TRUE(Data().IsFinishAllCells());
  bed_.PushState(50001, kDataSelected, {10001, 20001, 30001, 40001});
  EXPECT_FALSE(Data().IsFinishAllCells()) << "open, not done";
  bed_.PushState(50001, kDataDone, {10001, 20001, 30001, 40001, 50001});
  // A finished board alone is not Clear; the season must also have reached GlacierSeasonMax, which
  // the fixture sets to 5.
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::Running) << "season 3 of 5";
  EXPECT_FALSE(GlacierHelper::IsOpenGlacierCard());

  // Pushes only the season's numbers. With isInit false and no cells the board stays, and 50001
  // remains current and done, so the results below differ by season number and end time alone.
  auto season = [&](std::int32_t n, std::int64_t end) {
    bed_.Push("GlacierSeasonNotify", "{\"season\": " + std::to_string(n) + ", \"endTime\": " + std::to_string(end) +
                                         ", \"adTimes\": 0, \"isInit\": false, \"FarmTimes\": 1, \"IsCanFarm\": true}");
  };
  season(4, 1798600000);
  EXPECT_TRUE(GlacierHelper::IsOpenGlacierCard()) << "one season before the last";
  EXPECT_FALSE(GlacierHelper::IsGlacierMaxFloor());
  EXPECT_FALSE(GlacierHelper::IsMopUpState());
  season(5, 1798600000);
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::Clear);
  EXPECT_TRUE(GlacierHelper::IsGlacierMaxFloor());
  EXPECT_TRUE(GlacierHelper::IsCanBuyVIPCard());
  EXPECT_TRUE(GlacierHelper::HasMopUpNum());
  // Only the end time changes from the push that gave Clear, so a passed end time outranks a
  // finished last season, and the sweep state closes with it.
  season(5, 1798509000 - 1);
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::End) << "ended, even with every cell finished";
  EXPECT_FALSE(GlacierHelper::IsMopUpState());
}

TEST_F(GlacierDataTest, HealthWithAnEmptyLineUpAndTheSkillLevelsOfAHero) {
  // A non-zero default makes the empty line-up check meaningful: the 0 expected below must come
  // from having no seated hero, not from a sum of zeros.
  config::ClientParameterTable::DefaultPlayerHPMax = 30000;
  bed_.Push("GlacierBattleNotify", R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 4, "playerExp": 9,
                                       "buffList": [501], "skillList": [71, 80, 71, 71]})");
  const GlacierBattleInfo& info = Data().BattleInfo;
  EXPECT_EQ(info.GetMaxHealthValue(bed_.Agent()), 0) << "nobody seated";
  EXPECT_EQ(info.GetHealthValue(0), 0);
  EXPECT_EQ(info.GetHealthValue(80000), 40000);
  // Health is 5000 parts per 10,000, so 3 gives 5000 × 3 / 10000 = 1.5, cut to 1.
  EXPECT_EQ(info.GetHealthValue(3), 1) << "truncated";
  EXPECT_EQ(info.BuffList(), std::vector<std::int32_t>{501});
  config::ClientParameterTable::DefaultPlayerHPMax = 0;

  // Hero 9 has Grade 2 below, so 72, which unlocks at grade 5, is out of reach. Skill 80 belongs
  // to hero 8, and 73 is marked OutsideOnly in the second table.
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,BaseID,ShowGroup,Name,HeroID,UnlockStar,UnlockSubStar,UnlockGrade\n"
                      "int32,int32,int32,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                      "70,70,70,Own,9,0,0,0\n71,71,71,Extra,9,0,0,0\n72,72,72,Late,9,0,0,5\n73,73,73,Outside,9,0,0,0\n"
                      "80,80,80,Other,8,0,0,0\n");
  player::LoadCsvText(config::SkillBuildTable::Instance(), "ID,OutsideOnly\nint32,int32\na,b\n,\n73,1\n");
  pbproto::HeroInfo hero;
  hero.HeroUid = "h9";
  hero.HeroID = 9;
  hero.Grade = 2;
  std::vector<GlacierBattleInfo::SkillInfo> skills;
  // The pushed list holds 71 three times, and the hero's own 71 raises it to level 4. Skill 70 is
  // first added afterwards, so it comes second at level 1; the collected 80 is left out as another
  // hero's.
  Data().BattleInfo.GetSkillList(bed_.Agent(), hero, skills);
  // The collected skill three times, then the hero's own: the late and outside-only ones skipped.
  EXPECT_EQ(skills, (std::vector<GlacierBattleInfo::SkillInfo>{{71, 4}, {70, 1}}));
  config::SkillTable::Instance().Unload();
  config::SkillBuildTable::Instance().Unload();
}

// The card is found through a chain: the goods id 510 names a store row, its Param1 gives card 12,
// and that id selects both the pushed card and its addition rows.
TEST_F(GlacierDataTest, TheCardRaisesTheSweepAwardOnlyWhileActive) {
  const std::string savedGoods = config::ClientParameterTable::MonthGlacierCardGoodId;
  config::ClientParameterTable::MonthGlacierCardGoodId = "510";
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,StoreType,@Name,Price,Param1\nstring,PayStoreType,string,int32,int32\na,b,c,d,e\n,,,,\n510,1,Card,600,12\n");
  player::LoadCsvText(
      config::MonthCardAdditionTable::Instance(),
      "ID,AdditionType,AdditionID,AdditionValue\nint32,AdditionType,int32,float\na,b,c,d\n,,,\n12,0,1002,9\n12,0,1001,50.7\n"
      "12,0,1004,1e20\n");
  EXPECT_EQ(GlacierHelper::GetGlacierAdditionCount(1001, 100), 100) << "no card";
  EXPECT_FALSE(GlacierHelper::CheckGlacierCardRedDot());
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 12, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})");
  EXPECT_TRUE(GlacierHelper::CheckGlacierVIPCardActive());
  // The count of 100 and the addition of 50.7 give 150, not 151: the fraction is dropped, not
  // rounded.
  EXPECT_EQ(GlacierHelper::GetGlacierAdditionCount(1001, 100), 150);
  EXPECT_EQ(GlacierHelper::GetGlacierAdditionCount(1003, 100), 100) << "an item the card does not list";
  EXPECT_EQ(GlacierHelper::GetGlacierAdditionCount(1004, 100), 100) << "an addition no int holds adds nothing";
  EXPECT_EQ(GlacierHelper::GetGlacierAdditionCount(1002, std::numeric_limits<std::int32_t>::max()),
            std::numeric_limits<std::int32_t>::max())
      << "a count at the int's end is held there";
  EXPECT_TRUE(GlacierHelper::CheckGlacierCardRedDot());
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 12, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": true}]})");
  EXPECT_FALSE(GlacierHelper::CheckGlacierCardRedDot()) << "today's reward taken";
  // The pushed card is still there, but without the store row the goods id no longer leads to card
  // 12.
  config::PayStoreTable::Instance().Unload();
  EXPECT_FALSE(GlacierHelper::CheckGlacierVIPCardActive()) << "no goods row: no card";
  config::MonthCardAdditionTable::Instance().Unload();
  config::ClientParameterTable::MonthGlacierCardGoodId = savedGoods;
}

TEST_F(GlacierDataTest, EveryRequestIsOneCellRequestWithItsParameterSet) {
  GlacierHelper::RequestSelectCell(10002);
  GlacierHelper::RequestSelectEvent(10002, 2);
  GlacierHelper::RequestRefreshBuff(10002);
  GlacierHelper::RequestFarm();
  // This must be an assertion that stops the test, since the loop below indexes the sent requests
  // without checking how many arrived.
  ASSERT_TRUE(bed_.WaitCells(4));
  const auto sent = bed_.SentCells();
  using DataReq = pbproto::GlacierRequestType;
  const std::vector<std::pair<DataReq, std::int32_t>> want = {{DataReq::GlacierRequestSelected, 0},
                                                              {DataReq::GlacierRequestDone, 2},
                                                              {DataReq::GlacierRequestRefrsh, 0},
                                                              {DataReq::GlacierRequestFarm, 0}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(sent[i].reqType, want[i].first) << i;
    // Presence is checked apart from the value, because an unset optional would also read as 0 and
    // hide a parameter that never went out.
    EXPECT_TRUE(sent[i].ShouldSerializeparam1()) << i;
    EXPECT_EQ(sent[i].param1(), want[i].second) << i;
  }
  EXPECT_EQ(sent[0].index, 10002);
  EXPECT_EQ(sent[3].index, 0);
}

// Fills the season, the state, the battle record and the checked flag first, so that each check
// after the reset sees a value that really changed. The season must return to −1, not 0.
TEST_F(GlacierDataTest, TheLoginResetEmptiesTheExpedition) {
  ASSERT_TRUE(bed_.LoadSeason());
  bed_.PushState(10002, kDataDone, {10002});
  bed_.Push("GlacierBattleNotify",
            R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 4, "playerExp": 9, "buffList": [501]})");
  Data().IsChecked.SetValue(true);
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Data().GetState(), GlacierSeasonState::None);
  EXPECT_EQ(Data().SeasonInfo.Season, -1);
  EXPECT_TRUE(Data().SeasonInfo.Cells().empty());
  EXPECT_TRUE(Data().SeasonInfo.GetSortedCells().empty());
  EXPECT_EQ(Data().StateInfo.CurrentIndex, 0);
  EXPECT_FALSE(Data().StateInfo.IsFinished(10002));
  EXPECT_EQ(Data().BattleInfo.Health, 0);
  EXPECT_TRUE(Data().BattleInfo.BuffList().empty());
  EXPECT_FALSE(Data().IsChecked.Value());
}

}  // namespace
}  // namespace contest
