// The celebration box on the activity test bed against the local game server: the box page's
// guaranteed range, extra pool and owned count, the count chooser's maximum per kind of box and
// its slider, and the opening played as a player does: with the skip switch the item use goes at
// once, without it after the whole seconds of the opening time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/events/CelebrationDialog.h"
#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/PawnShopTestParts.h"
#include "config/ActivityLoopTable.h"
#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "data/params/ActivityEvents.h"
#include "item/ItemData.h"
#include "item/ItemDetailTipDialog.h"
#include "item/UnitItem.h"
#include "net/messages/item.pb.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace detail_CelebrationTest {

using namespace detail_PawnShopTestParts;

// Box 7701 (an activity box of drop group 900: guaranteed items 1 to 3, extra items 4 and 5),
// ordinary gift 7702, compose items 7703 (10 shards a unit) and 7705 (Compose 0), timed select gift 7704.
class CelebrationTest : public ::testing::Test {
 protected:
  CelebrationTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    UseScreens(bed_, {"CelebrationDialog", "CelebrationOpenBoxDialog"}, {"ActivityCelebration", "Common"});
    item::UnitItem::Register("ui://Common/Unit_Item");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Name,Type,SubType,Value1,Values,Compose\nint32,string,int32,ItemSubType,int32,List<int32>,int32\na,b,"
                        "c,d,e,f,g\n,,,,,,\n"
                        "1,Gold,1,0,0,,0\n2,Gem,1,0,0,,0\n3,Tea,1,0,0,,0\n4,Cake,1,0,0,,0\n5,Pie,1,0,0,,0\n"
                        "7701,Box,1,7001,900,,0\n7702,Gift,1,0,0,\"1,5,2,6\",0\n7703,Shard,1,5001,0,,10\n7704,Timed,1,4004,0,,"
                        "0\n7705,Odd,1,5002,0,,0\n");
    player::LoadCsvText(config::DropTable::Instance(),
                        "ID,Group,ItemID,MinNum,MaxNum\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "900,1,1,50,80\n900,1,2,10,20\n900,1,3,20,30\n900,2,4,1,1\n900,3,5,2,4\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1050,1\n");
    bed_.Nested(61, &config::ActivitySeason::ActivityLoopTable,
                "ID,Name,CostId\nint32,string,List<int32>\na,b,c\n,,\n1050,Celebration,7701\n");
    bed_.Agent().Get<item::ItemData>();
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(PushDaySeason(bed_, 61, 1050));
    for (const char* name : {"ActivityCelebration", "Common"}) {
      ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json")) << name;
    }
    ActivityTemplateData::ActivitySeasonId = 61;
    savedOpenTime_ = config::ClientParameterTable::CelebrationOpenTime;
    config::ClientParameterTable::CelebrationOpenTime = 1.7f;
  }
  void TearDown() override {
    config::ClientParameterTable::CelebrationOpenTime = savedOpenTime_;
    ActivityTemplateData::ActivitySeasonId = -1;
    config::ItemTable::Instance().Unload();
    config::DropTable::Instance().Unload();
  }
  void Hold(int id, int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "box-1", "ItemID": )" +
                                               std::to_string(id) + R"(, "Num": )" + std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    return OpenScreen<T>(bed_, name);
  }
  template <class T>
  std::shared_ptr<T> Find(const char* name) {
    return FindScreen<T>(name);
  }
  std::size_t Uses() { return bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size(); }

  ActivityTestBed bed_;
  float savedOpenTime_ = 0;
};

TEST_F(CelebrationTest, GiftListsSplitTheDropGroupsAndPlainGiftsGiveTheirPairs) {
  EXPECT_EQ(CelebrationDialog::GetGiftList(7701, true).size(), 3u);
  const auto extra = CelebrationDialog::GetGiftList(7701, false);
  ASSERT_EQ(extra.size(), 2u);
  EXPECT_EQ(extra[1].MaxNum(), 4) << "a drop row keeps its largest count";
  EXPECT_EQ(CelebrationDialog::GetGiftList(7702, true).size(), 2u);
  EXPECT_EQ(CelebrationDialog::GetGiftList(7702, false).size(), 2u) << "a plain gift has no pool of its own";
  EXPECT_TRUE(CelebrationDialog::GetGiftList(9999, true).empty());
}

TEST_F(CelebrationTest, TheChooserOffersAtMostWhatTheKindOfBoxAllows) {
  auto chooser = Open<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog");
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(chooser->_bar);
  const struct {
    int item;
    int held;
    int max;
  } cases[] = {{7701, 35, 20}, {7701, 7, 7}, {7703, 35, 3}, {7705, 35, 0}, {7704, 5, 0}, {7701, 1, 1}};
  for (const auto& c : cases) {
    chooser->Assign("u", c.item, c.held, {});
    EXPECT_EQ(chooser->_itemTotalNum, c.max) << c.item << " " << c.held;
    EXPECT_EQ(chooser->_itemNum, c.max);
    EXPECT_EQ(chooser->_barText->Text(), std::to_string(c.max) + "/" + std::to_string(c.max));
    EXPECT_EQ(chooser->_bar->CanDrag(), c.max > 1);
  }
  chooser->Assign("u", 7701, 35, {});
  chooser->_bar->Drag(0);
  EXPECT_EQ(chooser->_itemNum, 1) << "the slider goes back to 1";
  EXPECT_EQ(chooser->_bar->Value(), 1);
  chooser->OnMinus();
  EXPECT_EQ(chooser->_itemNum, 1);
  chooser->_bar->Drag(12.8);
  EXPECT_EQ(chooser->_itemNum, 12);
  chooser->OnAdd();
  EXPECT_EQ(chooser->_barText->Text(), "13/20");

  chooser->Assign("u", 7704, 5, {});
  chooser->OnOk();  // nothing to open: a message box, the chooser stays
  EXPECT_TRUE(Find<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog"));
}

// The player holds 35 boxes: the page shows the range 10~50 and 35 owned; the chooser offers 20;
// with the skip switch the use goes at once, without it after the whole second of the 1.7 s opening.
// The guaranteed reward and each cell of the extra pool show their item's tip when tapped.
TEST_F(CelebrationTest, ATapOnARewardCellShowsItsItemsTip) {
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemDetailTipDialog>("ItemDetailTipDialog")});
  ui::UITemplateRow& tip = bed_.Home().Row("ItemDetailTipDialog");
  tip.Package = {"ActivityCelebration"};
  tip.Component = "CelebrationOpenBoxDialog";
  Hold(7701, 35);
  auto page = Open<CelebrationDialog>("CelebrationDialog");
  ASSERT_TRUE(page && page->_item && page->_giftlist);
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(page->_giftlist->NumItems(), 2);
  const struct {
    const char* what;
    platform::GObject* cell;
    std::int32_t itemId;
  } cells[] = {{"the guaranteed reward", page->_item, 3},
               {"the pool's first", page->_giftlist->GetItemAt(0), 4},
               {"the pool's second", page->_giftlist->GetItemAt(1), 5}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.cell, nullptr);
    c.cell->FireClick();
    std::shared_ptr<item::ItemDetailTipDialog> shown;
    ASSERT_TRUE(bed_.Loop().StepUntil([&] {
      shown = ui::UIHelper::GetDialog<item::ItemDetailTipDialog>();
      return shown && shown->_itemId == c.itemId;
    }));
    shown->Close();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(CelebrationTest, OpeningBoxesSendsTheItemUseAtOnceOrAfterTheAnimation) {
  Hold(7701, 35);
  auto page = Open<CelebrationDialog>("CelebrationDialog");
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(page->itemId, 7701);
  EXPECT_EQ(page->Num, 35);
  EXPECT_EQ(page->_item->num->Text(), "10~50");
  EXPECT_EQ(page->_giftlist->NumItems(), 2);

  page->_chooseBtn->SetSelected(true);
  EXPECT_TRUE(page->_pay->FireClick());
  std::shared_ptr<CelebrationOpenBoxDialog> chooser;
  bed_.Loop().StepUntil(
      [&] { return (chooser = Find<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog")) && chooser->_itemTotalNum > 0; });
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->_itemTotalNum, 20);
  chooser->OnOk();
  bed_.Loop().StepUntil([&] { return Uses() == 1; });
  ASSERT_EQ(Uses(), 1u);
  const auto first = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[0];
  ASSERT_EQ(first.infoList.size(), 1u);
  EXPECT_EQ(first.infoList[0].ItemUid, "box-1");
  EXPECT_EQ(first.infoList[0].Num, 20);
  EXPECT_EQ(first.UseType, pbproto::ItemUseType::ItemUseOpen);

  page->_chooseBtn->SetSelected(false);
  EXPECT_TRUE(page->_pay->FireClick());
  bed_.Loop().StepUntil(
      [&] { return (chooser = Find<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog")) && chooser->_itemTotalNum > 0; });
  ASSERT_TRUE(chooser);
  chooser->OnOk();
  EXPECT_TRUE(page->_vfx->Visible()) << "the opening plays";
  for (int i = 0; i < 3; ++i) bed_.Loop().Player().Step(0.3);
  bed_.Loop().StepFrames(2);  // 0.93 s in
  EXPECT_EQ(Uses(), 1u) << "not before the whole second";
  bed_.Loop().Player().Step(0.3);
  bed_.Loop().StepUntil([&] { return Uses() == 2; });
  EXPECT_EQ(Uses(), 2u);
  // The effect plays for the whole open time (1.7 s), past the opening sent at the whole second.
  EXPECT_TRUE(page->_vfx->Visible()) << "1.2 s in";
  for (int i = 0; i < 2; ++i) bed_.Loop().Player().Step(0.3);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_vfx->Visible()) << "1.8 s in";
}

// Boxes held past the int range: the chooser offers its kind's most (20), not the count wrapped
// round (4,294,967,296 boxes would read as none).
TEST_F(CelebrationTest, BoxesHeldPastTheIntRangeStillOfferTheKindsMost) {
  ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "box-1", "ItemID": 7701,
      "Num": 4294967296, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  auto page = Open<CelebrationDialog>("CelebrationDialog");
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(2);
  page->_chooseBtn->SetSelected(true);
  EXPECT_TRUE(page->_pay->FireClick());
  std::shared_ptr<CelebrationOpenBoxDialog> chooser;
  bed_.Loop().StepUntil([&] { return (chooser = Find<CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog")) != nullptr; });
  ASSERT_TRUE(chooser);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(chooser->_itemTotalNum, 20);
}

}  // namespace detail_CelebrationTest
}  // namespace activity
