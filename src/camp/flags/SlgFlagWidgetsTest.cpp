/*
 * Tests the flag cells, the step cost and the step button against the rows and UI package that
 * FlagScreenBed provides. Cells are created through the package, as the screens get them, then
 * filled with Assign and read back through their bound fields. Two tests reload the star table
 * between filling and redrawing, to show that lines follow the current rows. The star-up watch is
 * not exercised here.
 */
#include "camp/flags/SlgFlagWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/flags/testing/FlagScreenBed.h"
#include "config/CampFlagStarTable.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace flag_widgets_test {

template <class T>
std::shared_ptr<T> Make(const std::string& component) {
  // Gives null when the component is not built as a T, so callers assert on the result before
  // using it.
  return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Slb_TownGate", component));
}

std::vector<int> StarPages(platform::GList& list) {
  std::vector<int> pages;
  for (int i = 0; i < list.NumChildren(); ++i) {
    auto* star = dynamic_cast<UnitFlagStarItem*>(list.GetChildAt(i));
    // -9 marks a child that is no star or has no controller; no expected list holds it, so such a
    // child fails the comparison.
    pages.push_back(star && star->state ? star->state->SelectedIndex() : -9);
  }
  return pages;
}

class FlagWidgetsTest : public ::testing::Test {
 protected:
  // googletest makes a new fixture object, and with it a new bed, for each test.
  FlagScreenBed bed_;
};

TEST_F(FlagWidgetsTest, TheStarRowAlwaysHasFiveStarsAndAStarKeepsAStyleItHasNoPageFor) {
  auto cell = Make<SLGFlagStarPopupItem>("Unit_StarInfoList");
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->_starComp, nullptr);
  struct Case {
    std::int32_t star;
    std::vector<int> pages;
  };
  // Active style 2 and inactive style 0 are used, so two stars read as {2, 2, 0, 0, 0}. Seven
  // stars look the same as five.
  for (const Case& c : {Case{0, {0, 0, 0, 0, 0}}, Case{2, {2, 2, 0, 0, 0}}, Case{5, {2, 2, 2, 2, 2}}, Case{7, {2, 2, 2, 2, 2}}}) {
    // One row is refilled throughout, which also shows that setting the unchanged count of five
    // redraws the stars.
    cell->_starComp->Assign(c.star, 2, 0);
    EXPECT_EQ(StarPages(*cell->_starComp->Content()), c.pages) << c.star;
  }
  auto* star = dynamic_cast<UnitFlagStarItem*>(cell->_starComp->Content()->GetChildAt(0));
  ASSERT_NE(star, nullptr);
  // Starts from page 1, which is neither the first nor the last page, so a style that was clamped
  // instead of ignored would show. 3 is the first index past the pages 0 to 2.
  star->SetStarStyle(1);
  for (std::int32_t style : {-1, 3, 40}) {
    star->SetStarStyle(style);
    EXPECT_EQ(star->state->SelectedIndex(), 1) << style;
  }
}

TEST_F(FlagWidgetsTest, AttributesAreNamedAsMixedAttributesOrHeroTypesAndSkillsByTheirBuffRow) {
  // The block names every id as a mixed attribute; the line falls back to the hero attribute type.
  auto info = Make<platform::GComponent>("SlgFlagInfoDialog");
  ASSERT_NE(info, nullptr);
  // The block is a wrapper around a child of the info dialog, so the dialog has to stay alive
  // while the block is used.
  auto block = ui::UIObjectWrap<platform::GComponent>::Create<SlgFlagAttrComp>(info->GetChildByPath("widget.attrComp"));
  ASSERT_NE(block->_heroAttrList, nullptr);
  block->Assign(config::CampFlagStarTable::Instance().Get(301)[1]);  // 7: 2, 3: 4
  ASSERT_EQ(block->_heroAttrList->NumChildren(), 2);
  EXPECT_EQ(block->_activeState->SelectedIndex(), 1);
  auto text = [](platform::GObject* cell, const char* name) {
    return dynamic_cast<platform::GTextField*>(dynamic_cast<platform::GComponent*>(cell)->GetChild(name))->Text();
  };
  EXPECT_EQ(text(block->_heroAttrList->GetChildAt(0), "title"), "Siege");
  EXPECT_EQ(text(block->_heroAttrList->GetChildAt(0), "cur"), "+2");
  // Id 3 has no mixed attribute name, so the block shows the bare number; the single line further
  // down gives the same id its hero attribute name.
  EXPECT_EQ(text(block->_heroAttrList->GetChildAt(1), "title"), "3");
  EXPECT_EQ(text(block->_heroAttrList->GetChildAt(1), "cur"), "+4");
  // A row with an empty AttrList is not the same as no row, but it also gives zero lines.
  config::CampFlagStar bare;
  block->Assign(&bare);
  EXPECT_EQ(block->_heroAttrList->NumChildren(), 0);

  auto line = Make<UnitFlagAttrItem>("Unit_Upgrade2");
  ASSERT_NE(line, nullptr);
  line->Assign(7, 2);
  EXPECT_EQ(line->_title->Text(), "Siege");
  EXPECT_EQ(line->_cur->Text(), "+2");
  line->AssignTwoValue(3, 4, 6);
  // The expected texts come from the helper itself, so this checks which lookup is used and not
  // its wording.
  EXPECT_EQ(line->_title->Text(), player::UITextHelper::GetAttrName(3, false));
  EXPECT_EQ(line->_cur->Text(), player::UITextHelper::GetAttrValue(3, 4.0));
  EXPECT_EQ(line->_next->Text(), player::UITextHelper::GetAttrValue(3, 6.0));

  auto skill = Make<SlgFlagSkillItem>("Unit_SkillInfo");
  ASSERT_NE(skill, nullptr);
  skill->Assign(21);
  EXPECT_EQ(skill->_title->Text(), "Roar");
  EXPECT_EQ(skill->_description->Text(), "Attack +1%");
  EXPECT_EQ(skill->_skillIcon->_icon->Url(), "ui://buff/21");
  // 999 has no buff row. The icon shown for 21 must be cleared, not kept.
  skill->_skillIcon->Show(999);
  EXPECT_EQ(skill->_skillIcon->_icon->Url(), "");
}

// The star table loaded again after the attribute block counted its lines: a line drawn again
// reads the new load's row of that flag and star, and a row the new load no longer has leaves
// the line as it is.
TEST_F(FlagWidgetsTest, TheAttributeBlockDrawnAfterAReloadReadsTheNewRow) {
  auto info = Make<platform::GComponent>("SlgFlagInfoDialog");
  ASSERT_NE(info, nullptr);
  auto block = ui::UIObjectWrap<platform::GComponent>::Create<SlgFlagAttrComp>(info->GetChildByPath("widget.attrComp"));
  ASSERT_NE(block->_heroAttrList, nullptr);
  block->Assign(config::CampFlagStarTable::Instance().Get(301)[1]);  // 7: 2, 3: 4
  const auto cur = [&] {
    auto* cell = block->_heroAttrList->GetChildAt(0) ? block->_heroAttrList->GetChildAt(0)->AsCom() : nullptr;
    auto* text = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("cur")) : nullptr;
    return text ? text->Text() : std::string("<none>");
  };
  ASSERT_EQ(cur(), "+2");
  // Four heading lines come before the data. Lists are quoted because their numbers are separated
  // by commas.
  const std::string head =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  // Star 1 now gives attribute 7 the value 6 and star 0 gives it 1, so "+6" proves that the new
  // load was read and the right star picked.
  player::LoadCsvText(config::CampFlagStarTable::Instance(),
                      head + "301,0,\"7,1\",,11,spine|a,\n301,1,\"7,6,3,4\",,12,spine|b,\n");
  // Redraws without a new Assign, so the block has only its stored flag and star to go by.
  block->_heroAttrList->RefreshVirtualList();
  EXPECT_EQ(cur(), "+6");
  // Star 0 stays in the table, so falling back to another star of the flag would show as "+1".
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "301,0,\"7,1\",,11,spine|a,\n");
  block->_heroAttrList->RefreshVirtualList();
  EXPECT_EQ(cur(), "+6") << "star 1 gone from the new load: left as it was";
}

// The star table loaded again while the star popup is open: a line drawn again reads the new
// load's star row (its skill now another), and a star the new load no longer has leaves its
// line as it is.
TEST_F(FlagWidgetsTest, TheStarPopupDrawnAfterAReloadReadsTheNewRows) {
  auto popup = Make<SlgFlagStarPopup>("Unit_StarInfoTip");
  ASSERT_NE(popup, nullptr);
  popup->Assign(301);
  ASSERT_EQ(popup->_list->NumChildren(), 3);
  const auto desc = [&](int i) {
    auto* row = dynamic_cast<SLGFlagStarPopupItem*>(popup->_list->GetChildAt(i));
    return row && row->_desc ? row->_desc->Text() : std::string("<none>");
  };
  // Taken before the reload, as the new load has no star 2 to compare with.
  const std::string before = desc(2);
  const std::string head =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "301,0,\"7,1\",,21,spine|a,\n301,1,\"7,2\",,12,spine|b,\n");
  popup->_list->RefreshVirtualList();
  EXPECT_EQ(desc(0), "Attack +1%") << "the skill of the new load's star 0";
  EXPECT_EQ(desc(2), before) << "star 2 gone from the new load: left as it was";
}

TEST_F(FlagWidgetsTest, TheStarPopupListsEveryStarOfTheFlagWithItsSkill) {
  auto popup = Make<SlgFlagStarPopup>("Unit_StarInfoTip");
  ASSERT_NE(popup, nullptr);
  popup->Assign(301);
  ASSERT_EQ(popup->_list->NumChildren(), 3);
  std::vector<std::string> descs;
  for (int i = 0; i < 3; ++i) {
    auto* row = dynamic_cast<SLGFlagStarPopupItem*>(popup->_list->GetChildAt(i));
    ASSERT_NE(row, nullptr);
    descs.push_back(row->_desc->Text());
    std::vector<int> lit(5, 0);  // star i of the flag: its first i stars lit
    for (int s = 0; s < i; ++s) lit[s] = 1;
    EXPECT_EQ(StarPages(*row->_starComp->Content()), lit);
  }
  EXPECT_EQ(descs, (std::vector<std::string>{"Marches 1% faster", "Marches 2% faster", "Marches 3% faster"}));
  // The same popup is filled again with a flag of two stars, so the list has to shrink from three
  // lines.
  popup->Assign(302);
  EXPECT_EQ(popup->_list->NumChildren(), 2);
}

// The step cost of one row: the cost item 301 (Value2 2) or 399 (no Item row), 900 universal.
TEST_F(FlagWidgetsTest, TheStepCostPricesTheNextStepAndTheUniversalItemCoversAnActiveFlagOnly) {
  platform::GComponent host;
  auto& starMax = host.AddController("starMax", {"step", "top"});
  auto icon = std::make_shared<platform::GLoader>();
  auto label = std::make_shared<platform::GTextField>();
  // The view holds raw pointers; host, icon and label are locals that outlive it.
  const FlagStepControls view{&starMax, icon.get(), label.get()};
  struct Case {
    const char* what;
    bool active;
    std::vector<std::int32_t> need;  // empty with `top`: no step row
    bool top;
    std::int64_t stock, universal;
    bool enough;
    std::int32_t universalCount;
    const char* label;
  };
  // In the first entry the stock of 3 leaves a gap of 2, and a Value2 of 2 makes that 4 universal
  // items. The second holds one fewer and fails. The label stays red in both, as it compares own
  // stock only.
  const Case cases[] = {
      {"the gap of 2 costs 4 universal items, held", true, {301, 5}, false, 3, 4, true, 4, "[color=#f74646]3[/color]/5"},
      {"3 universal items do not cover it", true, {301, 5}, false, 3, 3, false, 0, "[color=#f74646]3[/color]/5"},
      {"an inactive flag never uses them", false, {301, 5}, false, 3, 99, false, 0, "[color=#f74646]3[/color]/5"},
      {"a cost item without a row has no substitute", true, {399, 5}, false, 0, 99, false, 0, "[color=#f74646]0[/color]/5"},
      {"stock equal to the need", true, {301, 5}, false, 5, 0, true, 0, "5/5"},
      {"a step without a cost pair costs nothing", true, {7}, false, 0, 0, true, 0, ""},
      {"the highest star offers no step", true, {}, true, 3, 99, false, 0, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bed_.Bag({{301, c.stock}, {900, c.universal}});
    config::CampFlagStar row;
    row.NeedItems = c.need;
    pbproto::CampFlagInfo flag;
    flag.Id = 301;
    flag.Active = c.active;
    // The marker tells an untouched label from a blanked one: without a row it stays "kept", while
    // a step without a cost pair sets it to empty.
    label->SetText("kept");
    // Starts on the page opposite to the expected one, so the check passes only if Compute
    // switches it.
    starMax.SetSelectedIndex(c.top ? 0 : 1);
    const FlagStep step = SlgFlagStepCost::Compute(flag, c.top ? nullptr : &row, view);
    EXPECT_EQ(step.isEnough, c.enough);
    EXPECT_EQ(step.flagUniversalItemCount, c.universalCount);
    EXPECT_EQ(label->Text(), c.label);
    EXPECT_EQ(starMax.SelectedIndex(), c.top ? 1 : 0);
  }
  bed_.Bag({{301, 1}});
  config::CampFlagStar row;
  row.NeedItems = {301, 5};
  pbproto::CampFlagInfo flag;
  flag.Id = 301;
  SlgFlagStepCost::Compute(flag, &row, view);
  // The flag is inactive and the stock is short, yet the icon of the cost item is shown.
  EXPECT_EQ(icon->Url(), "ui://flag/301");
}

TEST_F(FlagWidgetsTest, TheStepActionOpensTheSourceActivatesRaisesOrAsksFirst) {
  config::CampFlagStar row;
  row.NeedItems = {301, 5};
  int activated = 0, raised = 0;
  auto run = [&](const FlagStep& step) {
    SlgFlagStepCost::Run(
        step, [&] { ++activated; }, [&] { ++raised; });
  };
  // The step is built by hand instead of by Compute, so that each branch of Run is reached by
  // changing few fields.
  FlagStep step;
  step.row = &row;
  step.flag.Id = 301;
  step.costItem = 301;
  step.need = 5;

  // Short: the item source of the cost item with the need as target.
  run(step);
  auto source = bed_.Shown<item::ItemSourceDialog>("ItemSourceDialog");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), 301);
  EXPECT_EQ(source->_target, 5);
  EXPECT_EQ(activated + raised, 0);

  step.isEnough = true;
  run(step);  // inactive: the activation
  EXPECT_EQ(activated, 1);
  step.flag.Active = true;
  run(step);  // active, own items: the raise at once
  EXPECT_EQ(raised, 1);

  // The universal items: asked first; the box's OK raises.
  step.flagUniversalItemCount = 4;
  run(step);
  // The dialog comes up through the loop and not within the call, so the loop is stepped until the
  // box has its OK callback.
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
  EXPECT_EQ(CampTestMsgBox::contents.back(), "Use 4 Banner (ui://flag/900)?");
  // Showing the question must not raise the star; the count moves only once OK is called.
  EXPECT_EQ(raised, 1);
  CampTestMsgBox::onOk();
  EXPECT_EQ(raised, 2);

  // isEnough, the active flag and the universal count are all still set, so only the missing row
  // can stop this run.
  step.row = nullptr;  // the highest star: nothing
  run(step);
  // One activation and two raises, so the last run added nothing.
  EXPECT_EQ(activated + raised, 3);
}

}  // namespace flag_widgets_test
}  // namespace camp
