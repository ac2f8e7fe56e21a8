/*
 * Drives the awaken refinement and awaken attributes screens through a test bed: tables come from
 * CSV text, server messages are pushed as JSON, taps land on the dialogs' own widgets, and the
 * requests sent are read back. Small helpers build the JSON for sets, attributes and items. Before
 * each test the fixture loads the tables, logs in, then pushes one weapon at step 4 that holds
 * sets for steps 2 and 4. Results that arrive later than a tap or a push are awaited by stepping
 * frames or by waiting for a request count.
 */
#include "gear/equipment/ui/EquipAwakenRefinementDialog.h"

#include <gtest/gtest.h>

#include "config/EquipAwakeRefineAttrTable.h"
#include "config/EquipAwakeRefineCostTable.h"
#include "config/EquipAwakeRefineTable.h"
#include "config/EquipTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipAwakenAttributesDialog.h"
#include "gear/equipment/ui/EquipAwakenRefineWidgets.h"
#include "gear/testing/EquipScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using Bed = EquipScreenBed;

// attrs is pasted in as it is, so it must be RefineAttr results joined by commas.
std::string RefineSet(int step, const std::string& attrs) {
  return "{\"Step\": " + std::to_string(step) + ", \"Attributes\": [" + attrs + "]}";
}
std::string RefineAttr(int index, int id, double value) {
  // std::to_string prints a double with six decimals, so 10 goes in as 10.000000, which is still a
  // valid JSON number.
  return "{\"Index\": " + std::to_string(index) + ", \"ID\": " + std::to_string(id) + ", \"Value\": " + std::to_string(value) +
         "}";
}
// uid is not escaped, so it must hold no quotes or backslashes.
std::string RefineItem(const char* uid, int id, int num) {
  return std::string("{\"ItemUid\": \"") + uid + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

class EquipAwakenRefineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("EquipAwakenPropDesc,step {0}\n");
    config::ClientParameterTable::EquipAwakenMaxStep = 6;
    // Each CSV text has four heading lines before its data. Row 10 is of type 1, the type that the
    // cost and refine rows below are keyed by.
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Name\nint32,int32,int32,int32,string\na,b,c,d,e\n,,,,\n10,1,7,15,Blade\n");
    // Weapons grant awaken attributes at steps 2, 4 and 6; step 2 costs two pairs.
    player::LoadCsvText(config::EquipAwakeRefineCostTable::Instance(),
                        "Step,Type,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n"
                        "2,1,\"903,1,904,2\"\n4,1,\"903,1\"\n6,1,\"903,1\"\n");
    // Slot 1 of step 2 rolls 73, (0 left out), 71; slot 2 rolls 72; step 6's slot 1 rolls 72.
    player::LoadCsvText(config::EquipAwakeRefineTable::Instance(),
                        "Step,Type,Index,AttrWeight\nint32,int32,int32,list<double>\na,b,c,d\n,,,\n"
                        "2,1,1,\"73,5,0,3,71,2\"\n2,1,2,\"72,1\"\n6,1,1,\"72,1\"\n");
    // The maxima matter to the tests: 71 ends at 10, so a rolled 10 is at its top, while 72 ends
    // at 20.
    player::LoadCsvText(config::EquipAwakeRefineAttrTable::Instance(),
                        "ID,MinValue,MaxValue,Name,ValueStyle\nint32,double,double,string,string\na,b,c,d,e\n,,,,\n"
                        "71,1,10,Might,\n72,2,20,Guard,\n73,1,5,Haste,\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n903,1,a\n904,1,b\n");
    bed_.LogIn();
    // Five of 903 and none of 904, so step 2's first pair can be paid and its second cannot.
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + RefineItem("i3", 903, 5) + "]}");
    // Step 4 is listed before step 2, and slot 2 before slot 1, so a test can tell the record's
    // order from a sorted one.
    bed_.Pieces(Bed::Piece("p", 10, "",
                           "\"Step\": 4, \"AwakeAttrList\": [" + RefineSet(4, RefineAttr(1, 72, 5)) + ", " +
                               RefineSet(2, RefineAttr(2, 72, 3) + ", " + RefineAttr(1, 71, 10)) + "]"));
  }
  // The tables are shared instances, so rows left loaded here would still be there for tests that
  // run later in the same process.
  void TearDown() override {
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::EquipTable::Instance(), &config::EquipAwakeRefineCostTable::Instance(),
                                               &config::EquipAwakeRefineTable::Instance(),
                                               &config::EquipAwakeRefineAttrTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
  }
  // Gives null when the child is a widget of another type.
  static UnitEquipAttributeEntry* Entry(UnitEquipAwakenRefineCamp* camp, int i) {
    return dynamic_cast<UnitEquipAttributeEntry*>(camp->_list->GetChildAt(i));
  }

  Bed bed_;
};

TEST_F(EquipAwakenRefineTest, RefinementShowsPairZeroTestsEveryPairAndFollowsThePush) {
  auto d = bed_.Open<EquipAwakenRefinementDialog>();
  ASSERT_TRUE(d);
  d->Assign("p", 2);
  EXPECT_EQ(d->_title1->Text(), "step 2");
  EXPECT_EQ(d->_wash->SelectedIndex(), 0);
  ASSERT_EQ(d->_cur->_list->NumItems(), 2);
  EXPECT_EQ(Entry(d->_cur, 0)->_attrName->Text(), "Guard");     // the record's order
  EXPECT_EQ(Entry(d->_cur, 1)->_maxValue->SelectedIndex(), 1);  // 10 of at most 10
  EXPECT_EQ(Entry(d->_cur, 0)->_maxValue->SelectedIndex(), 0);
  EXPECT_EQ(d->_asset1->_title->Text(), "x1");  // the first pair only
  // 903 is owned, 904 is not: the roll opens 904's source and sends nothing.
  Bed::Tap(d->_btnWash);
  // Waiting for the source dialog first gives a wrongly sent request time to appear before the
  // count is read.
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(bed_.RequestCount("EquipAwakeRequest"), 0u);
  // Save sends with nothing waiting.
  Bed::Tap(d->_btnSave);
  // The counts add up over the test: the save is request 1 and the roll further down is request 2,
  // hence sent[0] and sent[1].
  ASSERT_TRUE(bed_.WaitRequests("EquipAwakeRequest", 1));
  // Two of 904 just meet the pair "904,2", so the same tap that opened the source dialog now sends
  // the roll.
  bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [" + RefineItem("i4", 904, 2) + "]}");
  Bed::Tap(d->_btnWash);
  ASSERT_TRUE(bed_.WaitRequests("EquipAwakeRequest", 2));
  auto sent = bed_.Requests<pbproto::EquipAwakeRequest>("EquipAwakeRequest");
  EXPECT_EQ(sent[0].Type, pbproto::EquipAwakeType::EquipAwakeRefineSave);
  EXPECT_EQ(sent[1].Type, pbproto::EquipAwakeType::EquipAwakeRefine);
  EXPECT_EQ(sent[1].Step, 2);

  // The roll's push: a set waits for step 2.
  bed_.Update(Bed::Piece("p", 10, "",
                         "\"Step\": 4, \"AwakeAttrList\": [" + RefineSet(2, RefineAttr(1, 71, 10)) + "], \"ReAwakeAttrList\": [" +
                             RefineSet(2, RefineAttr(1, 73, 4) + ", " + RefineAttr(2, 72, 9)) + "]"));
  // The push is shown after a frame has run, so the page and the second list are read only then.
  bed_.StepFrames(1);
  EXPECT_EQ(d->_wash->SelectedIndex(), 1);
  EXPECT_EQ(d->_next->_list->NumItems(), 2);
  EXPECT_EQ(Entry(d->_next, 0)->_attrName->Text(), "Haste");
}

// Slot 1's pool is written as 73, 0, 71 and must come out as 71, 73: sorted, with the zero entry
// dropped.
TEST_F(EquipAwakenRefineTest, ThePoolTipListsIdsAscendingWithoutZero) {
  auto d = bed_.Open<EquipAwakenRefinementDialog>();
  ASSERT_TRUE(d);
  d->Assign("p", 2);
  Bed::Tap(d->_btnFind);
  EXPECT_TRUE(d->_attrTip->Visible());
  EXPECT_EQ(d->_attrTip->_tipEntry1->showPropList, (std::vector<std::int32_t>{71, 73}));
  EXPECT_EQ(d->_attrTip->_tipEntry2->showPropList, (std::vector<std::int32_t>{72}));
  // The piece already has an attribute in slot 1 of step 2, so the tip marks the slot as awakened
  // and names it.
  auto* cur = d->_attrTip->_tipEntry1->_curProp;
  EXPECT_EQ(cur->_isAwaken->SelectedIndex(), 1);
  EXPECT_EQ(cur->_name->Text(), "Might");  // slot 1's attribute
  auto* row = dynamic_cast<UnitEquipAttrTipPropItem*>(d->_attrTip->_tipEntry1->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Might");
  // The range comes from row 71's MinValue and MaxValue, 1 and 10, and not from the piece's rolled
  // value.
  EXPECT_EQ(row->_num->Text(), "1~10");
}

TEST_F(EquipAwakenRefineTest, TheAttributesScreenHasARowPerGrantingStepAndClosedRowsTipTheirPools) {
  auto d = bed_.Open<EquipAwakenAttributesDialog>();
  ASSERT_TRUE(d);
  d->Assign("p");
  // The steps are those of the cost rows for the weapon's type. The piece is at step 4, so the
  // first two rows are open and the third is closed.
  EXPECT_EQ(d->equipSkillList, (std::vector<std::int32_t>{2, 4, 6}));
  ASSERT_EQ(d->_list->NumItems(), 3);
  auto row = [&](int i) { return dynamic_cast<UnitEquipAwakenProperty*>(d->_list->GetChildAt(i)); };
  EXPECT_EQ(row(0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(row(0)->_title1->Text(), "step 2");
  EXPECT_EQ(row(0)->curStep, 2);  // sets in step order, whatever the record's order
  EXPECT_EQ(row(1)->_title1->Text(), "step 4");
  EXPECT_EQ(row(2)->_state->SelectedIndex(), 0);
  EXPECT_EQ(row(2)->_title1->Text(), "step 6");
  // Every awaken attribute of the piece, by slot, on the first tab.
  EXPECT_EQ(d->_attr->equipAwakeAttrs.size(), 3u);
  // Three attributes in all, one from step 4 and two from step 2. The first has slot 1 although
  // step 2's set lists slot 2 first.
  EXPECT_EQ(d->_attr->equipAwakeAttrs[0].Index, 1);

  // Step 6 has a pool for slot 1 alone, holding 72, and the piece has no set there, so the tip
  // shows the pool with nothing awakened.
  Bed::Tap(row(2)->_btnFind);
  EXPECT_TRUE(d->_attrTip->Visible());
  EXPECT_EQ(d->_attrTip->_tipEntry1->showPropList, (std::vector<std::int32_t>{72}));
  EXPECT_EQ(d->_attrTip->_tipEntry1->_curProp->_isAwaken->SelectedIndex(), 0);

  // A closed row refines nothing; an opened one opens the refinement of its step.
  Bed::Tap(row(2)->_useBtn);
  // A few frames pass so that a dialog opened by mistake would be found by the next check.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<EquipAwakenRefinementDialog>());
  Bed::Tap(row(1)->_useBtn);
  std::shared_ptr<EquipAwakenRefinementDialog> refine;
  // Waits for held as well as for the dialog, so that curStep is read after the piece has been
  // taken in.
  ASSERT_TRUE(bed_.StepUntil([&] { return (refine = ui::UIHelper::GetDialog<EquipAwakenRefinementDialog>()) && refine->held; }));
  EXPECT_EQ(refine->curStep, 4);
}

// The rows follow the weapon's type and not its attributes, so a piece with no awaken sets still
// gets three rows, the first of them closed.
TEST_F(EquipAwakenRefineTest, APieceWithoutAwakenAttributesShowsAnEmptySecondList) {
  bed_.Pieces(Bed::Piece("bare", 10));
  auto d = bed_.Open<EquipAwakenAttributesDialog>();
  ASSERT_TRUE(d);
  d->Assign("bare");
  EXPECT_EQ(d->_attr->_list2->NumItems(), 0);
  EXPECT_EQ(d->_list->NumItems(), 3);
  EXPECT_EQ(dynamic_cast<UnitEquipAwakenProperty*>(d->_list->GetChildAt(0))->_state->SelectedIndex(), 0);
}

}  // namespace
}  // namespace gear
