// The card-flip board on the activity test bed against the local game server, on the fake clock
// (a frame is 1/60 s): the board as pushed, a flip through the server, the timed sequences of a
// single flip, of a flip that completes a row and a column and of the flip that wins the grand
// prize, rewards shown once, closing in the middle, and the refused flips.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/ActParam.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipCardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/draws/testing/FlipCardTestBed.h"
#include "config/ActivitySystemUnlockTable.h"
#include "core/testing/LogCapture.h"
#include "item/UnitItem.h"
#include "net/messages/spring.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace flip_card_dialog_test {

class FlipCardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.Hold(30)); }
  std::shared_ptr<FlipCardDialog> Open(const std::string& board) {
    EXPECT_TRUE(bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 1, "SelectId": 11)" + board));
    return bed_.Open<FlipCardDialog>("FlipCardDialog", std::any(ActParam(FlipCardTestBed::kSeason)));
  }
  // Steps frames until the reward box has been opened `n` times; the frames it took, or -1.
  int FramesToReward(std::size_t n, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      bed_.Loop().StepFrames(1);
      if (FlipCardRewardBox::shown.size() >= n) return f;
    }
    return -1;
  }
  static bool Shown(platform::GComponent* markers, int child) {
    auto* vfx = dynamic_cast<platform::GLoader3D*>(markers->GetChildAt(child)->AsCom()->GetChild("vfx"));
    return vfx && vfx->Visible();
  }
  static FlipCardRewardItem* Line(platform::GList* list, int i) { return dynamic_cast<FlipCardRewardItem*>(list->GetItemAt(i)); }
  FlipCardData& Data() { return *FlipCardHelper::Data(); }

  FlipCardTestBed bed_;
};

// Opened bare by name (no season), the board reads no level or cost: one refusal line, no Error
// line, and it closes; with its season it opens as the other tests show.
TEST_F(FlipCardDialogTest, WithoutItsSeasonTheBoardIsRefused) {
  ASSERT_TRUE(bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 1, "SelectId": 11)"));
  core::LogCapture log;
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("FlipCardDialog"), ui::UIDialog::Args{});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "FlipCardDialog needs an open argument and got none"), 1u);
  EXPECT_EQ(ui::UIHelper::GetDialog<FlipCardDialog>(), nullptr);
}

TEST_F(FlipCardDialogTest, TheBoardShowsTheLevelTheLinesAndTheCosts) {
  auto d = Open(R"(, "ReceivedList": [)" + FlipCardTestBed::Cards(7, 12) + R"(], "ReceivedColumnAwardList": [3])");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_level, 1);
  EXPECT_EQ(d->_bg->Url(), "bg1");
  EXPECT_EQ(d->_state->SelectedIndex(), 0) << "chosen, board not complete";
  EXPECT_EQ(d->_finalRewardItem->itemId, 2001);
  ASSERT_EQ(d->_gird->NumItems(), 36);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(d->Card(i)->_state->SelectedIndex(), i >= 6 && i < 12 ? 1 : 0) << i;
  ASSERT_EQ(d->_rowList->NumItems(), 6);
  EXPECT_EQ(Line(d->_rowList, 1)->_state->SelectedIndex(), 1) << "row 2 complete";
  EXPECT_EQ(Line(d->_rowList, 0)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Line(d->_columnList, 2)->_state->SelectedIndex(), 2) << "column 3 claimed";
  EXPECT_EQ(Line(d->_columnList, 2)->_itemId, 2002);
  // Costs: 2 a flip, 20 for ten, 30 held.
  EXPECT_EQ(d->_onceCost->_title->Text(), "x2");
  EXPECT_EQ(d->_tenCost->_title->Text(), "x20");

  // A tap on the complete row claims it; the server's claim push redraws the line.
  EXPECT_TRUE(Line(d->_rowList, 1)->FireClick());
  EXPECT_TRUE(Line(d->_rowList, 0)->FireClick());  // not complete: its tip, nothing sent
  bed_.Loop().StepFrames(3);
  auto sent = bed_.Bed().Sent<pbproto::ActivitySpringPainterDrawRequest>("ActivitySpringPainterDrawRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DrawType, pbproto::ActivitySpringPainterDrawType::SpringPainterReceiveRowColumnAward);
  EXPECT_TRUE(sent[0].IsRow());
  EXPECT_EQ(sent[0].RowColumnIdx(), 2);
  ASSERT_TRUE(bed_.Board(R"(, "ReceivedRowAwardList": [2], "Round": 1, "Level": 1)"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Line(d->_rowList, 1)->_state->SelectedIndex(), 2);

  // Without a chosen prize: page 1.
  ASSERT_TRUE(bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 1)"));
  d->Assign();
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

TEST_F(FlipCardDialogTest, AFlipThroughTheServerAnimatesItsCardAndShowsTheRewardsOnce) {
  auto d = Open("");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_btnOnce->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->isDrawing; }));
  EXPECT_TRUE(d->Card(2)->_loader->Visible()) << "position 3 is cell 2";
  EXPECT_EQ(d->Card(2)->_state->SelectedIndex(), 1);
  EXPECT_FALSE(d->Card(0)->_loader->Visible()) << "position 0 plays nothing";
  // Flips are refused while the sequence runs.
  EXPECT_TRUE(d->_btnOnce->FireClick());
  EXPECT_TRUE(d->_btnTen->FireClick());
  const int frames = FramesToReward(1);
  EXPECT_GE(frames, 47);
  EXPECT_LE(frames, 52);
  ASSERT_EQ(FlipCardRewardBox::shown.size(), 1u);
  EXPECT_EQ(FlipCardRewardBox::shown[0][0].Num, 4);
  EXPECT_TRUE(Data().Rewards.empty()) << "shown rewards are taken from the node";
  EXPECT_EQ(bed_.Requests(), 1u);
  ASSERT_TRUE(FlipCardRewardBox::lastClose);
  FlipCardRewardBox::lastClose();
  EXPECT_FALSE(d->isDrawing) << "no line complete: the sequence ends when the rewards close";
  bed_.Loop().StepFrames(20);
  EXPECT_FALSE(d->Card(2)->_loader->Visible()) << "the effect hides a second after the flip";

  // A flip push with no reward push: nothing opens, the old rewards never show again, and the
  // sequence still ends.
  ASSERT_TRUE(bed_.Board(R"(, "ReceivedList": [{"Pos": 14}], "Round": 1, "Level": 1)"));
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(d->isDrawing);
  EXPECT_TRUE(d->Card(13)->_loader->Visible()) << "position 14 is cell 13";
  for (int i = 0; i < 36; ++i) {
    if (i != 13) {
      EXPECT_FALSE(d->Card(i)->_loader->Visible()) << i;
    }
  }
  EXPECT_EQ(FramesToReward(2, 120), -1);
  EXPECT_FALSE(d->isDrawing);
  EXPECT_TRUE(d->_btnOnce->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Requests(), 2u) << "flips are accepted again";
}

TEST_F(FlipCardDialogTest, ATenFlipThatCompletesRowThreeAndColumnTwoLightsBothAfterTheRewards) {
  // Row 3 (13 to 18) and column 2 (2, 8, ..., 32) lack only 14.
  auto d = Open(R"(, "ReceivedList": [{"Pos": 13}, )" + FlipCardTestBed::Cards(15, 18) + R"(, {"Pos": 2}, {"Pos": 8}, )" +
                FlipCardTestBed::Cards(20, 32, 6) + "]");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Board(R"(, "ReceivedList": [{"Pos": 14}, {"Pos": 1}], "Round": 1, "Level": 1)"));
  ASSERT_TRUE(bed_.Reward());
  ASSERT_GT(FramesToReward(1), 0);
  EXPECT_TRUE(d->isDrawing);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Shown(d->_horizontal, i)) << i;
    EXPECT_FALSE(Shown(d->_vertical, i)) << i;
  }
  FlipCardRewardBox::lastClose();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Shown(d->_horizontal, i), i == 2) << "row 3 is marker 2: " << i;
    EXPECT_EQ(Shown(d->_vertical, i), i == 4) << "column 2 is marker 4: " << i;
  }
  EXPECT_EQ(Line(d->_rowList, 2)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Line(d->_columnList, 1)->_state->SelectedIndex(), 1);
  EXPECT_TRUE(d->isDrawing);
  bed_.Loop().StepFrames(74);  // 1.23 s: the markers' effect is over, the refresh not yet due
  EXPECT_FALSE(Shown(d->_horizontal, 2));
  EXPECT_TRUE(d->isDrawing);
  bed_.Loop().StepFrames(6);  // 1.33 s
  EXPECT_FALSE(d->isDrawing) << "the board is redrawn 1.3 s after the rewards close";
}

TEST_F(FlipCardDialogTest, TheLastCardWithTheGrandPrizePlaysItsEffectThenShowsTheClearedBoard) {
  auto d = Open(R"(, "ReceivedList": [)" + FlipCardTestBed::Cards(1, 35) + "]");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Board(R"(, "ReceivedList": [{"Pos": 36}], "FinalAwardList": [{"ID": 11, "Num": 1}], "Round": 1, "Level": 1)"));
  ASSERT_TRUE(bed_.Reward());
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(d->isDrawing);
  EXPECT_TRUE(d->_vfx->Visible());
  EXPECT_EQ(d->_vfx->RawResource(), FlipCardDialog::kGrandPrizeEffect);
  EXPECT_TRUE(d->Card(35)->_loader->Visible());
  const int frames = FramesToReward(1);
  EXPECT_GE(frames, 166) << "2.8 s";
  EXPECT_LE(frames, 170);
  EXPECT_TRUE(d->isDrawing);
  EXPECT_FALSE(FlipCardRewardBox::lastClose) << "no close action after the grand prize";
  bed_.Loop().StepFrames(8);  // 2.9 s
  EXPECT_FALSE(d->isDrawing);
  EXPECT_FALSE(d->_vfx->Visible());
  EXPECT_EQ(d->_state->SelectedIndex(), 1) << "no grand prize chosen on the new board";
  for (int i = 0; i < 36; ++i) EXPECT_EQ(d->Card(i)->_state->SelectedIndex(), 0) << i;
}

TEST_F(FlipCardDialogTest, ClosingInTheMiddleCancelsTheRestAndReopeningStartsAfresh) {
  auto d = Open("");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Board(R"(, "ReceivedList": [{"Pos": 5}], "Round": 1, "Level": 1)"));
  ASSERT_TRUE(bed_.Reward());
  bed_.Loop().StepFrames(20);
  ASSERT_TRUE(d->isDrawing);
  d->Close();
  EXPECT_EQ(FramesToReward(1, 90), -1) << "the pending reward step was cancelled";
  auto again = bed_.Open<FlipCardDialog>("FlipCardDialog", std::any(ActParam(FlipCardTestBed::kSeason)));
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->isDrawing);
  EXPECT_EQ(again->Card(4)->_state->SelectedIndex(), 1);
  EXPECT_FALSE(again->Card(4)->_loader->Visible());
}

TEST_F(FlipCardDialogTest, ShortCostsAndTheSeasonsEndRefuseFlips) {
  auto d = Open("");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Hold(19));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_tenCost->_state->SelectedIndex(), 3) << "ten flips short";
  EXPECT_TRUE(d->_btnTen->FireClick());  // 20 needed, 19 held: the cost's sources, nothing sent
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Requests(), 0u);
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Bed().SetNow(FlipCardTestBed::kEnd + 1);
  EXPECT_TRUE(d->_btnOnce->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Requests(), 0u);
}

TEST_F(FlipCardDialogTest, TheCountdownAtTheEndClosesTheSeasonsPagesAFifthOfASecondLater) {
  // The season's entry opens the board.
  bed_.Bed().Nested(
      FlipCardTestBed::kSeason, &config::ActivitySeason::ActivitySystemUnlockTable,
      "Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\nFlip,1,Main,FlipCardDialog\n");
  auto d = Open("");
  ASSERT_TRUE(d);
  bed_.Loop().StepFrames(2);
  ASSERT_FALSE(Data().IsDirty());
  bed_.Bed().SetNow(FlipCardTestBed::kEnd);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_timeLabel->Content()->Text(), "00:00:00");
  bed_.Loop().StepFrames(5);  // 0.1 s
  EXPECT_TRUE(DreamTreeTestBed::IsOpen("FlipCardDialog"));
  bed_.Loop().StepFrames(12);  // 0.3 s
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("FlipCardDialog"));
}

}  // namespace flip_card_dialog_test
}  // namespace activity
