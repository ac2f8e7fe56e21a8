/*
 * Drives the role dialog in a logged-in test bed, with drags and clicks on the small figure,
 * stepped frames for the tweens and pushed messages for the greeting and the reports. Each test
 * gets a freshly opened dialog from the fixture, plus a plain pointer to the figure bound in it.
 * Drops are judged by position, visibility and facing, while the greeting and the taps are judged
 * by bubble page, sent requests and the good that the opened dialog holds.
 */
#include "home/housekeeper/HouseKeeperRoleDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "net/messages/Message.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace detail_HouseKeeperRoleDialogTest {

// The figure's area is 886 × 1920: the left edge area x 0-100, the right 786-886, the bottom
// 100-786 × 1800-1920, the home spot 600-700 × 1400-1500; the small figure is 100 × 160.
class HouseKeeperRoleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housekeeper_skin_testing::LoadSkinTables();
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperRoleDialog>("HouseKeeperRoleDialog"),
                     ui::MakeDialogType<HouseKeeperDialog>("HouseKeeperDialog")});
    ui::UITemplateRow& row = bed_.Row("HouseKeeperRoleDialog");
    row.Package = {"HouseKeeper"};
    row.Component = "HouseKeeperRoleDialog";
    row.Layer = ui::DialogLayer::Widget;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    // Has to happen before the dialog opens, so that its figure is created as a
    // HouseKeeperDragItem and can be bound to _houseKeeper.
    HouseKeeperDragItem::Register("ui://HouseKeeper/HouseKeeperDragItem");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    // OnShow reads the current skin, so the dialog is opened only once the worn skin from the
    // log-in data has arrived.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return HouseKeeperSkinViewHelper::GetSkinWearIndex(bed_.Agent()) == 2; }));
    auto task = ui::UIHelper::OpenDialog<HouseKeeperRoleDialog>("HouseKeeperRoleDialog");
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    dialog_ = task.Result();
    ASSERT_TRUE(dialog_ && dialog_->_houseKeeper && dialog_->_role && dialog_->_bornPos);
    keeper_ = dialog_->_houseKeeper;
  }
  void TearDown() override {
    // The order matters: the fixture's reference goes first, then the open dialogs, and the skin
    // tables last, after two frames for the closing to run.
    dialog_.reset();
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.Loop().StepFrames(2);
    housekeeper_skin_testing::UnloadSkinTables();
  }
  // Drags the small figure and lifts the finger at (x, y).
  void DropAt(float x, float y) {
    // The drag end reads the drop point from the stage and not from the figure, so the touch has
    // to be placed before EndDrag.
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    keeper_->StartDrag(0);
    keeper_->DragTo(x, y);
    keeper_->EndDrag();
  }
  // Counts 60 frames to a second, so 4 seconds is 240 frames.
  void StepSeconds(double seconds) { bed_.Loop().StepFrames(static_cast<int>(seconds * 60)); }
  bool AtHome() const {
    return keeper_->Visible() && !dialog_->_role->Visible() && keeper_->X() == 600 && keeper_->Y() == 1400 && !keeper_->_isPlay;
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-skins.json"}};
  std::shared_ptr<HouseKeeperRoleDialog> dialog_;
  HouseKeeperDragItem* keeper_ = nullptr;
};

TEST_F(HouseKeeperRoleDialogTest, ADropOnTheHomeSpotOrTheBottomReturnsAtOnce) {
  // The first point lies in the home spot and the second in the bottom area, one for each half of
  // the condition in OnDragEnd.
  for (const platform::Vector2 p : {platform::Vector2{620, 1420}, platform::Vector2{300, 1850}}) {
    DropAt(p.x, p.y);
    EXPECT_TRUE(AtHome()) << p.x;
    EXPECT_FALSE(dialog_->_tweener);
  }
}

TEST_F(HouseKeeperRoleDialogTest, ADropOnAnEdgeDocksWithItsHeightClamped) {
  DropAt(50, 5);  // the top edge: y held at half the figure's height
  EXPECT_TRUE(keeper_->Visible());
  EXPECT_EQ(keeper_->X(), 0);
  EXPECT_EQ(keeper_->Y(), 80);
  EXPECT_TRUE(keeper_->_isAdsorption);
  EXPECT_EQ(keeper_->_state->SelectedIndex(), 1);
  EXPECT_FALSE(keeper_->IsMirrored());
  // Dragged straight from the left dock: x 850 falls in the right area, and y 1000 is within 80 to
  // 1840, so it is kept.
  DropAt(850, 1000);
  EXPECT_EQ(keeper_->X(), 886);
  EXPECT_EQ(keeper_->Y(), 1000);
  EXPECT_TRUE(keeper_->IsMirrored());
  EXPECT_FALSE(dialog_->_role->Visible());
}

// Elsewhere: 1.5 s flying to the home spot's height, 0.67 s landing, 1.5 s walking mirrored; a new
// drag on the way stops it.
TEST_F(HouseKeeperRoleDialogTest, ADropElsewhereFliesLandsAndWalksHome) {
  DropAt(300, 600);
  ASSERT_TRUE(dialog_->_tweener);
  EXPECT_FALSE(keeper_->Visible());
  // Just past the 1.5 s flight: the height is reached, and the landing still faces forward.
  StepSeconds(1.6);
  EXPECT_FLOAT_EQ(dialog_->_role->Y(), 1400);
  EXPECT_FLOAT_EQ(dialog_->_role->ScaleX(), 1);
  // Now 2.3 s in, past the 2.17 s of flight and landing, so the walk has begun.
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(dialog_->_role->ScaleX(), -1);  // walking home
  EXPECT_FALSE(AtHome());
  // At 3.9 s the full 3.67 s are over.
  StepSeconds(1.6);
  EXPECT_TRUE(AtHome());
  EXPECT_FALSE(keeper_->_isAdsorption);

  DropAt(300, 600);
  StepSeconds(1.0);
  // Holds its own reference, because the new drag clears the dialog's slot and the killed tween
  // could not be checked otherwise.
  auto flying = dialog_->_tweener;
  platform::Stage::Inst().SetTouchPosition(0, 300, 600);
  keeper_->StartDrag(0);
  EXPECT_TRUE(flying->Killed());
  EXPECT_FALSE(dialog_->_tweener);
  // Longer than the 2.67 s left of the trip, so a chain that was still running would have shown
  // the small figure by now.
  StepSeconds(4);
  EXPECT_FALSE(keeper_->Visible());  // still held by the finger
}

TEST_F(HouseKeeperRoleDialogTest, TheGreetingShowsOnceItsValueIsBelowOne) {
  keeper_->Assign();
  EXPECT_EQ(keeper_->_tipsState->SelectedIndex(), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").back();
  EXPECT_EQ(sent.type, pbproto::PlayerValueType::PlayerValueHouseKeeperSeeTime);
  EXPECT_EQ(sent.subType, 0);
  EXPECT_EQ(sent.value, 1u);

  ASSERT_TRUE(bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 2, "SubType": 0, "Value": 1}]})"));
  const std::size_t before = bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").size();
  // The greeting left the bubble at page 1. It is closed by hand, so that page 0 after the next
  // Assign proves nothing reopened it.
  keeper_->_tipsState->SetSelectedIndex(0);
  keeper_->Assign();
  EXPECT_EQ(keeper_->_tipsState->SelectedIndex(), 0);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(bed_.Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest").size(), before);
}

TEST_F(HouseKeeperRoleDialogTest, ATapOpensTheSecondCardWithReportsElseTheFirst) {
  // Marks the greeting as seen, so in the cases below only the reports can open the bubble.
  ASSERT_TRUE(bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 2, "SubType": 0, "Value": 1}]})"));
  // The bed has no housekeeper entrance, so the figure starts hidden: the unlocked entrance's
  // refresh shows it (Assign), and the player's finger can reach it.
  EXPECT_FALSE(keeper_->TakesTap());
  keeper_->Assign();
  bed_.Loop().StepFrames(1);
  struct Case {
    const char* reports;
    const char* goods;
    int bubble;
  };
  // The case without reports has to come first, since no later push takes the list away again. An
  // empty list already switches to the second good but opens no bubble; one record opens page 1,
  // as the figure is neither docked nor mirrored.
  for (const Case& c :
       {Case{nullptr, "511", 0}, Case{"[]", "512", 0}, Case{R"([{"missionType": 12, "coachIdx": 3}])", "512", 1}}) {
    if (c.reports) {
      ASSERT_TRUE(bed_.Push("HousekeeperReportNotify", std::string(R"({"info": )") + c.reports + "}"));
    }
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(keeper_->_tipsState->SelectedIndex(), c.bubble) << c.goods;
    ASSERT_TRUE(keeper_->FireClick());
    std::shared_ptr<HouseKeeperDialog> opened;
    ASSERT_TRUE(bed_.Loop().StepUntil([&] {
      opened = std::dynamic_pointer_cast<HouseKeeperDialog>(ui::UIDialogManager::Instance().GetDialog("HouseKeeperDialog"));
      return opened != nullptr;
    }));
    EXPECT_EQ(opened->MonthCardGoodId, c.goods);
    EXPECT_EQ(keeper_->_tipsState->SelectedIndex(), 0);
    ui::UIHelper::CloseDialog("HouseKeeperDialog", true);
    // Waits until the dialog is gone, so the next case cannot find this one and read its good.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperDialog"); }));
  }
}

}  // namespace detail_HouseKeeperRoleDialogTest
}  // namespace home
