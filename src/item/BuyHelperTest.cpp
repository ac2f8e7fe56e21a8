#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemSourceDialog.h"
#include "item/testing/ItemTestBed.h"
#include "ui/UIDialogManager.h"

namespace item {
namespace {

// The login of the items script: 50 of currency 1; herbs (2001) 3 + 4 in two stacks, 35 shards (4001).
class BuyHelperTest : public ::testing::Test {
 protected:
  BuyHelperTest() {
    // A second currency (9) that the money push never names.
    config::ItemTable::Instance().Unload();
    player::LoadCsvText(config::ItemTable::Instance(),
                        ReadFixture("items/Item.csv") + "9,Stars,100,3,,Far,0,0,0,,0,1,icon/star,0,0\n");
    bed_.LogIn("t-ann");
  }
  std::shared_ptr<ItemSourceDialog> SourceBox() {
    return std::dynamic_pointer_cast<ItemSourceDialog>(ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog"));
  }
  ItemTestBed bed_;
};

TEST_F(BuyHelperTest, OwnershipCountsCurrenciesAndBagItemsAlike) {
  struct Case {
    std::int32_t id;
    std::int64_t owned;
  };
  for (const Case& c : {Case{1, 50}, Case{2001, 7}, Case{4001, 35}, Case{9, 0}, Case{777, 0}}) {
    EXPECT_EQ(BuyHelper::GetMoneyNum(bed_.Agent(), c.id), c.owned) << c.id;
    EXPECT_TRUE(BuyHelper::IsEnoughBuy(bed_.Agent(), c.id, c.owned)) << c.id;
    EXPECT_FALSE(BuyHelper::IsEnoughBuy(bed_.Agent(), c.id, c.owned + 1)) << c.id;
  }
  EXPECT_TRUE(BuyHelper::IsEnoughAddExtraBuy(bed_.Agent(), 2001, 10, 3));
  EXPECT_FALSE(BuyHelper::IsEnoughAddExtraBuy(bed_.Agent(), 2001, 10, 2));
}

TEST_F(BuyHelperTest, CostListsCheckWholePairsOnly) {
  struct Case {
    std::vector<std::int32_t> list;
    bool enough;
  };
  const Case cases[] = {
      {{}, true},
      {{777}, true},           // one entry: no pair
      {{2001, 7, 777}, true},  // the odd trailing entry is ignored
      {{2001, 7, 1, 50}, true},
      {{2001, 7, 1, 51}, false},
      {{777, 0}, true},  // no row owns 0, which a need of 0 meets
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuyHelper::IsEnoughBuyList(bed_.Agent(), c.list, false), c.enough) << c.list.size();
  }
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(SourceBox(), nullptr);  // no jumps asked for
}

TEST_F(BuyHelperTest, TwoShortPairsOpenTheSourceOfTheFirstOnly) {
  const std::vector<std::int32_t> cost{1, 60, 2001, 8};
  EXPECT_FALSE(BuyHelper::IsEnoughBuyList(bed_.Agent(), cost, true));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return SourceBox() != nullptr; }));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(SourceBox()->_info.ID(), 1);
}

}  // namespace
}  // namespace item
