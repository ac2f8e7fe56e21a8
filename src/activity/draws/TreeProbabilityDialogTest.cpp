// The dream-tree odds over the board the server pushed: each tier's share of the remaining
// weight, each item's share of its tier, a full board and the mask.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/ActParam.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/TreeProbabilityDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "item/UnitItem.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace tree_probability_dialog_test {

class TreeProbabilityDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tier 1: one slot of weight 10, one item; tier 2: four slots of weight 5, a Drops list of
    // seven numbers (two items, the seventh ignored); tier 3: three slots of weight 10.
    bed_.LoadSeason(
        "1,Grand,\"2001,1,1\",1,10,m,d,e,s\n"
        "2,Fine,\"2001,2,30,2002,1,10,7\",4,5,m,d,e,s\n"
        "3,Plain,\"2002,5,1\",3,10,m,d,e,s\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void Board(const std::string& balls) {
    ASSERT_TRUE(bed_.Bed().Deliver("ActivityButterflyInfoNotify",
                                   R"({"ActivityID": 1015, "Turn": 1, "isInit": true, "ReceivedBallList": [)" + balls + "]}"));
  }
  std::shared_ptr<TreeProbabilityDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TreeProbabilityDialog>("TreeProbabilityDialog", std::any(ActParam(15, 2, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  TreeUnitInfo* Row(TreeProbabilityDialog& d, int i) {
    return d._widget && d._widget->_list ? dynamic_cast<TreeUnitInfo*>(d._widget->_list->GetItemAt(i)) : nullptr;
  }
  static std::string Text(platform::GComponent* cell, const char* child) {
    auto* t = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild(child)) : nullptr;
    return t ? t->Text() : "<none>";
  }

  DreamTreeTestBed bed_;
};

TEST_F(TreeProbabilityDialogTest, TiersShareTheRemainingWeightAndItemsTheirTiersWeights) {
  // Tier 2 has position 1 taken twice and position 9 (past its slots): one slot gone, three left;
  // tier 1 is fully taken. Remaining weight: 0 + 3 x 5 + 3 x 10 = 45.
  Board(R"({"QualityId": 1, "Pos": 0}, {"QualityId": 2, "Pos": 1}, {"QualityId": 2, "Pos": 1}, {"QualityId": 2, "Pos": 9})");
  auto d = Open();
  ASSERT_TRUE(d && d->_widget);
  EXPECT_EQ(d->_actParam, ActParam(15, 2, 0));
  EXPECT_EQ(d->_widget->Count, 45);
  ASSERT_EQ(d->_widget->_list->NumItems(), 3);
  struct Want {
    const char* title;
    const char* chance;
  } const want[] = {{"Tier Grand", "0.00%"}, {"Tier Fine", "33.33%"}, {"Tier Plain", "66.67%"}};
  for (int i = 0; i < 3; ++i) {
    TreeUnitInfo* row = Row(*d, i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->_title->Text(), want[i].title) << i;
    EXPECT_EQ(row->_num->Text(), want[i].chance) << i;
  }
  TreeUnitInfo* fine = Row(*d, 1);
  ASSERT_EQ(fine->_items.size(), 2u);
  EXPECT_EQ(fine->Count, 40);
  ASSERT_EQ(fine->_itemList->NumItems(), 2);
  auto* first = fine->_itemList->GetItemAt(0)->AsCom();
  EXPECT_EQ(Text(first, "probability"), "75.00%");
  EXPECT_EQ(Text(fine->_itemList->GetItemAt(1)->AsCom(), "probability"), "25.00%");
  auto* unit = dynamic_cast<item::UnitItem*>(first->GetChild("item"));
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->itemId, 2001);

  // Weights whose sum does not fit 32 bits still share their tier.
  fine->Assign({2001, 1, 2000000000, 2002, 1, 2000000000});
  EXPECT_EQ(fine->Count, 4000000000);
  EXPECT_EQ(Text(fine->_itemList->GetItemAt(0)->AsCom(), "probability"), "50.00%");
  EXPECT_EQ(Text(fine->_itemList->GetItemAt(1)->AsCom(), "probability"), "50.00%");
}

TEST_F(TreeProbabilityDialogTest, AFullBoardShowsNoChanceAndTheMaskCloses) {
  Board(R"({"QualityId": 1, "Pos": 0}, {"QualityId": 2, "Pos": 0}, {"QualityId": 2, "Pos": 1}, {"QualityId": 2, "Pos": 2},
           {"QualityId": 2, "Pos": 3}, {"QualityId": 3, "Pos": 0}, {"QualityId": 3, "Pos": 1}, {"QualityId": 3, "Pos": 2})");
  auto d = Open();
  ASSERT_TRUE(d && d->_widget);
  EXPECT_EQ(d->_widget->Count, 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Row(*d, i)) << i;
    EXPECT_EQ(Row(*d, i)->_num->Text(), "0.00%") << i;
  }
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("TreeProbabilityDialog"));
}

}  // namespace tree_probability_dialog_test
}  // namespace activity
