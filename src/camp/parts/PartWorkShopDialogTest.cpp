/*
 * Drives the two workshop dialogs from the outside: a test seeds the part node, opens a dialog,
 * taps its buttons and compares the requests sent. It then plays the server's part with Change,
 * naming the parts altered and the uids removed, and checks the result dialog and the rebuilt
 * plan. The order matters, since the result dialog is expected only after the push that follows a
 * request. Set counts follow from three spares per result, so the part numbers are chosen around
 * multiples of three.
 */
#include "camp/parts/PartWorkShopDialog.h"

#include <gtest/gtest.h>

#include "camp/parts/PartComposeDialogs.h"
#include "camp/testing/PartScreensBed.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GSlider.h"

namespace camp {
namespace part_workshop_test {

using Type = pbproto::AccessoryRequestType;

class PartWorkShopTest : public PartScreensBed {
 protected:
  // Uids run from 1, so Spares("a", 1101, 3) gives a1, a2 and a3. The 0 leaves each part unworn
  // and therefore usable as material.
  static std::vector<std::string> Spares(const std::string& prefix, std::int32_t id, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(Part(prefix + std::to_string(i), id, 0));
    return out;
  }
  // `a` is taken by value so it can be extended and returned. Its parts stay ahead of those of
  // `b`, and the uid checks depend on that order.
  static std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  platform::GSlider* Bar(PartWorkShopDialog& d) { return dynamic_cast<platform::GSlider*>(d._slider->GetChild("bar")); }
  platform::GObject* SliderButton(PartWorkShopDialog& d, const char* name) { return d._slider->GetChild(name); }
};

// The worn part "w" must not count: seven spares give 7 / 3 = 2 sets, so six uids are sent and a7
// stays behind.
TEST_F(PartWorkShopTest, SevenPartsMakeTwoAndTheSeventhStays) {
  Parts(Join(Spares("a", 1101, 7), {Part("w", 1101, 501)}));
  auto d = Open<PartWorkShopDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_wantMerges, (std::vector<std::int32_t>{1102}));
  EXPECT_EQ(d->_chooseMergeId, 1102);
  EXPECT_EQ(d->_ischoose->SelectedIndex(), 1);
  EXPECT_EQ(d->_cost->shownId, 1101);
  platform::GSlider* bar = Bar(*d);
  EXPECT_EQ(bar->Min(), 1);
  EXPECT_EQ(bar->Max(), 2);
  EXPECT_TRUE(bar->Touchable());
  EXPECT_EQ(d->_costStr->Text(), "1/2");
  Tap(SliderButton(*d, "addBtn"));
  Tap(SliderButton(*d, "addBtn"));  // no further than the sets allow, and no tip
  EXPECT_EQ(d->_curWantNum, 2);
  EXPECT_EQ(bar->Value(), 2);
  EXPECT_EQ(d->_costStr->Text(), "2/2");
  EXPECT_EQ(d->_cost->_costNum->Text(), "6");
  Tap(d->_composeBtn);
  auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, Type::AccessoryReqCompound);
  EXPECT_EQ(Uids(sent[0].compoundParams), (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6"}));
  // A second compose before the push finds one part left of the chosen result: nothing goes out.
  Tap(d->_composeBtn);
  EXPECT_EQ(Requests().size(), 1u);

  // Each set of three leaves one part that now carries the result id, here a1 and a4, while the
  // other four are removed. Two results put the result dialog on its page for several ids.
  Change({Part("a1", 1102, 0), Part("a4", 1102, 0)}, {"a2", "a3", "a5", "a6"});
  auto result = Opened<PartInheritResultDialog>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_type->SelectedIndex(), 1);
  EXPECT_EQ(result->_moreIds, (std::vector<std::int32_t>{1102, 1102}));
  // The rebuild found nothing left to compose: the workshop closed.
  EXPECT_EQ(ui::UIHelper::GetDialog<PartWorkShopDialog>(), nullptr);
}

// Three and four spares both allow a single set. The bar then holds 2 only to look full, while the
// number to compose stays 1.
TEST_F(PartWorkShopTest, ThreePartsGiveAFullUntouchableBar) {
  Parts(Join(Spares("a", 1101, 3), Spares("b", 2101, 4)));
  auto d = Open<PartWorkShopDialog>();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_wantMerges.size(), 2u);
  d->ChooseResult(1);
  // The chosen id is read back instead of assumed, as the order of the two results is not what
  // this test pins down. The expected uid prefix is derived from it below.
  const std::int32_t chosen = d->_chooseMergeId;
  platform::GSlider* bar = Bar(*d);
  EXPECT_FALSE(bar->Touchable());
  EXPECT_EQ(bar->Value(), 2);
  EXPECT_EQ(d->_curWantNum, 1);
  Tap(SliderButton(*d, "minusBtn"));
  EXPECT_EQ(LastTip(), "PartTips7");
  EXPECT_EQ(d->_curWantNum, 1);
  // A push keeps the chosen result when it is still there.
  Change({Part("c", 3101, 0)}, {});
  Step(2);
  EXPECT_EQ(d->_chooseMergeId, chosen);

  Tap(d->_composeBtn);
  const auto sent = Requests(1);
  ASSERT_EQ(sent[0].compoundParams.size(), 1u);
  const std::string first = chosen == 1102 ? "a" : "b";
  EXPECT_EQ(Uids(sent[0].compoundParams), (std::vector<std::string>{first + "1", first + "2", first + "3"}));
  // Only the two used-up parts are named in this push, and the single-result page must still show
  // the chosen id.
  Change({}, {first + "2", first + "3"});
  auto result = Opened<PartInheritResultDialog>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_type->SelectedIndex(), 0);
  EXPECT_EQ(result->_itemAfter->shownId, chosen);
}

TEST_F(PartWorkShopTest, TheQualityChoiceReadsNumbersOnly) {
  Parts(Spares("a", 1101, 3));
  auto d = Open<PartWorkShopDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_curChooseQuailty, 2);
  d->_dropList->SetItems({"Green", "Blue", "Bad"});
  // Values are strings parallel to the labels. Picking index 1 gives quality 3, and "x" is logged
  // and leaves that 3 in place.
  d->_dropList->SetValues({"1", "3", "x"});
  d->_dropList->Pick(1);
  EXPECT_EQ(d->_curChooseQuailty, 3);
  core::LogCapture log;
  d->_dropList->Pick(2);
  EXPECT_EQ(d->_curChooseQuailty, 3);
  EXPECT_TRUE(log.Contains("no number"));
  // Back to the value "1", which the one-step dialog must receive as its quality limit.
  d->_dropList->Pick(0);
  Tap(d->_onKeyCompose);
  auto plan = Opened<PartOneStepSynthesisDialog>();
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->_quality, 1);
}

// Six parts of 2101 fill two rows because each row stands for one compose, while the fourth 1102
// part is left over. A limit of -1 takes in every quality, so 4101 appears only in the last plan.
TEST_F(PartWorkShopTest, TheOneStepPlanKeepsToItsQualityAndSortsByIt) {
  Parts(Join(Join(Spares("a", 1101, 3), Spares("b", 1102, 4)), Spares("c", 2101, 6)));
  auto low = Open<PartOneStepSynthesisDialog>(std::int32_t{1});
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->_rows, (std::vector<std::int32_t>{1101, 2101, 2101}));
  EXPECT_EQ(low->_wantMergeLst, (std::vector<std::int32_t>{1102, 2102, 2102}));
  EXPECT_EQ(low->_hasChooseIdIdx, (std::vector<std::int32_t>{0, 1, 2}));
  low->Close();
  Step(3);
  Change(Spares("d", 4101, 3), {});
  auto two = Open<PartOneStepSynthesisDialog>(std::int32_t{2});
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->_rows, (std::vector<std::int32_t>{1102, 1101, 2101, 2101}));  // quality 3 is left out
  two->Close();
  Step(3);
  auto all = Open<PartOneStepSynthesisDialog>(std::int32_t{-1});
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->_rows, (std::vector<std::int32_t>{4101, 1102, 1101, 2101, 2101}));  // higher quality first
  EXPECT_EQ(all->_hasItem->SelectedIndex(), 0);
}

// Both rows have the same result, 1102, so the id alone can't tell which one is ticked. Unticking
// row 1 must drop one of the two equal ids and exactly index 1.
TEST_F(PartWorkShopTest, UntickingOneOfTwoRowsSendsOneEntry) {
  Parts(Spares("a", 1101, 6));
  auto d = Open<PartOneStepSynthesisDialog>(std::int32_t{-1});
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumChildren(), 2);
  auto* row = dynamic_cast<SynthesisListItem*>(d->_list->GetChildAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_selectBtn->Selected());
  EXPECT_EQ(row->_item4->shownId, 1102);
  Tap(row->_selectBtn);
  EXPECT_EQ(d->_wantMergeLst, (std::vector<std::int32_t>{1102}));
  EXPECT_EQ(d->_hasChooseIdIdx, (std::vector<std::int32_t>{0}));
  Tap(d->_okBtn);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Uids(sent[0].compoundParams), (std::vector<std::string>{"a1", "a2", "a3"}));
  // The plan is spent: a second tap sends nothing.
  Tap(d->_okBtn);
  EXPECT_EQ(LastTip(), "PartTips2");
  EXPECT_EQ(Requests().size(), 1u);
  // With a1 raised and a2 and a3 gone, a4 to a6 still make one set.
  Change({Part("a1", 1102, 0)}, {"a2", "a3"});
  auto result = Opened<PartInheritResultDialog>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_moreIds, (std::vector<std::int32_t>{1102}));
  // The push rebuilt the plan: one row is left.
  EXPECT_EQ(d->_rows, (std::vector<std::int32_t>{1101}));
}

// Two parts fall short of a set, so the confirm button must answer with a tip and send no request.
TEST_F(PartWorkShopTest, AnEmptyPlanShowsItsPage) {
  Parts(Spares("a", 1101, 2));
  auto d = Open<PartOneStepSynthesisDialog>(std::int32_t{-1});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_hasItem->SelectedIndex(), 1);
  Tap(d->_okBtn);
  EXPECT_EQ(LastTip(), "PartTips2");
  EXPECT_TRUE(Requests().empty());
}

}  // namespace part_workshop_test
}  // namespace camp
