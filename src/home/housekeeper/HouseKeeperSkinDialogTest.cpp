#include "home/housekeeper/HouseKeeperSkinDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "hero/ui/UnitStarQuality.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/housekeeper/HouseKeeperSkinLoader.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/Message.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace home {
namespace detail_HouseKeeperSkinDialogTest {

// Skins 1 (default), 2 (owned at star 2, worn, mature style), 3 (cute only), 4 (limited).
class HouseKeeperSkinDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housekeeper_skin_testing::LoadSkinTables();
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperSkinDialog>("HouseKeeperSkinDialog"),
                     ui::MakeDialogType<HouseKeeperSkinPreviewDialog>("HouseKeeperSkinPreviewDialog"),
                     ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    ASSERT_TRUE(housekeeper_skin_testing::UseSkinPackages(bed_, {"HouseKeeperSkinDialog", "HouseKeeperSkinPreviewDialog"}));
    HouseKeeperSkinItem::Register("ui://HouseKeeperSkin/Item_Skin");
    AdditionTipWindow::Register("ui://HouseKeeperSkin/Unit_tip");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return HouseKeeperSkinViewHelper::GetSkinActive(bed_.Agent(), 2); }));
    auto task = ui::UIHelper::OpenDialog<HouseKeeperSkinDialog>("HouseKeeperSkinDialog");
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    dialog_ = task.Result();
    ASSERT_TRUE(dialog_ && dialog_->_list && dialog_->_upBtn && dialog_->_activeBtn && dialog_->_equipBtn && dialog_->_cost);
  }
  void TearDown() override {
    dialog_.reset();
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.Loop().StepFrames(2);
    housekeeper_skin_testing::UnloadSkinTables();
  }
  HouseKeeperSkinItem* Cell(int index) { return dynamic_cast<HouseKeeperSkinItem*>(dialog_->_list->GetChildAt(index)); }
  static int Page(const platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  void Hold(std::int32_t item, std::int64_t count) {
    ASSERT_TRUE(bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [{\"ItemID\": " + std::to_string(item) +
                                            ", \"ItemUid\": \"u" + std::to_string(item) +
                                            "\", \"Num\": " + std::to_string(count) + ", \"IsNew\": false}]}"));
  }
  std::vector<pbproto::HousekeeperSkinRequest> Sent() {
    return bed_.Sent<pbproto::HousekeeperSkinRequest>("HousekeeperSkinRequest");
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-skins.json"}};
  std::shared_ptr<HouseKeeperSkinDialog> dialog_;
};

TEST_F(HouseKeeperSkinDialogTest, OpensCuteOnTheWornSkinAndTheArrowsWrap) {
  ASSERT_EQ(dialog_->_list->NumChildren(), 4);
  EXPECT_EQ(dialog_->selectSkinIndex, 1);
  EXPECT_EQ(Page(dialog_->_skinType), 1);
  EXPECT_EQ(Page(dialog_->_layout), 2);
  EXPECT_EQ(Page(Cell(1)->_equip), 1);
  EXPECT_TRUE(Cell(1)->selected());
  EXPECT_EQ(Page(Cell(0)->_star), 0);   // the default skin shows no stars
  EXPECT_EQ(Page(Cell(2)->_state), 1);  // not owned
  EXPECT_EQ(Page(dialog_->_equipBtn->state), 1);

  dialog_->SelectSkin(3);
  ASSERT_TRUE(dialog_->_rightBtn->FireClick());
  EXPECT_EQ(dialog_->selectSkinIndex, 0);
  EXPECT_EQ(Page(dialog_->_layout), 1);  // the default skin
  ASSERT_TRUE(dialog_->_leftBtn->FireClick());
  EXPECT_EQ(dialog_->selectSkinIndex, 3);
  EXPECT_FALSE(Cell(0)->selected());
  EXPECT_TRUE(Cell(3)->selected());
  dialog_->SelectSkin(9);  // out of range: nothing changes
  EXPECT_EQ(dialog_->selectSkinIndex, 3);
}

// The skin table loaded again while the list shows: its next draw reads the new load's rows (the
// maid renamed), and a skin the reload took away keeps its cell as drawn.
TEST_F(HouseKeeperSkinDialogTest, TheSkinListDrawnAfterAReloadReadsTheNewRows) {
  ASSERT_EQ(dialog_->_list->NumChildren(), 4);
  ASSERT_TRUE(Cell(2) && Cell(2)->_name && Cell(3) && Cell(3)->_name);
  ASSERT_EQ(Cell(3)->_name->Text(), "Visitor");
  player::LoadCsvText(config::HousekeeperSkinTable::Instance(),
                      "ID,Name,Quality,Icon,ExpiredSec,IsDefaut\nint32,string,int32,string,int32,bool\na,b,c,d,e,f\n,,,,,\n"
                      "1,Plain,1,icon1,0,true\n2,Butler,3,icon2,0,false\n3,Head maid,2,icon3,0,false\n");
  dialog_->_list->RefreshVirtualList();
  EXPECT_EQ(Cell(2)->_name->Text(), "Head maid");
  EXPECT_EQ(Cell(3)->_name->Text(), "Visitor") << "no row any more: the cell stays as drawn";
}

// Showing again on the worn skin draws the list once with that skin selected: its cell's mark never
// goes off and on again (a selection after the list's draw would unmark and mark it once more).
TEST_F(HouseKeeperSkinDialogTest, AShowMarksTheWornSkinInOnePass) {
  ASSERT_TRUE(Cell(1) && Cell(1)->_select);
  int changes = 0;
  Cell(1)->_select->OnChanged().Add([&](platform::EventContext&) { ++changes; });
  dialog_->OnShow();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Cell(1)->selected());
  EXPECT_EQ(dialog_->selectSkinIndex, 1);
  EXPECT_EQ(Page(Cell(1)->_equip), 1);
  EXPECT_EQ(Page(Cell(0)->_equip), 0);
  // From another selection the show comes back to the worn skin.
  dialog_->SelectSkin(3);
  dialog_->OnShow();
  EXPECT_EQ(dialog_->selectSkinIndex, 1);
  EXPECT_TRUE(Cell(1)->selected());
  EXPECT_FALSE(Cell(3)->selected());
}

TEST_F(HouseKeeperSkinDialogTest, OnlyASkinWithAMatureStyleSwitchesAndPreviewsInIt) {
  dialog_->SelectSkin(2);  // cute only
  EXPECT_FALSE(dialog_->_switch->Visible());
  EXPECT_FALSE(dialog_->_globalView->Visible());
  dialog_->SelectSkin(1);
  EXPECT_TRUE(dialog_->_switch->Visible());
  EXPECT_FALSE(dialog_->_globalView->Visible());  // cute style first
  ASSERT_TRUE(dialog_->_switch->FireClick());
  EXPECT_EQ(Page(dialog_->_skinType), 0);
  EXPECT_TRUE(dialog_->_globalView->Visible());
  EXPECT_EQ(dialog_->_adultBg->Url(), "bg2");
  EXPECT_EQ(dialog_->_loader->SkinStyle(), hero::SkinStyle::Mature);
  ASSERT_TRUE(dialog_->_globalView->FireClick());
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("HouseKeeperSkinPreviewDialog"); }));
}

TEST_F(HouseKeeperSkinDialogTest, AtTheMaximumStarNoDotNoCostAndUpDoesNothing) {
  Hold(501, 100);
  ASSERT_TRUE(
      bed_.Push("HousekeeperSkinNotify", R"({"isInit": false, "selectSkinId": 2, "infoList": [{"skinId": 2, "star": 5}]})"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog_->selectSkinIndex, 1);
  EXPECT_EQ(Page(dialog_->_upBtn->state), 1);
  EXPECT_EQ(Page(dialog_->_upBtn->redDot), 0);
  EXPECT_FALSE(dialog_->_cost->Content()->Visible());
  ASSERT_TRUE(dialog_->_upBtn->Content()->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Sent().empty());
}

// Skin 3 is not owned: without its activation items the button opens the source of the first
// missing one; with them the cells and the button show the dot and a tap sends the upgrade; the
// answer's push keeps the selection.
TEST_F(HouseKeeperSkinDialogTest, ActivationOpensTheMissingItemsSourceOrSendsTheUpgrade) {
  dialog_->SelectSkin(2);
  EXPECT_EQ(Page(dialog_->_layout), 0);
  EXPECT_EQ(Page(Cell(2)->_redDot), 0);
  ASSERT_TRUE(dialog_->_activeBtn->Content()->FireClick());
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_TRUE(Sent().empty());

  Hold(501, 2);
  dialog_->RefreshSkinShow();
  EXPECT_EQ(Page(Cell(2)->_redDot), 1);
  EXPECT_EQ(Page(dialog_->_activeBtn->redDot), 1);
  EXPECT_TRUE(dialog_->_cost->Content()->Visible());
  ASSERT_TRUE(dialog_->_activeBtn->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 1; }));
  EXPECT_EQ(Sent()[0].reqType, pbproto::HousekeeperSkinRequestType::HousekeeperSkinReqUpgrade);
  EXPECT_EQ(Sent()[0].skinId(), 3);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return HouseKeeperSkinViewHelper::GetSkinStar(bed_.Agent(), 2) == 3; }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog_->selectSkinIndex, 2);
  EXPECT_TRUE(Cell(2)->selected());

  ASSERT_TRUE(dialog_->_equipBtn->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return HouseKeeperSkinViewHelper::GetSkinWearIndex(bed_.Agent()) == 3; }));
  EXPECT_EQ(Sent().back().reqType, pbproto::HousekeeperSkinRequestType::HousekeeperSkinReqSelect);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog_->selectSkinIndex, 2);
  EXPECT_EQ(Page(Cell(2)->_equip), 1);
}

}  // namespace detail_HouseKeeperSkinDialogTest
}  // namespace home
