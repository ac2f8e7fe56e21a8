// The treasure-digging board on the activity test bed against the local game server: every dig
// and reward is a push of testdata/server/digtreasure.json (taps: slots 4, 5 and 8, the pick of
// 101, the next floor) or testdata/server/digtreasure-auto.json (three auto-dig steps, the third
// finding the chosen treasure). Boards are set up by an initial TreasureNotify.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/digging/DigTreasureModule.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/DigTreasureTestBed.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/ItemTable.h"
#include "item/ItemShowData.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {
namespace dig_treasure_template_test {

class DigTreasureTemplateTest : public ::testing::Test {
 protected:
  DigTreasureTemplateTest() : d_("testdata/server/digtreasure.json") {}
  void SetUp() override {
    ASSERT_TRUE(d_.ok);
    ASSERT_TRUE(d_.Hold(10));
  }
  DigTreasureBed d_;
};

TEST_F(DigTreasureTemplateTest, TheFloorsSizePicksTheLayoutPageAndTheCellCount) {
  ASSERT_TRUE(d_.Board(1, 0, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 1) << "no grand treasure chosen";
  EXPECT_EQ(page->_content->Text(), "Turn 1") << "a RefreshTime of 0 is the first turn";
  EXPECT_EQ(page->_iconNum->Text(), "1");
  EXPECT_EQ(page->_icon->Url(), "ui://Icons/shovel");
  struct Case {
    int floor, page, cells;
    bool autoDig;
  };
  // Floor 4 is six cells wide: no layout page of its own, the previous one stays.
  for (const Case& c :
       {Case{1, 0, 9, false}, Case{2, 1, 16, false}, Case{3, 2, 25, false}, Case{4, 2, 36, false}, Case{5, 0, 9, true}}) {
    ASSERT_TRUE(d_.Board(c.floor, 101, {{0, 201}}, c.floor));
    d_.bed.Loop().StepFrames(1);
    EXPECT_EQ(page->_page->SelectedIndex(), c.page) << "floor " << c.floor;
    EXPECT_EQ(page->_list->NumItems(), c.cells) << "floor " << c.floor;
    EXPECT_EQ(page->_autoDigBtn->Visible(), c.autoDig) << "floor " << c.floor;
    EXPECT_EQ(page->_state->SelectedIndex(), 0);
    EXPECT_EQ(page->_content->Text(), "Turn " + std::to_string(c.floor + 1));
    EXPECT_EQ(DigTreasureBed::Cell(*page, 0)->_state->SelectedIndex(), 3) << "the dug cell shows its find";
    EXPECT_EQ(DigTreasureBed::Cell(*page, 1)->_state->SelectedIndex(), 0);
  }
  // Hidden, the page lets pushes pass; shown again, it rebuilds from the node.
  page->Hide();
  ASSERT_TRUE(d_.Board(2, 101, {{3, 202}}, 7));
  d_.bed.Loop().StepFrames(2);
  EXPECT_EQ(page->_list->NumItems(), 9);
  page->ui::UIDialog::Show();
  EXPECT_EQ(page->_list->NumItems(), 16);
  EXPECT_EQ(page->_content->Text(), "Turn 8");
  EXPECT_EQ(DigTreasureBed::Cell(*page, 3)->_id, 202);
  // A floor the season does not have: no cells, and taps do nothing.
  ASSERT_TRUE(d_.Board(9, 101, {}));
  d_.bed.Loop().StepFrames(1);
  EXPECT_EQ(page->_list->NumItems(), 0);
  // A side past any board is refused as a board of no cells, not squared past the int.
  ASSERT_TRUE(d_.Board(7, 101, {}));
  d_.bed.Loop().StepFrames(1);
  EXPECT_EQ(page->_list->NumItems(), 0);
  EXPECT_TRUE(page->CheckEveryDigOver()) << "no cell is left to dig";
}

TEST_F(DigTreasureTemplateTest, ATappedDigPlaysItsEffectFirstAndTheServersPushShowsTheFind) {
  ASSERT_TRUE(d_.Board(1, 101, {{0, 202}}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  DigTreasureBed::Tap(*page, 0);  // already dug
  DigTreasureBed::Tap(*page, 4);
  EXPECT_TRUE(page->_lockClickDig);
  EXPECT_TRUE(page->_digItem->Visible());
  DigTreasureBed::Tap(*page, 5);  // during the effect
  d_.bed.Loop().StepFrames(30);
  EXPECT_TRUE(d_.Digs().empty()) << "the dig waits for its effect";
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return !d_.Digs().empty(); }));
  EXPECT_FALSE(page->_lockClickDig);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return DigTreasureBed::Cell(*page, 4)->_state->SelectedIndex() == 3; }));
  EXPECT_EQ(DigTreasureBed::Cell(*page, 4)->_id, 201);
  EXPECT_EQ(DigTreasureBed::Cell(*page, 4)->_isTreasure->SelectedIndex(), 0);
  EXPECT_FALSE(page->_btnGet->Visible()) << "an ordinary find";
  ASSERT_EQ(d_.Digs().size(), 1u);
  EXPECT_EQ(d_.Digs()[0].Slot(), 4);
  EXPECT_EQ(page->_digPlays, 1);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return DigRewardBox::assigned.size() == 1; })) << "the dig's own reward dialog";
  EXPECT_EQ(DigRewardBox::assigned[0][0].ItemID, 6001);
  EXPECT_FALSE(page->_digItem->Visible());
}

TEST_F(DigTreasureTemplateTest, ARefusedDigOrAShortPurseChangesNothing) {
  ASSERT_TRUE(d_.Board(1, 0, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  // No treasure chosen: the dig goes at once, without the effect; the server answers nothing for slot 7.
  DigTreasureBed::Tap(*page, 7);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Digs().size() == 1; }));
  EXPECT_EQ(page->_digPlays, 0);
  d_.bed.Loop().Settle(std::chrono::milliseconds(100));
  EXPECT_TRUE(d_.Data().TreasureInfos.empty());
  EXPECT_EQ(DigTreasureBed::Cell(*page, 7)->_state->SelectedIndex(), 0);
  EXPECT_FALSE(page->_lockClickDig);
  EXPECT_TRUE(DigRewardBox::assigned.empty());
  // Without the price, the item's sources open and nothing is sent.
  ASSERT_TRUE(d_.Hold(0));
  DigTreasureBed::Tap(*page, 4);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("ItemSourceDialog"); }));
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(d_.Digs().size(), 1u);
}

TEST_F(DigTreasureTemplateTest, DiggingTheChosenTreasureOffersTheNextFloorOnceTheRewardIsClosed) {
  ASSERT_TRUE(d_.Board(1, 101, {{0, 201}}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  DigTreasureBed::Tap(*page, 5);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return DigRewardBox::assigned.size() == 1; }));
  d_.bed.Loop().StepFrames(5);
  EXPECT_TRUE(item::RecordingMsgDialog::Contents().empty()) << "the question waits for the reward dialog";
  EXPECT_EQ(DigTreasureBed::Cell(*page, 5)->_isTreasure->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("GetRewardDialog", true);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return !item::RecordingMsgDialog::Contents().empty(); }));
  EXPECT_TRUE(page->_btnGet->Visible()) << "the second way on";
  EXPECT_EQ(item::RecordingMsgDialog::Contents(), std::vector<std::string>{"Found it"});
  EXPECT_TRUE(item::RecordingMsgDialog::LastCancel()) << "cells are left: the player may stay";
  // Once the treasure is found the choice stays closed.
  ASSERT_TRUE(page->_btnTreasure);
  page->_btnTreasure->FireClick();
  d_.bed.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("DigTreasureChooseTemplate"));
  item::RecordingMsgDialog::LastOk()();
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Data().TreasureFloor == 2; }));
  d_.bed.Loop().StepFrames(1);
  EXPECT_EQ(d_.Sent(pbproto::TreasureReqType::TreasureReqNext).size(), 1u);
  EXPECT_EQ(page->_list->NumItems(), 16);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_FALSE(page->_btnGet->Visible());
  EXPECT_EQ(page->_content->Text(), "Turn 2");
}

TEST_F(DigTreasureTemplateTest, TheChosenTreasureAsTheLastCellClearsTheBoardWithOnlyOk) {
  ASSERT_TRUE(d_.Board(1, 101, {{0, 201}, {1, 201}, {2, 202}, {3, 201}, {4, 202}, {5, 201}, {6, 201}, {7, 202}}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  DigTreasureBed::Tap(*page, 8);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return DigRewardBox::assigned.size() == 1; }));
  ui::UIHelper::CloseDialog("GetRewardDialog", true);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return !item::RecordingMsgDialog::Contents().empty(); }));
  EXPECT_EQ(item::RecordingMsgDialog::Contents(), std::vector<std::string>{"Board cleared"});
  EXPECT_FALSE(item::RecordingMsgDialog::LastCancel());
  EXPECT_TRUE(item::RecordingMsgDialog::LastOk());
}

// ---- Auto-dig ----

class DigTreasureAutoDigTest : public ::testing::Test {
 protected:
  DigTreasureAutoDigTest() : d_("testdata/server/digtreasure-auto.json") {}
  void SetUp() override {
    ASSERT_TRUE(d_.ok);
    ASSERT_TRUE(d_.Hold(10));
  }
  DigTreasureBed d_;
};

TEST_F(DigTreasureAutoDigTest, EachRewardPushStartsTheNextStepAndTheRewardsShowTogetherAtTheEnd) {
  ASSERT_TRUE(d_.Board(5, 101, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_autoDigBtn->Visible());
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  EXPECT_TRUE(page->_autoDig);
  EXPECT_TRUE(d_.Data().DigTreasureOnAutoDig);
  EXPECT_TRUE(page->_lock->Visible());
  EXPECT_EQ(page->_autoDigBtn->GetController("state")->SelectedIndex(), 1);
  EXPECT_TRUE(page->_autoDigBtn->GetTransition("diging")->Playing());
  // A tap on the covered board tips instead of digging.
  EXPECT_TRUE(page->_lock->FireClick());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); }));
  EXPECT_EQ(item::RecordingTipDialog::Texts().back(), ui::UITextSource::GetStr("StopAutoDigFirst"));
  // Three steps, one per push; the third finds the chosen treasure and ends auto-dig.
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return !page->_autoDig; }, std::chrono::milliseconds(15000)));
  EXPECT_EQ(d_.Digs().size(), 3u);
  EXPECT_EQ(page->_digPlays, 3);
  EXPECT_FALSE(page->_inAnim);
  EXPECT_FALSE(d_.Data().DigTreasureOnAutoDig);
  EXPECT_FALSE(page->_lock->Visible());
  EXPECT_EQ(page->_autoDigBtn->GetController("state")->SelectedIndex(), 0);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return !DigRewardBox::assigned.empty(); }));
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_TRUE(DigRewardBox::OneBox());
  EXPECT_TRUE(std::ranges::none_of(DigRewardBox::duringAutoDig, [](bool b) { return b; }))
      << "no reward dialog between the steps";
  const std::vector<pbproto::ItemShowInfo>& shown = DigRewardBox::assigned.back();
  ASSERT_EQ(shown.size(), 3u) << "the dig that found the treasure is shown too";
  EXPECT_EQ(shown[0].ItemID, 6001);
  EXPECT_EQ(shown[1].ItemID, 6002);
  EXPECT_EQ(shown[2].ItemID, 5001);
  EXPECT_TRUE(item::RecordingMsgDialog::Contents().empty()) << "the next-floor question waits for the reward dialog";
  DigRewardBox::close();
  EXPECT_TRUE(d_.Data().GetAutoDigItemInfos().empty());
  ui::UIHelper::CloseDialog("GetRewardDialog", true);
  ASSERT_TRUE(d_.bed.Loop().StepUntil([] { return !item::RecordingMsgDialog::Contents().empty(); }));
  EXPECT_EQ(item::RecordingMsgDialog::Contents().back(), "Found it");
}

TEST_F(DigTreasureAutoDigTest, SwitchedOffDuringAnEffectTheCellStaysUndugAndTheGatheredRewardsShowOnce) {
  ASSERT_TRUE(d_.Board(5, 101, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Data().GetAutoDigItemInfos().size() == 1; }));
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return page->_inAnim; })) << "the second step's effect";
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  EXPECT_FALSE(page->_autoDig);
  d_.bed.Loop().StepFrames(90);
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(d_.Digs().size(), 1u) << "the second cell was not sent";
  EXPECT_FALSE(page->_inAnim);
  EXPECT_TRUE(DigRewardBox::OneBox());
  ASSERT_EQ(DigRewardBox::assigned.back().size(), 1u);
  EXPECT_EQ(DigRewardBox::assigned.back()[0].ItemID, 6001);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog()->dialogName, "GetRewardDialog");
}

TEST_F(DigTreasureAutoDigTest, BelowTheUnlockFloorTheButtonIsHiddenAndWithoutAChoiceOneCellIsDug) {
  ASSERT_TRUE(d_.Board(4, 101, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->_autoDigBtn->Visible());
  ASSERT_TRUE(d_.Board(6, 0, {}));
  d_.bed.Loop().StepFrames(1);
  ASSERT_TRUE(page->_autoDigBtn->Visible());
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  EXPECT_FALSE(page->_autoDig) << "no grand treasure chosen: one dig, then auto-dig ends";
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Digs().size() == 1; }));
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(d_.Digs().size(), 1u);
  EXPECT_EQ(page->_digPlays, 0);
  EXPECT_FALSE(page->_autoDigBtn->GetTransition("diging")->Playing());
}

// An auto-dig step whose reward push never comes used to keep the page's step guard set for the
// page's life, so that every later auto-dig did nothing. The wait now ends with auto-dig, with the
// page, or after its time-out. Slot 3, the only cell left, is one the server never answers.
TEST_F(DigTreasureTemplateTest, AnUnansweredAutoDigStepIsReleasedWhenSwitchedOffOrTimedOut) {
  const std::vector<std::pair<int, int>> dug{{0, 201}, {1, 201}, {2, 202}, {4, 201}, {5, 202}, {6, 201}, {7, 201}, {8, 202}};
  ASSERT_TRUE(d_.Board(5, 101, dug));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Digs().size() == 1; }));
  EXPECT_EQ(d_.Digs()[0].Slot(), 3);
  EXPECT_TRUE(page->_inAnim) << "waiting for the reward push";
  // Switched off while waiting: the step lets go at once, and auto-dig can run again.
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  EXPECT_FALSE(page->_inAnim);
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Digs().size() == 2; }));
  ASSERT_TRUE(page->_inAnim);
  // Left alone, the step gives up after its time-out and auto-dig ends.
  d_.bed.Loop().StepFrames(static_cast<int>(DigTreasureTemplate::kAutoDigRewardTimeout * 60) + 10);
  EXPECT_FALSE(page->_inAnim);
  EXPECT_FALSE(page->_autoDig);
  EXPECT_FALSE(d_.Data().DigTreasureOnAutoDig);
  EXPECT_FALSE(page->_lock->Visible());
  // Closing the page during a wait releases it too.
  ASSERT_TRUE(page->_autoDigBtn->FireClick());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Digs().size() == 3; }));
  ASSERT_TRUE(page->_inAnim);
  ui::UIHelper::CloseDialog("DigTreasureTemplate", true);
  d_.bed.Loop().StepFrames(2);
  EXPECT_FALSE(page->_inAnim);
  EXPECT_FALSE(d_.Data().DigTreasureOnAutoDig);
  EXPECT_EQ(d_.Data().ItemRewardTcs.Status(), platform::TaskStatus::Canceled);
}

}  // namespace dig_treasure_template_test
}  // namespace activity
