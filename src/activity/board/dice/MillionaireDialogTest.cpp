// The dice board screen on the activity test bed against the local game server, every roll a
// scripted answer to a tapped throw (testdata/server/diceboard*.json): the ring and the hero on the
// server's cell, a walk that stops on the point cells it passes, the dice animation before the
// walk, an upgraded destination, a triggered event on a passed cell, a move of no steps, the throw
// lock, the dice and cell taps, the speed and the countdown's format.
#include "activity/board/dice/MillionaireDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activity/board/dice/MillionaireGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/DiceBoardBed.h"
#include "activity/travel/TravelDialog.h"
#include "core/testing/LogCapture.h"
#include "data/params/ActivityBoard.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "widget/TimeFields.h"

namespace activity {
namespace millionaire_dialog_test {

std::vector<int> StepPages(const MillionaireDialog& board) {
  std::vector<int> pages;
  for (MillionaireGrid* cell : board.grids) pages.push_back(cell && cell->step ? cell->step->SelectedIndex() : -1);
  return pages;
}

std::vector<MillionaireEventTip*> TipsOn(const MillionaireDialog& board, int grid) {
  std::vector<MillionaireEventTip*> tips;
  for (int i = 0; i < board.widget->NumChildren(); ++i) {
    auto* tip = dynamic_cast<MillionaireEventTip*>(board.widget->GetChildAt(i));
    if (tip && !tip->IsDisposed() && tip->id == grid) tips.push_back(tip);
  }
  return tips;
}

// The "move" lines of the arrivals, in order.
std::vector<std::string> Moves(const core::LogCapture& log) {
  std::vector<std::string> moves;
  for (const auto& line : log.Lines()) {
    if (line.message.rfind("move ", 0) == 0) moves.push_back(line.message);
  }
  return moves;
}

class MillionaireDialogTest : public ::testing::Test {
 protected:
  void Start(const char* script, std::int64_t endIn = 5 * 86400) {
    bed_ = std::make_unique<DiceBoardBed>(script);
    bed_->Start(endIn);
  }
  void TearDown() override {
    bed_.reset();
    config::ClientParameterTable::MillionaireSpeeds = savedSpeeds_;
  }
  std::unique_ptr<DiceBoardBed> bed_;
  const std::vector<float> savedSpeeds_ = config::ClientParameterTable::MillionaireSpeeds;
};

TEST_F(MillionaireDialogTest, TheRingIsBuiltAndTheHeroStandsOnTheServerCell) {
  Start("testdata/server/diceboard.json");
  MillionaireDialog::MaxGridID = 40;  // a larger board built before
  bed_->Summary(22);
  bed_->Hold({{3101, 2}, {3103, 1}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(MillionaireDialog::MaxGridID, 24) << "each build measures its own ring";
  ASSERT_EQ(board->grids.size(), 24u);
  EXPECT_EQ(std::count(board->grids.begin(), board->grids.end(), nullptr), 0);
  EXPECT_EQ(MillionaireEventTip::PlayingSlots.size(), 25u);
  EXPECT_EQ(board->ClampGridID(25), 1);
  EXPECT_EQ(board->ClampGridID(0), 24);
  // A server cell at the int's ends still lands on the ring.
  EXPECT_EQ(board->ClampGridID(-2147483647 - 1), 16);
  EXPECT_EQ(board->ClampGridID(2147483647), 7);
  // On the centre of cell 22 (the left column), facing up the ring: not mirrored.
  EXPECT_EQ(board->hero->GridID, 22);
  EXPECT_EQ(board->hero->TargetID, 0);
  EXPECT_FLOAT_EQ(board->hero->X(), 150);
  EXPECT_FLOAT_EQ(board->hero->Y(), 650);
  EXPECT_FALSE(board->hero->flipX);
  board->SetHeroPos(14);  // the bottom row runs left
  EXPECT_TRUE(board->hero->flipX);

  MillionaireGrid* award = board->GetGrid(2);
  EXPECT_EQ(award->num->Text(), "x10");
  EXPECT_EQ(award->type->SelectedIndex(), 0);
  EXPECT_EQ(award->rank->SelectedIndex(), 0);
  EXPECT_EQ(board->GetGrid(12)->type->SelectedIndex(), 1);
  EXPECT_EQ(board->GetGrid(12)->npcName->Text(), "Elder");
  // Wood held, silver none, gold one.
  EXPECT_EQ(board->midDice->type->SelectedIndex(), 0);
  EXPECT_EQ(board->midDice->state->SelectedIndex(), 0);
  EXPECT_EQ(board->midDice->redDot->SelectedIndex(), 1);
  EXPECT_EQ(board->leftDice->type->SelectedIndex(), 1);
  EXPECT_EQ(board->leftDice->state->SelectedIndex(), 1);
  EXPECT_EQ(board->leftDice->redDot->SelectedIndex(), 0);
  EXPECT_EQ(board->rightDice->type->SelectedIndex(), 2);
  EXPECT_EQ(board->rightDice->state->SelectedIndex(), 0);

  // Free throws: the wood button offers them (a summary push refreshes the buttons).
  bed_->Summary(22, 2);
  bed_->Bed().Loop().StepFrames(1);
  EXPECT_EQ(board->midDice->state->SelectedIndex(), 2);
  EXPECT_EQ(board->midDice->redDot->SelectedIndex(), 1);
  // The cells' states arrive: cell 2 half way to quality 2.
  bed_->Slots({{2, 0, 5}});
  board->Refresh();
  EXPECT_DOUBLE_EQ(award->bar->Value(), 0.5);
}

TEST_F(MillionaireDialogTest, ARollOfFourFromCell22StopsOnThePointCells23And1AndEndsOn2) {
  Start("testdata/server/diceboard.json");
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed_->Summary(22);
  bed_->Hold({{3101, 3}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->skipBtn->Selected());
  core::LogCapture log;
  std::vector<int> pagesAtRoll;
  std::int32_t targetAtRoll = -1;
  std::vector<std::int32_t> passAtRoll;
  bed_->Bed().Home().WatchFrames([&] {
    if (targetAtRoll == -1 && bed_->Data().IsDirty(MillionaireFlag::Roll)) {
      targetAtRoll = board->hero->TargetID;
      passAtRoll = board->hero->PassIDs;
      pagesAtRoll = StepPages(*board);
    }
  });
  // A double tap spends one die: the second waits for the roll.
  DiceBoardBed::Tap(board->midDice->Content());
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return targetAtRoll != -1; }));
  ASSERT_EQ(bed_->Throws().size(), 1u);
  EXPECT_EQ(bed_->Throws()[0].channel, pbproto::MillionaireRequestType::MillionaireRequestNormal);
  // In the frame of the roll: the path 23, 24, 1, 2 is lit and the goals are 23, then 1 and 2.
  std::vector<int> lit(24, 0);
  for (int id : {23, 24, 1, 2}) lit[static_cast<std::size_t>(id - 1)] = 1;
  EXPECT_EQ(pagesAtRoll, lit);
  EXPECT_EQ(targetAtRoll, 23);
  EXPECT_EQ(passAtRoll, (std::vector<std::int32_t>{1, 2}));
  // Taps while walking send nothing.
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Idle(*board));
  EXPECT_EQ(Moves(log), (std::vector<std::string>{"move 23 False", "move 1 False", "move 2 True"}));
  EXPECT_EQ(board->hero->GridID, 2);
  EXPECT_FLOAT_EQ(board->hero->X(), 250);
  EXPECT_FLOAT_EQ(board->hero->Y(), 350);
  EXPECT_EQ(StepPages(*board), std::vector<int>(24, 0));
  EXPECT_TRUE(board->GetGrid(2)->goalArrived);
  EXPECT_FALSE(board->GetGrid(23)->goalArrived);
  // The destination's award floats up: its item and "+10", its bottom 120 above the cell's centre.
  std::vector<MillionaireEventTip*> tips = TipsOn(*board, 2);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->num->Text(), "+10");
  EXPECT_FLOAT_EQ(tips[0]->X(), 250);
  EXPECT_FLOAT_EQ(tips[0]->Y(), 350 - 120);
  bed_->Bed().Loop().Settle();
  EXPECT_EQ(bed_->Throws().size(), 1u);
  // The next throw is taken.
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return bed_->Throws().size() == 2; }));
}

TEST_F(MillionaireDialogTest, APointCellAtTheDestinationIsOneGoal) {
  Start("testdata/server/diceboard.json");
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed_->Summary(22);
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  core::LogCapture log;
  // The server's roll of 3 to the point cell 1, pushed as it comes after a throw.
  bed_->Summary(1);
  ASSERT_TRUE(bed_->Bed().Deliver("MillionaireRollNotify", R"({"point": 3, "reqType": "MillionaireRequestNormal"})"));
  bed_->Bed().Loop().StepFrames(1);
  EXPECT_EQ(board->hero->TargetID, 23);
  EXPECT_EQ(board->hero->PassIDs, std::vector<std::int32_t>{1});
  ASSERT_TRUE(bed_->Idle(*board));
  EXPECT_EQ(Moves(log), (std::vector<std::string>{"move 23 False", "move 1 True"}));
}

TEST_F(MillionaireDialogTest, WithoutTheSkipTheWalkWaitsForTheDiceAnimation) {
  Start("testdata/server/diceboard.json");
  bed_->Summary(22);
  bed_->Hold({{3101, 1}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  DiceBoardBed::Tap(board->midDice->Content());
  auto ani = bed_->Shown("MillionaireAniDialog");
  ASSERT_NE(ani, nullptr);
  ASSERT_FALSE(RecordingDiceBoardDialog::Log().empty());
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args, (std::vector<std::int32_t>{3101, 4}));
  bed_->Bed().Loop().StepFrames(10);
  EXPECT_EQ(board->hero->TargetID, 0) << "the hero waits for the die";
  ui::UIHelper::CloseDialog("MillionaireAniDialog", true);
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return board->hero->TargetID == 23; }));
  ASSERT_TRUE(bed_->Idle(*board));
  EXPECT_EQ(board->hero->GridID, 2);
}

TEST_F(MillionaireDialogTest, AnUpgradedDestinationShowsTheUpgradeDialogThenTheOldQualitysReward) {
  Start("testdata/server/diceboard-upgrade.json");
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed_->Summary(1);
  bed_->Slots({{2, 0, 0}});
  bed_->Hold({{3101, 1}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  MillionaireGrid* cell = board->GetGrid(2);
  DiceBoardBed::Tap(board->midDice->Content());
  auto upgrade = bed_->Shown("MillionaireUpgradeDialog");
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args, std::vector<std::int32_t>{2});
  EXPECT_EQ(board->hero->TargetID, 0) << "the last goal ends the lock at once";
  EXPECT_TRUE(cell->goalArrived);
  EXPECT_EQ(cell->vfxPlays, 0);
  EXPECT_EQ(cell->Quality(), 1) << "the cell shows the old quality while the dialog is up";
  ui::UIHelper::CloseDialog("MillionaireUpgradeDialog", true);
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return cell->vfxPlays == 1; }));
  std::vector<MillionaireEventTip*> tips = TipsOn(*board, 2);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->num->Text(), "+10") << "quality 1's award";
  EXPECT_EQ(cell->Quality(), 2);
  EXPECT_EQ(cell->num->Text(), "x20");
  EXPECT_EQ(cell->rank->SelectedIndex(), 1);

  // With the upgrade dialog skipped, the next cell's rise shows at once: effect, upgrade tip,
  // then the old quality's reward half a second behind it.
  MillionaireHelper::SetSettingOnOfSkipUpgrade(true);
  RecordingDiceBoardDialog::Log().clear();
  MillionaireGrid* next = board->GetGrid(3);
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return next->vfxPlays == 1; }));
  EXPECT_EQ(board->hero->TargetID, 0);
  EXPECT_TRUE(next->goalArrived);
  EXPECT_TRUE(RecordingDiceBoardDialog::Log().empty()) << "no upgrade dialog";
  std::vector<MillionaireEventTip*> shown = TipsOn(*board, 3);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->state->SelectedIndex(), 2);
  EXPECT_EQ(shown[1]->num->Text(), "+10");
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[3], 1) << "the reward waits behind the upgrade";
  EXPECT_EQ(next->Quality(), 2);
}

TEST_F(MillionaireDialogTest, AnEventOnAPassedCellHoldsTheHeroThenRaisesTheCellsItNames) {
  Start("testdata/server/diceboard-trigger.json");
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed_->Summary(22);
  bed_->Slots({{2, 0, 0}, {5, 0, 0}});
  bed_->Hold({{3101, 1}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  DiceBoardBed::Tap(board->midDice->Content());
  auto event = bed_->Shown("MillionaireEventDialog");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args,
            (std::vector<std::int32_t>{
                1, 23, static_cast<std::int32_t>(pbproto::MillionaireTriggerType::MillionaireTriggerUpgradeDouble)}));
  bed_->Bed().Loop().StepFrames(20);
  EXPECT_EQ(board->hero->GridID, 23);
  EXPECT_EQ(board->hero->TargetID, 23) << "waiting on the cell";
  ui::UIHelper::CloseDialog("MillionaireEventDialog", true);
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return board->GetGrid(2)->vfxPlays == 1; }));
  EXPECT_EQ(board->GetGrid(5)->vfx2Plays, 1);
  // Cell 2: its upgrade tip plays, its reward waits half a second behind it; cell 5 the same
  // with "+5" experience.
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[2], 1);
  ASSERT_EQ(TipsOn(*board, 5).size(), 2u);
  EXPECT_EQ(TipsOn(*board, 5)[0]->num->Text(), "+5");
  bed_->Bed().Loop().StepFrames(33);
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[2], 2);
  ASSERT_TRUE(bed_->Idle(*board));
  EXPECT_EQ(board->hero->GridID, 24);
  EXPECT_EQ(board->GetGrid(2)->Quality(), 2);
}

TEST_F(MillionaireDialogTest, AFullScreenDialogOfTheWalkLeavesTheHeroOnItsWayWhenItCloses) {
  Start("testdata/server/diceboard-trigger.json");
  for (const char* name : {"MillionaireAniDialog", "MillionaireEventDialog"}) bed_->Bed().Home().Row(name).MaskType = 3;
  bed_->Summary(22);
  bed_->Hold({{3101, 2}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  core::LogCapture log;
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_NE(bed_->Shown("MillionaireAniDialog"), nullptr);
  bed_->Bed().Loop().StepFrames(2);
  EXPECT_NE(board->state, ui::State::Visible) << "the board is under the full-screen animation";
  // The board is hidden beneath the full-screen dialog: its dice take no tap, and no throw goes out.
  EXPECT_FALSE(board->midDice->Content()->FireClick());
  ui::UIHelper::CloseDialog("MillionaireAniDialog", true);
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return board->state == ui::State::Visible && board->hero->TargetID != 0; }));
  EXPECT_EQ(board->hero->TargetID, 23);
  ASSERT_NE(bed_->Shown("MillionaireEventDialog"), nullptr);
  ui::UIHelper::CloseDialog("MillionaireEventDialog", true);
  ASSERT_TRUE(bed_->Idle(*board));
  EXPECT_EQ(Moves(log), (std::vector<std::string>{"move 23 False", "move 24 True"}));
  EXPECT_EQ(board->hero->GridID, 24);
  EXPECT_EQ(bed_->Throws().size(), 1u);
}

TEST_F(MillionaireDialogTest, AMoveOfNoStepsArrivesAtOnceAndFreesTheDice) {
  Start("testdata/server/diceboard-still.json");
  MillionaireHelper::SetSettingOnOfSkipAni(true);
  bed_->Summary(3);
  bed_->Hold({{3101, 5}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  core::LogCapture log;
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return !Moves(log).empty(); }));
  EXPECT_EQ(Moves(log), std::vector<std::string>{"move 3 True"});
  EXPECT_EQ(board->hero->TargetID, 0);
  EXPECT_TRUE(board->GetGrid(3)->goalArrived);
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return bed_->Throws().size() == 2; }));
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return board->hero->GridID == 4; }));
}

// A throw the server refuses (a tip and no roll) frees the dice again: the next tap is sent.
TEST_F(MillionaireDialogTest, AThrowTheServerRefusesFreesTheDice) {
  Start("testdata/server/diceboard-refused.json");
  bed_->Summary(22);
  bed_->Hold({{3101, 3}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return bed_->Throws().size() == 1 && !bed_->Data().RollPending; }));
  bed_->Bed().Loop().Settle();
  EXPECT_EQ(board->hero->TargetID, 0);
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return bed_->Throws().size() == 2; }));
}

TEST_F(MillionaireDialogTest, DiceTapsOpenTheChoiceOrTheSourcesAndStopOnceTheSeasonHasEnded) {
  Start("testdata/server/diceboard.json");
  bed_->Summary(22);
  bed_->Hold({{3102, 1}, {3103, 1}});
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  DiceBoardBed::Tap(board->leftDice->Content());
  ASSERT_NE(bed_->Shown("MillionaireDiceDialog"), nullptr);
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args, std::vector<std::int32_t>{0}) << "silver bans";
  ui::UIHelper::CloseDialog("MillionaireDiceDialog", true);
  bed_->Bed().Loop().StepFrames(2);
  DiceBoardBed::Tap(board->rightDice->Content());
  ASSERT_NE(bed_->Shown("MillionaireDiceDialog"), nullptr);
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args, std::vector<std::int32_t>{1}) << "gold chooses";
  ui::UIHelper::CloseDialog("MillionaireDiceDialog", true);
  // No wood and no free throw: the wood dice's sources, nothing sent.
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("ItemSourceDialog"); }));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  // A free throw needs no die.
  bed_->Summary(22, 1);
  DiceBoardBed::Tap(board->midDice->Content());
  ASSERT_TRUE(bed_->Bed().Loop().StepUntil([&] { return bed_->Throws().size() == 1; }));
  ASSERT_TRUE(bed_->Idle(*board));
  // After the season's playing time: the tip, and no throw.
  bed_->Bed().SetNow(DiceBoardBed::kNow + 5 * 86400 + 10);
  DiceBoardBed::Tap(board->midDice->Content());
  bed_->Bed().Loop().Settle();
  EXPECT_EQ(bed_->Throws().size(), 1u);
  ASSERT_FALSE(item::RecordingTipDialog::Texts().empty());
}

TEST_F(MillionaireDialogTest, CellTapsOpenTheInfoOrTheBubbleWhichAnotherTapHides) {
  Start("testdata/server/diceboard.json");
  bed_->Summary(22);
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->GetGrid(7)->FireClick());
  ASSERT_NE(bed_->Shown("MillionaireInfoDialog"), nullptr);
  EXPECT_EQ(RecordingDiceBoardDialog::Log().back().args, std::vector<std::int32_t>{7});
  ui::UIHelper::CloseDialog("MillionaireInfoDialog", true);

  // Point cell 1 (top-left corner at 100, 300): pivot (0.5, 1) on the cell's top centre.
  MillionaireGrid* point = board->GetGrid(1);
  ASSERT_TRUE(point->FireClick());
  EXPECT_TRUE(board->bubble->Visible());
  EXPECT_EQ(board->bubble->state->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(board->bubble->X(), 150);
  EXPECT_FLOAT_EQ(board->bubble->Y(), 300);
  EXPECT_FALSE(board->bubble->Listening()) << "not the tap that opened it";
  bed_->Bed().Loop().StepFrames(1);
  EXPECT_TRUE(board->bubble->Listening());
  platform::Stage::Inst().Touch(board->bubble->shared_from_this());
  EXPECT_TRUE(board->bubble->Visible()) << "a tap on the bubble keeps it";
  platform::Stage::Inst().Touch(board->GetGrid(7)->shared_from_this());
  EXPECT_FALSE(board->bubble->Visible());
  EXPECT_FALSE(board->bubble->Listening());

  // The NPC's bubble names it; the pivot (0.5, 0) puts it below the cell.
  ASSERT_TRUE(board->GetGrid(12)->FireClick());
  EXPECT_EQ(board->bubble->state->SelectedIndex(), 0);
  EXPECT_EQ(board->bubble->title->Text(), "Elder");
  // Cell taps wait while the hero walks.
  board->hero->TargetID = 5;
  RecordingDiceBoardDialog::Log().clear();
  ASSERT_TRUE(board->GetGrid(7)->FireClick());
  bed_->Bed().Loop().StepFrames(3);
  EXPECT_TRUE(RecordingDiceBoardDialog::Log().empty());
  board->hero->TargetID = 0;
}

TEST_F(MillionaireDialogTest, TheSpeedButtonCyclesTheSpeedsAndOneSpeedKeepsPageZero) {
  Start("testdata/server/diceboard.json");
  auto board = bed_->Open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->speedBtn->state->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(board->Speed(), 1000);
  DiceBoardBed::Tap(board->speedBtn->Content());
  EXPECT_EQ(board->speedBtn->state->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(board->Speed(), 2000);
  DiceBoardBed::Tap(board->speedBtn->Content());
  EXPECT_FLOAT_EQ(board->Speed(), 1000);
  ui::UIHelper::CloseDialog("MillionaireDialog", true);
  bed_->Bed().Loop().StepFrames(2);

  config::ClientParameterTable::MillionaireSpeeds = {3.0f};
  board = bed_->Open();
  ASSERT_NE(board, nullptr);
  DiceBoardBed::Tap(board->speedBtn->Content());
  EXPECT_EQ(board->speedBtn->state->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(board->Speed(), 3000);
}

TEST_F(MillionaireDialogTest, LessThanADayLeftCountsDownInHoursMinutesAndSeconds) {
  struct Case {
    std::int64_t endIn;
    bool days;
  };
  for (const Case& c : {Case{5 * 86400, true}, Case{86399, false}}) {
    Start("testdata/server/diceboard.json", c.endIn);
    auto board = bed_->Open();
    ASSERT_NE(board, nullptr);
    const std::string shown = board->time->Content()->Text();
    EXPECT_EQ(shown.find("天") != std::string::npos, c.days) << shown;
    bed_.reset();
  }
}

}  // namespace millionaire_dialog_test
}  // namespace activity
