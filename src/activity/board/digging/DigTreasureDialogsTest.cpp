// The grand-treasure choice and the floor's reward list, opened from the board page on the
// activity test bed; the pick of 101 is answered by testdata/server/digtreasure.json.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activity/board/digging/DigTreasureDialogs.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "activity/testing/DigTreasureTestBed.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace dig_treasure_dialogs_test {

class DigTreasureDialogsTest : public ::testing::Test {
 protected:
  DigTreasureDialogsTest() : d_("testdata/server/digtreasure.json") {}
  void SetUp() override { ASSERT_TRUE(d_.ok); }
  template <class T>
  std::shared_ptr<T> Opened(const char* name) {
    std::shared_ptr<T> dialog;
    d_.bed.Loop().StepUntil([&] {
      dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return dialog && dialog->state == ui::State::Visible;
    });
    return dialog;
  }
  static DigTreasureChooseItem* Line(DigTreasureChooseTemplate& choice, int i) {
    return dynamic_cast<DigTreasureChooseItem*>(choice._list->GetChildAt(i));
  }
  static DigTreasureRewardItem* Line(DigTreasureRewardDialog& list, int i) {
    return dynamic_cast<DigTreasureRewardItem*>(list._list->GetChildAt(i));
  }
  static void TapLine(DigTreasureChooseItem& line) { EXPECT_TRUE(line._click->FireClick()); }
  std::size_t Picks() { return d_.Sent(pbproto::TreasureReqType::TreasureReqSelect).size(); }

  DigTreasureBed d_;
};

TEST_F(DigTreasureDialogsTest, EachGrandTreasureShowsWhatIsLeftOrTheFloorItNeedsAndAnyTapIsSent) {
  // Floor 5 offers 101 (won twice of 2) and 103 (from floor 6 on).
  ASSERT_TRUE(d_.Board(5, 0, {}, 0, R"({"ID": 101, "Num": 2})"));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_btnTreasure->FireClick());
  auto choice = Opened<DigTreasureChooseTemplate>("DigTreasureChooseTemplate");
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->_dataList.size(), 2u);
  EXPECT_EQ(choice->_selectIndex, -1);
  struct Case {
    int line, id, page;
    const char* text;
  };
  for (const Case& c : {Case{0, 101, 1, "left 0"}, Case{1, 103, 2, "from floor 6"}}) {
    DigTreasureChooseItem* line = Line(*choice, c.line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->_data->ID, c.id);
    EXPECT_EQ(line->_state->SelectedIndex(), c.page) << c.id;
    EXPECT_EQ(line->_content->Text(), c.text) << c.id;
    EXPECT_EQ(line->_item->itemId, c.id == 101 ? 5001 : 5003);
    EXPECT_FALSE(line->_selectBtn->Selected());
  }
  // Neither can be won here, yet the line's state is not tested: each tap is sent, and refusing
  // it is the server's.
  TapLine(*Line(*choice, 1));
  EXPECT_TRUE(Line(*choice, 1)->_selectBtn->Selected());
  TapLine(*Line(*choice, 0));
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  const auto picks = d_.Sent(pbproto::TreasureReqType::TreasureReqSelect);
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].Param1(), 103);
  EXPECT_EQ(picks[1].Param1(), 101);
  // On floor 6 the treasure that needs it is available.
  ASSERT_TRUE(d_.Board(6, 0, {}));
  d_.bed.Loop().StepFrames(1);
  EXPECT_EQ(Line(*choice, 1)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Line(*choice, 1)->_content->Text(), "left 1");
}

// The season's treasure table loaded again while the choice shows: the next render draws each line
// from the new load, and a line whose treasure the reload took away is left as it is.
TEST_F(DigTreasureDialogsTest, AChoiceRenderAfterAReloadOfTheTreasureTableDrawsTheNewRows) {
  ASSERT_TRUE(d_.Board(5, 0, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_btnTreasure->FireClick());
  auto choice = Opened<DigTreasureChooseTemplate>("DigTreasureChooseTemplate");
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->_dataList, (std::vector<std::int32_t>{101, 103}));
  d_.bed.NestedShared(
      kSeason, &config::ActivitySeason::ActivityTreasureItemTable,
      "ID,NeedIndex,Num,Weight,Award\nint32,int32,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n101,0,2,1,\"5002,1\"\n");
  choice->_list->RefreshVirtualList();
  ASSERT_TRUE(Line(*choice, 0) && Line(*choice, 1));
  EXPECT_EQ(Line(*choice, 0)->_item->itemId, 5002);
  EXPECT_EQ(Line(*choice, 1)->_item->itemId, 5003) << "103 is gone: its line is left as drawn";
}

TEST_F(DigTreasureDialogsTest, APickIsSentAndTheServersPushMovesTheSelection) {
  ASSERT_TRUE(d_.Board(1, 0, {}));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  page->ClickChoose();
  auto choice = Opened<DigTreasureChooseTemplate>("DigTreasureChooseTemplate");
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->_dataList.size(), 3u) << "101, 102 and 103 in table order";
  TapLine(*Line(*choice, 0));
  EXPECT_TRUE(Line(*choice, 0)->_selectBtn->Selected());
  ASSERT_TRUE(d_.bed.Loop().StepUntil([&] { return d_.Data().SelectId == 101; }));
  d_.bed.Loop().StepFrames(1);
  ASSERT_EQ(Picks(), 1u);
  EXPECT_EQ(d_.Sent(pbproto::TreasureReqType::TreasureReqSelect)[0].Param1(), 101);
  EXPECT_EQ(choice->_selectIndex, 0);
  EXPECT_TRUE(Line(*choice, 0)->_selectBtn->Selected());
  EXPECT_FALSE(Line(*choice, 1)->_selectBtn->Selected());
  EXPECT_EQ(page->_state->SelectedIndex(), 0) << "the page shows the choice";
  // The chosen line again: its tip, no request.
  TapLine(*Line(*choice, 0));
  // Another pick the server does not answer: the selection follows the server on its next push.
  TapLine(*Line(*choice, 1));
  EXPECT_TRUE(Line(*choice, 1)->_selectBtn->Selected());
  d_.bed.Loop().Settle(std::chrono::milliseconds(50));
  EXPECT_EQ(Picks(), 2u);
  EXPECT_EQ(d_.Data().SelectId, 101) << "a refused pick changes nothing";
  ASSERT_TRUE(d_.Board(1, 101, {}));
  d_.bed.Loop().StepFrames(1);
  EXPECT_TRUE(Line(*choice, 0)->_selectBtn->Selected());
  EXPECT_FALSE(Line(*choice, 1)->_selectBtn->Selected());
  ASSERT_TRUE(choice->_okBtn->FireClick());
  d_.bed.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("DigTreasureChooseTemplate", true));
}

TEST_F(DigTreasureDialogsTest, TheRewardListPutsTheChosenTreasureFirstWithWhatIsStillHidden) {
  ASSERT_TRUE(d_.Board(1, 0, {}, 0, "", R"({"ID": 202, "Num": 1})"));
  auto page = d_.Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_btnInfo->FireClick());
  auto list = Opened<DigTreasureRewardDialog>("DigTreasureRewardDialog");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->_ids, (std::vector<std::int32_t>{0, 201, 202}));
  EXPECT_EQ(Line(*list, 0)->_isEmpty->SelectedIndex(), 1) << "no treasure chosen: an empty first line";
  EXPECT_EQ(Line(*list, 0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Line(*list, 1)->_content->Text(), "3/3");
  EXPECT_EQ(Line(*list, 1)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Line(*list, 2)->_content->Text(), "1/2");
  EXPECT_EQ(Line(*list, 2)->_num->SelectedIndex(), 0);
  ui::UIHelper::CloseDialog("DigTreasureRewardDialog", true);
  d_.bed.Loop().StepFrames(2);
  // The chosen treasure counts 1 until it is dug, whatever its stock; a find dug out shows none left.
  struct Case {
    const char* opened;
    const char* first;
    int firstNum;
    const char* second;
  };
  for (const Case& c : {Case{"", "1/1", 0, "3/3"}, Case{R"({"ID": 101, "Num": 1}, {"ID": 201, "Num": 3})", "0/1", 1, "0/3"}}) {
    ASSERT_TRUE(d_.Board(1, 101, {}, 0, "", c.opened));
    page->ClickInfo();
    list = Opened<DigTreasureRewardDialog>("DigTreasureRewardDialog");
    ASSERT_TRUE(list);
    EXPECT_EQ(Line(*list, 0)->_isEmpty->SelectedIndex(), 0);
    EXPECT_EQ(Line(*list, 0)->_content->Text(), c.first);
    EXPECT_EQ(Line(*list, 0)->_num->SelectedIndex(), c.firstNum);
    EXPECT_EQ(Line(*list, 1)->_content->Text(), c.second);
    ui::UIHelper::CloseDialog("DigTreasureRewardDialog", true);
    d_.bed.Loop().StepFrames(2);
  }
}

}  // namespace dig_treasure_dialogs_test
}  // namespace activity
