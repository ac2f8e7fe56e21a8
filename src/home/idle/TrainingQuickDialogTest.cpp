/*
 * Checks the price choice on its own, then drives the dialog against a scripted server. Each
 * dialog test pushes used counts, opens the screen, and compares its texts, controller pages and
 * sent requests. The fixture overwrites global parameters, the section table, the tip hook and the
 * advert hook, so its set-up and tear-down must stay matched. Requests and pushes pass through the
 * test bed's loop, which has to be stepped before their effects can be checked.
 */
#include "home/idle/TrainingQuickDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/SectionTable.h"
#include "config/rules/Home.h"
#include "home/testing/HomeStateTestBed.h"
#include "modes/chapter/ChapterData.h"
#include "net/messages/training.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace home {
namespace training_quick_test {

// A missing controller gives -1, which matches no page the tests expect, so it fails a comparison
// without a null access.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

TEST(TrainingQuickPriceTest, ThePaidCountPicksThePriceAndFallsBackToTheLast) {
  struct Case {
    std::vector<std::int32_t> prices;
    std::int32_t paid;
    std::int32_t price;
  };
  // Covers an index inside the list, one past its end, an entry of 0, an empty list and a negative
  // count. In the fourth case the 0 at index 1 is not a usable price, so 50 is expected.
  const Case cases[] = {{{10, 20, 50}, 0, 10}, {{10, 20, 50}, 1, 20}, {{10, 20, 50}, 5, 50}, {{10, 0, 50}, 1, 50}, {{}, 3, 0},
                        {{10, 20, 50}, -1, 50}};
  for (const Case& c : cases) EXPECT_EQ(TrainingQuickDialog::PaidPrice(c.prices, c.paid), c.price) << c.paid;
}

// The quick claim on the training script: two free and two paid claims a day, prices {10, 20,
// 50} of item 9, two videos a day; section 101 may give items 2 and 4.
class TrainingQuickDialogTest : public ::testing::Test {
 protected:
  // Parameters, tables and hooks are in place before the login and before any dialog opens. The
  // agent's chapter data is written after the login.
  void SetUp() override {
    tips_.clear();
    player::SystemTipHelper::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
    config::ParameterTable::TrainingQuickDailyFreeCount = 2;
    config::ParameterTable::TrainingQuickDailyPaidCount = 2;
    config::ParameterTable::TrainingQuickCostItemID = 9;
    config::ParameterTable::TrainingQuickCostItemNum = {10, 20, 50};
    config::ParameterTable::TrainingAdCount = 2;
    // The quotes keep "2,4" together as one CSV field, which is read as a list of two item ids.
    player::LoadCsvText(config::SectionTable::Instance(),
                        "ID,Chapter,QuickTraingToDrop\nint32,int32,list<int32>\na,b,c\n,,\n101,1,\"2,4\"\n");
    bed_.UseDialogs({ui::MakeDialogType<TrainingQuickDialog>("TrainingQuickDialog")});
    ui::UITemplateRow& row = bed_.Row("TrainingQuickDialog");
    row.Package = {"Training"};
    row.Component = "TrainingQuickDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Training.json"));
    // Must be set before Open, because the redraw on opening already calls it. It records the
    // offer so that a test can check the values and run the award itself.
    TrainingQuickServices::Get().assignAd = [this](platform::GComponent& button, const TrainingAdOffer& offer) {
      adButton_ = &button;
      adCount_ = offer.count;
      adMax_ = offer.maxCount;
      adPlacement_ = offer.placement;
      award_ = offer.award;
    };
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    bed_.Agent().Get<modes::ChapterData>().lastSectionId = 101;
  }
  // The parameters, hooks and table outlive the fixture, so whatever SetUp changed is put back or
  // cleared here. The indexes follow the order in which saved_ is filled.
  void TearDown() override {
    player::SystemTipHelper::ShowTip = nullptr;
    TrainingQuickServices::Reset();
    config::ParameterTable::TrainingQuickDailyFreeCount = saved_[0];
    config::ParameterTable::TrainingQuickDailyPaidCount = saved_[1];
    config::ParameterTable::TrainingQuickCostItemID = saved_[2];
    config::ParameterTable::TrainingAdCount = saved_[3];
    config::ParameterTable::TrainingQuickCostItemNum = savedPrices_;
    config::SectionTable::Instance().Unload();
  }

  // Opening is asynchronous, so the loop is stepped until the task completes. If it does not
  // complete, the result is null, and callers assert on the pointer before using it.
  std::shared_ptr<TrainingQuickDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TrainingQuickDialog>("TrainingQuickDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Sends the counts as a server push, so the dialog sees them by the same route as real changes.
  // The arguments run free, paid, video, while the message lists the video count first.
  void Counts(int freeUsed, int paidUsed, int adUsed) {
    ASSERT_TRUE(bed_.Push("TrainingNotify", "{\"startTime\": 0, \"dropList\": [], \"curAdQuickTimes\": " +
                                                std::to_string(adUsed) + ", \"curFreeQuickTimes\": " + std::to_string(freeUsed) +
                                                ", \"curPaidQuickTimes\": " + std::to_string(paidUsed) + "}"));
  }
  // Returns the kinds of all training requests recorded so far, so a test with two claims waits
  // for a size of 2 and reads the second at index 1.
  std::vector<pbproto::TrainingRequestType> Kinds() {
    std::vector<pbproto::TrainingRequestType> out;
    for (const auto& req : bed_.Sent<pbproto::TrainingRequest>("TrainingRequest")) out.push_back(req.reqType);
    return out;
  }
  // Fires the click on the button's content, so the handler added in InitComponent is exercised
  // too. A failed assertion here leaves this helper but not the calling test.
  void Tap(const std::shared_ptr<widget::ButtonWithRedDot>& button) {
    ASSERT_TRUE(button && button->Content());
    ASSERT_TRUE(button->Content()->FireClick());
    bed_.Loop().Settle();
  }

  // Initialised when the fixture is constructed, which happens before SetUp overwrites the
  // parameters.
  const std::int32_t saved_[4] = {config::ParameterTable::TrainingQuickDailyFreeCount,
                                  config::ParameterTable::TrainingQuickDailyPaidCount,
                                  config::ParameterTable::TrainingQuickCostItemID, config::ParameterTable::TrainingAdCount};
  const std::vector<std::int32_t> savedPrices_ = config::ParameterTable::TrainingQuickCostItemNum;
  std::vector<std::string> tips_;
  platform::GComponent* adButton_ = nullptr;
  // Starts at -1 so that an offer that never arrived differs from one with a count of 0.
  std::int32_t adCount_ = -1;
  std::int32_t adMax_ = -1;
  std::string adPlacement_;
  std::function<void()> award_;
  HomeStateTestBed bed_{{"testdata/server/training.json"}};
};

TEST_F(TrainingQuickDialogTest, FreeClaimsGoFirstThenPaidOnesAtTheirPrice) {
  // One of two free claims is used, so 1 free and 2 paid are left and the page for free claims is
  // expected.
  Counts(1, 0, 0);
  auto d = Open();
  ASSERT_TRUE(d && d->_getBtn && d->_cost);
  EXPECT_EQ(d->_num1->Text(), "1");
  EXPECT_EQ(d->_num2->Text(), "2");
  EXPECT_EQ(Page(d->_free), 0);
  ASSERT_TRUE(d->_cacheAwardItemList);
  EXPECT_EQ(*d->_cacheAwardItemList, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(d->_list->NumItems(), 2);
  Tap(d->_getBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Kinds().size() == 1; }));
  EXPECT_EQ(Kinds()[0], pbproto::TrainingRequestType::TrainingRequestFreeQuickDraw);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("TrainingQuickDialog"));  // the screen stays open

  // The second free claim is used: the push redraws the screen on the next frame.
  Counts(2, 1, 0);
  // The push marks the training data as changed, and the dialog's update in this frame redraws it.
  // Free is now 2 - 2 = 0 and paid 2 - 1 = 1, with the price at index 1, which is 20.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_num1->Text(), "0");
  EXPECT_EQ(d->_num2->Text(), "1");
  EXPECT_EQ(Page(d->_free), 1);
  EXPECT_TRUE(d->_cost->visible());
  // Looks for the price within the text, so the label may hold more than the price.
  EXPECT_EQ(d->_cost->_title->Text().find("20") != std::string::npos, true) << d->_cost->_title->Text();
  EXPECT_FALSE(d->_getBtn->Content()->Grayed());
  Tap(d->_getBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Kinds().size() == 2; }));
  EXPECT_EQ(Kinds()[1], pbproto::TrainingRequestType::TrainingRequestPaidQuickDraw);
}

TEST_F(TrainingQuickDialogTest, AllClaimsUsedGreyTheButtonAndTheTapOnlyTips) {
  // The used counts add up to 4, equal to the two limits together, so the tap ends in the tip and
  // no request is sent.
  Counts(2, 2, 2);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_getBtn->Content()->Grayed());
  EXPECT_FALSE(d->_cost->visible());
  EXPECT_EQ(Page(d->_adNum), 1);  // the day's videos reach AdMaxCount
  Tap(d->_getBtn);
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_[0], "TrainingQuickCountNotEnough");
  EXPECT_TRUE(Kinds().empty());
}

TEST_F(TrainingQuickDialogTest, TheAdvertButtonGetsTheDaysCountsAndItsAwardSendsTheVideoClaim) {
  Counts(0, 0, 1);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(adButton_, d->_adComp);
  EXPECT_EQ(adCount_, 1);
  EXPECT_EQ(adMax_, 2);
  EXPECT_EQ(adPlacement_, TrainingQuickDialog::AdPlacementId);
  EXPECT_EQ(Page(d->_adNum), 0);
  ASSERT_TRUE(award_);
  // Stands in for a finished video: running the recorded award must reach OnAdAward and send the
  // video kind.
  award_();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Kinds().size() == 1; }));
  EXPECT_EQ(Kinds()[0], pbproto::TrainingRequestType::TrainingRequestAdQuickDraw);
}

// Used counts at the int minimum: the counts left hold at the int maximum instead of wrapping, and
// the tap still asks for a free claim (the sum of the used counts is taken without overflow).
TEST_F(TrainingQuickDialogTest, UsedCountsAtTheIntMinimumHoldTheCountsLeft) {
  const auto lowest = std::numeric_limits<std::int32_t>::lowest();
  // The exact difference 2 + 2147483648 is above the int maximum 2147483647, so that maximum is
  // shown. The 64-bit sum of the used counts is -4294967296, below the limit of 4, so the tap goes
  // through.
  Counts(lowest, lowest, 0);
  auto d = Open();
  ASSERT_TRUE(d && d->_getBtn);
  EXPECT_EQ(d->_num1->Text(), std::to_string(std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(d->_num2->Text(), std::to_string(std::numeric_limits<std::int32_t>::max()));
  Tap(d->_getBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Kinds().size() == 1; }));
  EXPECT_EQ(Kinds()[0], pbproto::TrainingRequestType::TrainingRequestFreeQuickDraw);
}

}  // namespace training_quick_test
}  // namespace home
