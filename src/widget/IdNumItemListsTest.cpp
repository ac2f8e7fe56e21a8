/*
 * Drives the three list wrappers with a real toolkit list, the Common package's item cells and a
 * four-row item table, then reads the result back from the cells. The first test covers pairs,
 * counts and the static Show, the second the choice of cell by Style, and the third the box list
 * with its callback. All of them share one list object, whose default item some tests change to
 * tell the fallback apart from a cell chosen by Style.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/IdNumItemLists.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

// The item cells of the Common package, and a reward box whose loader "item" draws the item.
class IdNumItemListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::AddPackageFromFile(WidgetTestPackages::DataDir() + "Common.json");
    // Makes entries of this address UnitItem objects, which CellAt depends on for its cast.
    item::UnitItem::Register("ui://Common/Unit_Item");
    auto pkg = platform::UIPackage::AddPackage("ListTest");
    platform::ObjectDesc box;
    box.width = box.height = 100;
    platform::ObjectDesc loader;
    loader.name = "item";
    loader.type = "loader";
    box.children.push_back(loader);
    pkg->AddComponentDesc("Box", box);
    // Styles 1, 3 and 5 are what the cell choice is tested with. Ids 777 and 2003 have no row
    // here, so 777 can show the fallback to the default item.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Quality,Style,Icon\nint32,ItemType,int32,ItemStyle,string\n"
                        "id,type,quality,style,icon\n,,,,\n"
                        "2001,1,2,1,icon/herb\n2002,1,3,1,icon/ore\n4001,2,4,3,icon/shard\n5001,102,5,5,icon/sword\n");
    list_ = std::make_shared<platform::GList>("list");
    list_->SetDefaultItem("ui://Common/Unit_Item");
  }
  void TearDown() override {
    // The table is a singleton, so its rows would otherwise remain for later tests.
    config::ItemTable::Instance().Unload();
    platform::UIPackage::RemovePackage("ListTest");
    platform::UIPackage::RemovePackage("Common");
  }
  // Null when the entry is missing or is another kind of object, so tests assert on it before
  // reading fields.
  item::UnitItem* CellAt(int index) { return dynamic_cast<item::UnitItem*>(list_->GetItemAt(index)); }

  std::shared_ptr<platform::GList> list_;
};

TEST_F(IdNumItemListsTest, PairsShowOneCellPerWholePairWithTheCountsAsAsked) {
  auto rewards = ui::UIObjectWrap<platform::GList>::Create<IdNumItemList>(list_.get());
  // Five numbers make 5 / 2 = 2 entries; the trailing 2003 has no count and is ignored.
  rewards->Update(std::vector<std::int32_t>{2001, 3, 2002, 1, 2003}, false);
  ASSERT_EQ(list_->NumItems(), 2);
  ASSERT_TRUE(CellAt(0) && CellAt(1));
  EXPECT_EQ(CellAt(0)->itemId, 2001);
  EXPECT_EQ(CellAt(1)->itemId, 2002);
  EXPECT_EQ(CellAt(0)->icon->Url(), "icon/herb");
  for (int i : {0, 1}) EXPECT_EQ(CellAt(i)->hasNum->SelectedIndex(), 1) << i;  // counts hidden
  // The same list is filled again through the 64-bit form, which must switch the counts back on in
  // both cells.
  rewards->Update(std::vector<std::int64_t>{2001, 3, 2002, 1}, true);
  for (int i : {0, 1}) EXPECT_EQ(CellAt(i)->hasNum->SelectedIndex(), 0) << i;
  EXPECT_EQ(CellAt(0)->num->Text(), "3");
  EXPECT_EQ(CellAt(1)->num->Text(), "");  // a count of 1 prints nothing
  rewards->Clear();
  EXPECT_EQ(list_->NumItems(), 0);
  EXPECT_TRUE(rewards->dataList.empty());
  // Without a wrapper of its own, as the quest rows show their awards.
  rewards.reset();
  // The old wrapper is gone, and Show replaces both callbacks that captured it before it sets the
  // count. Three numbers make one entry, 2002 with a count of 7.
  IdNumItemList::Show(*list_, std::vector<std::int32_t>{2002, 7, 2001}, true);
  ASSERT_EQ(list_->NumItems(), 1);
  EXPECT_EQ(CellAt(0)->itemId, 2002);
  EXPECT_EQ(CellAt(0)->num->Text(), "7");
}

TEST_F(IdNumItemListsTest, EachEntryTakesTheCellOfItsItemsStyle) {
  auto values = ui::UIObjectWrap<platform::GList>::Create<IdNumItemWrapList>(list_.get());
  values->Update(
      {item::ItemWrapInfo(2001, 5), item::ItemWrapInfo(4001, 2), item::ItemWrapInfo(5001, 1), item::ItemWrapInfo(777, 1)}, true);
  // The id without a row still gets an entry; a missing row changes only which cell is used.
  EXPECT_EQ(list_->NumItems(), 4);
  ASSERT_NE(CellAt(0), nullptr);
  EXPECT_EQ(CellAt(0)->itemId, 2001);
  EXPECT_EQ(CellAt(0)->num->Text(), "5");
  // Piece, equipment and plain cells, the list's default for an id without a row, nothing
  // outside the data.
  const std::vector<std::pair<int, std::string>> urls = {{0, "ui://Common/Unit_Item"},
                                                         {1, "ui://Common/Unit_Piece"},
                                                         {2, "ui://Common/Unit_Equip"},
                                                         {3, "ui://Common/Unit_Item"},
                                                         {-1, ""},
                                                         {4, ""}};
  for (const auto& [index, url] : urls) EXPECT_EQ(values->ItemUrl(index), url) << index;
  // The default item is read from the list on each request, so the change shows without another
  // Update. Using an address other than the plain cell's also proves that 777 takes the fallback
  // and not Style 1.
  list_->SetDefaultItem("ui://ListTest/Box");
  EXPECT_EQ(values->ItemUrl(3), "ui://ListTest/Box");
  // The pair list answers the same way.
  auto pairs = ui::UIObjectWrap<platform::GList>::Create<IdNumItemList>(list_.get());
  // Two whole pairs and a lone 5. Index 2 starts at position 4 and lacks the count at position 5,
  // so its address is empty.
  pairs->Update(std::vector<std::int32_t>{4001, 1, 777, 2, 5}, true);
  EXPECT_EQ(pairs->ItemUrl(0), "ui://Common/Unit_Piece");
  EXPECT_EQ(pairs->ItemUrl(1), "ui://ListTest/Box");
  EXPECT_EQ(pairs->ItemUrl(2), "");
}

TEST_F(IdNumItemListsTest, BoxListDrawsIntoTheDefaultComponentAndReRendersEachEntry) {
  // The box is a plain component and not an item cell, so Render takes the branch that draws into
  // its "item" loader.
  list_->SetDefaultItem("ui://ListTest/Box");
  auto box = ui::UIObjectWrap<platform::GList>::Create<IdNumItemBoxList>(list_.get());
  std::vector<std::int32_t> seen;
  box->Update(std::vector<std::int64_t>{2001, 4, 2002, 2}, false,
              [&](platform::GObject&, const item::ItemWrapInfo& info) { seen.push_back(info.ID()); });
  ASSERT_EQ(list_->NumItems(), 2);
  // The callback ran once for each entry, in list order, and received the converted item values.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{2001, 2002}));
  auto* cell = dynamic_cast<platform::GComponent*>(list_->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  auto* loader = dynamic_cast<platform::GLoader*>(cell->GetChild("item"));
  ASSERT_NE(loader, nullptr);
  // The loader holds an item cell's address, not the icon's "icon/herb": the item is drawn by
  // loading a cell into it.
  EXPECT_EQ(loader->Url(), "ui://Common/Unit_Item");
  // The int form converts the pairs and sets no callback.
  box->Update(std::vector<std::int32_t>{2002, 1}, true);
  EXPECT_EQ(list_->NumItems(), 1);
  // Still the two ids from the first call: the entry for 2002 was drawn again without reaching the
  // old callback.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(box->ReRenderItem);
  box->Clear();
  EXPECT_EQ(list_->NumItems(), 0);
}

}  // namespace
}  // namespace widget
