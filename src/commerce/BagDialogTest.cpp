/*
 * Drives the bag on a test bed: components are described by hand, item rows come from a fixture
 * table, pushes or direct writes supply the player's data, and the tests tap cells and buttons and
 * then look at controllers, opened dialogs and sent requests. Data must be in place before the bag
 * opens or be followed by Refresh, because the lists are built at that point. Dialogs and requests
 * take frames to arrive, so the tests step the loop until a result shows or a limit ends the wait.
 * Tests that alter tables, packages or registrations undo several of these changes themselves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/PartScreens.h"
#include "commerce/BagDialog.h"
#include "commerce/OnekeyItemDialog.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/AccessoryTable.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce2.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "item/FragmentCells.h"
#include "item/ItemBubble.h"
#include "item/ItemData.h"
#include "item/ItemUseDialog.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/testing/WidgetTestPackages.h"
#include "worldmap/model/SlgData.h"

namespace commerce {
namespace bag_dialog_test {

// The bag's component: four tabs with their grids of item cells, the panel and the buttons.
void AddBagComponents() {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc cell;
  // Page order gives the indices the tests read: in blank, 0 is a filled slot and 1 an empty one;
  // in redDot, 1 is a lit dot.
  cell.controllers = {{"blank", {"filled", "empty"}}, {"redDot", {"0", "1"}}, {"spcredDot", {"0", "1"}}, {"select", {"0", "1"}}};
  cell.children = {UiChild("icon", "loader"), UiChild("num", "text")};
  pkg->AddComponentDesc("BagCell", cell);
  item::UnitItem::Register("ui://ItemTest/BagCell");
  platform::ObjectDesc bag;
  bag.controllers = {{"page", {"0", "1", "2", "3"}}, {"page2", {"0", "1", "2", "3"}}, {"hasDesc", {"0", "1"}},
                     {"hasItems", {"0", "1"}},       {"btn1Style", {"0", "1", "2"}},  {"button", {"0", "1", "2"}},
                     {"state1", {"0", "1"}},         {"state2", {"0", "1"}}};
  // Names count from 1 while the dialog's arrays count from 0: list1 is _lists[0], and the dot of
  // tab3 is _tabReds[2].
  for (int i = 1; i <= 4; ++i) {
    bag.children.push_back(UiChild("list" + std::to_string(i), "list", "ui://ItemTest/BagCell"));
    platform::ObjectDesc tab = UiChild("tab" + std::to_string(i), "component");
    tab.controllers = {{"redDot", {"0", "1"}}};
    bag.children.push_back(tab);
  }
  for (const char* text : {"name", "desc"}) bag.children.push_back(UiChild(text, "text"));
  for (const char* button : {"useBtn", "getBtn", "onekeyUse", "onekeyCompose", "backBtn", "backBgBtn", "selectBtn"})
    bag.children.push_back(UiChild(button, "button"));
  platform::ObjectDesc bubble;
  bubble.children = {UiChild("name", "text"), UiChild("desc", "text")};
  pkg->AddComponentDesc("Bubble", bubble);
  // The bubble is a component of its own, tied to ItemBubble here and placed in the bag through
  // src below. Without this registration the child would be no ItemBubble for the bag to show.
  item::ItemBubble::Register("ui://ItemTest/Bubble");
  bag.children.push_back(UiChild("bubble", "component"));
  bag.children.back().src = "ui://ItemTest/Bubble";
  pkg->AddComponentDesc("Bag", bag);
  // The one-key confirmation with its buttons, so that its OK is tapped as a finger taps it.
  platform::ObjectDesc onekey;
  for (const char* button : {"backBtn", "okBtn", "cancelBtn", "selectBtn"}) onekey.children.push_back(UiChild(button, "button"));
  onekey.children.push_back(UiChild("desc", "text"));
  pkg->AddComponentDesc("Onekey", onekey);
}

class BagDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTable(config::ItemTable::Instance(), "commerce/bag/Item.csv");
    AddBagComponents();
    bed_.Items().AddRow("BagDialog", "Bag");
    bed_.Items().AddRow("OnekeyItemDialog", "Onekey");
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<BagDialog>("BagDialog"), ui::MakeDialogType<OnekeyItemDialog>("OnekeyItemDialog")});
    // The record of tips is reached through a static call and outlives a test; a tip left from an
    // earlier one would break comparisons with the whole list.
    item::RecordingTipDialog::Texts().clear();
  }
  // The bag's items: (uid, id, count, new).
  void Bag(const std::vector<std::tuple<std::string, int, std::int64_t, bool>>& items) {
    std::string list;
    for (const auto& [uid, id, num, isNew] : items) {
      if (!list.empty()) list += ",";
      list += R"({"ItemUid": ")" + uid + R"(", "ItemID": )" + std::to_string(id) + R"(, "Num": )" + std::to_string(num) +
              R"(, "IsNew": )" + (isNew ? "true" : "false") + R"(, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    // isInit makes the push a complete list: a test may call Bag once per case and then finds just
    // the items of the last call.
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}");
  }
  std::shared_ptr<BagDialog> Open() { return bed_.Items().Open<BagDialog>(); }
  // Jewels of item 4301 by (uid, hero wearing it), then the bag opened on its jewelry page.
  std::shared_ptr<BagDialog> OpenJewelry(const std::vector<std::pair<std::string, std::string>>& worn) {
    // Written straight into the agent's data without a push, so it has to happen before the bag
    // opens.
    auto& jewels = bed_.Agent().Get<gear::JewelryData>().InfoList;
    for (const auto& [uid, hero] : worn) {
      pbproto::JewelryInfo j;
      j.JewelryUid = uid;
      j.ItemID = 4301;
      j.HeroUid = hero;
      jewels.push_back(j);
    }
    auto bag = Open();
    if (!bag) return nullptr;
    // The sub-tab is set silently first, so that the page change on the next line builds the list
    // with jewelry already chosen. Page 1 is the equipment group and sub-tab 3 is jewelry.
    bag->_page2->SetSelectedIndexSilently(3);
    bag->_page->SetSelectedIndex(1);
    return bag;
  }
  // Reduces the one-key list to (uid, count) pairs in list order, which EXPECT_EQ can compare
  // directly.
  std::vector<std::pair<std::string, std::int64_t>> OneKey(const BagDialog& bag) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& e : bag._oneKeyItem) out.emplace_back(e.UID(), e.Num());
    return out;
  }
  std::vector<pbproto::ItemUseRequest> Uses() { return bed_.Items().Sent<pbproto::ItemUseRequest>("ItemUseRequest"); }

  CommerceTestBed bed_;
};

// With nothing pushed the grid is still filled up to BagBaseNum. Those cells exist as real
// UnitItem objects, so a test has to read the blank controller to tell a filler from an item.
TEST_F(BagDialogTest, AnEmptyTabShowsTheBaseSlotsWithoutThePanel) {
  auto bag = Open();
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->_lists[0]->NumItems(), config::ClientParameterTable::BagBaseNum);
  EXPECT_EQ(bag->_hasDesc->SelectedIndex(), 0);
  EXPECT_EQ(bag->_hasItems->SelectedIndex(), 0);
  auto* first = dynamic_cast<item::UnitItem*>(bag->_lists[0]->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetController("blank")->SelectedIndex(), 1);  // an empty slot
}

// Entries sort with a Sort text first, then by quality (highest first), then by id; the
// selection survives a tab change, clamped to the new list.
TEST_F(BagDialogTest, TabsSortTheirEntriesAndKeepTheSelectionClamped) {
  // One push feeds two tabs: the six 41xx ids are listed under props and the two 42xx ids under
  // pieces.
  Bag({{"u1", 4101, 1, false},
       {"u2", 4102, 1, false},
       {"u3", 4103, 1, false},
       {"u4", 4104, 1, false},
       {"u5", 4105, 1, false},
       {"u6", 4106, 1, false},
       {"p1", 4201, 25, false},
       {"p2", 4202, 9, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  std::vector<std::int32_t> ids;
  for (const auto& e : bag->_itemWrapInfos) ids.push_back(e.ID());
  // 4105 and 4102 stand before 4101, which sorting by id alone would not give.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{4105, 4102, 4101, 4103, 4104, 4106}));
  EXPECT_EQ(bag->_hasDesc->SelectedIndex(), 1);
  EXPECT_EQ(bag->_name->Text(), "Old coin");
  EXPECT_EQ(bag->_button->SelectedIndex(), 0);  // neither open type nor jump
  EXPECT_TRUE(bag->_useBtn->Grayed());
  // Index 7 lies beyond both lists. The pieces tab has two entries, so the page change has to
  // bring it down to 1.
  bag->_selectIndex = 7;
  bag->_page->SetSelectedIndex(2);
  EXPECT_EQ(bag->_itemWrapInfos.size(), 2u);
  EXPECT_EQ(bag->_selectIndex, 1);  // the last entry
  EXPECT_EQ(bag->SelectInfo().ID(), 4202);
  bag->JumpIndex("0");
  EXPECT_EQ(bag->_itemWrapInfos.size(), 6u);
  bag->_selectIndex = 1;
  bag->Refresh();
  // By the order checked above, index 1 is 4102 and index 2 is 4101. With 4105 at the start, the
  // three entries cover the three pages of _button.
  EXPECT_EQ(bag->_button->SelectedIndex(), 2);  // usable, no sources
  bag->_selectIndex = 2;
  bag->Refresh();
  EXPECT_EQ(bag->_button->SelectedIndex(), 1);  // usable with sources
}

// A tapped prop opens the bubble above the middle of its cell's top edge, placed in the
// dialog's coordinates although the cell lies in a grid of its own.
TEST_F(BagDialogTest, ATappedPropShowsTheBubbleAboveItsCell) {
  Bag({{"u1", 4101, 1, false}, {"u2", 4105, 1, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  ASSERT_TRUE(bag->_bubble);
  // Moves the grid away from the dialog's origin, so that a position in the grid's own coordinates
  // differs from one in the dialog's. With the grid at 0, 0 the two would agree and a skipped
  // conversion would go unnoticed.
  bag->_lists[0]->SetXY(100, 200);
  auto* cell = dynamic_cast<item::UnitItem*>(bag->_lists[0]->GetItemAt(1));
  ASSERT_TRUE(cell);
  cell->FireClick();
  EXPECT_EQ(bag->_selectIndex, 1);
  EXPECT_TRUE(bag->_bubble->Visible());
  // Grid offset plus cell offset, then half the cell's width for its middle. Y takes no height,
  // since the anchor is the top edge.
  EXPECT_FLOAT_EQ(bag->_bubble->X(), 100 + cell->X() + cell->Width() / 2);
  EXPECT_FLOAT_EQ(bag->_bubble->Y(), 200 + cell->Y());
}

// Leaving the props tab marks its new entries read before the pieces are listed; a new
// entry lights its cell's red dot, and so does a piece that can be composed.
TEST_F(BagDialogTest, LeavingPropsMarksTheNewPropsRead) {
  Bag({{"u1", 4101, 1, true}, {"u2", 4105, 1, false}, {"p1", 4201, 25, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  // u1 is the second cell, although it was pushed first, because 4105 sorts before 4101.
  auto* box = dynamic_cast<item::UnitItem*>(bag->_lists[0]->GetItemAt(1));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->GetController("redDot")->SelectedIndex(), 1);
  EXPECT_EQ(bag->_tabReds[0]->SelectedIndex(), 1);
  // p1 is not new; the dot comes from its 25 pieces, which cover a composition of 10.
  EXPECT_EQ(bag->_tabReds[2]->SelectedIndex(), 1);  // a full piece
  bag->_page->SetSelectedIndex(2);
  // The page change alone has to send the marks. Exactly one request is expected, because u2 was
  // not new and needs none.
  ASSERT_TRUE(bed_.Items().WaitSent("ItemReadRequest", 1));
  const auto reads = bed_.Items().Sent<pbproto::ItemReadRequest>("ItemReadRequest");
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].ItemUid, "u1");
  auto* shard = dynamic_cast<item::UnitItem*>(bag->_lists[2]->GetItemAt(0));
  ASSERT_TRUE(shard);
  EXPECT_EQ(shard->GetController("redDot")->SelectedIndex(), 1);
}

// Jewelry worn by a hero is listed only while the tick button is on; the jewelry sub-tab
// has no description panel.
TEST_F(BagDialogTest, WornJewelryIsListedOnlyWithTheTickButton) {
  auto& jewels = bed_.Agent().Get<gear::JewelryData>().InfoList;
  auto bag = OpenJewelry({{"j", ""}, {"jh1", "h1"}});
  ASSERT_TRUE(bag);
  // jh1 has a HeroUid and is left out while the tick is off; j, whose HeroUid is empty, stays.
  ASSERT_EQ(bag->_itemWrapInfos.size(), 1u);
  EXPECT_EQ(bag->_itemWrapInfos[0].UID(), "j");
  EXPECT_EQ(bag->_hasDesc->SelectedIndex(), 0);
  bag->_selectBtn->SetSelected(true);
  bag->Refresh();
  EXPECT_EQ(bag->_itemWrapInfos.size(), 2u);
  bag->_page->SetSelectedIndex(0);
  EXPECT_EQ(bag->_page2->SelectedIndex(), 0);  // back to the first sub-tab
  jewels.clear();
}

// A tap on a jewel of the jewelry sub-tab opens the detail of that owned jewel (by its uid),
// not the preview of its kind.
TEST_F(BagDialogTest, AJewelCellOpensTheDetailOfThatJewel) {
  // The jewelry page's cell, a plain item cell here.
  auto common = platform::UIPackage::GetByName("Common");
  // Remembers whether the package was there before, so that the end of the test removes it just
  // when this test added it.
  const bool ownCommon = !common;
  if (ownCommon) common = platform::UIPackage::AddPackage("Common");
  platform::ObjectDesc jewelCell;
  jewelCell.children = {UiChild("icon", "loader")};
  common->AddComponentDesc("BagUnitJewel", jewelCell);
  item::UnitItem::Register("ui://Common/BagUnitJewel");
  bed_.Items().AddRow("JewelryBagDetailTip", "Onekey");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<gear::JewelryBagDetailTip>("JewelryBagDetailTip")});
  auto& jewels = bed_.Agent().Get<gear::JewelryData>().InfoList;
  auto bag = OpenJewelry({{"ja", ""}, {"jb", ""}});
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->_itemWrapInfos.size(), 2u);
  // The uid is read from the list and not written as "jb", so the test does not depend on how two
  // jewels of the same item are ordered.
  const std::string second = bag->_itemWrapInfos[1].UID();
  auto* cell = dynamic_cast<item::UnitItem*>(bag->_lists[1]->GetItemAt(1));
  ASSERT_TRUE(cell);
  cell->FireClick();
  std::shared_ptr<gear::JewelryBagDetailTip> tip;
  // The detail is filled after it has opened, so the wait also asks for a uid. Finding the dialog
  // alone could be too early for the checks below.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    tip = std::dynamic_pointer_cast<gear::JewelryBagDetailTip>(ui::UIDialogManager::Instance().GetDialog("JewelryBagDetailTip"));
    return tip && !tip->_jewelryUid.empty();
  }));
  // Both jewels are of item 4301, so the uid is what shows that the tapped one was opened; the
  // item id alone would match either.
  EXPECT_EQ(tip->_jewelryUid, second);
  EXPECT_EQ(tip->_itemId, 4301);
  EXPECT_EQ(bag->_selectIndex, 1);
  jewels.clear();
  if (ownCommon) platform::UIPackage::RemovePackage("Common");
}

// A tap on a part of the parts tab shows that owned part (its record), in show-only mode.
TEST_F(BagDialogTest, APartCellShowsThatOwnedPart) {
  platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Slb_CommonParts.json");
  camp::RegisterPartWidgets();
  // Takes PartDetailDialog alone from the part dialogs and points its row at the Slb_Common
  // package loaded above, from which its component is built.
  for (const ui::DialogType& type : camp::PartDialogTypes()) {
    if (type.name == "PartDetailDialog") {
      bed_.Items().AddRow(type.name, type.name);
      bed_.Items().Player().Rows()[type.name].Package = {"Slb_Common"};
      bed_.Items().AddDialogTypes({type});
    }
  }
  auto& parts = bed_.Agent().Get<camp::SlgBPartData>().AccessoryInfoLst;
  // pa and pb have owner 0 and are listed; pw has owner 501 and counts as worn. All three share
  // one AccessoryID, so just the uid can tell which part was opened.
  for (auto [uid, owner] : {std::pair{"pa", 0}, std::pair{"pb", 0}, std::pair{"pw", 501}}) {
    pbproto::AccessoryInfo part;
    part.AccessoryUid = uid;
    part.AccessoryID = 4401;
    part.Owner = owner;
    parts.push_back(part);
  }
  auto bag = Open();
  ASSERT_TRUE(bag);
  bag->_page->SetSelectedIndex(3);
  ASSERT_EQ(bag->_itemWrapInfos.size(), 2u);  // the worn one is left out
  auto* cell = dynamic_cast<item::UnitItem*>(bag->_lists[3]->GetItemAt(1));
  ASSERT_TRUE(cell);
  cell->FireClick();
  std::shared_ptr<camp::PartDetailDialog> detail;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    detail = std::dynamic_pointer_cast<camp::PartDetailDialog>(ui::UIDialogManager::Instance().GetDialog("PartDetailDialog"));
    return detail && detail->_curchoosePart && detail->_curchoosePart->_info;
  }));
  EXPECT_EQ(detail->_curchoosePart->_info->AccessoryUid, bag->_itemWrapInfos[1].UID());
  parts.clear();
  // The dialog is closed and given two frames before the package it was built from is removed.
  ui::UIHelper::CloseDialog("PartDetailDialog", true);
  bed_.Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("Slb_Common");
}

// One case of the one-key table: the items pushed, the page shown, and the expected (uid, count)
// list in order.
struct OneKeyCase {
  const char* name;
  std::vector<std::tuple<std::string, int, std::int64_t, bool>> bag;
  int tab;
  std::vector<std::pair<std::string, std::int64_t>> list;
};

TEST_F(BagDialogTest, OneKeyListsTakeBoxesUpToTenOrAThousandAndWholeCompositions) {
  std::vector<std::tuple<std::string, int, std::int64_t, bool>> twelve;
  std::vector<std::pair<std::string, std::int64_t>> firstTen;
  // The uids run from b10 to b21, all with two digits, so that text order and number order agree.
  // The expected ten are b10 to b19.
  for (int i = 0; i < 12; ++i) {
    const std::string uid = "b" + std::to_string(10 + i);
    twelve.emplace_back(uid, 4101, 1, false);
    if (i < 10) firstTen.emplace_back(uid, 1);
  }
  // The cases sit on the limits of the two list builders: the entry cap, a last entry cut to fit,
  // a total hit exactly so that b must not follow with a count of 0, a list with nothing to take,
  // and pieces rounded down to whole compositions.
  const std::vector<OneKeyCase> cases = {
      {"twelve boxes of one", twelve, 0, firstTen},
      {"600 and 700", {{"a", 4101, 600, false}, {"b", 4101, 700, false}}, 0, {{"a", 600}, {"b", 400}}},
      {"exactly 1000", {{"a", 4101, 1000, false}, {"b", 4101, 5, false}}, 0, {{"a", 1000}}},
      {"no random boxes", {{"a", 4103, 3, false}}, 0, {}},
      {"pieces 25 and 9 of 10", {{"p1", 4201, 25, false}, {"p2", 4202, 9, false}}, 2, {{"p1", 20}}},
  };
  auto bag = Open();
  ASSERT_TRUE(bag);
  for (const OneKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bag(c.bag);
    // Set silently so that the list is built by the Refresh below, when both the new items and the
    // new page are in place.
    bag->_page->SetSelectedIndexSilently(c.tab);
    bag->Refresh();
    EXPECT_EQ(OneKey(*bag), c.list);
    // Props report through _state1 and pieces through _state2; the index is 1 while the one-key
    // list has something to act on.
    platform::Controller* state = c.tab == 0 ? bag->_state1 : bag->_state2;
    EXPECT_EQ(state->SelectedIndex(), c.list.empty() ? 0 : 1);
  }
}

TEST_F(BagDialogTest, OneKeyComposeAsksFirstAndSendsTheNumberOfCompositions) {
  Bag({{"p1", 4201, 25, false}, {"p2", 4202, 9, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  bag->JumpIndex("2");
  ASSERT_TRUE(bag->_onekeyCompose);
  bag->_onekeyCompose->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<OnekeyItemDialog>() != nullptr; });
  auto confirm = ui::UIHelper::GetDialog<OnekeyItemDialog>();
  ASSERT_TRUE(confirm);
  // A further step gives a request sent too early the chance to arrive, so that the empty check
  // after it means something.
  bed_.Step();
  EXPECT_TRUE(Uses().empty());
  ASSERT_TRUE(confirm->_okBtn);
  confirm->_okBtn->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("ItemUseRequest", 1));
  const auto uses = Uses();
  EXPECT_EQ(uses[0].UseType, pbproto::ItemUseType::ItemUseCompose);
  ASSERT_EQ(uses[0].infoList.size(), 1u);
  EXPECT_EQ(uses[0].infoList[0].ItemUid, "p1");
  // Of 25 pieces the list takes 20, and the request carries 20 / 10 = 2 compositions, not pieces.
  // p2 with its 9 pieces is not in it.
  EXPECT_EQ(uses[0].infoList[0].Num, 2);
}

TEST_F(BagDialogTest, OneKeyUseWithTheQuickSwitchSendsAtOnce) {
  Bag({{"a", 4101, 600, false}, {"b", 4101, 700, false}});
  // RunOneKey reads this switch at the tap, so it has to be on before the click.
  bed_.Agent().Get<item::ItemData>()._oneKeyUseQuick = true;
  auto bag = Open();
  ASSERT_TRUE(bag);
  ASSERT_TRUE(bag->_onekeyUse);
  bag->_onekeyUse->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("ItemUseRequest", 1));
  const auto uses = Uses();
  EXPECT_EQ(uses[0].UseType, pbproto::ItemUseType::ItemUseOpen);
  ASSERT_EQ(uses[0].infoList.size(), 2u);
  // The cap of 1000 holds without the confirmation too: 1000 - 600 leaves 400 of the 700.
  EXPECT_EQ(uses[0].infoList[1].Num, 400);
  EXPECT_FALSE(ui::UIHelper::GetDialog<OnekeyItemDialog>());
}

// The use button: a skin cannot be used; an instant camp buff with none running is used at
// once; a gemstone-like empty selection cannot be used.
TEST_F(BagDialogTest, TheUseButtonChoosesByOpenType) {
  Bag({{"u4", 4104, 1, false}, {"u6", 4106, 2, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  bag->_selectIndex = 0;  // the skin card
  bag->Refresh();
  ASSERT_EQ(bag->SelectInfo().ID(), 4104);
  ASSERT_TRUE(bag->_useBtn);
  bag->_useBtn->FireClick();
  bed_.Step();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"ItemCannotUse"});
  bag->_selectIndex = 1;
  bag->Refresh();
  ASSERT_EQ(bag->SelectInfo().ID(), 4106);
  bag->_useBtn->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("ItemUseRequest", 1));
  const auto uses = Uses();
  ASSERT_EQ(uses[0].infoList.size(), 1u);
  EXPECT_EQ(uses[0].infoList[0].ItemUid, "u6");
  // Two are held, but a buff use sends a count of one.
  EXPECT_EQ(uses[0].infoList[0].Num, 1);
  // Emptying the list directly leaves _selectIndex at 1 with nothing behind it. SelectInfo then
  // gives an empty value, and UseItem returns false at its first check.
  bag->_itemWrapInfos.clear();
  EXPECT_FALSE(bag->UseItem());
}

// The use confirmation of an item that asks first can outlive the bag: OK after the bag has closed
// and gone reaches nothing of it (it once read the freed bag's selection) and uses nothing.
TEST_F(BagDialogTest, TheUseConfirmationReachesNoBagThatHasGone) {
  // Keeps the OK callback that Setup receives, so that the test can call it by hand at a time of
  // its choosing, after the bag has gone.
  struct Notice : ui::UIDialog, ui::INoticeDialog {
    void Setup(const std::string&, const std::string&, bool, std::function<void()> ok, std::function<void()>,
               std::function<void(bool)>) override {
      onOk = std::move(ok);
    }
    std::function<void()> onOk;
  };
  bed_.Items().AddRow("NoticeDialog");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<Notice>("NoticeDialog")});
  Bag({{"u7", 4107, 2, false}});
  auto bag = Open();
  ASSERT_TRUE(bag && bag->_useBtn);
  bag->_selectIndex = 0;
  bag->Refresh();
  ASSERT_EQ(bag->SelectInfo().ID(), 4107);
  bag->_useBtn->FireClick();
  std::shared_ptr<Notice> notice;
  // The box opens over some frames and gets its callback through Setup, so the loop waits for onOk
  // as well as for the dialog. Thirty frames bound the wait.
  for (int f = 0; f < 30 && !(notice && notice->onOk); ++f) {
    bed_.Loop().StepFrames(1);
    notice = std::dynamic_pointer_cast<Notice>(ui::UIDialogManager::Instance().GetDialog("NoticeDialog"));
  }
  ASSERT_TRUE(notice && notice->onOk);
  ui::UIDialogManager::Instance().Close(bag);
  // Watches the bag without keeping it alive. Once the test drops its own pointer, expiry shows
  // that the object is destroyed and not merely closed, which is the state the OK callback has to
  // cope with.
  std::weak_ptr<ui::UIDialog> gone = bag;
  bag.reset();
  for (int f = 0; f < 30 && !gone.expired(); ++f) bed_.Loop().StepFrames(1);
  ASSERT_TRUE(gone.expired());
  notice->onOk();
  // Leaves time for a request to arrive before its absence is checked.
  for (int f = 0; f < 5; ++f) bed_.Loop().StepFrames(1);
  EXPECT_TRUE(Uses().empty());
}

// The bag's other confirmations outlive it too: the shield's question while the camp is
// invincible (it once read the freed bag's selection), the speed-up's while a speed-up runs and
// the one-key compose (both once sent through the freed bag). OK after the bag has gone uses
// nothing; OK on the open bag uses.
TEST_F(BagDialogTest, TheShieldSpeedUpAndOneKeyConfirmationsReachNoBagThatHasGone) {
  // Both setup forms store the OK callback, so the test works whichever of them the message helper
  // calls.
  struct Msg : ui::UIDialog, ui::IMsgDialog {
    void Setup(const std::string&, const std::string&, std::function<void()> ok, std::function<void()>) override {
      onOk = std::move(ok);
    }
    void SetupWithHook(const std::string&, const std::string&, const std::string&, std::function<void()> ok,
                       std::function<void()>, std::function<void(bool)>) override {
      onOk = std::move(ok);
    }
    void SetSilenceCountDown(std::int64_t) override {}
    std::function<void()> onOk;
  };
  bed_.Items().AddRow("MsgDialog");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<Msg>("MsgDialog")});
  // Makes UseItem ask before using the shield item 4108. It stays on for all rounds; the speed-up
  // question depends on the buff pushed below instead.
  bed_.Agent().Get<worldmap::SlgData>().BornInvincible = true;
  // A speed-up buff (row 31, of the speed-up item's kind) runs until 2033.
  player::LoadCsvText(config::SlgBuffTable::Instance(), "ID,ItemBuffType\nint32,ItemSubType\na,b\n,\n31,7056\n");
  // The buff table is a singleton that outlives the test. The guard's destructor unloads it on
  // each way out, including the early return of a failed ASSERT.
  struct Unload {
    ~Unload() { config::SlgBuffTable::Instance().Unload(); }
  } unload;
  // Asking for the data creates it before the push, so that it is there to receive the buff; the
  // size check below confirms that it did.
  bed_.Agent().Get<camp::SlgBBuffData>();
  bed_.Push("SlgBuffNotify", R"({"isInit": true, "buffs": [{"BuffId": 31, "ExpireTime": 2000000000}]})");
  ASSERT_EQ(bed_.Agent().Get<camp::SlgBBuffData>().Buffs().size(), 1u);
  enum class Ask { Shield, SpeedUp, OneKeyCompose };
  // Three questions, each with the bag gone and with the bag open, make six rounds. The open
  // rounds show that the same OK does send a request, so the zero of the other rounds cannot come
  // from a callback that does nothing at all.
  for (Ask ask : {Ask::Shield, Ask::SpeedUp, Ask::OneKeyCompose}) {
    for (bool bagGone : {true, false}) {
      const char* name = ask == Ask::Shield ? "shield" : ask == Ask::SpeedUp ? "speed-up" : "one-key compose";
      SCOPED_TRACE(std::string(name) + (bagGone ? ", bag gone" : ", bag open"));
      // Uses counts what the server has received, so requests from the round before have to be
      // dropped first.
      bed_.Items().Game().ClearReceived();
      // 4109 is the speed-up and 4108 the shield. In the one-key round this prop merely fills the
      // bag; the 25 pieces of p1 are what gets composed.
      const int asked = ask == Ask::SpeedUp ? 4109 : 4108;
      Bag({{"s8", asked, 1, false}, {"p1", 4201, 25, false}});
      auto bag = Open();
      ASSERT_TRUE(bag);
      std::function<void()> ok;
      if (ask != Ask::OneKeyCompose) {
        bag->_selectIndex = 0;
        bag->Refresh();
        ASSERT_EQ(bag->SelectInfo().ID(), asked);
        ASSERT_TRUE(bag->UseItem());
        std::shared_ptr<Msg> msg;
        for (int f = 0; f < 30 && !(msg && msg->onOk); ++f) {
          bed_.Loop().StepFrames(1);
          msg = std::dynamic_pointer_cast<Msg>(ui::UIDialogManager::Instance().GetDialog("MsgDialog"));
        }
        ASSERT_TRUE(msg && msg->onOk);
        // The callback is copied before the box closes. Closing it here keeps the next round from
        // picking up this box with its old onOk.
        ok = msg->onOk;
        ui::UIDialogManager::Instance().Close(msg);
      } else {
        bag->JumpIndex("2");
        ASSERT_TRUE(bag->_onekeyCompose);
        bag->_onekeyCompose->FireClick();
        std::shared_ptr<OnekeyItemDialog> confirm;
        ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (confirm = ui::UIHelper::GetDialog<OnekeyItemDialog>()) != nullptr; }));
        ASSERT_TRUE(confirm->_okBtn);
        // The lambda holds the confirmation, so its button stays valid after the bag has gone. The
        // tap goes through the dialog's own OK handling and does not call the bag's callback
        // directly.
        ok = [confirm] { confirm->_okBtn->FireClick(); };
      }
      if (bagGone) {
        ui::UIDialogManager::Instance().Close(bag);
        std::weak_ptr<ui::UIDialog> gone = bag;
        bag.reset();
        for (int f = 0; f < 30 && !gone.expired(); ++f) bed_.Loop().StepFrames(1);
        ASSERT_TRUE(gone.expired());
      }
      ok();
      for (int f = 0; f < 5; ++f) bed_.Loop().StepFrames(1);
      EXPECT_EQ(Uses().size(), bagGone ? 0u : 1u);
      // The rounds share one dialog manager, so a confirmation or a bag left open would be found
      // by the next round's lookups.
      if (auto confirm = ui::UIHelper::GetDialog<OnekeyItemDialog>()) ui::UIDialogManager::Instance().Close(confirm);
      if (bag) ui::UIDialogManager::Instance().Close(bag);
      bag.reset();
      bed_.Loop().StepFrames(3);
    }
  }
}

// An item with a jump goes there, even when it has an open type too.
TEST_F(BagDialogTest, AJumpComesBeforeTheOpenType) {
  Bag({{"u3", 4103, 1, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->SelectInfo().ID(), 4103);
  ASSERT_TRUE(bag->_useBtn);
  bag->_useBtn->FireClick();
  // Five frames give the use dialog time to appear if the tap had gone to UseItem, so the check
  // for its absence carries weight.
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(ui::UIHelper::GetDialog<item::ItemUseDialog>());
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty() ||
              item::RecordingTipDialog::Texts() != std::vector<std::string>{"ItemCannotUse"});
}

// A piece held past the int range: its cell's progress reads the int maximum, not the count
// wrapped round (4,294,967,305 would read as 9 of 10).
TEST_F(BagDialogTest, APieceHeldPastTheIntRangeShowsTheIntMaximum) {
  // Describes BagCell again with a barNum text and ties it to UnitPiece, whose progress is read
  // below. This has to come before the bag opens, because its cells are created from this
  // description.
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc cell;
  cell.controllers = {{"blank", {"filled", "empty"}}, {"redDot", {"0", "1"}}, {"spcredDot", {"0", "1"}}, {"select", {"0", "1"}}};
  cell.children = {UiChild("icon", "loader"), UiChild("num", "text"), UiChild("barNum", "text")};
  pkg->AddComponentDesc("BagCell", cell);
  item::UnitPiece::Register("ui://ItemTest/BagCell");
  // 4294967305 is 2^32 + 9, so cutting it to 32 bits would leave 9.
  Bag({{"p1", 4201, 4294967305, false}});
  auto bag = Open();
  ASSERT_TRUE(bag);
  bag->_page->SetSelectedIndex(2);
  ASSERT_EQ(bag->_itemWrapInfos.size(), 1u);
  auto* piece = dynamic_cast<item::UnitPiece*>(bag->_lists[2]->GetItemAt(0));
  ASSERT_TRUE(piece && piece->_barNum);
  // Both halves go through GetMoney, so the expectation follows its formatting. The 10 is the
  // number of pieces one composition of 4201 takes.
  EXPECT_EQ(piece->_barNum->Text(),
            player::UITextHelper::GetMoney(std::numeric_limits<std::int32_t>::max()) + "/" + player::UITextHelper::GetMoney(10));
  // Puts back the plain item cell, since the registration does not end with this test's bag.
  item::UnitItem::Register("ui://ItemTest/BagCell");
}

// A part of the parts tab opens its detail as the bag's own (the part itself, on the card's bag
// page), not as a bare item row, which shows the page of a part the player does not hold.
TEST_F(BagDialogTest, APartOfThePartsTabOpensItsDetailOnTheBagPage) {
  // The data row follows four header lines, the first with the column names and the second with
  // their types.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Name,Desc,Type,Quality,SysJump\nint32,string,string,ItemType,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                      "1101,Cannon I,Fires,111,1,0\n");
  // The accessory row shares the id 1101 with the item row above: the pushed part names the
  // accessory, while the title checked at the end, Cannon I, stands in the item row.
  player::LoadCsvText(config::AccessoryTable::Instance(),
                      "ID,Type,Quality,NextID,Score,BaseShowDesc,AdvanceShowDesc\n"
                      "int32,AccessoryType,int32,int32,int32,list<double>,list<float>\na,b,c,d,e,f,g\n,,,,,,\n"
                      "1101,1,1,0,10,\"1,10\",\n");
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc card;
  // The order of these pages counts: Bag is at index 3, and the test compares the selected index
  // with the numeric value of PartBtnState::Bag.
  card.controllers = {{"state", {"PutOn", "PutOff", "See", "Bag", "Change"}},
                      {"rank", {"0", "1", "2"}},
                      {"hasAdv", {"0", "1"}},
                      {"wear", {"0", "1"}}};
  card.children = {UiChild("itemName", "text"), UiChild("itemScore", "text"), UiChild("desc", "text")};
  pkg->AddComponentDesc("PartTips", card);
  camp::PartDetail::Register("ui://ItemTest/PartTips");
  platform::ObjectDesc detail;
  detail.controllers = {{"type", {"0", "1"}}};
  platform::ObjectDesc widget = UiChild("widget", "component");
  widget.children = {UiChild("curchoosePart", "component"), UiChild("contrast", "component")};
  widget.children[0].src = widget.children[1].src = "ui://ItemTest/PartTips";
  detail.children = {widget};
  pkg->AddComponentDesc("PartDetail", detail);
  bed_.Items().AddRow("PartDetailDialog", "PartDetail");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<camp::PartDetailDialog>("PartDetailDialog")});
  core::GameAgentBase::Default()->Get<camp::SlgBPartData>();  // the node takes the push
  // Owner 0 means that nobody wears the part; with another owner the parts tab would leave it out.
  bed_.Push("AccessoryNotify", R"({"isInit": true, "infoList": [{"AccessoryUid": "p7", "AccessoryID": 1101, "Owner": 0}]})");
  auto bag = Open();
  ASSERT_TRUE(bag);
  bag->_page->SetSelectedIndex(3);
  ASSERT_EQ(bag->_itemWrapInfos.size(), 1u);
  auto* cell = dynamic_cast<item::UnitItem*>(bag->_lists[3]->GetItemAt(0));
  ASSERT_TRUE(cell);
  cell->FireClick();
  std::shared_ptr<camp::PartDetailDialog> shown;
  // Waits for the card's title as well as for the dialog, because the part is assigned after the
  // dialog has opened.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    shown = ui::UIHelper::GetDialog<camp::PartDetailDialog>();
    return shown && shown->_curchoosePart && !shown->_curchoosePart->_itemName->Text().empty();
  }));
  EXPECT_EQ(shown->_curchoosePart->_itemName->Text(), "Cannon I");
  EXPECT_EQ(shown->_curchoosePart->_state->SelectedIndex(), static_cast<int>(camp::PartBtnState::Bag));
  // The title alone could come from a bare item row. A record with the uid p7 shows that the card
  // holds the player's own part.
  ASSERT_TRUE(shown->_curchoosePart->_info.has_value());
  EXPECT_EQ(shown->_curchoosePart->_info->AccessoryUid, "p7");
}

}  // namespace bag_dialog_test
}  // namespace commerce
