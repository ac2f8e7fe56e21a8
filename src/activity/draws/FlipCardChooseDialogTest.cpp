// The card flip's grand-prize choice and odds on the activity test bed against the local game
// server: wins left and level locks, the choice sent and confirmed by the server's push, a tap on
// the chosen prize sending nothing, and the odds' shares of the weights.
#include <gtest/gtest.h>

#include <string>

#include "activity/draws/FlipCardChooseDialog.h"
#include "activity/draws/FlipCardProbabilityDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/draws/testing/FlipCardTestBed.h"
#include "config/ActivityPainterBoxTable.h"
#include "config/ActivityPainterFinalItemTable.h"
#include "config/ActivitySeasonTable.h"
#include "item/UnitItem.h"
#include "net/messages/spring.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace flip_card_choose_dialog_test {

class FlipCardChooseDialogTest : public ::testing::Test {
 protected:
  FlipCardChooseItem* Cell(FlipCardChooseDialog& d, int i) { return dynamic_cast<FlipCardChooseItem*>(d._list->GetItemAt(i)); }

  FlipCardTestBed bed_;
};

TEST_F(FlipCardChooseDialogTest, PrizesShowWinsLeftOrTheirLevelAndTheServerConfirmsTheChoice) {
  // Level 2; prize 11 (two wins) won twice, 12 needs level 3, 13 can be won once; no choice yet.
  ASSERT_TRUE(
      bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 2, "FinalAwardList": [{"ID": 11, "Num": 2}, {"ID": 12, "Num": 0}])"));
  auto d = bed_.Open<FlipCardChooseDialog>("FlipCardChooseDialog");
  ASSERT_TRUE(d && d->_list);
  d->Assign(FlipCardTestBed::kSeason, 2);
  EXPECT_EQ(d->_selectIndex, -1);
  ASSERT_EQ(d->_list->NumItems(), 3);
  struct Want {
    int id, page;
    const char* text;
    std::int32_t item;
  } const want[] = {{11, 1, "left 0", 2001}, {12, 2, "from level 3", 2002}, {13, 0, "left 1", 2001}};
  for (int i = 0; i < 3; ++i) {
    FlipCardChooseItem* cell = Cell(*d, i);
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(cell->_id, want[i].id) << i;
    EXPECT_EQ(cell->_state->SelectedIndex(), want[i].page) << i;
    EXPECT_EQ(cell->_content->Text(), want[i].text) << i;
    EXPECT_EQ(cell->_item->itemId, want[i].item) << i;
    EXPECT_FALSE(cell->_selectBtn->Selected()) << "no choice pushed yet: " << i;
  }

  // A tap on prize 13 selects it at once and sends the choice; the server's push confirms it.
  EXPECT_TRUE(Cell(*d, 2)->_click->FireClick());
  EXPECT_TRUE(Cell(*d, 2)->_selectBtn->Selected());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_selectIndex == 2; }));
  EXPECT_EQ(bed_.Requests(), 1u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(*d, i)->_selectBtn->Selected(), i == 2) << i;

  // The chosen prize again: its tip, nothing sent. The locked one is still sent: the server decides.
  EXPECT_TRUE(Cell(*d, 2)->_click->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Requests(), 1u);
  EXPECT_TRUE(Cell(*d, 1)->_click->FireClick());
  bed_.Loop().StepFrames(3);
  auto sent = bed_.Bed().Sent<pbproto::ActivitySpringPainterDrawRequest>("ActivitySpringPainterDrawRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].FinalAwardIdx(), 13);
  EXPECT_EQ(sent[1].FinalAwardIdx(), 12);
  EXPECT_EQ(sent[1].DrawType, pbproto::ActivitySpringPainterDrawType::SpringPainterReqSelectFinalAward);

  EXPECT_TRUE(d->_okBtn->FireClick());
  bed_.Loop().StepFrames(10);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("FlipCardChooseDialog"));
}

// The prize table loaded again while the choice shows (12 open from level 0, 13 taken away): the
// list drawn again shows 12's new state and leaves 13's cell as it was.
TEST_F(FlipCardChooseDialogTest, ARedrawAfterAReloadOfThePrizesReadsTheNewRows) {
  ASSERT_TRUE(bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 2, "FinalAwardList": [])"));
  auto d = bed_.Open<FlipCardChooseDialog>("FlipCardChooseDialog");
  ASSERT_TRUE(d && d->_list);
  d->Assign(FlipCardTestBed::kSeason, 2);
  ASSERT_EQ(d->_list->NumItems(), 3);
  ASSERT_EQ(Cell(*d, 1)->_state->SelectedIndex(), 2) << "12 needs level 3";
  bed_.Bed().Nested(
      FlipCardTestBed::kSeason, &config::ActivitySeason::ActivityPainterFinalItemTable,
      "ID,NeedLevel,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n11,0,2,\"2001,5\"\n12,0,1,\"2002,6\"\n");
  d->_list->RefreshVirtualList();
  EXPECT_EQ(Cell(*d, 1)->_state->SelectedIndex(), 0) << "12 is open from level 0 now";
  EXPECT_EQ(Cell(*d, 2)->_id, 13) << "13 is gone: its cell is left as it was";
}

// The wins of a prize are the server's count: the wins left are held at the int's end.
TEST_F(FlipCardChooseDialogTest, AWinCountAtTheIntsEndLeavesTheWinsLeftHeld) {
  ASSERT_TRUE(bed_.Board(R"(, "isInit": true, "Round": 1, "Level": 2, "FinalAwardList": [{"ID": 11, "Num": -2147483648}])"));
  auto d = bed_.Open<FlipCardChooseDialog>("FlipCardChooseDialog");
  ASSERT_TRUE(d && d->_list);
  d->Assign(FlipCardTestBed::kSeason, 2);
  ASSERT_GE(d->_list->NumItems(), 1);
  FlipCardChooseItem* cell = Cell(*d, 0);
  ASSERT_TRUE(cell && cell->_id == 11);
  EXPECT_EQ(cell->_content->Text(), "left 2147483647");
}

TEST_F(FlipCardChooseDialogTest, OddsShowEachRowsShareOfTheWeights) {
  const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(FlipCardTestBed::kSeason);
  ASSERT_TRUE(season && season->ActivityPainterBoxTable());
  auto d = bed_.Open<FlipCardProbabilityDialog>("FlipCardProbabilityDialog");
  ASSERT_TRUE(d && d->_list);
  d->Assign(season->ActivityPainterBoxTable());
  EXPECT_FLOAT_EQ(d->allRate, 4.0f);
  ASSERT_EQ(d->_list->NumItems(), 3);
  const char* const want[] = {"25.00%", "25.00%", "50.00%"};
  for (int i = 0; i < 3; ++i) {
    platform::GComponent* cell = d->_list->GetItemAt(i)->AsCom();
    auto* text = dynamic_cast<platform::GTextField*>(cell->GetChild("content"));
    ASSERT_TRUE(text) << i;
    EXPECT_EQ(text->Text(), want[i]) << i;
  }
  auto* third = dynamic_cast<item::UnitItem*>(d->_list->GetItemAt(2)->AsCom()->GetChild("item"));
  ASSERT_TRUE(third);
  EXPECT_EQ(third->itemId, 2002);
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(10);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("FlipCardProbabilityDialog"));
}

}  // namespace flip_card_choose_dialog_test
}  // namespace activity
