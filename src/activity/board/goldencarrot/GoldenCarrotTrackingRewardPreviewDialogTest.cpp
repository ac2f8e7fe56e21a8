// The golden-carrot reward preview and the search's reward cell, over the package
// testdata/ui/Activity1023_GoldenCarrotTracking.json on the activity test bed: the floors grouped
// by nine rows from the highest down, each floor's golden-carrot and extra awards.
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "ui/testing/TapMask.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/goldencarrot/GoldenCarrotModule.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ItemTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace golden_carrot_preview_test {

constexpr int kNineFloors = 81;  // 81 rows
constexpr int kTenFloors = 82;   // 85 rows: the tenth floor has four

// Row 3 of every floor is its golden carrot (2002 x 50); floor 1's row 5 is a second kind (2005);
// rows 75 and 78 of floor 9 have extra awards, 75's of seven numbers.
std::string Rows(int count) {
  std::string csv =
      "ID,Floor,Award,Weight,IsGold,ExtraAward\nint32,int32,List<int32>,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n";
  for (int id = 1; id <= count; ++id) {
    std::string award = "\"" + std::to_string(3000 + id) + ",1\"";
    int gold = 0;
    if (id % 9 == 3) {
      award = "\"2002,50\"";
      gold = 1;
    }
    if (id == 5) {
      award = "\"2005,1\"";
      gold = 2;
    }
    std::string extra;
    if (id == 75) extra = "\"2001,3,1,2004,1,1,7\"";
    if (id == 78) extra = "\"2006,1,1\"";
    csv += std::to_string(id) + "," + std::to_string((id - 1) / 9 + 1) + "," + award + ",1," + std::to_string(gold) + "," +
           extra + "\n";
  }
  return csv;
}

class GoldenCarrotTrackingRewardPreviewDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGoldenCarrotTrackingComponents();
    bed_.Home().UseDialogs(GoldenCarrotTrackingTypes());
    ui::UITemplateRow& row = bed_.Home().Row("GoldenCarrotTrackingRewardPreviewDialog");
    row.Package = {kGoldenCarrotPackage};
    row.Component = "GoldenCarrotTrackingRewardPreviewDialog";
    row.MaskType = 1;  // over the modal mask, as the sample table's row has it
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_GoldenCarrotTracking.json"));
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n81,1123,1\n82,1123,2\n83,1123,3\n");
    bed_.NestedShared(kNineFloors, &config::ActivitySeason::ActivityGoldenCarrotTable, Rows(81));
    bed_.NestedShared(kTenFloors, &config::ActivitySeason::ActivityGoldenCarrotTable, Rows(85));
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n2001,1\n2002,1\n2004,1\n2005,1\n2006,1\n");
    player::PlayerTestBed::LoadTexts("GoldenCarrotTrackingLevelAward,Floor {0}\nGoldenCarrotTrackingLevelExtraAward,Extra\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("GoldenCarrotTrackingRewardPreviewDialog", true);
    bed_.Loop().StepFrames(2);
    config::ItemTable::Instance().Unload();
    player::PlayerTestBed::LoadTexts();
  }
  std::shared_ptr<GoldenCarrotTrackingRewardPreviewDialog> Open(int season) {
    auto task = GoldenCarrotTrackingViewHelper::OpenRewardPreviewDialog(ActParam(season));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = std::dynamic_pointer_cast<GoldenCarrotTrackingRewardPreviewDialog>(task.Result());
    if (!dialog || !bed_.Loop().StepUntil([&] { return dialog->state == ui::State::Visible; })) return nullptr;
    return dialog;
  }
  static GoldenCarrotTrackingReward* Line(const GoldenCarrotTrackingRewardPreviewDialog& d, int index) {
    return dynamic_cast<GoldenCarrotTrackingReward*>(d._list->GetItemAt(index));
  }
  // (item id, state page) of each cell of a list of reward cells.
  static std::vector<std::pair<int, int>> Cells(const platform::GList& list) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < list.NumItems(); ++i) {
      auto* cell = dynamic_cast<GoldenCarrotItem*>(list.GetItemAt(i));
      if (!cell) return {};
      out.emplace_back(cell->_item->itemId, cell->_state->SelectedIndex());
    }
    return out;
  }

  ActivityTestBed bed_;
};

TEST_F(GoldenCarrotTrackingRewardPreviewDialogTest, EightyOneRowsAreNineFloorsFromTheHighestDown) {
  auto d = Open(kNineFloors);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_processedDataList.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(d->_processedDataList[i].Level, static_cast<int>(8 - i));
    EXPECT_EQ(d->_processedDataList[i].NormalRewards.size(), 9u);
  }
  EXPECT_EQ(d->_processedDataList[0].NormalRewards.front()->ID, 73);
  ASSERT_EQ(d->_processedDataList[0].ExtraRewardItems.size(), 2u);
  EXPECT_EQ(d->_processedDataList[0].ExtraRewardItems.front()->ID, 75);
  EXPECT_EQ(d->_list->NumItems(), 9);

  // Floor 9: its golden carrot's award, and two extra cells from the first extra row's seven
  // numbers (the seventh and the second row are not shown). In the preview every cell looks plain.
  GoldenCarrotTrackingReward* top = Line(*d, 0);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->_awardText->Text(), "Floor 9");
  EXPECT_EQ(top->_type->SelectedIndex(), 1);
  EXPECT_EQ(Cells(*top->_list), (std::vector<std::pair<int, int>>{{2002, 0}}));
  EXPECT_EQ(Cells(*top->_list1), (std::vector<std::pair<int, int>>{{2001, 0}, {2004, 0}}));
  EXPECT_EQ(top->_extraAwardText->Text(), "Extra");
  // Floor 1: the awards by kind, highest first; no extra awards.
  GoldenCarrotTrackingReward* bottom = Line(*d, 8);
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->_awardText->Text(), "Floor 1");
  EXPECT_EQ(bottom->_type->SelectedIndex(), 0);
  ASSERT_EQ(bottom->_normalRewards.size(), 2u);
  EXPECT_EQ(bottom->_normalRewards[0].ID(), 2005);
  EXPECT_EQ(bottom->_normalRewards[0].Param1(), 2);
  EXPECT_EQ(bottom->_normalRewards[1].ID(), 2002);
  EXPECT_EQ(bottom->_normalRewards[1].Num(), 50);
  EXPECT_EQ(bottom->_list1->NumItems(), 0);
  ASSERT_TRUE(d->_closeBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [] { return !ui::UIDialogManager::Instance().GetDialog("GoldenCarrotTrackingRewardPreviewDialog"); }));
}

TEST_F(GoldenCarrotTrackingRewardPreviewDialogTest, EightyFiveRowsMakeATenthFloorOfFourShownFirst) {
  auto d = Open(kTenFloors);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_processedDataList.size(), 10u);
  EXPECT_EQ(d->_processedDataList[0].Level, 9);
  ASSERT_EQ(d->_processedDataList[0].NormalRewards.size(), 4u);
  EXPECT_EQ(d->_processedDataList[0].NormalRewards.front()->ID, 82);
  EXPECT_EQ(d->_processedDataList[0].NormalRewards.back()->ID, 85);
  EXPECT_EQ(d->_processedDataList[9].Level, 0);
  GoldenCarrotTrackingReward* top = Line(*d, 0);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->_awardText->Text(), "Floor 10");
  EXPECT_EQ(Cells(*top->_list), (std::vector<std::pair<int, int>>{{2002, 0}}));
  EXPECT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [] { return !ui::UIDialogManager::Instance().GetDialog("GoldenCarrotTrackingRewardPreviewDialog"); }));
}

TEST_F(GoldenCarrotTrackingRewardPreviewDialogTest, ASeasonWithoutRowsShowsNoFloor) {
  auto d = Open(83);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_processedDataList.empty());
  EXPECT_EQ(d->_list->NumItems(), 0);
}

// The cell's state page is the reward's kind; a negative kind keeps the page it has.
TEST_F(GoldenCarrotTrackingRewardPreviewDialogTest, TheRewardCellsStatePageIsTheKind) {
  auto made =
      std::dynamic_pointer_cast<GoldenCarrotItem>(platform::UIPackage::CreateObject(kGoldenCarrotPackage, "GoldenCarrot_Item"));
  ASSERT_TRUE(made);
  made->SetItem(item::ItemWrapInfo(2001, 3, 2), true);
  EXPECT_EQ(made->_item->itemId, 2001);
  EXPECT_EQ(made->_state->SelectedIndex(), 2);
  made->SetItem(item::ItemWrapInfo(2002, 1, -1), false);
  EXPECT_EQ(made->_item->itemId, 2002);
  EXPECT_EQ(made->_state->SelectedIndex(), 2);
  made->SetState(7);
  EXPECT_EQ(made->_state->SelectedIndex(), 2) << "no such page";
  made->SetState(1);
  EXPECT_EQ(made->_state->SelectedIndex(), 1);
  made->SetIcon("ui://i/x");
  EXPECT_EQ(made->_item->icon->Url(), "ui://i/x");
}

}  // namespace golden_carrot_preview_test
}  // namespace activity
