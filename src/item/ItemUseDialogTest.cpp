#include <gtest/gtest.h>

#include "config/TimeGiftTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemServices.h"
#include "item/ItemUseDialog.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GSlider.h"

namespace item {
namespace {

class ItemUseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts(
        "SelectItem,Pick one first\nNotGetAwardTime,Not yet\nNotResources,Nothing to use\n"
        "GlacierGroupConfirmTitle,Note\n");
    bed_.LogIn("t-ann");
    const std::int64_t yesterday = net::ServerTimeHelper::unixTime() - 86400 - 60;
    bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [
        {"ItemUid": "S", "ItemID": 3003, "Num": 2, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
        {"ItemUid": "O", "ItemID": 3004, "Num": 1, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
        {"ItemUid": "H", "ItemID": 4002, "Num": 5, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
        {"ItemUid": "P", "ItemID": 4004, "Num": 35, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
        {"ItemUid": "W", "ItemID": 3005, "Num": 1, "IsNew": false, "ExtarParam": )" +
                                std::to_string(yesterday) + R"(, "ExtraParam2": 1}]})");
    bed_.Game().ClearReceived();
    savedHeroMax_ = config::ParameterTable::HeroCountMax;
    config::ParameterTable::HeroCountMax = 100;
  }
  void TearDown() override { config::ParameterTable::HeroCountMax = savedHeroMax_; }

  std::shared_ptr<ItemUseDialog> OpenUse(const std::string& uid, std::int32_t id, std::int64_t num,
                                         ItemUseDialog::GetAction act = {}) {
    auto dialog = bed_.Open<ItemUseDialog>();
    EXPECT_NE(dialog, nullptr);
    if (dialog) dialog->Assign(uid, id, num, false, std::move(act));
    return dialog;
  }
  bool IsOpen(const std::shared_ptr<ItemUseDialog>& d) {
    bed_.Loop().StepFrames(3);
    return d->state == ui::State::Visible;
  }
  std::vector<std::string>& Tips() { return RecordingTipDialog::Texts(); }

  ItemTestBed bed_;
  std::int32_t savedHeroMax_ = 0;
};

// A compose piece composes the chosen count in one request and closes.
TEST_F(ItemUseDialogTest, AComposePieceSendsTheChosenCountAndCloses) {
  auto use = OpenUse("C", 4001, 35);  // 35 of a 10-piece compose
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->_itemTotalNum, 3);
  EXPECT_EQ(use->_itemNum, 1);
  EXPECT_EQ(use->_barText->Text(), "1/3");
  EXPECT_EQ(use->_style->SelectedIndex(), 1);  // compose mode from the start
  EXPECT_EQ(use->_state->SelectedIndex(), 6);
  platform::GSlider* slider = use->_bar;
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->Drag(7));  // dragged past the end
  EXPECT_EQ(use->_itemNum, 3);
  EXPECT_EQ(use->_barText->Text(), "3/3");
  ASSERT_TRUE(slider->Drag(0.4));
  EXPECT_EQ(use->_itemNum, 1);
  use->ItemNumAdd();
  use->ItemNumAdd();
  use->ItemNumAdd();
  EXPECT_EQ(use->_itemNum, 3);
  ASSERT_NE(use->_composeBtn, nullptr);
  ASSERT_TRUE(use->_composeBtn->FireClick());
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  const auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  EXPECT_EQ(sent[0].UseType, pbproto::ItemUseType::ItemUseCompose);
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].ItemUid, "C");
  EXPECT_EQ(sent[0].infoList[0].Num, 3);
  EXPECT_FALSE(IsOpen(use));
}

// Too few pieces in the bag: the compose button is greyed but still takes the tap, which
// shows the "CelebrationNot" tip and sends nothing; enough pieces lift the grey look.
TEST_F(ItemUseDialogTest, TooFewPiecesGreyTheComposeButtonAndItsTapTellsWhy) {
  bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [
      {"ItemUid": "C", "ItemID": 4001, "Num": 5, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  bed_.Game().ClearReceived();
  auto use = OpenUse("C", 4001, 5);  // 5 of a 10-piece compose
  ASSERT_NE(use, nullptr);
  ASSERT_NE(use->_composeBtn, nullptr);
  EXPECT_TRUE(use->_composeBtn->Grayed());
  EXPECT_TRUE(use->_composeBtn->FireClick());
  bed_.Loop().Settle();
  EXPECT_EQ(Tips(), std::vector<std::string>{"CelebrationNot"});  // the key itself: the fixture has no text
  EXPECT_TRUE(bed_.Game().ReceivedOf("ItemUseRequest").empty());
  auto enough = OpenUse("P", 4004, 35);  // 35 in the bag of a 10-piece compose
  ASSERT_NE(enough, nullptr);
  EXPECT_FALSE(enough->_composeBtn->Grayed());
}

// An item that can be gathered but has no compose request: the first tap enters
// compose mode, the second sends nothing and closes the dialog.
TEST_F(ItemUseDialogTest, AComposeThatSendsNothingClosesTheDialog) {
  auto use = OpenUse("P", 4004, 35);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->_style->SelectedIndex(), 0);
  ASSERT_NE(use->_composeBtn, nullptr);
  ASSERT_TRUE(use->_composeBtn->FireClick());
  EXPECT_EQ(use->_style->SelectedIndex(), 1);
  EXPECT_EQ(use->_itemTotalNum, 3);
  EXPECT_EQ(use->_itemNum, 1);
  ASSERT_TRUE(use->_composeBtn->FireClick());
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("ItemUseRequest").empty());
  EXPECT_FALSE(IsOpen(use));
}

// A select gift with several contents needs a pick: without one nothing is sent,
// the "SelectItem" tip shows and the dialog closes; with a pick the pick is sent.
TEST_F(ItemUseDialogTest, ASelectGiftSendsThePickedContentOnly) {
  auto unpicked = OpenUse("S", 3003, 2);
  ASSERT_NE(unpicked, nullptr);
  unpicked->ClickGet();
  EXPECT_FALSE(IsOpen(unpicked));
  EXPECT_EQ(Tips(), std::vector<std::string>{"Pick one first"});
  EXPECT_TRUE(bed_.Game().ReceivedOf("ItemSelectRequest").empty());

  auto use = OpenUse("S", 3003, 2);
  ASSERT_NE(use, nullptr);
  ASSERT_EQ(use->_giftItemList.size(), 3u);
  EXPECT_EQ(use->_state->SelectedIndex(), 1);

  EXPECT_TRUE(use->Content->GetChildByPath("widget.item")->FireClick());  // the item's own cell: its tip
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<ItemDetailTipDialog>() != nullptr; }));
  EXPECT_EQ(ui::UIHelper::GetDialog<ItemDetailTipDialog>()->_itemId, 3003);
  EXPECT_EQ(ui::UIHelper::GetDialog<ItemDetailTipDialog>()->_itemNum, 2);

  use->ClickSelectItem(1);  // 2002 "a", 2001 "b", 2003: the second is 2001
  EXPECT_EQ(use->_selectIndex, 1);
  use->ClickSelectItem(1);  // tapping the pick again shows its tip
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<ItemDetailTipDialog>()->_itemId == 2001; }));
  use->ClickGet();
  ASSERT_TRUE(bed_.WaitSent("ItemSelectRequest", 1));
  const auto sent = bed_.Sent<pbproto::ItemSelectRequest>("ItemSelectRequest");
  EXPECT_EQ(sent[0].ItemUid, "S");
  EXPECT_EQ(sent[0].SelectItemId, 2001);
  EXPECT_EQ(sent[0].Num, 1);
  EXPECT_FALSE(IsOpen(use));

  // With a single content there is nothing to pick.
  auto only = OpenUse("O", 3004, 1);
  only->ClickGet();
  ASSERT_TRUE(bed_.WaitSent("ItemSelectRequest", 2));
  EXPECT_EQ(bed_.Sent<pbproto::ItemSelectRequest>("ItemSelectRequest")[1].SelectItemId, 2002);
}

// The count through the player's controls: a drag of the slider sets it, the plus and minus
// buttons step it within 1 and the maximum and the slider follows them, and the use sends it.
// With a maximum of one the slider takes no drag.
TEST_F(ItemUseDialogTest, TheSliderDragsTheCountAndTheButtonsStepIt) {
  ItemServices::Get().heroCount = [] { return std::int64_t{0}; };
  auto use = OpenUse("H", 4002, 5);
  ASSERT_NE(use, nullptr);
  ASSERT_NE(use->_bar, nullptr);
  ASSERT_NE(use->_addBtn, nullptr);
  ASSERT_NE(use->_minusBtn, nullptr);
  ASSERT_TRUE(use->_bar->Drag(4.6));
  EXPECT_EQ(use->_itemNum, 4);
  EXPECT_EQ(use->_barText->Text(), "4/5");
  ASSERT_TRUE(use->_minusBtn->FireClick());
  EXPECT_EQ(use->_itemNum, 3);
  EXPECT_DOUBLE_EQ(use->_bar->Value(), 3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(use->_addBtn->FireClick());
  EXPECT_EQ(use->_itemNum, 5);  // held at the maximum
  EXPECT_EQ(use->_barText->Text(), "5/5");
  EXPECT_DOUBLE_EQ(use->_bar->Value(), 5);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(use->_minusBtn->FireClick());
  EXPECT_EQ(use->_itemNum, 1);  // never below one
  ASSERT_TRUE(use->_bar->Drag(2));
  ASSERT_TRUE(use->_okBtn->FireClick());
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[0].infoList[0].Num, 2);

  auto single = OpenUse("O", 3004, 1);
  ASSERT_NE(single, nullptr);
  ASSERT_NE(single->_bar, nullptr);
  EXPECT_FALSE(single->_bar->Drag(1));
  EXPECT_EQ(single->_itemNum, 1);
}

// Heroes that would not fit the roster: the roster-full box, nothing sent, the dialog closed.
TEST_F(ItemUseDialogTest, AUseThatWouldOverfillTheRosterSendsNothingAndCloses) {
  int rosterFull = 0;
  std::int64_t heroes = 98;
  ItemServices::Get().heroCount = [&] { return heroes; };
  ItemServices::Get().openHeroBagMaxDialog = [&] { ++rosterFull; };
  auto use = OpenUse("H", 4002, 5);
  ASSERT_NE(use, nullptr);
  use->ItemNumAdd();
  use->ItemNumAdd();
  EXPECT_EQ(use->_itemNum, 3);
  use->ClickGet();
  EXPECT_EQ(rosterFull, 1);
  EXPECT_FALSE(IsOpen(use));
  EXPECT_TRUE(bed_.Game().ReceivedOf("ItemUseRequest").empty());

  heroes = 97;  // room for exactly three
  use = OpenUse("H", 4002, 5);
  ASSERT_NE(use, nullptr);
  use->ItemNumAdd();
  use->ItemNumAdd();
  use->ClickGet();
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  const auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  EXPECT_EQ(sent[0].UseType, pbproto::ItemUseType::ItemUseOpen);
  EXPECT_EQ(sent[0].infoList[0].Num, 3);
  EXPECT_FALSE(sent[0].infoList[0].ShouldSerializeParam1());
  EXPECT_FALSE(IsOpen(use));
}

TEST_F(ItemUseDialogTest, AnOpenersActionReplacesTheRequestAndGetsUidIdCountAndPick) {
  std::vector<std::string> calls;
  auto use = OpenUse("O", 3004, 1, [&](const std::string& uid, std::int32_t id, std::int32_t n, std::int32_t pick) {
    calls.push_back(uid + "," + std::to_string(id) + "," + std::to_string(n) + "," + std::to_string(pick));
  });
  ASSERT_NE(use, nullptr);
  use->ClickGet();
  EXPECT_EQ(calls, std::vector<std::string>{"O,3004,1,2002"});
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("ItemSelectRequest").empty());
  EXPECT_FALSE(IsOpen(use));
}

// A time gift is used one claimable day at a time; with none claimable the box says so.
TEST_F(ItemUseDialogTest, ATimeGiftUsesOneClaimableDay) {
  auto use = OpenUse("W", 3005, 1);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->_state->SelectedIndex(), 5);
  // Day 1 was claimed; day 2 opened a day after the start, so rendering the days made it usable.
  EXPECT_EQ(use->_itemTotalNum, 1);
  EXPECT_EQ(use->_itemNum, 1);
  use->ClickGet();
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[0].infoList[0].ItemUid, "W");

  bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [
      {"ItemUid": "W", "ItemID": 3005, "Num": 1, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 3}]})");
  auto again = OpenUse("W", 3005, 1);
  EXPECT_EQ(again->_itemNum, 0);
  again->ClickGet();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingMsgDialog::Contents().empty(); }));
  EXPECT_EQ(RecordingMsgDialog::Contents(), std::vector<std::string>{"Not yet"});
  EXPECT_TRUE(IsOpen(again));
}

// The daily gift table loaded again while the days show: the list's next draw reads the new load's
// rows (day 2 renamed), and a day the reload took away keeps its cell as drawn.
TEST_F(ItemUseDialogTest, TheDaysDrawnAfterAReloadReadTheNewRows) {
  auto use = OpenUse("W", 3005, 1);
  ASSERT_TRUE(use && use->_list3);
  ASSERT_EQ(use->_list3->NumItems(), 3);
  player::LoadCsvText(config::TimeGiftTable::Instance(),
                      "ID,Day,Award,@Desc\nint32,int32,List<int32>,string\nid,day,award,desc\n,,,\n"
                      "600,1,\"2001,1\",Day 1\n600,2,\"2002,1\",Second day\n");
  use->_list3->RefreshVirtualList();
  auto days = [&](int i) {
    auto* cell = use->_list3->GetItemAt(i) ? use->_list3->GetItemAt(i)->AsCom() : nullptr;
    auto* text = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("days")) : nullptr;
    return text ? text->Text() : std::string("<none>");
  };
  EXPECT_EQ(days(1), "Second day");
  EXPECT_EQ(days(2), "Day 3") << "no row any more: the cell stays as drawn";
}

// A random gift shows its drops with chances and the first drop's description.
TEST_F(ItemUseDialogTest, ARandomGiftListsItsDropsWithChances) {
  auto use = OpenUse("", 3001, 1);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->_state->SelectedIndex(), 3);
  EXPECT_EQ(use->_contenttitle->Text(), "Herbs for sure");
  EXPECT_EQ(use->_chanceList, (std::vector<std::string>{"25.00%", "100.00%"}));
  EXPECT_EQ(use->_list1->NumItems(), 2);
  auto* cell = use->_list1->GetItemAt(1);
  ASSERT_NE(cell, nullptr);
  auto* chance = dynamic_cast<platform::GTextField*>(cell->AsCom()->GetChild("chance"));
  ASSERT_NE(chance, nullptr);
  EXPECT_EQ(chance->Text(), "100.00%");
}

// A select box feeds its contents to the top panel; its own cell opens no tip.
TEST_F(ItemUseDialogTest, ASelectBoxFeedsTheTopPanel) {
  std::vector<std::string> assigned;
  ItemServices::Get().assignTreasureList = [&](platform::GComponent*, const std::vector<ItemWrapInfo>& gifts,
                                               std::int32_t boxType) {
    assigned.push_back(std::to_string(gifts.size()) + " in box " + std::to_string(boxType));
  };
  auto use = OpenUse("", 3008, 1);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->_topContent->SelectedIndex(), 1);
  EXPECT_EQ(assigned, std::vector<std::string>{"2 in box 2"});
  EXPECT_FALSE(use->Content->GetChildByPath("widget.item")->Touchable());
  auto plain = OpenUse("S", 3003, 2);  // the same dialog, now a plain select gift
  EXPECT_EQ(plain->_topContent->SelectedIndex(), 0);
  EXPECT_TRUE(plain->Content->GetChildByPath("widget.item")->Touchable());
}

}  // namespace
}  // namespace item
