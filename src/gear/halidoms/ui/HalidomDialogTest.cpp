#include "gear/halidoms/ui/HalidomDialog.h"

#include <gtest/gtest.h>

#include "gear/halidoms/ui/HalidomTabDialog.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "gear/testing/HalidomScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/halidom.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using HBed = HalidomScreenBed;

class HalidomDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts();  // "LevelText" reads "Lv.{0}"
    bed_.LogIn();
  }
  // Each star icon's look, in list order.
  static std::vector<int> Looks(UnitHalidomStars& stars) {
    std::vector<int> looks;
    for (int i = 0; i < stars.Content()->NumItems(); ++i) {
      looks.push_back(stars.Content()->GetItemAt(i)->AsCom()->GetController("state")->SelectedIndex());
    }
    return looks;
  }

  // Halidom 1 has levels 1 and 2 with attributes; 10 levels make a star.
  HBed bed_{"1,1,\"6,0.05\",\"901,1\",0\n1,2,\"6,0.08,0,40\",\"901,1\",0\n", "", 10};
};

TEST_F(HalidomDialogTest, CardsShowStarsLevelsAndTheUnlockProgress) {
  bed_.Owned(900, 3);
  bed_.Halidoms(HBed::Halidom(1, 50) + "," + HBed::Halidom(2, 60) + "," + HBed::Halidom(3, 0));
  auto d = bed_.Open<HalidomDialog>();
  ASSERT_TRUE(d && d->halidom1 && d->halidom2 && d->halidom3 && d->halidom4);
  // Five stars: five icons of look 0; six: one of look 1; none: one of look 8.
  EXPECT_EQ(Looks(*d->halidom1->_curStarList), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Looks(*d->halidom2->_curStarList), (std::vector<int>{1}));
  EXPECT_EQ(Looks(*d->halidom3->_curStarList), (std::vector<int>{8}));
  EXPECT_EQ(d->halidom1->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->halidom1->_title->Text(), "H1 Lv.50");
  EXPECT_EQ(d->halidom1->_halidom->_totem->SelectedIndex(), 1);
  EXPECT_EQ(d->halidom2->_halidom->_totem->SelectedIndex(), 2);
  // Exactly the unlock count: page 2 and the lock button's dot.
  for (UnitHalidomItem* card : {d->halidom3, d->halidom4}) {
    EXPECT_EQ(card->_state->SelectedIndex(), 2) << card->halidomId;
    EXPECT_EQ(card->_btnLock->redDot->SelectedIndex(), 1) << card->halidomId;
    EXPECT_EQ(card->_barNum->Text(), "3/3");
    EXPECT_EQ(card->_moneyImg->Url(), "key");
    EXPECT_EQ(card->_halidom->_state->SelectedIndex(), 1);
  }
  EXPECT_EQ(d->halidom4->_title->Text(), "H4");
  // One short: page 1 without the dot, in the frame of the item push.
  bed_.Owned(900, 2);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->halidom4->_state->SelectedIndex() == 1; }));
  EXPECT_EQ(d->halidom4->_btnLock->redDot->SelectedIndex(), 0);
  EXPECT_EQ(d->halidom4->_bar->Value(), 2);
  EXPECT_EQ(d->halidom4->_bar->Max(), 3);
  // A short statue's tap opens where the key is found.
  HBed::Tap(d->halidom4->_halidom);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
}

TEST_F(HalidomDialogTest, TheLockButtonAsksToUnlock) {
  auto d = bed_.Open<HalidomDialog>();
  ASSERT_TRUE(d);
  HBed::Tap(d->halidom3->_btnLock->Content());
  ASSERT_TRUE(bed_.WaitRequests("HalidomRequest", 1));
  auto sent = bed_.Requests<pbproto::HalidomRequest>("HalidomRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::HalidomRequestType::HalidomReqLevelUp);
  EXPECT_EQ(sent[0].halidomID, 3);
  // The push of the unlock turns the card.
  bed_.Halidoms(HBed::Halidom(3, 1));
  EXPECT_TRUE(bed_.StepUntil([&] { return d->halidom3->_state->SelectedIndex() == 0; }));
  EXPECT_EQ(d->halidom3->_title->Text(), "H3 Lv.1");
  // An unlocked statue opens the tab host on its totem page.
  HBed::Tap(d->halidom3->_halidom);
  std::shared_ptr<HalidomTotemDialog> totem;
  ASSERT_TRUE(bed_.StepUntil([&] {
    totem = ui::UIHelper::GetDialog<HalidomTotemDialog>();
    return totem && totem->state == ui::State::Visible && totem->halidomId == 3;
  }));
  auto host = ui::UIHelper::GetDialog<HalidomTabDialog>();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->halidomId, 3);
  EXPECT_EQ(host->_page->SelectedIndex(), 0);
}

TEST_F(HalidomDialogTest, TheTabHostsDotsAreThoseOfTheStatuesHalidom) {
  // Halidom 1 at level 1 can pay its next level (901 x 1); its engraving has no star row.
  bed_.Owned(901, 1);
  bed_.Halidoms(HBed::Halidom(1, 1));
  auto d = bed_.Open<HalidomDialog>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->halidom1->_redDot->SelectedIndex(), 1);
  HBed::Tap(d->halidom1->_halidom);
  std::shared_ptr<HalidomTabDialog> host;
  ASSERT_TRUE(bed_.StepUntil([&] {
    host = ui::UIHelper::GetDialog<HalidomTabDialog>();
    return host && host->state == ui::State::Visible && host->halidomId == 1;
  }));
  EXPECT_EQ(host->_btnSoul->redDot->SelectedIndex(), 1);
  EXPECT_EQ(host->_btnDeep->redDot->SelectedIndex(), 0);
  // Paid elsewhere: the dot follows the item push.
  bed_.Owned(901, 0);
  EXPECT_TRUE(bed_.StepUntil([&] { return host->_btnSoul->redDot->SelectedIndex() == 0; }));
}

TEST_F(HalidomDialogTest, TheDetailsListEveryUnlockedHalidomsAttributes) {
  auto d = bed_.Open<HalidomDialog>();
  ASSERT_TRUE(d && d->_allDetails);
  HBed::Tap(d->_btnAllTips);
  EXPECT_EQ(d->_tips->SelectedIndex(), 1);
  EXPECT_TRUE(d->_allDetails->Visible());
  EXPECT_EQ(d->_allDetails->_listAttr->NumItems(), 0);
  bed_.Halidoms(HBed::Halidom(2, 3) + "," + HBed::Halidom(1, 2, HBed::Attr(7, 0.125)));
  bed_.StepFrames(1);
  d->_allDetails->SetData();
  EXPECT_EQ(d->_allDetails->unLockList, (std::vector<std::int32_t>{1, 2}));
  auto* first = dynamic_cast<UnitHalidomAllAddition*>(d->_allDetails->_listAttr->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_totemName->Text(), "H1");
  ASSERT_EQ(first->_list1->NumItems(), 2);
  ASSERT_EQ(first->_list2->NumItems(), 1);
  auto* attack = dynamic_cast<UnitHalidomPropData*>(first->_list1->GetItemAt(0));
  auto* hp = dynamic_cast<UnitHalidomPropData*>(first->_list2->GetItemAt(0));
  ASSERT_TRUE(attack && hp);
  EXPECT_EQ(attack->_value->Text(), "+8.00%");
  EXPECT_EQ(hp->_value->Text(), "+12.50%");
}

}  // namespace
}  // namespace gear
