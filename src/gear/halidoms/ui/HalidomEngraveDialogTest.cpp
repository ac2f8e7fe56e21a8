#include "gear/halidoms/ui/HalidomEngraveDialog.h"

#include <gtest/gtest.h>

#include "config/rules/Gear2.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/halidoms/ui/HalidomTabDialog.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "gear/testing/HalidomScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/halidom.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using EBed = HalidomScreenBed;
using ReqType = pbproto::HalidomRequestType;

// Halidom 1 at star 1 (level 10) engraves attack (0) to 100 and hp (1) to 50 with 902 x 2 or
// 903 x 1; halidom 2 at star 0 engraves attack to 100; halidom 3's cap is 0; halidom 4's row has
// no caps.
constexpr const char* kEngraveStars =
    "1,1,\"902,2\",\"903,1\",\"0,100,1,50\"\n"
    "2,0,\"902,1\",\"903,1\",\"0,100\"\n"
    "3,0,\"902,1\",\"903,1\",\"0,0\"\n"
    "4,0,\"902,1\",\"903,1\",\n";

class HalidomEngraveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts(
        "GlacierGroupConfirmTitle,Confirm\nHalidomEngraveGoodPropTips,Nothing falls\n"
        "HalidomHighQualitySureText,Low quality\nHalidomHighQualitySureTips,Sure?\n"
        "HalidomUnsaveStapTipsTitle,Pending\nHalidomUnsaveStapTipsContent,{0} waits ({1})\n");
    savedCounts_ = config::ParameterTable::HalidomStampAttrChangeCount;
    // Element 5: the middle quality at 50 %, element 10: the high one at 90 %.
    config::ParameterTable::HalidomStampAttrChangeCount = {0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 90};
    HalidomHelper::SkipTip = false;
    HalidomHelper::SkipHighEngrave = false;
    bed_.LogIn();
  }
  void TearDown() override {
    config::ParameterTable::HalidomStampAttrChangeCount = savedCounts_;
    HalidomHelper::SkipTip = false;
    HalidomHelper::SkipHighEngrave = false;
  }
  std::shared_ptr<HalidomEngraveDialog> OpenOn(std::int32_t id) {
    hero::OpenDialogAs<IHalidomIdDialog>("HalidomEngraveDialog", [id](IHalidomIdDialog& d) { d.Assgin(id); });
    std::shared_ptr<HalidomEngraveDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<HalidomEngraveDialog>();
      return d && d->state == ui::State::Visible && d->halidomId == id;
    });
    return d;
  }
  std::vector<pbproto::HalidomRequest> Sent(std::size_t count) {
    EXPECT_TRUE(bed_.WaitRequests("HalidomRequest", count));
    return bed_.Requests<pbproto::HalidomRequest>("HalidomRequest");
  }
  static std::string Attrs(double attack, double hp) { return EBed::Attr(0, attack) + "," + EBed::Attr(1, hp); }

  EBed bed_{"", kEngraveStars, 10};
  std::vector<std::int32_t> savedCounts_;
};

TEST_F(HalidomEngraveDialogTest, GaugesNeedleAndTheTenFoldPrice) {
  bed_.Owned(902, 15);
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 50)));
  auto d = OpenOn(1);
  ASSERT_TRUE(d && d->_zhiZhen && d->_cost1);
  // Assigning asks for the pending result's totals.
  auto sent = Sent(1);
  EXPECT_EQ(sent[0].reqType, ReqType::HalidomReqQueryTempForce);
  EXPECT_FLOAT_EQ(d->curPercent, 0.75f);
  EXPECT_FLOAT_EQ(d->_zhiZhen->X(), 496.25f);
  ASSERT_TRUE(d->btnFrames[0] && d->btnFrames[1]);
  EXPECT_EQ(d->btnFrames[2], nullptr);
  EXPECT_EQ(d->btnFrames[0]->_state2->SelectedIndex(), 0);
  EXPECT_EQ(d->btnFrames[1]->_state2->SelectedIndex(), 1);
  EXPECT_DOUBLE_EQ(d->btnFrames[0]->_barNormal->Value(), 0.5);
  EXPECT_EQ(d->_cost1->_title->Text(), "x2");
  // Ten-fold: 20 needed, 15 owned: the item source opens and nothing is sent.
  EBed::Tap(d->_selectBtn);
  EXPECT_TRUE(d->isTenFold);
  EXPECT_EQ(d->_cost1->_title->Text(), "x20");
  EBed::Tap(d->_btnEngrave->Content());
  std::shared_ptr<item::ItemSourceDialog> source;
  ASSERT_TRUE(bed_.StepUntil([&] {
    source = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
    return source && source->_info.ID() == 902;
  }));
  EXPECT_EQ(bed_.RequestCount("HalidomRequest"), 1u);
  bed_.Owned(902, 20);
  EBed::Tap(d->_btnEngrave->Content());
  sent = Sent(2);
  EXPECT_EQ(sent[1].reqType, ReqType::HalidomReqStamp);
  EXPECT_TRUE(sent[1].tenfold());
  EXPECT_FALSE(sent[1].advance());
  EXPECT_EQ(sent[1].halidomID, 1);
  EBed::Tap(d->_selectBtn);
  EXPECT_FALSE(d->isTenFold);
}

TEST_F(HalidomEngraveDialogTest, APendingResultAndTheGiveUpConfirmation) {
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 50), Attrs(60, 50)), true, "\"TempForce\": 900000000000");
  auto d = OpenOn(1);
  ASSERT_TRUE(d && d->_result2);
  Sent(1);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_TRUE(d->isAllGoodProp);
  // A rise on attack; the hp equal to its saved value shows no change.
  EXPECT_EQ(d->btnFrames[0]->_state->SelectedIndex(), 1);
  EXPECT_DOUBLE_EQ(d->btnFrames[0]->_barUp->Value(), 0.6);
  EXPECT_EQ(d->btnFrames[1]->_state->SelectedIndex(), 0);
  auto line = [&](platform::GList* list, int i) { return dynamic_cast<UnitHalidomEffect*>(list->GetItemAt(i)); };
  ASSERT_EQ(d->_result2->_list1->NumItems(), 2);
  EXPECT_EQ(line(d->_result2->_list1, 0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(line(d->_result2->_list1, 1)->_state->SelectedIndex(), 1);
  ASSERT_EQ(d->_result2->_list2->NumItems(), 2);
  EXPECT_EQ(line(d->_result2->_list2, 0)->_state->SelectedIndex(), 1);  // the power now below the pending one
  EXPECT_EQ(line(d->_result2->_list2, 1)->_stateStyle->SelectedIndex(), 2);
  // Nothing falls: giving up asks; cancel sends nothing.
  EBed::Tap(d->_btnGiveup);
  std::shared_ptr<JewelryTestNoticeBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; }));
  EXPECT_EQ(box->title, "Confirm");
  EXPECT_EQ(box->content, "Nothing falls");
  EXPECT_FALSE(box->ticked);
  box->ClickCancel();
  bed_.StepFrames(2);
  EXPECT_EQ(bed_.RequestCount("HalidomRequest"), 1u);
  // Ticked and confirmed: sent, and it asks no more.
  EBed::Tap(d->_btnGiveup);
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; }));
  box->Tick();
  box->ClickOk();
  auto sent = Sent(2);
  EXPECT_EQ(sent[1].reqType, ReqType::HalidomReqStampSave);
  EXPECT_TRUE(sent[1].giveUp());
  EXPECT_TRUE(HalidomHelper::SkipTip);
  bed_.StepFrames(2);
  EBed::Tap(d->_btnGiveup);
  Sent(3);
  EXPECT_EQ(bed_.NoticeBox(), nullptr);
  // Save sends at once.
  EBed::Tap(d->_btnSave);
  sent = Sent(4);
  EXPECT_EQ(sent[3].reqType, ReqType::HalidomReqStampSave);
  EXPECT_FALSE(sent[3].giveUp());
}

TEST_F(HalidomEngraveDialogTest, AFallingProposalIsGivenUpAtOnce) {
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 50), Attrs(40, 50)));
  auto d = OpenOn(1);
  ASSERT_TRUE(d);
  Sent(1);
  EXPECT_FALSE(d->isAllGoodProp);
  EXPECT_EQ(d->btnFrames[0]->_state->SelectedIndex(), 2);
  EBed::Tap(d->_btnGiveup);
  auto sent = Sent(2);
  EXPECT_TRUE(sent[1].giveUp());
  EXPECT_EQ(bed_.NoticeBox(), nullptr);
}

TEST_F(HalidomEngraveDialogTest, AdvancedEngravingAsksBelowTheMiddleQuality) {
  bed_.Owned(903, 5);
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(10, 5)));
  auto d = OpenOn(1);
  ASSERT_TRUE(d);
  Sent(1);
  EXPECT_EQ(d->GetQualityTipsState(), 0);
  EBed::Tap(d->_btnHighEngrave->Content());
  std::shared_ptr<JewelryTestNoticeBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.NoticeBox()) != nullptr; }));
  EXPECT_EQ(box->title, "Low quality");
  box->ClickOk();
  auto sent = Sent(2);
  EXPECT_TRUE(sent[1].advance());
  EXPECT_EQ(sent[1].reqType, ReqType::HalidomReqStamp);
  // At the middle quality it sends at once.
  bed_.StepFrames(2);
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 25)));
  ASSERT_TRUE(bed_.StepUntil([&] { return d->GetQualityTipsState() == 1; }));
  EBed::Tap(d->_btnHighEngrave->Content());
  Sent(3);
  EXPECT_EQ(bed_.NoticeBox(), nullptr);
}

TEST_F(HalidomEngraveDialogTest, AnotherHalidomsProposalIsGivenUpFirstOrVisited) {
  bed_.Owned(902, 10);
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 50)) + "," + EBed::Halidom(2, 1, {}, EBed::Attr(0, 30)));
  hero::OpenDialogAs<IHalidomTabHost>("HalidomTabDialog", [](IHalidomTabHost& host) { host.SetHalidomId(1); });
  std::shared_ptr<HalidomTabDialog> host;
  ASSERT_TRUE(bed_.StepUntil([&] {
    host = ui::UIHelper::GetDialog<HalidomTabDialog>();
    return host && host->state == ui::State::Visible && host->halidomId == 1;
  }));
  EBed::Tap(host->_btnDeep->Content());
  EXPECT_EQ(host->_page->SelectedIndex(), 1);
  std::shared_ptr<HalidomEngraveDialog> d;
  ASSERT_TRUE(bed_.StepUntil([&] {
    d = ui::UIHelper::GetDialog<HalidomEngraveDialog>();
    return d && d->state == ui::State::Visible && d->halidomId == 1;
  }));
  Sent(1);
  // Confirm: halidom 2's proposal is given up, then this one is engraved.
  EBed::Tap(d->_btnEngrave->Content());
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  EXPECT_EQ(box->title, "Pending");
  EXPECT_EQ(box->content, "H2 waits (H2)");
  box->ClickOk();
  auto sent = Sent(3);
  EXPECT_EQ(sent[1].reqType, ReqType::HalidomReqStampSave);
  EXPECT_EQ(sent[1].halidomID, 2);
  EXPECT_TRUE(sent[1].giveUp());
  EXPECT_FALSE(sent[1].tenfold());
  EXPECT_EQ(sent[2].reqType, ReqType::HalidomReqStamp);
  EXPECT_EQ(sent[2].halidomID, 1);
  // Cancel: the screen and its host move to halidom 2 and nothing is engraved.
  bed_.StepFrames(2);
  EBed::Tap(d->_btnEngrave->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  box->ClickCancel();
  EXPECT_EQ(d->halidomId, 2);
  EXPECT_EQ(host->halidomId, 2);
  sent = Sent(4);
  EXPECT_EQ(sent[3].reqType, ReqType::HalidomReqQueryTempForce);
  EXPECT_EQ(sent[3].halidomID, 2);
  // The frames follow halidom 2's own star row: one pair.
  EXPECT_NE(d->btnFrames[0], nullptr);
  EXPECT_EQ(d->btnFrames[1], nullptr);
  // The totem tab now opens halidom 2.
  EBed::Tap(host->_btnSoul->Content());
  EXPECT_EQ(host->_page->SelectedIndex(), 0);
  std::shared_ptr<HalidomTotemDialog> totem;
  EXPECT_TRUE(bed_.StepUntil([&] {
    totem = ui::UIHelper::GetDialog<HalidomTotemDialog>();
    return totem && totem->state == ui::State::Visible && totem->halidomId == 2;
  }));
  // Back closes the host and both pages.
  EBed::Tap(host->_backBtn);
  EXPECT_TRUE(bed_.StepUntil(
      [&] { return host->state != ui::State::Visible && d->state != ui::State::Visible && totem->state != ui::State::Visible; }));
}

TEST_F(HalidomEngraveDialogTest, ACapOfZeroIsFullAndARowWithoutCapsLeavesTheNeedle) {
  bed_.Halidoms(EBed::Halidom(3, 1) + "," + EBed::Halidom(4, 1) + "," + EBed::Halidom(1, 10, Attrs(50, 50)));
  auto d = OpenOn(3);
  ASSERT_TRUE(d && d->btnFrames[0]);
  EXPECT_EQ(d->btnFrames[0]->_state2->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(d->curPercent, 1.0f);
  d->Assgin(4);
  EXPECT_FLOAT_EQ(d->curPercent, 0.0f);
  EXPECT_FLOAT_EQ(d->_zhiZhen->X(), 275.0f);
  EXPECT_EQ(d->btnFrames[0], nullptr);
  // From a halidom at star 0 to one at star 1: the frames are the new halidom's.
  d->Assgin(1);
  ASSERT_NE(d->btnFrames[1], nullptr);
  EXPECT_EQ(d->btnFrames[1]->_state2->SelectedIndex(), 1);
  // A frame's details: its saved entries, then its cap.
  EBed::Tap(d->btnFrames[1]);
  EXPECT_EQ(d->_tips->SelectedIndex(), 2);
  ASSERT_EQ(d->detailAttr.size(), 2u);
  EXPECT_DOUBLE_EQ(d->detailAttr[0].Value, 50);
  EXPECT_DOUBLE_EQ(d->detailAttr[1].Value, 50);
  EXPECT_TRUE(d->_details->Visible());
}

// The details pop-up names each line: the saved entries read as engraved, the cap that closes
// the list as the cap (also when nothing is saved yet and the cap is the only line).
TEST_F(HalidomEngraveDialogTest, AFrameDetailsLineReadsEngravedForSavedValuesAndCapForTheCap) {
  player::PlayerTestBed::LoadTexts("HalidomLimitText,Engraving cap\nHalidomCurText,Engraved\n");
  bed_.Halidoms(EBed::Halidom(1, 10, Attrs(50, 30)) + "," + EBed::Halidom(2, 1));
  auto d = OpenOn(1);
  ASSERT_TRUE(d && d->btnFrames[1] && d->_details && d->_details->_list);
  const auto lines = [&] {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < d->_details->_list->NumChildren(); ++i) {
      auto* line = dynamic_cast<UnitHalidomPropData*>(d->_details->_list->GetChildAt(i));
      if (line && line->_desc && line->_value) out.emplace_back(line->_desc->Text(), line->_value->Text());
    }
    return out;
  };
  // Each line's text and whether its value shows the number given.
  const auto check = [&](const std::vector<std::pair<std::string, std::string>>& want) {
    const auto got = lines();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].first, want[i].first) << i;
      EXPECT_NE(got[i].second.find(want[i].second), std::string::npos) << i << ": " << got[i].second;
    }
  };
  EBed::Tap(d->btnFrames[1]);  // hp: 30 saved, cap 50
  check({{"Engraved", "30"}, {"Engraving cap", "50"}});
  d->Assgin(2);
  ASSERT_TRUE(d->btnFrames[0]);
  EBed::Tap(d->btnFrames[0]);  // attack: nothing saved, cap 100
  check({{"Engraving cap", "100"}});
}

}  // namespace
}  // namespace gear
