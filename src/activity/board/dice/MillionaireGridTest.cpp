// The dice board's widgets on the board's package: the cell (award, picture and model icons, the
// NPC, a missing state, the tap on its model), the tips' queue on one cell and the dice button.
#include "activity/board/dice/MillionaireGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "activity/board/dice/MillionaireDialog.h"
#include "activity/testing/DiceBoardBed.h"
#include "activity/travel/BoardWidgets.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/Controller.h"

namespace activity {
namespace millionaire_grid_test {

class MillionaireGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Start();
    board_ = bed_.Open();
    ASSERT_NE(board_, nullptr);
  }
  DiceBoardBed bed_{"testdata/server/diceboard.json"};
  std::shared_ptr<MillionaireDialog> board_;
};

TEST_F(MillionaireGridTest, AnAwardCellFollowsItsQualityAndKeepsItsStateWithoutInfo) {
  MillionaireGrid* cell = board_->GetGrid(4);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->icon->Url(), "coin") << "no row icon: the award item's";
  EXPECT_FALSE(cell->uiIcon);
  pbproto::MillionaireInfo info;
  info.Id = 4;
  info.ExtraQuality = 1;
  info.Exp = 5;
  cell->Assign(&info);
  EXPECT_EQ(cell->Quality(), 2);
  EXPECT_FLOAT_EQ(cell->percent, 5.0f / 20.0f) << "toward quality 3 at 20";
  EXPECT_EQ(cell->num->Text(), "x20");
  EXPECT_EQ(cell->rank->SelectedIndex(), 1);
  cell->Assign(nullptr);
  EXPECT_EQ(cell->Quality(), 2);
  EXPECT_DOUBLE_EQ(cell->bar->Value(), 0.25);
  info.ExtraQuality = 3;  // the top quality: no experience to reach
  cell->Assign(&info);
  EXPECT_FLOAT_EQ(cell->percent, 0.0f);
  EXPECT_EQ(cell->rank->SelectedIndex(), 3);
  // A quality gained at the int's top is held there.
  info.ExtraQuality = 2147483647;
  cell->Assign(&info);
  EXPECT_EQ(cell->Quality(), 2147483647);
}

TEST_F(MillionaireGridTest, APictureIconPlaysNoArrivalAndAModelIconDoes) {
  auto chest = [] {
    auto data = platform::SkeletonData::FromJson(
        R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {"idle": {"duration": 1.0}, "die": {"duration": 0.5}, "appear": {"duration": 0.4}}})",
        "chest_SkeletonData");
    return std::make_shared<platform::SkeletonAnimation>(data);
  };
  auto current = [](MillionaireGrid* cell) { return cell->loader->Animation()->state().GetCurrent(0); };

  // A picture: its loader's model (were there one) is left alone on arrival and departure.
  MillionaireGrid* picture = board_->GetGrid(5);
  EXPECT_TRUE(picture->uiIcon);
  EXPECT_EQ(picture->iconType->SelectedIndex(), 0);
  EXPECT_EQ(picture->icon->Url(), "ui://Pkg/pic");
  picture->loader->SetSkeleton(chest(), nullptr, 1, false);
  picture->goalArrived = true;
  picture->PlayArrive();
  EXPECT_EQ(current(picture), nullptr) << "a picture plays no arrival";
  picture->OnLevelGrid();
  EXPECT_EQ(current(picture), nullptr) << "nothing to bring back";

  // A model: "die" once on arrival; leaving brings it back only once the hero ended a move here.
  MillionaireGrid* model = board_->GetGrid(9);
  EXPECT_FALSE(model->uiIcon);
  EXPECT_EQ(model->iconType->SelectedIndex(), 1);
  model->loader->SetSkeleton(chest(), nullptr, 1, false);
  model->PlayArrive();
  ASSERT_NE(current(model), nullptr);
  EXPECT_EQ(current(model)->Name(), "die");
  EXPECT_FALSE(current(model)->loop);
  model->OnLevelGrid();
  EXPECT_EQ(current(model)->Name(), "die") << "passed, not arrived at: nothing comes back";
  model->goalArrived = true;
  model->OnLevelGrid();
  EXPECT_EQ(current(model)->Name(), "appear");
  EXPECT_FALSE(current(model)->loop);
  const std::vector<platform::TrackEntry> queued = model->loader->Animation()->state().Queue(0);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].Name(), "idle");
  EXPECT_TRUE(queued[0].loop);
}

TEST_F(MillionaireGridTest, ATapOnTheModelIsATapOnTheCell) {
  MillionaireGrid* cell = board_->GetGrid(7);
  int taps = 0;
  cell->OnClick().Add([&](platform::EventContext&) { ++taps; });
  DiceBoardBed::Tap(cell->loader);
  EXPECT_EQ(taps, 1);
}

TEST_F(MillionaireGridTest, TipsOnOneCellStartHalfASecondBehindThoseAlreadyPlaying) {
  MillionaireGrid* cell = board_->GetGrid(3);
  auto first = MillionaireEventTip::Create(3, board_->widget, cell, 0, MillionaireDialog::TipOffset);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(first->PivotY(), 1.0f);
  first->PlayAward(5001, 3);
  EXPECT_EQ(first->num->Text(), "+3");
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[3], 1) << "the first plays at once";
  platform::TestPlayer& player = bed_.Bed().Loop().Player();
  player.Step(1.0 / 60);
  MillionaireEventTip::Create(3, board_->widget, cell, 0, MillionaireDialog::TipOffset)->PlayExp(7);
  player.Step(1.0 / 60);
  auto third = MillionaireEventTip::Create(3, board_->widget, cell, 0, MillionaireDialog::TipOffset);
  third->PlayUpgrade();
  EXPECT_EQ(third->state->SelectedIndex(), 2);
  // Each later one saw one tip playing: it starts 0.5 s after its own request.
  std::vector<int> startFrames;
  int playing = 1;
  for (int frame = 1; frame <= 40; ++frame) {
    player.Step(1.0 / 60);
    const int now = MillionaireEventTip::PlayingSlots[3];
    if (now > playing) startFrames.push_back(frame);
    playing = now;
  }
  ASSERT_EQ(startFrames.size(), 2u);
  EXPECT_NEAR(startFrames[0], 29, 1) << "0.5 s after the second request";
  EXPECT_EQ(startFrames[1], startFrames[0] + 1) << "the third, one frame later, as it was asked";
  // The first is done after its second of animation: gone from the board.
  for (int frame = 0; frame < 30; ++frame) player.Step(1.0 / 60);
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[3], 2);
  // A tip for a cell beyond the board's slots plays without counting.
  MillionaireEventTip::Create(99, board_->widget, cell, 0, 0)->PlayUpgrade();
}

TEST_F(MillionaireGridTest, ADiceButtonWithNoneOwnedShowsEmptyWithoutADot) {
  ThrowDiceBtn& button = *board_->leftDice;
  button.SetRedDot(1);
  button.Assign(3102, true);
  EXPECT_EQ(button.state->SelectedIndex(), 1);
  EXPECT_EQ(button.redDot->SelectedIndex(), 0);
  bed_.Hold({{3102, 4}});
  button.SetRedDot(0);
  button.Assign(3102, false);
  EXPECT_EQ(button.state->SelectedIndex(), 0);
  EXPECT_EQ(button.redDot->SelectedIndex(), 0) << "no dot asked: left as it was";
  EXPECT_EQ(button.num->Text(), "4");
}

}  // namespace millionaire_grid_test
}  // namespace activity
