// The replay of the god's walk on the activity test bed against the local game server
// (testdata/server/buildingboard.json answers WealthReqRound with day 1's visit): a day without
// visit data, the board as it stood at the visit and the walk over it, and the replay marking
// today's walk as played.
#include <gtest/gtest.h>

#include <memory>

#include "activity/board/building/ActChoiSanRouteDialog.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/BuildingBoardBed.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace detail_ActChoiSanRouteDialogTest {

using B = BuildingBoardBed;

class ActChoiSanRouteDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.Start(BuildingBoardTypes()); }
  void TearDown() override {
    ui::UIHelper::CloseDialog("ActChoiSanRouteDialog", true);
    bed_.Bed().Loop().StepFrames(2);
    for (int day : {1, 2}) player::UserLocalStorageHelper::DeleteKey(ChoiSanDauHelper::WalkKey(B::kSeason, day));
  }
  std::shared_ptr<ActChoiSanRouteDialog> Open(std::int32_t day) {
    auto task = ui::UIHelper::OpenDialog<ActChoiSanRouteDialog>("ActChoiSanRouteDialog", ActParam(B::kSeason));
    bed_.Bed().Loop().StepUntil([&] { return task.IsCompleted(); });
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) dialog->Assgin(day);
    return dialog;
  }
  bool IsOpen() { return ui::UIDialogManager::Instance().GetDialog("ActChoiSanRouteDialog") != nullptr; }
  ChoiSanDauGrid& Cell(ActChoiSanRouteDialog& d, std::int32_t pos) {
    return *d.walk.grids[static_cast<std::size_t>(ChoiSanDauHelper::PosIdToIndex(pos))];
  }

  BuildingBoardBed bed_;
};

TEST_F(ActChoiSanRouteDialogTest, TheReplayLogsItsCreationWithTheSeasonOfItsArgument) {
  core::LogCapture log;
  ASSERT_TRUE(Open(1));
  EXPECT_EQ(log.Count(core::LogLevel::Info, " Create " + std::to_string(B::kSeason)), 1u);
}

TEST_F(ActChoiSanRouteDialogTest, ADayWithoutVisitDataShowsNoPlayBackAndCloses) {
  auto d = Open(2);  // the server has only day 1's visit
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 0) << "waiting";
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return !IsOpen(); }));
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return B::Tipped("NOPlayBack"); }));
}

TEST_F(ActChoiSanRouteDialogTest, YesterdaysReplayShowsTheVisitsBoardWalksItAndMarksTodayPlayed) {
  bed_.AtHour(1, 2);  // day 2, before its god round
  auto d = Open(1);
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return d->_state->SelectedIndex() == 1; }));
  EXPECT_EQ(d->walk.PosIds, (std::vector<std::int32_t>{0, 1, 10001, 20001}));
  EXPECT_FALSE(Cell(*d, 1).isFree) << "the farm of the visit";
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::WalkKey(B::kSeason, 2), 0), 1) << "today's walk";
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::WalkKey(B::kSeason, 1), 0), 0);
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return d->_hero->TargetID < 0 && d->_hero->GridID == 3; }));
  // The farm of day 1, collected with day 1's god round: (100 + 0.1 × 100 × 2 + 0.5 × 100) × 2.
  EXPECT_EQ(d->walk.ALLCount, 340);
  EXPECT_EQ(d->walk._lipaozhuhePlays, 1);
  EXPECT_TRUE(IsOpen());
}

TEST_F(ActChoiSanRouteDialogTest, ABuildingFinishedAfterTheVisitIsNeitherShownNorCollected) {
  auto d = Open(1);
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return d->_state->SelectedIndex() == 1; }));
  // A later visit push replays from the start, with a farm built after the visit.
  bed_.Come(1, "0, 1, 2, 3", B::Building(1, 7, 1, 500, 2), 400);
  bed_.Bed().Loop().StepFrames(1);
  EXPECT_TRUE(Cell(*d, 1).isFree);
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] { return d->_hero->TargetID < 0 && d->_hero->GridID == 3; }));
  EXPECT_EQ(d->walk.ALLCount, 0);
}

}  // namespace detail_ActChoiSanRouteDialogTest
}  // namespace activity
