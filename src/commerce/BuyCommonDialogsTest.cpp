/*
 * Plays the player's part against the generic purchase dialogs: a test opens a dialog, assigns an
 * offer and fires clicks on its controls. Results are read back from the drawn texts and
 * controller pages, the tips shown, the callback's counter or list, and in one case the request
 * sent. One test raises the money while the dialog stays open, which pins that a tap judges the
 * amount held at that moment and not the one drawn.
 */
#include <gtest/gtest.h>

#include "commerce/BuyCommonDialogs.h"
#include "commerce/testing/SummonTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemUIHelper.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "widget/ButtonWithCost.h"
#include "widget/IntSlider.h"

namespace commerce {
namespace {

// The three loaded texts differ, so a tip read back tells which key the dialog asked for.
class BuyCommonDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts(
        "NotMoney,Not enough gems\nNotResources,Not enough resources\nMaxNum,{0} of {1} left today\n");
    bed_.LogIn();
  }
  // Steps three frames before it reads the state, so that a close started by a click can take
  // effect. Calling it therefore moves the loop on as well.
  bool Closed(const std::shared_ptr<ui::UIDialog>& d) {
    bed_.Loop().StepFrames(3);
    return d->state != ui::State::Visible;
  }

  SummonTestBed bed_;
};

TEST_F(BuyCommonDialogsTest, AShortPurchaseSaysNotResourcesOpensTheSourceAndStays) {
  bed_.SetMoney(1, 50);
  auto dialog = bed_.Open<BuyCommonDialog>();
  ASSERT_NE(dialog, nullptr);
  int bought = 0;
  dialog->Assign(1, 80, 27, 1, [&] { ++bought; });
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_icon->Url(), "icon/diamond");
  EXPECT_EQ(dialog->_num->Text(), "80");
  EXPECT_EQ(dialog->_max->SelectedIndex(), 0);
  dialog->_okBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("ItemSourceDialog"); }));
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Not enough resources"});
  EXPECT_FALSE(Closed(dialog));
  EXPECT_EQ(bought, 0);
  // The same dialog is tapped again without a new Assign. Holding exactly the price, 80 of 80, is
  // enough.
  bed_.SetMoney(1, 80);
  dialog->_okBtn->FireClick();
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(BuyCommonDialogsTest, TheAllowanceFormShowsWhatIsLeft) {
  bed_.SetMoney(1, 500);
  auto dialog = bed_.Open<BuyCommonDialog>();
  ASSERT_NE(dialog, nullptr);
  // The allowance comes as maximum, then remainder, while the text puts the remainder first: 5 and
  // 2 read "2 of 5". The null callback is never run, as only cancel is tapped.
  dialog->Assign(1, 80, 27, 1, 5, 2, nullptr);
  EXPECT_EQ(dialog->_max->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_pctnum->Text(), "2 of 5 left today");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  dialog->_cancelBtn->FireClick();
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(BuyCommonDialogsTest, TheBulkPurchaseChecksTheChosenCount) {
  bed_.SetMoney(1, 100);
  auto dialog = bed_.Open<BuyCommonMoreDialog>();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::int32_t> bought;
  dialog->Assign(1, 30, 27, 2, 0, [&](std::int32_t n) { bought.push_back(n); });
  EXPECT_EQ(dialog->_buyNum->Text(), "0");  // nothing allowed, yet the slider shows one
  EXPECT_EQ(dialog->_slider->_bar->Max(), 1);
  EXPECT_EQ(dialog->_name->Text(), "Tower ticket");
  dialog->Assign(1, 30, 27, 2, 5, [&](std::int32_t n) { bought.push_back(n); });
  // The count starts at 1, so three steps make 4, and 4 x 30 = 120 is more than the 100 held.
  for (int i = 0; i < 3; ++i) dialog->_slider->_addBtn->FireClick();
  EXPECT_EQ(dialog->_okBtn->num->Text(), "x 120");
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 0);
  dialog->_okBtn->Content()->FireClick();
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Not enough gems"});
  EXPECT_FALSE(Closed(dialog));
  // One step back gives 3 x 30 = 90, which 100 covers. The callback receives the 3 units chosen,
  // not the 6 items they award.
  dialog->_slider->_minusBtn->FireClick();
  dialog->_okBtn->Content()->FireClick();
  EXPECT_EQ(bought, std::vector<std::int32_t>{3});
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(BuyCommonDialogsTest, AConsumeRowOpensTheBulkPurchaseAndAMissingOneLogs) {
  core::LogCapture log;
  auto missing = BuyCommonMoreDialog::OpenByConsumeId(4040, 3);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return missing.IsCompleted(); }));
  EXPECT_EQ(missing.Result(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "找不到Consume配置：4040"));
  EXPECT_FALSE(bed_.IsOpen("BuyCommonMoreDialog"));

  bed_.SetMoney(1, 1000);
  auto opened = BuyCommonMoreDialog::OpenByConsumeId(2001, -1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return opened.IsCompleted(); }));
  auto dialog = opened.Result();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_buyNum->Text(), "5");  // the row's Max
  // One step up from the starting 1 gives the 2 expected in the request.
  dialog->_slider->_addBtn->FireClick();
  dialog->_okBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("ConsumeRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest");
  EXPECT_EQ(sent[0].Id, 2001);
  EXPECT_EQ(sent[0].Num, 2);
}

// The item library opens the redeem box by its row name; the chosen count goes back.
TEST_F(BuyCommonDialogsTest, TheRedeemBoxOpensByRowNameAndReturnsTheCount) {
  std::vector<std::int32_t> redeemed;
  auto task = item::ItemUIHelper::ShowRedeemDialog(
      2001, 3, "Trade herbs", [&](std::int32_t n) { redeemed.push_back(n); }, 4);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = std::dynamic_pointer_cast<CommonRedeemDialog>(task.Result());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_title->Text(), "Trade herbs");
  EXPECT_EQ(dialog->_slider->_barText->Text(), "1/4");
  EXPECT_EQ(dialog->_okBtn->num->Text(), "");
  dialog->_slider->_bar->Drag(0);  // a drag to 0 is refused
  dialog->_okBtn->Content()->FireClick();
  EXPECT_TRUE(redeemed.empty());
  // Nine steps are more than the limit allows, so the count has to stop at 4.
  for (int i = 0; i < 9; ++i) dialog->_slider->_addBtn->FireClick();
  dialog->_okBtn->Content()->FireClick();
  EXPECT_EQ(redeemed, std::vector<std::int32_t>{4});
  EXPECT_TRUE(Closed(dialog));
}

}  // namespace
}  // namespace commerce
