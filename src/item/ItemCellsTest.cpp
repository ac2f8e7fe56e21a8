/*
 * Checks how loaders, gift cells, tips and dialogs fill item cells, with recording probes in place
 * of real cells. The fixture points ItemCells addresses at components of the ItemTest package and
 * installs a cellOf that gives each component its own probe. A test then drives the code, finds
 * the probe through ProbeOf or the probe map, and compares the recorded calls in order. ItemCells
 * and ItemServices are shared state, which is why some tests put back entries they changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/GameAgent.h"
#include "item/GiftCells.h"
#include "item/ItemCells.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemServices.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemUIHelper.h"
#include "item/ItemUIRules.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace item {
namespace {

// An item cell that writes down what it is told.
class CellsProbe : public IItemCell {
 public:
  explicit CellsProbe(ItemCellKind kind) : kind_(kind) {}
  ItemCellKind Kind() const override { return kind_; }
  // Only the id is recorded, so ItemWrapInfo(2001, 3) gives "info:2001" and the call lists do not
  // check its count of 3.
  void SetInfo(const ItemWrapInfo& info) override { calls.push_back("info:" + std::to_string(info.ID())); }
  void SetHasNum(bool v) override { calls.push_back(v ? "num:1" : "num:0"); }
  void SetClickDefault(bool v) override { calls.push_back(v ? "click:1" : "click:0"); }
  std::vector<std::string> calls;

 private:
  ItemCellKind kind_;
};

class ItemCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    auto pkg = platform::UIPackage::GetByName("ItemTest");
    ASSERT_NE(pkg, nullptr);
    pkg->AddComponentDesc("ItemCell", platform::ObjectDesc{});
    pkg->AddComponentDesc("PieceCell", platform::ObjectDesc{});
    pkg->AddComponentDesc("DrawCell", platform::ObjectDesc{});
    ItemCells::Get().urls[ItemCellKind::DrawCard] = "ui://ItemTest/DrawCell";
    ItemCells::Get().urls[ItemCellKind::Item] = "ui://ItemTest/ItemCell";
    ItemCells::Get().urls[ItemCellKind::Piece] = "ui://ItemTest/PieceCell";
    // Makes the probe at the first request and returns the same one afterwards, so calls add up
    // when a component is filled twice. The kind follows the resource address, and any address
    // other than the piece or draw cell counts as a plain item cell.
    ItemCells::Get().cellOf = [this](platform::GComponent* c) -> IItemCell* {
      auto it = probes_.find(c->weak_from_this());
      if (it == probes_.end()) {
        const std::string url = c->ResourceURL();
        const ItemCellKind kind = url == "ui://ItemTest/PieceCell"  ? ItemCellKind::Piece
                                  : url == "ui://ItemTest/DrawCell" ? ItemCellKind::DrawCard
                                                                    : ItemCellKind::Item;
        it = probes_.emplace(c->weak_from_this(), std::make_unique<CellsProbe>(kind)).first;
      }
      return it->second.get();
    };
  }
  // Looks up without creating, so null means that the loader holds no component or that its cell
  // was never asked for through cellOf.
  CellsProbe* ProbeOf(platform::GLoader& loader) {
    platform::GComponent* c = loader.Component();
    if (!c) return nullptr;
    auto it = probes_.find(c->weak_from_this());
    return it == probes_.end() ? nullptr : it->second.get();
  }
  ItemTestBed bed_;
  // Keyed by the cells' owners, not their addresses: a weak reference keeps its owner's control
  // block, so a cell made where a freed one was never finds the freed one's probe.
  std::map<std::weak_ptr<platform::GObject>, std::unique_ptr<CellsProbe>, std::owner_less<>> probes_;
};

TEST_F(ItemCellsTest, ALoaderGetsTheCellOfTheItemsStyleFilledWithTheItem) {
  platform::GLoader loader;
  // The flags are the count and the tap, in that order: true, false gives num:1 and click:0.
  ItemUIHelper::SetGLoaderInfo(&loader, ItemWrapInfo(2001, 3), true, false);
  EXPECT_EQ(loader.Url(), "ui://ItemTest/ItemCell");
  ASSERT_NE(ProbeOf(loader), nullptr);
  EXPECT_EQ(ProbeOf(loader)->calls, (std::vector<std::string>{"info:2001", "num:1", "click:0"}));

  ItemUIHelper::SetGLoaderInfo(&loader, ItemWrapInfo(4003, 1), false, true);  // a piece style
  EXPECT_EQ(loader.Url(), "ui://ItemTest/PieceCell");
  // The new address brings a new component with its own probe, so the first three calls are
  // absent. For the piece the tap is set before the count, the reverse of the order above.
  EXPECT_EQ(ProbeOf(loader)->calls, (std::vector<std::string>{"info:4003", "click:1", "num:0"}));

  // A draw result of a relic that needs no more pieces is a draw card; a first
  // showing lowers the pieces still needed.
  std::map<std::int32_t, std::int64_t> need = {{7, 0}};
  // Item 4003 counts towards relic 7, whose remaining need of 0 selects the draw card.
  ItemServices::Get().relicMaxNeedPiece = &need;
  platform::GLoader draw;
  ItemUIHelper::SetGLoaderInfo_Draw(&draw, ItemWrapInfo(4003, 2), true, true, false);
  EXPECT_EQ(draw.Url(), "ui://ItemTest/DrawCell");
  ASSERT_NE(ProbeOf(draw), nullptr);
  EXPECT_EQ(ProbeOf(draw)->calls, (std::vector<std::string>{"info:4003", "num:1", "click:1"}));
  // With 5 pieces still needed the piece cell is used instead. The last flag marks a first
  // showing, so the 2 pieces shown bring the need down to 3.
  need[7] = 5;
  ItemUIHelper::SetGLoaderInfo_Draw(&draw, ItemWrapInfo(4003, 2), true, true, true);
  EXPECT_EQ(draw.Url(), "ui://ItemTest/PieceCell");
  EXPECT_EQ(need[7], 3);
  // The service holds a pointer to the local map, so it is cleared before the map goes out of
  // scope.
  ItemServices::Get().relicMaxNeedPiece = nullptr;

  platform::GLoader untouched;
  ItemUIHelper::SetGLoaderInfo(&untouched, ItemWrapInfo(31337, 1), true, true);  // no row
  EXPECT_EQ(untouched.Url(), "");
}

TEST_F(ItemCellsTest, GiftCellsShowTheItemSelectionAndChanceOrDay) {
  auto cell = platform::UIPackage::CreateObjectFromURL("ui://ItemTest/Cell");
  ASSERT_NE(cell, nullptr);
  GiftSelectItem select(cell->AsCom());
  ASSERT_NE(select._chance, nullptr);
  // Plays the part of a chance left by an earlier item, to show that SetInfo clears it.
  select._chance->SetText("old");
  select.SetInfo(ItemWrapInfo(2002, 2), true, true, false);
  EXPECT_EQ(select.state->SelectedIndex(), 1);
  EXPECT_EQ(select._chance->Text(), "");  // callers that show a chance set it afterwards
  ASSERT_NE(ProbeOf(*select.item), nullptr);
  EXPECT_EQ(ProbeOf(*select.item)->calls, (std::vector<std::string>{"info:2002", "num:1", "click:0"}));
  select.SetChance("25.00%");
  EXPECT_EQ(select._chance->Text(), "25.00%");

  // Any other item shows in the cell its style loads, pieces and gems too; an equipment or hero
  // item shows only in its own cell.
  struct Case {
    std::int32_t id;
    ItemCellKind loaded;
    std::vector<std::string> calls;
  } cases[] = {
      {4003, ItemCellKind::Piece, {"info:4003", "num:0", "click:1"}},  // a piece, in its piece cell
      {2002, ItemCellKind::Piece, {"info:2002", "num:0", "click:1"}},  // a plain item in a piece cell
      {2002, ItemCellKind::DrawCard, {}},                              // not an item cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Puts another cell behind the plain item kind. For 4003 this changes nothing, since its piece
    // style has an address of its own; 2002 resolves to Item and so lands in a piece cell or a
    // draw card.
    ItemCells::Get().urls[ItemCellKind::Item] =
        c.loaded == ItemCellKind::DrawCard ? "ui://ItemTest/DrawCell" : "ui://ItemTest/PieceCell";
    // A fresh component for each case starts with a probe that has no calls.
    auto other = platform::UIPackage::CreateObjectFromURL("ui://ItemTest/Cell");
    GiftSelectItem gift(other->AsCom());
    gift.SetInfo(ItemWrapInfo(c.id, 1), false, false, true);
    // A probe exists even for the draw card, because SetInfo asks for the cell before it rejects
    // the kind.
    ASSERT_NE(ProbeOf(*gift.item), nullptr);
    EXPECT_EQ(ProbeOf(*gift.item)->Kind(), c.loaded);
    EXPECT_EQ(ProbeOf(*gift.item)->calls, c.calls);
    EXPECT_EQ(gift.state->SelectedIndex(), 0);
  }
  ItemCells::Get().urls[ItemCellKind::Item] = "ui://ItemTest/ItemCell";

  // Wraps the same component a second time. Page 2 is taken even though the first item has no row.
  GiftDailyItem day(cell->AsCom());
  day.days->SetText("kept");
  day.SetInfo(ItemWrapInfo(31337, 1), 2, "Day 9");  // no row: the day text stays
  EXPECT_EQ(day.days->Text(), "kept");
  EXPECT_EQ(day.state->SelectedIndex(), 2);
  day.SetInfo(ItemWrapInfo(2001, 1), 0, "Day 1");
  EXPECT_EQ(day.days->Text(), "Day 1");
}

// A day of a time gift holds a plain item cell: the cell shows the day's item, the wrapper keeps
// its uid, and the state takes the day's page.
TEST_F(ItemCellsTest, ADaysCellShowsItsItemInItsItemCell) {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  ASSERT_NE(pkg, nullptr);
  platform::ObjectDesc dayDesc;
  dayDesc.controllers.push_back({"state", {"0", "1", "2"}});
  platform::ObjectDesc inner;
  inner.name = "item";
  // A src makes the child a component built from ItemCell, as the daily wrapper casts its "item"
  // child to GComponent.
  inner.src = "ui://ItemTest/ItemCell";
  platform::ObjectDesc days;
  days.name = "days";
  days.type = "text";
  dayDesc.children = {inner, days};
  pkg->AddComponentDesc("DayCell", dayDesc);
  auto cell = platform::UIPackage::CreateObjectFromURL("ui://ItemTest/DayCell");
  ASSERT_NE(cell, nullptr);
  GiftDailyItem day(cell->AsCom());
  ASSERT_NE(day.item, nullptr);
  // Built from a record, because the uid checked below comes from it.
  auto record = std::make_shared<pbproto::ItemInfo>();
  record->ItemUid = "W";
  record->ItemID = 2001;
  record->Num = 1;
  day.SetInfo(ItemWrapInfo(record), 1, "Day 2");
  // Searches the map directly, because ProbeOf takes a loader and this child is the cell itself.
  auto probe = probes_.find(day.item->weak_from_this());
  ASSERT_NE(probe, probes_.end());
  // A day's cell receives the item alone, with no count or tap call.
  EXPECT_EQ(probe->second->calls, std::vector<std::string>{"info:2001"});
  EXPECT_EQ(day.uid, "W");
  EXPECT_EQ(day.state->SelectedIndex(), 1);
  EXPECT_EQ(day.days->Text(), "Day 2");
}

TEST_F(ItemCellsTest, TheDetailTipPicksItsLayoutByKindAndShowsGiftContents) {
  auto tip = bed_.Open<ItemDetailTipDialog>();
  ASSERT_NE(tip, nullptr);
  tip->Assign(3001, 1);  // a random gift: the gift layout with its drops
  EXPECT_EQ(tip->_itemName->Text(), "Random chest");
  ASSERT_NE(tip->_item, nullptr);
  ASSERT_NE(ProbeOf(*tip->_item), nullptr);
  EXPECT_EQ(ProbeOf(*tip->_item)->calls, (std::vector<std::string>{"info:3001", "num:0", "click:0"}));
  // The layout page follows the item: 4 for this random gift, then 2 for a composing piece, 1 for
  // equipment and 0 for the plain item.
  EXPECT_EQ(tip->_activeEffect->SelectedIndex(), 4);
  EXPECT_EQ(tip->_giftList->NumItems(), 2);
  EXPECT_EQ(tip->_chanceList, (std::vector<std::string>{"25.00%", "100.00%"}));
  ASSERT_NE(tip->_giftList->GetItemAt(0), nullptr);
  // Wrapping the row again only looks up its children, so it reads the text the dialog set without
  // changing it.
  GiftSelectItem first(tip->_giftList->GetItemAt(0)->AsCom());
  EXPECT_EQ(first._chance->Text(), "25.00%");
  tip->Assign(4001, 35);  // a piece composing straight into an item
  EXPECT_EQ(tip->_activeEffect->SelectedIndex(), 2);
  // The dialog is reused, so the gift's two rows must be gone.
  EXPECT_EQ(tip->_giftList->NumItems(), 0);
  // Replaces the attribute source: item 5001 must ask for equipment 77 at level 1. The same
  // attribute is returned twice so that two rows are expected.
  ItemServices::Get().equipAttrCells = [](std::int32_t equipId, std::int32_t level) {
    EXPECT_EQ(equipId, 77);
    EXPECT_EQ(level, 1);
    player::AttrCell attack;
    attack.name = "Attack";
    attack.before = player::AttrValue::Double(40);
    return std::vector<player::AttrCell>{attack, attack};
  };
  tip->Assign(5001, 1);  // equipment: one line per attribute
  EXPECT_EQ(tip->_activeEffect->SelectedIndex(), 1);
  ASSERT_NE(tip->_list, nullptr);
  EXPECT_EQ(tip->_list->NumItems(), 2);
  // Reads the second row, so a list that filled only its first would fail. The value 40 prints
  // without decimals.
  auto* num = dynamic_cast<platform::GTextField*>(tip->_list->GetItemAt(1)->AsCom()->GetChild("num"));
  ASSERT_NE(num, nullptr);
  EXPECT_EQ(num->Text(), "40");
  tip->Assign(2001, 7);
  EXPECT_EQ(tip->_activeEffect->SelectedIndex(), 0);
  EXPECT_EQ(tip->_rank->SelectedIndex(), 2);
  // A trial life shows the tower's lives and keeps the layout page the tip already shows.
  ItemServices::Get().towerHeartNum = [] { return 4; };
  // Moves the tip to page 1 first. From page 0, where the plain item left it, a kept page could
  // not be told from one reset to 0.
  tip->Assign(5001, 1);
  // The count passed is 1, so the 4 below shows that towerHeartNum supplied the text.
  tip->Assign(6001, 1);
  EXPECT_EQ(tip->_activeEffect->SelectedIndex(), 1);
  EXPECT_EQ(tip->_numTotal->Text(), "4");
  ItemServices::Get().towerHeartNum = nullptr;
}

TEST_F(ItemCellsTest, TheSmallTipCellShowsTheItemAndLeavesTextsWithoutARow) {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc desc;
  // Four pages, since item 2002 selects page 3.
  desc.controllers.push_back({"rank", {"0", "1", "2", "3"}});
  for (const char* name : {"name", "num", "desc"}) {
    platform::ObjectDesc text;
    text.name = name;
    text.type = "text";
    desc.children.push_back(text);
  }
  platform::ObjectDesc cell;
  cell.name = "item";
  cell.src = "ui://ItemTest/ItemCell";
  desc.children.push_back(cell);
  pkg->AddComponentDesc("SmallTip", desc);
  auto com = platform::UIPackage::CreateObjectFromURL("ui://ItemTest/SmallTip");
  ASSERT_NE(com, nullptr);
  Unit_ItemTip tip(com->AsCom());
  tip.Assign(2002, 4);
  EXPECT_EQ(tip._name->Text(), "Ore");
  EXPECT_EQ(tip._num->Text(), "4");
  EXPECT_EQ(tip._rank->SelectedIndex(), 3);
  ASSERT_NE(ItemCells::Get().CellOf(tip._item), nullptr);
  // The count needs no row, so it still goes from 4 to 2.
  tip.Assign(31337, 2);
  EXPECT_EQ(tip._name->Text(), "Ore");  // no row: name and description stay
  EXPECT_EQ(tip._num->Text(), "2");
}

TEST_F(ItemCellsTest, TheDialogServicesReachTheItemRulesAndTheItemBoxes) {
  RegisterItemModule();
  ui::IUIItemRules* rules = ui::IUIItemRules::Current();
  ASSERT_NE(rules, nullptr);
  ui::IUIItemRules::NeedItems need;
  // Costs are flat pairs of id and count: 5 of item 2001 and 50 of item 1. Owning exactly 50 of
  // item 1 is enough, as OwnedCount shows below.
  EXPECT_TRUE(rules->CalCanUp({2001, 5, 1, 50}, need));
  EXPECT_EQ(need, (ui::IUIItemRules::NeedItems{{2001, 5}, {1, 50}}));
  // 8 is too many while 5 was enough, so the bag holds from 5 to 7 of item 2001.
  EXPECT_FALSE(rules->CalCanUp({2001, 8}, need));
  EXPECT_EQ(rules->OwnedCount(1), 50);
  EXPECT_EQ(rules->CalCostItemRictText({{2002, 1}}), "<img src='icon/ore' width='80' height='80'/>x1");
  rules->OpenItemSourceDialog(2002, 4);
  // The dialog opens over later steps of the loop, so the test steps until it exists before
  // reading its target.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(ui::UIHelper::GetDialog<ItemSourceDialog>()->_target, 4);
  // Removes the installed rules so that they do not outlast this test.
  ui::IUIItemRules::Install(nullptr);

  // This route hands back an operation whose result is the dialog, so the wait is for its
  // completion.
  auto source = ItemUIHelper::ShowItemSourceDialog(ItemWrapInfo(2001, 0));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return source.IsCompleted(); }));
  ASSERT_NE(source.Result(), nullptr);
  EXPECT_EQ(source.Result()->_info.ID(), 2001);

  // The callback keeps a reference to this vector, so the vector has to live until onOk has run.
  std::vector<std::int32_t> redeemed;
  auto redeem = ItemUIHelper::ShowRedeemDialog(
      2002, 1, "Redeem", [&](std::int32_t n) { redeemed.push_back(n); }, 5);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return redeem.IsCompleted(); }));
  // The row's dialog receives the item, the title, the limit and the action.
  auto* box = dynamic_cast<RecordingRedeemDialog*>(redeem.Result().get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id, 2002);
  EXPECT_EQ(box->num, 1);
  EXPECT_EQ(box->title, "Redeem");
  EXPECT_EQ(box->maxTimes, 5);
  // Calls the stored action by hand; the 3 in the vector shows that the chosen count is passed
  // through.
  box->onOk(3);
  EXPECT_EQ(redeemed, std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace item
