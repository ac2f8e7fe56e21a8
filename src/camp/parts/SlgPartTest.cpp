/*
 * Drives the part tab of a camp through taps and checks the controller pages, the candidate list,
 * the tips and the requests it sends. A test puts parts, a season or a power in place first, then
 * builds the tab through Tab(), because the tab fills its view when it is assigned. Later changes
 * become visible through another Assign: 0 as its second argument refreshes the open tab, 1 opens
 * it anew. Requests pile up within a test, so the second one is read at index 1.
 */
#include "camp/parts/SlgPart.h"

#include <gtest/gtest.h>

#include "camp/parts/PartCompose.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/PartWorkShopDialog.h"
#include "camp/testing/PartScreensBed.h"
#include "platform/uitk/Controller.h"

namespace camp {
namespace slg_part_test {

using Type = pbproto::AccessoryRequestType;

// Fixture for the tab tests. The callback given to the tab captures the fixture, so camp switches
// land in its own list.
class SlgPartTest : public PartScreensBed {
 protected:
  // Returns null when the view can't be made, which is why the tests assert on the result before
  // they touch it. The default 501 is a camp the arrows can leave; 10801 is the gate.
  std::shared_ptr<SlgPart> Tab(std::int32_t camp = 501) {
    auto tab = Make<SlgPart>("Unit_Part");
    if (tab) tab->Assign(camp, 1, [this](std::int32_t c) { switched.push_back(c); });
    return tab;
  }
  // A missing controller gives -1 instead of a crash, and since the literal pages expected here
  // start at 0, the comparison then fails with a readable message.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // Copies the uids in list order, so comparing the result checks the sorting as well as the
  // filter.
  static std::vector<std::string> Candidates(const SlgPart& tab) {
    std::vector<std::string> out;
    for (const auto& p : tab._candidates) out.push_back(p.AccessoryUid);
    return out;
  }
  std::vector<std::int32_t> switched;
};

// With nothing worn one request carries the spare of both filled types. After the tap _wear is 1
// for the slots that got a part and 0 for slot 3, which had no candidate.
TEST_F(SlgPartTest, BeforeSeasonFiveTheButtonPutsOnForABareUnitAndTakesOffOtherwise) {
  Parts({Part("s1", 1101, 0), Part("s2", 2101, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Page(tab->_stateButton), 0);
  Tap(tab->_oneKeyPutOn);
  auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, Type::AccessoryReqPutOn);
  EXPECT_EQ(sent[0].targetCampId(), 501);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(Page(tab->Slot(1)->_wear), 1);
  EXPECT_EQ(Page(tab->Slot(2)->_wear), 1);
  EXPECT_EQ(Page(tab->Slot(3)->_wear), 0);

  // The spare 1102 beats the worn 1101 and slot 2 is empty, yet the button takes off: before
  // season five one worn part alone decides the mode. Only "w" is sent, since the spares are not
  // on this unit.
  Parts({Part("w", 1101, 501), Part("s", 1102, 0), Part("x", 2101, 0)});
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(tab->_stateButton), 1);
  Tap(tab->_oneKeyPutOn);
  sent = Requests(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].reqType, Type::AccessoryReqTakeOff);
  EXPECT_EQ(sent[1].uidList, (std::vector<std::string>{"w"}));
  EXPECT_EQ(Page(tab->Slot(1)->_wear), 0);
}

// From season five the button compares scores slot by slot. "eq" is no gain over the worn 20, so
// slot 1 stays out of the request. Slot 2 is empty, and of the tied 25s "b1" is taken because it
// comes first.
TEST_F(SlgPartTest, OneKeyPutsOnOnlyStrictlyBetterPartsTheFirstOfEqualOnesWins) {
  Season(5);
  // The worn cannon scores 20 like the spare "eq"; the two crossbows tie at 25.
  Parts({Part("w", 1102, 501), Part("eq", 1102, 0), Part("low", 2101, 0), Part("b1", 2102, 0), Part("b2", 2102, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Page(tab->_stateButton), 0);
  Tap(tab->_oneKeyPutOn);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"b1"}));
  EXPECT_EQ(Page(tab->Slot(2)->_wear), 1);
  EXPECT_EQ(Page(tab->Slot(1)->_wear), 0);

  // Once the best parts are worn, equal spares leave the button taking parts off.
  Parts({Part("w", 1102, 501), Part("b1", 2102, 501), Part("eq", 1102, 0), Part("b2", 2102, 0)});
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(tab->_stateButton), 1);
}

TEST_F(SlgPartTest, APutOnWithNothingBetterShowsItsTip) {
  Season(5);
  // The part is worn by camp 502, so it neither counts as worn by 501 nor serves as a spare for
  // it.
  Parts({Part("w", 1102, 502)});
  auto tab = Tab();  // 501 wears nothing: put-on mode, but no spare part
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Page(tab->_stateButton), 0);
  Tap(tab->_oneKeyPutOn);
  EXPECT_EQ(LastTip(), "PartTips6");
  // The tip takes the place of the request; an empty put-on is not sent.
  EXPECT_TRUE(Requests().empty());
}

// The first tap on a worn slot selects it and narrows the candidates to its type; the second opens
// the detail dialog. Taking the part off there must bring the tab back to its unselected view.
TEST_F(SlgPartTest, AWornSlotIsChosenByOneTapAndDetailedByTheSecond) {
  Parts({Part("w", 1101, 501), Part("s", 1102, 0), Part("x", 2101, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Candidates(*tab), (std::vector<std::string>{"s", "x"}));  // every type, highest Score first
  PartSlotItem* cannon = tab->Slot(1);
  EXPECT_EQ(Page(cannon->_hasEquip), 2);
  EXPECT_EQ(Page(tab->Slot(2)->_hasEquip), 0);
  // Leaving page 0 first makes the later return to it observable, and lets the tap show that the
  // compose view follows the chosen part.
  tab->_page->SetSelectedIndex(1);  // the compose tab
  Tap(cannon);
  EXPECT_EQ(Page(tab->_page2), 1);
  EXPECT_EQ(Page(cannon->_select), 1);
  EXPECT_EQ(tab->_curChooseAccessoryType, 1);
  EXPECT_EQ(Candidates(*tab), (std::vector<std::string>{"s"}));
  ASSERT_TRUE(tab->_curChooseInfo);
  EXPECT_EQ(tab->_curChooseInfo->AccessoryUid, "w");
  EXPECT_EQ(tab->_compose->_wearItem->shownId, 1101);
  EXPECT_EQ(ui::UIHelper::GetDialog<PartDetailDialog>(), nullptr);

  Tap(cannon);
  auto detail = Opened<PartDetailDialog>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(Page(detail->_curchoosePart->_state), static_cast<int>(PartBtnState::PutOff));
  Tap(detail->_curchoosePart->_exchangeBtn);
  EXPECT_EQ(Requests(1)[0].reqType, Type::AccessoryReqTakeOff);
  // The put-off callback is the empty-slot step: back to the wear tab, nothing chosen.
  EXPECT_EQ(Page(tab->_page), 0);
  EXPECT_EQ(Page(tab->_page2), 0);
  EXPECT_FALSE(tab->_curChooseInfo);

  // A push keeps the chosen slot; an empty slot's tap clears the choice.
  Change({Part("w", 1101, 0)}, {});
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(cannon->_select), 1);
  EXPECT_EQ(Page(cannon->_hasEquip), 0);
  Tap(tab->Slot(3));
  EXPECT_EQ(tab->_curChooseAccessoryType, 3);
  EXPECT_EQ(Page(cannon->_select), 0);
  // There is no part of type 3 at all, so the tips page shows with the empty candidate list.
  EXPECT_EQ(Page(tab->_stateTips), 1);
}

// Candidates run from the highest score down: "x" with 15 comes before "lo". The mark compares
// each with its own slot, so "x" is marked against an empty slot while "lo" is not against the
// worn 20.
TEST_F(SlgPartTest, ACandidateOpensItsDetailAndMarksBetterParts) {
  Parts({Part("w", 1102, 501), Part("lo", 1101, 0), Part("x", 2101, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->_partList->NumChildren(), 2);
  auto* first = tab->_partList->GetChildAt(0)->AsCom();
  auto* second = tab->_partList->GetChildAt(1)->AsCom();
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(first->GetChild("name"))->Text(), "Bow I");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(first->GetChild("desc"))->Text(), "15");
  EXPECT_EQ(Page(first->GetController("redDot")), 1);   // the crossbow slot is empty
  EXPECT_EQ(Page(second->GetController("redDot")), 0);  // lower than the worn cannon
  Tap(second);
  auto detail = Opened<PartDetailDialog>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(Page(detail->_type), 1);
  Tap(detail->_contrast->_change);
  // A change made by hand sends the tapped part even though it scores lower; the strictly-better
  // rule belongs to the one-key button.
  EXPECT_EQ(Requests(1)[0].uidList, (std::vector<std::string>{"lo"}));
  EXPECT_EQ(Page(tab->Slot(1)->_wear), 1);
}

// The tab remembers the last power it showed. The first 100 has nothing to compare with, 100 again
// is no rise, 150 plays the effect, and 120 after 150 is a fall.
TEST_F(SlgPartTest, ThePowerEffectPlaysOnlyOnALaterHigherPower) {
  Power(100);
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->_fight->Text(), "100");
  EXPECT_EQ(Page(tab->_showUpEffect), 0);
  EXPECT_EQ(Page(tab->_viewType), 1);
  EXPECT_EQ(Page(tab->_skinType), 0);
  EXPECT_EQ(tab->_icon->Url(), "ui://Slb_Common/icon_501");
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(tab->_showUpEffect), 0);  // the same power
  Power(150);
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(tab->_showUpEffect), 1);
  EXPECT_EQ(tab->_fight->Text(), "150");
  // Opening the tab again clears the effect; a lower power plays none.
  tab->Assign(501, 1, nullptr);
  EXPECT_EQ(Page(tab->_showUpEffect), 0);
  Power(120);
  tab->Assign(501, 0, nullptr);
  EXPECT_EQ(Page(tab->_showUpEffect), 0);
}

TEST_F(SlgPartTest, TheArrowsWrapOverTheCoachCampsAndDoNothingAtTheGate) {
  Power(100);
  auto tab = Tab(501);
  ASSERT_NE(tab, nullptr);
  Tap(tab->_leftBtn);
  EXPECT_EQ(tab->_campId, 503);
  // A power kept from the camp before would make a stronger neighbour look like a gain.
  EXPECT_EQ(tab->_curScore, 0);  // no power memory after a switch
  Tap(tab->_rightBtn);
  EXPECT_EQ(tab->_campId, 501);
  Tap(tab->_rightBtn);
  EXPECT_EQ(tab->_campId, 502);
  EXPECT_EQ(switched, (std::vector<std::int32_t>{503, 501, 502}));
  auto gate = Tab(10801);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(Page(gate->_viewType), 0);
  Tap(gate->_leftBtn);
  Tap(gate->_rightBtn);
  EXPECT_EQ(gate->_campId, 10801);
}

// Two equal parts are not enough to compose, three are. The third arrives without a new Assign, so
// the tap has to go by the current parts and not by those at opening.
TEST_F(SlgPartTest, TheWorkshopOpensOnlyWithSomethingToCompose) {
  Parts({Part("a", 1101, 0), Part("b", 1101, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  Tap(tab->_onExtend);
  EXPECT_EQ(LastTip(), "PartTips5");
  EXPECT_EQ(ui::UIHelper::GetDialog<PartWorkShopDialog>(), nullptr);
  Change({Part("c", 1101, 0)}, {});
  Tap(tab->_onExtend);
  EXPECT_NE(Opened<PartWorkShopDialog>(), nullptr);
}

// "c" brings HPMax 20 and "b" Attack 15, listed in that order; the spare "s" adds nothing. Page 0
// with both and page 2 with "b" alone mean that "c" also carries something beyond base attributes.
// Page 3 is for no worn part.
TEST_F(SlgPartTest, AllAttributesSumTheWornPartsInTheirFirstOrder) {
  Parts({Part("c", 1102, 501), Part("b", 2101, 501), Part("s", 3101, 0)});
  auto tab = Tab();
  ASSERT_NE(tab, nullptr);
  Tap(tab->_allAttrsBtn);
  PartAllAttr& all = *tab->_allPartAttr;
  EXPECT_TRUE(all.Visible());
  EXPECT_EQ(Page(all._type), 0);
  ASSERT_EQ(all._baseAttrsLst->NumChildren(), 2);
  auto* hp = dynamic_cast<PartAttr*>(all._baseAttrsLst->GetChildAt(0));
  auto* atk = dynamic_cast<PartAttr*>(all._baseAttrsLst->GetChildAt(1));
  EXPECT_EQ(hp->_name->Text() + hp->_value->Text(), "HPMax+20");
  EXPECT_EQ(atk->_name->Text() + atk->_value->Text(), "Attack+15");
  Parts({Part("b", 2101, 501)});
  all.Assign(501);
  EXPECT_EQ(Page(all._type), 2);  // base only
  Parts({});
  all.Assign(501);
  EXPECT_EQ(Page(all._type), 3);
}

}  // namespace slg_part_test
}  // namespace camp
