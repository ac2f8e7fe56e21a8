/*
 * Opens the battle card and VIP level-up dialogs on a test bed and checks what they draw and which
 * requests they send. SetUp logs in, loads the fixture tables and registers the components and
 * dialog types, which has to happen before a test opens a dialog. The tests then act as player and
 * server in turn: a click is followed by a look at the sent messages, a push by a look at the
 * cell. The goods id and the card tables are process-wide, so TearDown puts them back for the next
 * test.
 */
#include <gtest/gtest.h>

#include "commerce/BattleVIPBuyDialog.h"
#include "commerce/VIPLevelUpDialog.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce2.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/monthcard.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {
namespace vip_buy_test {

// Builds the layouts by hand in the ItemTest package. The tests reach the cell's parts through the
// dialogs' bound fields, so a child renamed here leaves a field unbound and its checks fail.
void AddCardComponents() {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc line;
  line.children = {UiChild("desc", "text")};
  pkg->AddComponentDesc("CardLine", line);
  platform::ObjectDesc widget = UiChild("widget", "component");
  // Page order matters: the tests compare the selected index with kNotHeld, kCanGet and kGot, so
  // moving a page changes which state an index means.
  widget.controllers = {{"state", {"buy", "get", "got"}}};
  widget.children = {UiChild("name", "text"),
                     UiChild("desc", "text"),
                     UiChild("awardList", "list", "ui://ItemTest/Cell"),
                     UiChild("additionList", "list", "ui://ItemTest/CardLine"),
                     UiChild("buyBtn", "button"),
                     UiChild("getBtn", "button")};
  platform::ObjectDesc dialog;
  dialog.children = {widget};
  pkg->AddComponentDesc("VipBuy", dialog);
  platform::ObjectDesc vip;
  vip.children = {UiChild("oldLevel", "text"), UiChild("newLevel", "text"), UiChild("close", "button")};
  pkg->AddComponentDesc("VipUp", vip);
}

class BattleVIPBuyDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::MonthCardTable::Instance(), "commerce/cards/MonthCard.csv");
    item::LoadFixtureTable(config::MonthCardAdditionTable::Instance(), "commerce/cards/MonthCardAddition.csv");
    // Read before a test body can overwrite it, as the missing-goods test does with "999".
    saved_ = config::ClientParameterTable::MonthBattleCardGoodId;
    AddCardComponents();
    bed_.Items().AddRow("BattleVIPBuyDialog", "VipBuy");
    bed_.Items().AddRow("VIPLevelUpDialog", "VipUp");
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<BattleVIPBuyDialog>("BattleVIPBuyDialog"), ui::MakeDialogType<VIPLevelUpDialog>("VIPLevelUpDialog")});
  }
  void TearDown() override {
    config::ClientParameterTable::MonthBattleCardGoodId = saved_;
    config::MonthCardTable::Instance().Unload();
    config::MonthCardAdditionTable::Instance().Unload();
  }
  // Plays the server's card push: a full list (isInit) holding card 5 alone, the card the cell
  // shows for goods 506. Card(false) makes today's reward claimable, Card(true) marks it drawn.
  void Card(bool drawn) {
    bed_.Push("MonthCardNotify",
              std::string(R"({"isInit": true, "infoList": [{"ID": 5, "ExpireDay": 30, "ExpireTime": 0, "IsDraw": )") +
                  (drawn ? "true" : "false") + "}]}");
  }

  CommerceTestBed bed_;
  std::string saved_;
};

// The cell shows the card and sells it; the card's push redraws it in the frame it lands,
// and a held card's claim asks for today's reward.
TEST_F(BattleVIPBuyDialogTest, TheCellSellsTheCardAndRedrawsWithItsPush) {
  auto dialog = bed_.Items().Open<BattleVIPBuyDialog>();
  ASSERT_TRUE(dialog && dialog->_widget);
  MonthCardItem& cell = *dialog->_widget;
  EXPECT_EQ(cell._id, 5);
  EXPECT_EQ(cell._goodId, "506");
  EXPECT_EQ(cell._name->Text(), "Battle card");
  EXPECT_EQ(cell._awards.size(), 2u);
  EXPECT_EQ(cell._awardList->NumItems(), 2);
  EXPECT_EQ(cell._additionList->NumItems(), 2);
  EXPECT_EQ(cell._state->SelectedIndex(), MonthCardItem::kNotHeld);
  ASSERT_TRUE(cell._getBtn && cell._buyBtn && cell._buyBtn->Content());
  cell._getBtn->FireClick();  // not held: nothing to claim
  cell._buyBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "506");
  EXPECT_TRUE(bed_.Items().Sent<pbproto::MonthCardRequest>("MonthCardRequest").empty()) << "a card not held claims nothing";
  // Lets frames pass after the pay request with no push, so a cell that switched on the request
  // alone would fail the next check.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(cell._state->SelectedIndex(), MonthCardItem::kNotHeld);  // no sooner than the push
  Card(false);
  EXPECT_EQ(cell._state->SelectedIndex(), MonthCardItem::kCanGet);
  cell._getBtn->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("MonthCardRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::MonthCardRequest>("MonthCardRequest")[0].ID, std::vector<std::int32_t>{5});
  Card(true);
  EXPECT_EQ(cell._state->SelectedIndex(), MonthCardItem::kGot);
  EXPECT_TRUE(cell._getBtn->Grayed());
}

// The card's additions loaded again after the cell counted its lines: a line drawn again reads
// the new load's text, and a line the new load no longer has is left as it is.
TEST_F(BattleVIPBuyDialogTest, AnAdditionLineDrawnAfterAReloadReadsTheNewRow) {
  auto dialog = bed_.Items().Open<BattleVIPBuyDialog>();
  ASSERT_TRUE(dialog && dialog->_widget);
  MonthCardItem& cell = *dialog->_widget;
  ASSERT_EQ(cell._additionList->NumItems(), 2);
  // Reads the text of one drawn line. A missing child or text field gives "(none)", so the test
  // fails with a readable mismatch instead of following a null pointer.
  const auto line = [&](int i) {
    auto* com = cell._additionList->GetChildAt(i) ? cell._additionList->GetChildAt(i)->AsCom() : nullptr;
    auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild("desc")) : nullptr;
    return text ? text->Text() : std::string("(none)");
  };
  ASSERT_EQ(line(1), "Skip battles");
  const std::string head =
      "ID,AdditionType,AdditionID,AdditionValue,@Desc,StateShow\nint32,AdditionType,int32,float,string,int32\n"
      "id,additiontype,additionid,additionvalue,desc,stateshow\n,,,,,\n";
  player::LoadCsvText(config::MonthCardAdditionTable::Instance(), head + "5,1,0,3,Triple battle speed,1\n");
  cell._additionList->RefreshVirtualList();
  EXPECT_EQ(line(0), "Triple battle speed");
  EXPECT_EQ(line(1), "Skip battles") << "gone from the new load: left as it was";
}

// The goods id is changed before the dialog opens, because opening already runs Refresh. Id 0 and
// an empty name are the cell's state when no card was ever assigned.
TEST_F(BattleVIPBuyDialogTest, WithoutTheGoodsRowTheCellStaysAsBuilt) {
  config::ClientParameterTable::MonthBattleCardGoodId = "999";
  auto dialog = bed_.Items().Open<BattleVIPBuyDialog>();
  ASSERT_TRUE(dialog && dialog->_widget);
  EXPECT_EQ(dialog->_widget->_id, 0);
  EXPECT_EQ(dialog->_widget->_name->Text(), "");
}

// Calls through the IVIPLevelUpDialog interface, with the old level first and the new one second;
// swapped arguments would show 3 and 2.
TEST_F(BattleVIPBuyDialogTest, TheVipLevelUpShowsBothLevels) {
  auto dialog = bed_.Items().Open<VIPLevelUpDialog>();
  ASSERT_TRUE(dialog);
  ui::IVIPLevelUpDialog& view = *dialog;
  view.Assgin(2, 3);
  EXPECT_EQ(dialog->_oldLevel->Text(), "2");
  EXPECT_EQ(dialog->_newLevel->Text(), "3");
}

}  // namespace vip_buy_test
}  // namespace commerce
