// The pawn shop's deal, settlement, shelf and newspaper dialogs on the activity test bed against
// the local game server (testdata/server/pawnshop.json): which dialog a closed deal opens and what
// it says, the settlement's closing gate, the shelf's first selection and details, and the
// newspaper's texts and its closing when no boost remains.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopDialogs.h"
#include "activity/events/PawnShopModule.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/PawnShopTestParts.h"
#include "config/ActivityPawnShopConditionTable.h"
#include "config/ActivityPawnShopItemFigureTable.h"
#include "config/ActivityPawnShopItemTrinketTable.h"
#include "config/ActivityPawnShopQualityTable.h"
#include "config/ActivityPawnShopTabloidItemTable.h"
#include "config/SystemTipTable.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace detail_PawnShopDialogsTest {

using namespace detail_PawnShopTestParts;

// Fixture for the four dialogs. A test delivers server messages through the bed, calls
// PawnShopHelper or opens a dialog directly, then reads the dialog's bound fields. GoogleTest
// builds a new fixture per test, so bed_ starts fresh each time, while the static season id and
// the tip table outlive it and are reset in TearDown.
class PawnShopDialogsTest : public ::testing::Test {
 protected:
  PawnShopDialogsTest() : bed_({"testdata/server/activity.json", "testdata/server/pawnshop.json"}) {}
  void SetUp() override {
    UseScreens(bed_, {"PawnShopDealDialog", "PawnShopSettlementDialog", "PawnShopShelfDialog", "PawnShopNewspaperDialog"},
               {"Activity1023_CarrotPawnshop"});
    // The deal and the settlement lie over the modal mask, as the sample table's rows have them.
    for (const char* name : {"PawnShopDealDialog", "PawnShopSettlementDialog"}) bed_.Home().Row(name).MaskType = 1;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_CarrotPawnshop.json"));
    // In these CSV texts the first four rows are headers, with column names first and types
    // second. Data starts at the fifth row: here season 31 runs activity 1023, turn 1.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,1023,1\n");
    // Trinkets hold only ID 1 and figures only ID 2, with different names, so a dialog that shows
    // "Vase" or "Knight" also proves which table the item's type led to.
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopItemTrinketTable,
                "ID,Name,Icon,BigIcon,Desc\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n1,Vase,ui://P/vase,ui://P/"
                "vaseBig,an old vase\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopItemFigureTable,
                "ID,Name,Icon,BigIcon,Desc\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n2,Knight,ui://P/knight,ui://P/"
                "knightBig,a tin knight\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopQualityTable,
                "ID,Name\nint32,string\na,b\n,\n1,Plain\n2,Fine\n3,Rare\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopConditionTable, "ID,Name\nint32,string\na,b\n,\n1,Worn\n2,Mint\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityPawnShopTabloidItemTable,
                "ID,Tips1,Tips2,Tips3,Tips4\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n4,one,two,three,four\n");
    // The two tips take their arguments in opposite order: the first wants price then name, the
    // second name then price. Swapped arguments would therefore show up in the expected texts.
    player::LoadCsvText(
        config::SystemTipTable::Instance(),
        "Name,Content\nstring,string\nn,c\n,\nPawnShopTips1,bought for {0}: {1}\nPawnShopTips2,sold {0} for {1}\n");
    bed_.SetNow(kStart + 100);
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(PushDaySeason(bed_, 31, 1023));
    Data();
    PawnShopHelper::ActSeasonId = 31;
  }
  // Both values are process-wide, so leaving them set would leak this season and these tips into
  // later tests.
  void TearDown() override {
    PawnShopHelper::ActSeasonId = 0;
    config::SystemTipTable::Instance().Unload();
  }
  PawnShopData& Data() { return bed_.Agent().Get<PawnShopData>(); }
  // The predicate assigns d while testing it, so d holds the last lookup when stepping ends.
  // Content is awaited too, because bound fields such as _txt start as null pointers. Callers
  // assert on the result before using it.
  template <class T>
  std::shared_ptr<T> WaitFor(const std::string& name) {
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] { return (d = FindScreen<T>(name)) != nullptr && d->Content; });
    return d;
  }
  template <class T>
  std::shared_ptr<T> Open(const std::string& name, std::any args = {}) {
    return OpenScreen<T>(bed_, name, std::move(args));
  }
  // Not a pure query: it steps two frames first, so that a dialog just asked to open or close has
  // time to do so.
  bool IsOpen(const std::string& name) {
    bed_.Loop().StepFrames(2);
    return ui::UIDialogManager::Instance().GetDialog(name) != nullptr;
  }
  // Fills the shelf with two goods. The figure is sent first, yet the shelf tests expect it at
  // index 1, after the trinket with the earlier CreateTime, so display order is not delivery
  // order.
  void Shelf() {
    ASSERT_TRUE(bed_.Deliver("PawnShopMainNotify", R"({"BidCount": 0, "GameState": {"Money": 5, "Round": 1, "InventoryList": [
        {"ID": 2, "Type": "PawnShopItemType_Figures", "CurrentQuality": 3, "CurrentCondition": 2, "CurrentPrice": 3000, "Weight": 12345, "PurchasePrice": 2500, "UID": "f-2", "CreateTime": 200},
        {"ID": 1, "Type": "PawnShopItemType_Trinkets", "CurrentQuality": 1, "CurrentCondition": 1, "CurrentPrice": 800, "Weight": 90, "PurchasePrice": 700, "UID": "t-0", "CreateTime": 100}]}})"));
  }

  ActivityTestBed bed_;
};

// A closed deal goes to the settlement only for a blind box bought from a seller.
TEST_F(PawnShopDialogsTest, AClosedDealOpensTheDialogOfItsKind) {
  // For example, the first deal is bought from a seller at 1700, and item type 1 with ID 1 gives
  // "bought for 1700: Vase". The second has a blind box origin too, but its buyer makes it a sale.
  // The third leaves out the price, which then reads as 0. The settlement row's text is empty
  // because it is not compared.
  const struct {
    const char* deal;
    const char* opens;
    const char* text;
  } cases[] = {
      {R"({"Item": {"ID": 1, "Type": 1, "CurrentQuality": 2, "CurrentCondition": 1, "CurrentPrice": 9, "UID": "t", "Weight": 1}, "Price": 1700,
           "Merchant": {"Type": "PawnShopMerchant_Seller"}})",
       "PawnShopDealDialog", "bought for 1700: Vase"},
      {R"({"Item": {"ID": 1, "Type": 1, "CurrentQuality": 2, "CurrentCondition": 1, "CurrentPrice": 9, "UID": "t", "Weight": 1}, "Price": 1200,
           "OriginItemType": "PawnShopItemType_BlindBoxes", "Merchant": {"Type": "PawnShopMerchant_Buyer"}})",
       "PawnShopDealDialog", "sold Vase for 1200"},
      {R"({"Item": {"ID": 2, "Type": 2, "CurrentQuality": 3, "CurrentCondition": 2, "CurrentPrice": 4000, "UID": "f", "Weight": 800},
           "OriginItemType": "PawnShopItemType_BlindBoxes"})",
       "PawnShopDealDialog", "bought for 0: Knight"},  // no merchant: a plain deal
      {R"({"Item": {"ID": 2, "Type": 2, "CurrentQuality": 3, "CurrentCondition": 2, "CurrentPrice": 4000, "UID": "f", "Weight": 800},
           "OriginItemType": "PawnShopItemType_BlindBoxes", "Merchant": {"Type": "PawnShopMerchant_Seller"}})",
       "PawnShopSettlementDialog", ""},
  };
  // All deals run in one bed, so each round must end with its dialog closed, or the next round's
  // checks would meet the old one.
  for (const auto& c : cases) {
    ASSERT_TRUE(bed_.Deliver("PawnShopItemNotify", c.deal));
    PawnShopHelper::OpenSettlement();
    // The flag is up as soon as the call returns, before the dialog has loaded, and must drop
    // again once the dialog closes.
    EXPECT_TRUE(Data().IsOpenningSell);
    if (std::string(c.opens) == "PawnShopDealDialog") {
      auto deal = WaitFor<PawnShopDealDialog>(c.opens);
      ASSERT_TRUE(deal) << c.deal;
      EXPECT_EQ(deal->_txt->Text(), c.text);
      EXPECT_FALSE(IsOpen("PawnShopSettlementDialog"));
      EXPECT_TRUE(ui::testkit::TapMask());
    } else {
      auto settlement = WaitFor<PawnShopSettlementDialog>(c.opens);
      ASSERT_TRUE(settlement) << c.deal;
      EXPECT_FALSE(IsOpen("PawnShopDealDialog"));
      // Opens the closing gate by hand instead of waiting for the result panel or the 10 s.
      settlement->_canClose = true;
      EXPECT_TRUE(ui::testkit::TapMask());
    }
    EXPECT_FALSE(IsOpen(c.opens));
    EXPECT_FALSE(Data().IsOpenningSell);
  }
  Data().SellInfo.reset();
  // Raised beforehand so that the check below proves OpenSettlement itself lowers the flag when
  // there is no deal.
  Data().IsOpenningSell = true;
  PawnShopHelper::OpenSettlement();
  EXPECT_FALSE(Data().IsOpenningSell) << "no deal: nothing opens";
  EXPECT_FALSE(IsOpen("PawnShopDealDialog"));
}

TEST_F(PawnShopDialogsTest, ClosingTheDealLetsTheWaitingNewspaperOpen) {
  ASSERT_TRUE(bed_.Deliver("PawnShopTabloidNotify", R"({"TplId": 31, "TabloidConfId": 4, "RemainingBoostTimes": 0})"));
  // Boosts go from 0 to 2, and the newspaper is then recorded as waiting to open.
  ASSERT_TRUE(bed_.Deliver("PawnShopTabloidNotify", R"({"TplId": 31, "TabloidConfId": 4, "RemainingBoostTimes": 2})"));
  ASSERT_TRUE(Data().RecordOpenNewsDialog);
  // This deal carries no item at all, and the dialog must still open.
  ASSERT_TRUE(bed_.Deliver("PawnShopItemNotify", R"({"Price": 5, "Merchant": {"Type": "PawnShopMerchant_Buyer"}})"));
  PawnShopHelper::OpenSettlement();
  auto deal = WaitFor<PawnShopDealDialog>("PawnShopDealDialog");
  ASSERT_TRUE(deal);
  // The refused check must keep the wait recorded, since closing the deal below opens the
  // newspaper without another call from the test.
  PawnShopHelper::CheckNews();
  EXPECT_FALSE(IsOpen("PawnShopNewspaperDialog")) << "not while a deal shows";
  EXPECT_TRUE(ui::testkit::TapMask());
  auto news = WaitFor<PawnShopNewspaperDialog>("PawnShopNewspaperDialog");
  ASSERT_TRUE(news);
  EXPECT_FALSE(Data().RecordOpenNewsDialog);
  EXPECT_EQ(news->_desc1->Text(), "one");
  // The field numbers do not follow the column numbers: Tips2 goes to _desc4, Tips3 to _desc2 and
  // Tips4 to _desc3.
  EXPECT_EQ(news->_desc4->Text(), "two");
  EXPECT_EQ(news->_desc2->Text(), "three");
  EXPECT_EQ(news->_desc3->Text(), "four");
}

TEST_F(PawnShopDialogsTest, ANewspaperWithoutBoostsClosesAtOnceAndStillClearsTheWait) {
  ASSERT_TRUE(bed_.Deliver("PawnShopTabloidNotify", R"({"TplId": 31, "TabloidConfId": 4, "RemainingBoostTimes": 0})"));
  Data().RecordOpenNewsDialog = true;
  // The returned dialog is not checked, because it closes itself while opening.
  Open<PawnShopNewspaperDialog>("PawnShopNewspaperDialog");
  EXPECT_FALSE(IsOpen("PawnShopNewspaperDialog"));
  EXPECT_FALSE(Data().RecordOpenNewsDialog);
}

// Without a skeleton the opening never plays; the dialog closes on a tap only after 10 s.
TEST_F(PawnShopDialogsTest, ASettlementWithoutAnimationClosesAfterTenSeconds) {
  ASSERT_TRUE(bed_.Deliver("PawnShopItemNotify", R"({"OriginItemType": 3, "Merchant": {"Type": 1},
      "Item": {"ID": 2, "Type": 2, "CurrentQuality": 3, "CurrentCondition": 2, "CurrentPrice": 4000, "UID": "f", "Weight": 800}})"));
  PawnShopHelper::OpenSettlement();
  auto settlement = WaitFor<PawnShopSettlementDialog>("PawnShopSettlementDialog");
  ASSERT_TRUE(settlement);
  EXPECT_FALSE(settlement->_widget->Visible());
  // The tap reaches the mask, but the gate is still shut, so the dialog must stay.
  EXPECT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(IsOpen("PawnShopSettlementDialog"));
  // At most 40 steps of 0.3 make 12 s, enough to pass the 10 s limit; the loop stops as soon as
  // the gate opens.
  for (int i = 0; i < 40 && !settlement->_canClose; ++i) bed_.Loop().Player().Step(0.3);
  EXPECT_TRUE(settlement->_canClose);
  EXPECT_FALSE(settlement->_isPlayed);

  settlement->Assign();  // the result panel's details of the figure found
  EXPECT_EQ(settlement->_name->Text(), "Knight");
  EXPECT_EQ(settlement->_weight->_txt->Text(), "800g");
  EXPECT_EQ(settlement->_state->_txt->Text(), "Mint");
  // The condition's colour page is its ID plus one, so 2 gives page 3. The quality's page is its
  // ID minus one, so 3 gives page 2.
  EXPECT_EQ(settlement->_state->_color->SelectedIndex(), 3);
  EXPECT_EQ(settlement->_rare->_color->SelectedIndex(), 2);
  // The settlement shows the BigIcon column, not the small Icon.
  EXPECT_EQ(settlement->_icon->Url(), "ui://P/knightBig");
  // A condition from the server at the int's end names no page: the label keeps its page.
  settlement->_state->AssignState("Worn", 0);
  EXPECT_EQ(settlement->_state->_color->SelectedIndex(), 1);
  // Adding one to this value would overflow a signed 32-bit int, which is undefined in C++. The
  // label must stay on page 1, set by the call before.
  settlement->_state->AssignState("Worn", 2147483647);
  EXPECT_EQ(settlement->_state->_color->SelectedIndex(), 1);

  EXPECT_TRUE(ui::testkit::TapMask());
  EXPECT_FALSE(IsOpen("PawnShopSettlementDialog"));
  EXPECT_FALSE(Data().IsOpenningSell);
}

TEST_F(PawnShopDialogsTest, TheShelfSelectsItsFirstItemAndShowsItsDetails) {
  Shelf();
  // No UID selects the first item, a known UID selects its own, and an unknown one selects nothing
  // rather than falling back to index 0.
  const struct {
    std::string uid;
    int selected;  // -1: nothing
  } cases[] = {{"", 0}, {"f-2", 1}, {"gone", -1}};
  for (const auto& c : cases) {
    // An empty std::any stands for no argument; otherwise it holds a std::string, the type the
    // dialog takes.
    auto shelf = Open<PawnShopShelfDialog>("PawnShopShelfDialog", c.uid.empty() ? std::any() : std::any(c.uid));
    ASSERT_TRUE(shelf) << c.uid;
    ASSERT_EQ(shelf->_list->NumChildren(), 2);
    EXPECT_EQ(shelf->_c2->SelectedIndex(), 0);
    EXPECT_EQ(shelf->_selected, c.selected) << c.uid;
    for (int i = 0; i < 2; ++i) {
      auto* cell = dynamic_cast<PawnShopGoodsItem*>(shelf->_list->GetChildAt(i));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->_pick->SelectedIndex(), i == c.selected ? 1 : 0) << c.uid << " " << i;
      EXPECT_EQ(cell->_c1->SelectedIndex(), 0) << "no price on the shelf";
    }
    if (c.selected == 1) {
      EXPECT_EQ(shelf->_c1->SelectedIndex(), 1) << "a figure";
      // The first price is the current one, the second the purchase price. Both expectations use
      // the game's own number formatter, so they do not depend on its format.
      EXPECT_EQ(shelf->_txtPrice1->Text(), player::UITextHelper::GetFight(std::int64_t{3000}));
      EXPECT_EQ(shelf->_txtPrice2->Text(), player::UITextHelper::GetFight(std::int64_t{2500}));
      // Weights are in grams: 12345 shows as 12.345kg, while the settlement's 800 stays 800g.
      EXPECT_EQ(shelf->_weight->_txt->Text(), "12.345kg");
      EXPECT_EQ(shelf->_txtDesc->Text(), "a tin knight");
    }
    if (c.selected == -1) {
      EXPECT_EQ(shelf->_txtDesc->Text(), "") << "no details";
    }
    // The shelf must be gone before the next round opens one under the same name with another UID.
    shelf->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(PawnShopDialogsTest, AnEmptyShelfShowsTheEmptyPageAndSelectsNothing) {
  auto shelf = Open<PawnShopShelfDialog>("PawnShopShelfDialog");
  ASSERT_TRUE(shelf);
  EXPECT_EQ(shelf->_c2->SelectedIndex(), 1);
  EXPECT_EQ(shelf->_list->NumChildren(), 0);
  EXPECT_EQ(shelf->_selected, -1);
  Shelf();  // a push while open lists the goods, selection as it was
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(shelf->_list->NumChildren(), 2);
  EXPECT_EQ(shelf->_c2->SelectedIndex(), 0);
  // The first item is selected only on opening; goods that arrive later leave the selection at -1.
  EXPECT_EQ(shelf->_selected, -1);
}

}  // namespace detail_PawnShopDialogsTest
}  // namespace activity
