/*
 * Opens the two point dialogs from a test layout, taps their buttons and checks what the player
 * sees and what is sent. The draw tests walk across the boundary: with 89 points a need of 90 is
 * refused with a tip, and after SetMoney to 90 the same open dialog accepts the tap. Parameter
 * tables, the stage's touch state and the stored check box outlive a test, so the fixture sets or
 * saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include "commerce/DrawCardHelper.h"
#include "commerce/PointDialogs.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Commerce.h"
#include "item/ItemShowData.h"
#include "net/messages/draw.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {
namespace {

namespace P = config::ClientParameterTable;

// The fixture gives three race pools to a layout with two race buttons, which makes the
// missing-button case part of each store test.
class PointDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("DrawNotEnough,Not enough points\nChooseRace,Choose a race first\n");
    // The tables are globals, so the old values are kept for TearDown before they are overwritten.
    savedPools_ = P::RaceDrawPointPool;
    P::RaceDrawPointPool = {3000, 3100, 3200};  // no button for the third
    savedHeroMax_ = config::ParameterTable::HeroCountMax;
    config::ParameterTable::HeroCountMax = 100;
    platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Gacha.json");
    bed_.AddRow("PointDialog", "Gacha");
    bed_.AddRow("PointStoreDialog", "Gacha");
    // The dialog types are registered alongside their rows, so that Open can create a dialog from
    // its class.
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<PointDialog>("PointDialog"), ui::MakeDialogType<PointStoreDialog>("PointStoreDialog")});
    bed_.LogIn();
  }
  void TearDown() override {
    P::RaceDrawPointPool = savedPools_;
    config::ParameterTable::HeroCountMax = savedHeroMax_;
    // A store draw locks input on the global stage; without this the next test could start with
    // touch still off.
    platform::Stage::Inst().SetTouchable(true);
    // The box is stored as permanent data, so the key is deleted to let the next test read the
    // default.
    player::UserLocalStorageHelper::DeleteKey(DrawCardHelper::RacePointEnoughKey);
    platform::UIPackage::RemovePackage("Gacha");
  }
  // Steps three frames before reading the state, so a close that needs a few frames to finish is
  // seen.
  bool Closed(const std::shared_ptr<ui::UIDialog>& d) {
    bed_.Loop().StepFrames(3);
    return d->state != ui::State::Visible;
  }
  // Counts the draws that reached the game server's side of the bed, after one step for a request
  // still under way.
  std::size_t Draws() {
    bed_.Step();
    return bed_.Game().ReceivedOf("DrawRequest").size();
  }

  SummonTestBed bed_;
  std::vector<std::int32_t> savedPools_;
  std::int32_t savedHeroMax_ = 0;
};

// The caller's reduced need against the points owned: one short greys the button and says so;
// exactly enough draws once and closes.
TEST_F(PointDialogsTest, APointDrawNeedsThePointsTheCallerReducedItTo) {
  bed_.SetMoney(21, 89);
  auto dialog = bed_.Open<PointDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(3000, nullptr, 0, 90, false);
  EXPECT_EQ(dialog->_title->Text(), "Water points");
  EXPECT_EQ(dialog->_content->Text(), "Need 90 points");
  EXPECT_FALSE(dialog->_list->Visible());
  EXPECT_TRUE(dialog->_okBtn->Grayed());
  // The greyed button is tapped on purpose: the refusal has to come from ClickDraw and show the
  // tip.
  dialog->_okBtn->FireClick();
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Not enough points"});
  EXPECT_FALSE(Closed(dialog));
  bed_.SetMoney(21, 90);
  // The frames let OnUpdate see the changed money and repaint; the test does not call Show itself.
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(dialog->_okBtn->Grayed());
  dialog->_okBtn->FireClick();
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(DrawCardHelper::CurrentPool, 3000);
  EXPECT_EQ(DrawCardHelper::PoolCount, 1);
  // No lock time (the relic screen's skip box): no lock, and the reward display does not wait.
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_FALSE(bed_.Agent().Get<item::ItemShowData>().isWaitDrawAni);
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest")[0].poolId, 3000);
}

TEST_F(PointDialogsTest, ThePointStoreAsksForARaceAndPaysTheReducedNeed) {
  bed_.SetMoney(21, 89);
  // The reduction of 10 brings the first race's need down to the 90 that its button shows below.
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes), 0, 10);
  auto dialog = bed_.Open<PointStoreDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_raceBtnList.size(), 3u);
  // The slot of the pool without a button stays in the list as null, so later indexes do not
  // shift.
  EXPECT_EQ(dialog->_raceBtnList[2], nullptr);
  EXPECT_EQ(dialog->_icon->Url(), "");
  EXPECT_EQ(dialog->_num->Text(), "89");  // the default currency while no race is chosen
  dialog->_drawBtn->FireClick();
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Choose a race first"});
  auto* water = dialog->_raceBtnList[0];
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(water->GetChild("num2"))->Text(), "90");
  water->FireClick();
  EXPECT_EQ(water->GetController("select")->SelectedIndex(), 1);
  // The tap selects the race although it cannot be paid: page 1 of "select", page 0 of "state",
  // since 90 is more than 89.
  EXPECT_EQ(water->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_icon->Url(), "icon/racepoint");
  EXPECT_TRUE(dialog->_drawBtn->Grayed());
  dialog->_drawBtn->FireClick();
  EXPECT_EQ(bed_.Tips().back(), "Not enough points");
  // Neither the tap without a race nor the one short of points may have sent a draw.
  EXPECT_EQ(Draws(), 0u);
  bed_.SetMoney(21, 90);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(dialog->_drawBtn->Grayed());
  dialog->_drawBtn->FireClick();
  EXPECT_TRUE(Closed(dialog));
  // The store locks input with every draw it sends, unlike the PointDialog draw above with lock
  // time 0.
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest")[0].poolId, 3000);
}

// A reduction past any int64 shows the race's need held at the int64's ends, with no refusal logged.
TEST_F(PointDialogsTest, ARaceNeedPastTheInt64IsShownHeld) {
  core::LogCapture log;
  // Subtracting -1e300 raises the need to about 1e300, far above the int64 range, so the label
  // must stop at 9223372036854775807.
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes), 0, -1e300);
  auto dialog = bed_.Open<PointStoreDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_raceBtnList[0], nullptr);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(dialog->_raceBtnList[0]->GetChild("num2"))->Text(), "9223372036854775807");
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ServerNumber]"), 0u);
  dialog->Close();
}

// Closing stores the box: unticked stores 0, so race points count for the red dot again.
TEST_F(PointDialogsTest, ClosingTheStoreSavesTheBox) {
  player::UserLocalStorageHelper::SetInt(DrawCardHelper::RacePointEnoughKey, 1, core::DataValidityType::Permanent);
  auto dialog = bed_.Open<PointStoreDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_chooseBtn->Selected());
  dialog->_chooseBtn->SetSelected(false);
  dialog->_backBtn->FireClick();
  EXPECT_TRUE(Closed(dialog));
  // The fallback -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(DrawCardHelper::RacePointEnoughKey, -1), 0);
}

}  // namespace
}  // namespace commerce
