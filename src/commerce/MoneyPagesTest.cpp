/*
 * Runs the currency pages and their cells on fixture tables and a local server. Page tests open
 * the dialogs through the test bed and read the ids they list; cell tests bind a cell to a small
 * component built by hand and read its labels and controller. Purchase counts arrive as PayNotify
 * pushes, and section_ stands for the player's progress that the unlock rules ask for.
 */
#include <gtest/gtest.h>

#include "commerce/MoneyPages.h"
#include "commerce/PayNode.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "platform/analytics/RecordingAttribution.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "unlock/UnlockServices.h"

namespace commerce {
namespace {

class MoneyPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::SystemTipTable::Instance(), "commerce/cashstore/SystemTip.csv");
    item::LoadFixtureTable(config::SystemUnlockTable::Instance(), "commerce/cashstore/SystemUnlock.csv");
    // Captures the fixture, so a test can move section_ midway and the next unlock check sees the
    // new value. TearDown has to clear it, because the services outlive the fixture.
    unlock::UnlockServices::Get().lastSection = [this] { return section_; };
    bed_.Items().AddRow("Money2Component");
    bed_.Items().AddRow("MoneyComponent");
    root_ = std::make_shared<platform::GComponent>("Unit_Money");
    // The page order matters: MoneyItemBase::Refresh selects by index, 0 for bought and 1 for
    // first.
    first_ = &root_->AddController("first", {"bought", "first"});
    // The names are those of the cell's fields without the leading underscore, which is how the
    // binding finds them.
    price_ = std::make_shared<platform::GTextField>("freeContent");
    amount_ = std::make_shared<platform::GTextField>("costNum");
    bonus_ = std::make_shared<platform::GTextField>("costNum2");
    for (auto& t : {price_, amount_, bonus_}) root_->AddChild(t);
  }
  void TearDown() override {
    unlock::UnlockServices::Get().lastSection = nullptr;
    config::SystemTipTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
  }
  std::size_t Starts() { return bed_.Game().ReceivedOf("PayStartRequest").size(); }

  CommerceTestBed bed_;
  std::int32_t section_ = 0;
  std::shared_ptr<platform::GComponent> root_;
  platform::Controller* first_ = nullptr;
  std::shared_ptr<platform::GTextField> price_, amount_, bonus_;
};

// The cash page reports its opening as a shop's to the second analytics service, by its dialog
// name; the gem page reports nothing.
TEST_F(MoneyPagesTest, TheCashPageReportsItsOpeningAsAShopByItsName) {
  // The attribution service is shared by the whole process, so the current one is kept and put
  // back after recording.
  const std::shared_ptr<platform::AttributionService> saved = platform::AttributionService::Current();
  auto attribution = std::make_shared<platform::RecordingAttribution>();
  platform::AttributionService::Install(attribution);
  auto gems = bed_.Items().Open<MoneyComponent>();
  ASSERT_TRUE(gems);
  // The gem page is opened before the cash page, so any track at this point could only be its own.
  EXPECT_TRUE(attribution->CallsOf("Track").empty());
  auto page = bed_.Items().Open<Money2Component>();
  ASSERT_TRUE(page);
  const auto tracks = attribution->CallsOf("Track");
  // Put back before the size check, since a failing ASSERT leaves the test at once and would keep
  // the recorder installed.
  platform::AttributionService::Install(saved);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].args.dump(), R"({"event":"$OpenShop","properties":{"$shop_id":"Money2Component"}})");
  // cash_locked is missing because section_ is still 0.
  EXPECT_EQ(page->_goodIds, (std::vector<std::string>{"cash_6", "cash_free"}));
}

// A locked pack joins the list at the first refresh after its feature unlocks: here the
// purchase counter push that follows.
TEST_F(MoneyPagesTest, ALockedCashPackIsListedFromTheRefreshAfterItUnlocks) {
  auto page = bed_.Items().Open<Money2Component>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_goodIds, (std::vector<std::string>{"cash_6", "cash_free"}));
  section_ = 5;
  // Frames alone change nothing: the lock is checked inside Refresh, and OnUpdate calls that only
  // when the purchase data is dirty.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(page->_goodIds.size(), 2u);  // no refresh yet
  // The counter is for a gem pack, which the cash page does not list; any counter change refreshes
  // the page. The unlocked pack then takes its place in the middle, in tab order, rather than at
  // the end.
  bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": "gem_60", "Count": 1, "ADCount": 0}]})");
  EXPECT_EQ(page->_goodIds, (std::vector<std::string>{"cash_6", "cash_locked", "cash_free"}));
  auto gems = bed_.Items().Open<MoneyComponent>();
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->_goodIds, (std::vector<std::string>{"gem_60"}));
}

// The cell is used without a page, so nothing refreshes it by itself. After the push it must be
// assigned again before the look moves from page 1 to page 0.
TEST_F(MoneyPagesTest, ACashCellShowsPriceAmountAndFirstPurchaseBonus) {
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<Money2Item>(root_.get());
  cell->Assign("cash_6");
  EXPECT_EQ(price_->Text(), "¥6");
  EXPECT_EQ(amount_->Text(), "60");
  EXPECT_EQ(bonus_->Text(), "+60");
  EXPECT_EQ(first_->SelectedIndex(), 1);
  cell->Assign("cash_free");
  EXPECT_EQ(price_->Text(), "Free");
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "cash_6", "Count": 1, "ADCount": 0}]})");
  cell->Assign("cash_6");
  EXPECT_EQ(first_->SelectedIndex(), 0);
  // Bound to the same component as the cash cell, so it writes to the same labels.
  auto gem = ui::UIObjectWrap<platform::GComponent>::Create<MoneyItem>(root_.get());
  gem->Assign("gem_60");
  EXPECT_EQ(bonus_->Text(), "+60");  // the gem pack's amount
}

// A cash pack goes straight to the payment; the first-purchase look changes only with the
// purchase counter push that confirms it.
TEST_F(MoneyPagesTest, ATappedCashPackStartsThePaymentAndStaysFirstUntilThePush) {
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<Money2Item>(root_.get());
  cell->Assign("cash_6");
  cell->ClickGet();
  // The request does not have to arrive within the tap, so the test waits for it before reading
  // the first entry.
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "cash_6");
  // The request has been sent but the count is still 0, so redrawing keeps page 1. Only the push
  // with Count 1 lets the next refresh choose page 0.
  cell->Refresh();
  EXPECT_EQ(first_->SelectedIndex(), 1);
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "cash_6", "Count": 1, "ADCount": 0}]})");
  cell->Refresh();
  EXPECT_EQ(first_->SelectedIndex(), 0);
}

}  // namespace
}  // namespace commerce
