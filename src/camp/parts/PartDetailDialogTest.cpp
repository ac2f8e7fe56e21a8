/*
 * Drives the detail dialog, a bare card and a part cell with seeded parts, and checks the pages,
 * the texts and the requests sent. Parts seeds the records, Open or Make builds the control, Tap
 * presses a button, and Requests then gives what was sent. In these seeds an owner of 501 means
 * that camp wears the part, and 0 means it is a spare.
 */
#include "camp/parts/PartDetailDialog.h"

#include <gtest/gtest.h>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/PartScreensBed.h"
#include "config/AccessoryTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"

namespace camp {
namespace part_detail_test {

using Req = pbproto::AccessoryRequest;
using Type = pbproto::AccessoryRequestType;

class PartDetailTest : public PartScreensBed {
 protected:
  // Gives each attribute row as its name, a space and its value, such as Attack +8, in list order.
  // A null list gives an empty result, and children of another class are left out.
  static std::vector<std::string> Names(platform::GList* list) {
    std::vector<std::string> out;
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      auto* row = dynamic_cast<PartAttr*>(list->GetChildAt(i));
      if (row) out.push_back(row->_name->Text() + " " + row->_value->Text());
    }
    return out;
  }
  const pbproto::AccessoryInfo* Find(const std::string& uid) { return SlgBuildingHelper::GetAccessoryInfoByUid(uid); }
};

// Rows 1102 and 1101 share a slot type, so the worn one takes the first card and the spare the
// second. Only the spare's uid is expected in the request.
TEST_F(PartDetailTest, ASpareForAFilledSlotShowsBothCardsAndSendsTheNewPartAlone) {
  Parts({Part("worn", 1102, 501), Part("new", 1101, 0)});
  auto d = Open<PartDetailDialog>();
  ASSERT_NE(d, nullptr);
  int wore = 0;
  d->Assign(
      Find("new"), 501, [&] { ++wore; }, nullptr);
  EXPECT_EQ(d->_type->SelectedIndex(), 1);
  PartDetail& worn = *d->_curchoosePart;
  PartDetail& fresh = *d->_contrast;
  EXPECT_EQ(worn._itemName->Text(), "Cannon II");
  EXPECT_EQ(worn._state->SelectedIndex(), static_cast<int>(PartBtnState::See));
  // The wear page follows the record's owner, not the state: this card is in state See and still
  // selects 1.
  EXPECT_EQ(worn._wear->SelectedIndex(), 1);
  EXPECT_EQ(fresh._itemName->Text(), "Cannon I");
  EXPECT_EQ(fresh._itemScore->Text(), "10");
  EXPECT_EQ(fresh._state->SelectedIndex(), static_cast<int>(PartBtnState::Change));
  EXPECT_EQ(fresh._wear->SelectedIndex(), 0);
  EXPECT_EQ(fresh._rank->SelectedIndex(), 1);

  Tap(fresh._change);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, Type::AccessoryReqPutOn);
  EXPECT_EQ(sent[0].targetCampId(), 501);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"new"}));
  EXPECT_EQ(wore, 1);
  EXPECT_EQ(ui::UIHelper::GetDialog<PartDetailDialog>(), nullptr);
}

// Assign passes state PutOn here as well; the owner 501 makes Refresh turn it into PutOff and
// makes the tap send a take-off.
TEST_F(PartDetailTest, AWornPartOffersPutOffAndRunsItsCallback) {
  Parts({Part("worn", 1102, 501)});
  auto d = Open<PartDetailDialog>();
  ASSERT_NE(d, nullptr);
  int putOff = 0;
  d->Assign(Find("worn"), 501, nullptr, [&] { ++putOff; });
  EXPECT_EQ(d->_type->SelectedIndex(), 0);
  EXPECT_EQ(d->_curchoosePart->_state->SelectedIndex(), static_cast<int>(PartBtnState::PutOff));
  Tap(d->_curchoosePart->_exchangeBtn);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, Type::AccessoryReqTakeOff);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"worn"}));
  EXPECT_EQ(putOff, 1);
  EXPECT_EQ(ui::UIHelper::GetDialog<PartDetailDialog>(), nullptr);
}

// No part is worn here, so the lookup by type finds nothing and the spare stands alone on the
// first card.
TEST_F(PartDetailTest, ASpareForAnEmptySlotOffersPutOn) {
  Parts({Part("new", 2101, 0)});
  auto d = Open<PartDetailDialog>();
  ASSERT_NE(d, nullptr);
  d->Assign(Find("new"), 501, nullptr, nullptr);
  EXPECT_EQ(d->_type->SelectedIndex(), 0);
  EXPECT_EQ(d->_curchoosePart->_state->SelectedIndex(), static_cast<int>(PartBtnState::PutOn));
  d->Assign(nullptr, 501, nullptr, nullptr);  // nothing changes without a part
  EXPECT_EQ(d->_curchoosePart->_itemName->Text(), "Bow I");
}

TEST_F(PartDetailTest, ViewingOnlySendsNothing) {
  Parts({Part("bag", 1101, 0)});
  auto d = Open<PartDetailDialog>();
  ASSERT_NE(d, nullptr);
  d->OnlyShow(Find("bag"));
  EXPECT_EQ(d->_curchoosePart->_state->SelectedIndex(), static_cast<int>(PartBtnState::Bag));
  d->OnlyShow(config::AccessoryTable::Instance().Get(3101));
  EXPECT_EQ(d->_curchoosePart->_state->SelectedIndex(), static_cast<int>(PartBtnState::See));
  EXPECT_EQ(d->_curchoosePart->_itemName->Text(), "Shield I");
  // A card of a bare row has no part to wear: its button does nothing; source and jump take the row's id.
  EXPECT_FALSE(d->_curchoosePart->_info);
  EXPECT_EQ(d->_curchoosePart->_shownId, 3101);
  Tap(d->_curchoosePart->_exchangeBtn);
  // The cast picks an overload, as a plain nullptr would fit both pointer versions of OnlyShow.
  d->OnlyShow(static_cast<const config::Accessory*>(nullptr));
  EXPECT_TRUE(Requests().empty());
  EXPECT_NE(ui::UIHelper::GetDialog<PartDetailDialog>(), nullptr);
}

TEST_F(PartDetailTest, AttributeRowsKeepThePairsOrderAndAMissingAdvancedListStaysAsItWas) {
  auto card = Make<PartDetail>("Unit_CoachPartTips");
  ASSERT_NE(card, nullptr);
  card->Refresh(1102, PartBtnState::See, false);
  EXPECT_EQ(card->_hasAdv->SelectedIndex(), 0);
  EXPECT_EQ(Names(card->_baseAttrLst), (std::vector<std::string>{"HPMax +20", "Attack +8"}));
  EXPECT_EQ(Names(card->_advanceAttrLst), (std::vector<std::string>{"AttackPct +0.5"}));
  // 1101 has no advanced attributes: the page goes to 1, while the row AttackPct +0.5 from 1102
  // stays in the list.
  card->Refresh(1101, PartBtnState::See, false);
  EXPECT_EQ(card->_hasAdv->SelectedIndex(), 1);
  EXPECT_EQ(Names(card->_baseAttrLst), (std::vector<std::string>{"HPMax +10", "Attack +5"}));
  EXPECT_EQ(Names(card->_advanceAttrLst), (std::vector<std::string>{"AttackPct +0.5"}));
  // A negative state leaves the page as it was.
  card->Refresh(1101, static_cast<PartBtnState>(-1), false);
  EXPECT_EQ(card->_state->SelectedIndex(), static_cast<int>(PartBtnState::See));
}

TEST_F(PartDetailTest, APartCellShowsItsCostOnlyWhenAsked) {
  // The part cell is the shared package's item.
  auto cell = std::dynamic_pointer_cast<PartItemComp>(platform::UIPackage::CreateObject("Common", "Unit_PartItem"));
  ASSERT_NE(cell, nullptr);
  cell->ShowCost(6);
  EXPECT_EQ(cell->_showCost->SelectedIndex(), 1);
  EXPECT_EQ(cell->_costNum->Text(), "6");
  // Assign hides the cost again, so a caller that wants it shown has to call ShowCost after
  // Assign, as the workshop's ChooseResult does through RefreshCost.
  cell->Assign(1101);
  EXPECT_EQ(cell->_showCost->SelectedIndex(), 0);
  EXPECT_EQ(cell->_item->itemId, 1101);
}

}  // namespace part_detail_test
}  // namespace camp
