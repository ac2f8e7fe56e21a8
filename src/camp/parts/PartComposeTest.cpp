/*
 * Tests the compose panel together with its dialogs by tapping real controls and reading the
 * slots, cells, tips and recorded requests. The cases follow a compose from choosing materials,
 * through sending, to the result that appears after a simulated push, and also cover a push that
 * confirms nothing, the preview and the recipe popup. Most build their panel through the fixture's
 * Panel helper, where "t" is the worn target and the spares are its possible materials.
 */
#include "camp/parts/PartCompose.h"

#include <gtest/gtest.h>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/testing/PartScreensBed.h"
#include "platform/uitk/Controller.h"

namespace camp {
namespace part_compose_test {

using Type = pbproto::AccessoryRequestType;

class PartComposeTest : public PartScreensBed {
 protected:
  // The worn cannon "t" (1101) with spares, shown in the panel.
  std::shared_ptr<PartCompose> Panel(const std::vector<std::string>& spares) {
    // The target is put in front of the spares, and the spares keep the order given; the one-key
    // test relies on that order.
    std::vector<std::string> parts{Part("t", 1101, 501)};
    parts.insert(parts.end(), spares.begin(), spares.end());
    Parts(parts);
    auto panel = Make<PartCompose>("Unit_Synthesis");
    // A panel that could not be made is returned as null, so the ASSERT in the test reports it
    // before anything is tapped.
    if (panel) panel->Assign(0, *SlgBuildingHelper::GetAccessoryInfoByUid("t"));
    return panel;
  }
  // An empty slot becomes "-", so a set and an unset material can be checked by the same kind of
  // comparison.
  static std::string Uid(const std::optional<pbproto::AccessoryInfo>& p) { return p ? p->AccessoryUid : "-"; }
  static std::vector<std::string> Offered(const PartItemChooseDialog& d) {
    std::vector<std::string> out;
    for (const auto& p : d._offered) out.push_back(p.AccessoryUid);
    return out;
  }
  // The row counts the offered parts, not the parts in the bag: once b is excluded, row 0 is c.
  platform::GButton* Select(PartItemChooseDialog& d, int row) {
    auto* cell = d._list->GetChildAt(row)->AsCom();
    return dynamic_cast<platform::GButton*>(cell->GetChild("selectBtn"));
  }
  // Turns each line into one string such as "HPMax 10>20 p2": name, old value, new value, and the
  // page of the "type" controller. One comparison then checks the texts, the page and the order.
  static std::vector<std::string> Compare(platform::GList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->NumChildren(); ++i) {
      auto* row = list->GetChildAt(i)->AsCom();
      auto text = [&](const char* n) { return dynamic_cast<platform::GTextField*>(row->GetChild(n))->Text(); };
      out.push_back(text("attr") + " " + text("curProp") + ">" + text("nextProp") + " p" +
                    std::to_string(row->GetController("type")->SelectedIndex()));
    }
    return out;
  }
};

TEST_F(PartComposeTest, OneKeyTakesTheFirstTwoTwinsAndNeedsTwo) {
  // x has another ID and stands first, so this also shows that a part which is no twin is passed
  // over. Of the three twins the first two are taken and d is left.
  auto panel = Panel({Part("x", 2101, 0), Part("b", 1101, 0), Part("c", 1101, 0), Part("d", 1101, 0)});
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_chooseItem1->Visible());
  Tap(panel->_btnOneKeyAdd);
  EXPECT_EQ(Uid(panel->_chooseInfo1), "b");
  EXPECT_EQ(Uid(panel->_chooseInfo2), "c");
  EXPECT_TRUE(panel->_chooseItem2->Visible());

  // One twin is not enough: the tip appears and, as the check below shows, the single part is not
  // put into a slot.
  panel = Panel({Part("b", 1101, 0)});
  Tap(panel->_btnOneKeyAdd);
  EXPECT_EQ(LastTip(), "PartTips3");
  EXPECT_EQ(Uid(panel->_chooseInfo1), "-");
  // A top-level part has nothing to rise to.
  Parts({Part("top", 1103, 501), Part("b", 1103, 0), Part("c", 1103, 0)});
  panel->Assign(0, *SlgBuildingHelper::GetAccessoryInfoByUid("top"));
  EXPECT_EQ(panel->_isMax->SelectedIndex(), 1);
  // Two spares are present, so a missing material cannot be the cause of the tip. The tips are
  // cleared before each tap, otherwise one left by the previous button would satisfy the check.
  for (platform::GObject* tap : {static_cast<platform::GObject*>(panel->_btnOneKeyAdd), panel->_click1,
                                 static_cast<platform::GObject*>(panel->_showCaseBtn)}) {
    CampTestBed::Tips().clear();
    Tap(tap);
    EXPECT_EQ(LastTip(), "PartTips4");
  }
  EXPECT_EQ(Uid(panel->_chooseInfo1), "-");
}

TEST_F(PartComposeTest, TheSecondMaterialNeverOffersTheFirstAndAnEmptyChoiceClearsIt) {
  auto panel = Panel({Part("b", 1101, 0), Part("c", 1101, 0), Part("x", 1102, 0)});
  ASSERT_NE(panel, nullptr);
  Tap(panel->_click1);
  auto choose = Opened<PartItemChooseDialog>();
  ASSERT_NE(choose, nullptr);
  // x is the next level, 1102, and not a twin of the target, so it is not offered.
  EXPECT_EQ(Offered(*choose), (std::vector<std::string>{"b", "c"}));
  Tap(Select(*choose, 0));
  Tap(choose->_btnStrong);
  EXPECT_EQ(Uid(panel->_chooseInfo1), "b");
  EXPECT_TRUE(panel->_chooseItem1->Visible());
  Step(3);

  // The second material's cell stays hidden while that material is unset: its place takes the tap.
  EXPECT_FALSE(panel->_chooseItem2->FireClick());
  Tap(panel->_click2);
  choose = Opened<PartItemChooseDialog>();
  ASSERT_NE(choose, nullptr);
  // b already fills slot 1, so it lands in the exclude list and c moves up to row 0.
  EXPECT_EQ(Offered(*choose), (std::vector<std::string>{"c"}));
  Tap(Select(*choose, 0));
  Tap(choose->_btnStrong);
  EXPECT_EQ(Uid(panel->_chooseInfo2), "c");
  Step(3);

  // Material 1 again: its own part is offered and selected; confirming with none clears it.
  Tap(panel->_click1);
  choose = Opened<PartItemChooseDialog>();
  ASSERT_NE(choose, nullptr);
  // c is now held by slot 2 and drops out, while b is the part being replaced and so stays on
  // offer.
  EXPECT_EQ(Offered(*choose), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(Select(*choose, 0)->Selected());
  // b starts out selected, so this tap deselects it and the confirm passes an empty list.
  Tap(Select(*choose, 0));
  Tap(choose->_btnStrong);
  EXPECT_EQ(Uid(panel->_chooseInfo1), "-");
  EXPECT_FALSE(panel->_chooseItem1->Visible());
  // Clearing one material must leave the other alone.
  EXPECT_EQ(Uid(panel->_chooseInfo2), "c");
}

TEST_F(PartComposeTest, TheChoiceHoldsOnePartAtATime) {
  auto panel = Panel({Part("b", 1101, 0), Part("c", 1101, 0)});
  ASSERT_NE(panel, nullptr);
  Tap(panel->_click2);
  auto choose = Opened<PartItemChooseDialog>();
  ASSERT_NE(choose, nullptr);
  Tap(Select(*choose, 0));
  Tap(Select(*choose, 1));
  EXPECT_EQ(LastTip(), "PartTips1");
  // The tap had toggled the button on; both the button and its controller page must be put back,
  // or the row would look chosen.
  EXPECT_FALSE(Select(*choose, 1)->Selected());
  EXPECT_EQ(Select(*choose, 1)->GetController("button")->SelectedIndex(), 0);
  Tap(Select(*choose, 0));  // deselect the first, then the second may be chosen
  Tap(Select(*choose, 1));
  EXPECT_EQ(choose->_chooseUid, "c");
  Tap(choose->_btnStrong);
  EXPECT_EQ(Uid(panel->_chooseInfo2), "c");
  // The choice was opened for slot 2, so slot 1 must stay empty although it is free as well.
  EXPECT_EQ(Uid(panel->_chooseInfo1), "-");
}

TEST_F(PartComposeTest, StrengthenSendsOneEntryAndShowsTheResultOnceThePushConsumedTheMaterials) {
  auto panel = Panel({Part("b", 1101, 0), Part("c", 1101, 0), Part("d", 1101, 0)});
  ASSERT_NE(panel, nullptr);
  // With both slots empty the button gives the tip and returns before a request is built.
  Tap(panel->_btnStrong);
  EXPECT_EQ(LastTip(), "PartTips3");
  EXPECT_TRUE(Requests().empty());

  Tap(panel->_btnOneKeyAdd);
  Tap(panel->_btnStrong);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, Type::AccessoryReqCompound);
  EXPECT_FALSE(sent[0].ShouldSerializetargetCampId());
  EXPECT_TRUE(sent[0].uidList.empty());
  ASSERT_EQ(sent[0].compoundParams.size(), 1u);
  // The expected order is the target first, then material 1 and material 2.
  EXPECT_EQ(Uids(sent[0].compoundParams), (std::vector<std::string>{"t", "b", "c"}));
  // No result until the server's push has made the change.
  Step(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<PartInheritResultDialog>(), nullptr);
  // Plays the server's answer: t rises to 1102, and b and c are removed. The removal is what ends
  // the wait; the new level of t is not looked at.
  Change({Part("t", 1102, 501)}, {"b", "c"});
  auto result = Opened<PartInheritResultDialog>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_page->SelectedIndex(), 0);
  EXPECT_EQ(result->_type->SelectedIndex(), 0);
  // t is already 1102 in the data by now, yet the dialog shows 1101 as the old part, because
  // OnStrong noted both IDs when it sent the request.
  EXPECT_EQ(result->_itemBefore->shownId, 1101);
  EXPECT_EQ(result->_itemAfter->shownId, 1102);
  // Both lines compare the rows of 1101 and 1102: HPMax goes from 10 to 20 and Attack from 5 to 8.
  // Page 2 marks base attributes.
  EXPECT_EQ(Compare(result->_baseList), (std::vector<std::string>{"HPMax 10>20 p2", "Attack 5>8 p2"}));
  // An attribute new at the next level starts from 0.
  EXPECT_EQ(Compare(result->_advList), (std::vector<std::string>{"AttackPct 0>0.5 p3"}));
}

TEST_F(PartComposeTest, ARefusedStrengthenShowsNoResult) {
  auto panel = Panel({Part("b", 1101, 0), Part("c", 1101, 0)});
  ASSERT_NE(panel, nullptr);
  Tap(panel->_btnOneKeyAdd);
  Tap(panel->_btnStrong);
  Requests(1);
  // A push about something else leaves the materials in place: still no result.
  Change({Part("z", 3101, 0)}, {});
  Step(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<PartInheritResultDialog>(), nullptr);
}

TEST_F(PartComposeTest, ThePreviewAndTheRecipeSendNothing) {
  auto panel = Panel({Part("b", 1101, 0)});
  ASSERT_NE(panel, nullptr);
  // The link's text makes no difference, since the panel's handler does not read the event.
  panel->_preView->ClickLink("next");
  auto preview = Opened<PartInheritResultDialog>();
  ASSERT_NE(preview, nullptr);
  // Page 1 marks the preview; a finished compose shows page 0.
  EXPECT_EQ(preview->_page->SelectedIndex(), 1);
  EXPECT_EQ(preview->_itemAfter->shownId, 1102);
  Tap(panel->_showCaseBtn);
  EXPECT_EQ(panel->_showCase->SelectedIndex(), 1);
  EXPECT_TRUE(panel->_composeCase->Visible());
  // The first three cells show the target's own ID and the fourth the next level, so checking the
  // third and fourth covers both sides of the recipe.
  EXPECT_EQ(panel->_composeCase->_item3->shownId, 1101);
  EXPECT_EQ(panel->_composeCase->_item4->shownId, 1102);
  // The popup listens for outside taps from the next frame on; hiding it ends the recipe page.
  Step(2);
  EXPECT_TRUE(panel->_composeCase->_hasEvent);
  panel->_composeCase->SetVisible(false);
  Step(2);
  EXPECT_FALSE(panel->_composeCase->_hasEvent);
  // Hiding the popup runs the remove event, which sets the panel's page back to 0.
  EXPECT_EQ(panel->_showCase->SelectedIndex(), 0);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(PartComposeTest, OneBaseAttributeShowsOneRow) {
  Parts({Part("t", 2101, 501), Part("u", 1102, 502)});
  auto panel = Make<PartCompose>("Unit_Synthesis");
  ASSERT_NE(panel, nullptr);
  panel->Assign(0, *SlgBuildingHelper::GetAccessoryInfoByUid("t"));
  // 2101 has a single base attribute, so the second cell and the line between them are both
  // hidden.
  EXPECT_FALSE(panel->_base2->Visible());
  EXPECT_FALSE(panel->_line1->Visible());
  EXPECT_EQ(panel->_base1->_value->Text(), "+7");
  // Page 1 is the one without advanced attributes.
  EXPECT_EQ(panel->_hasAdv->SelectedIndex(), 1);
  // The same panel is used again on purpose: what was hidden for t must come back for u, which has
  // two base attributes.
  panel->Assign(0, *SlgBuildingHelper::GetAccessoryInfoByUid("u"));
  EXPECT_TRUE(panel->_base2->Visible());
  EXPECT_TRUE(panel->_line1->Visible());
  EXPECT_EQ(panel->_base2->_name->Text(), "Attack");
  // 1102 has one advanced attribute, so the second advanced cell is hidden while the page still
  // switches to 0.
  EXPECT_FALSE(panel->_adv2->Visible());
  EXPECT_EQ(panel->_hasAdv->SelectedIndex(), 0);
}

}  // namespace part_compose_test
}  // namespace camp
