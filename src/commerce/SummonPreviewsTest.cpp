/*
 * Opens the two preview dialogs in a test bed with fixture tables and the Gacha package, then
 * reads the texts, controller pages and item counts of the cells they built. The first two tests
 * cover how rows are counted and filled and which heroes a row lists. The last one swaps the pool
 * table under open dialogs and refreshes their lists without assigning again, which shows that the
 * renderers look their rows up by id.
 */
#include <gtest/gtest.h>

#include "commerce/SummonPreviews.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/DrawPoolTable.h"
#include "config/DrawProduceTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {
namespace {

class SummonPreviewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four braces on each side are needed for the double formatting: one pass leaves two, the
    // second leaves one. With a pass missing, the expected "{all}" would not come out.
    player::PlayerTestBed::LoadTexts("GiftPackProbability,{0}: {1}% {{{{all}}}}\n");
    item::LoadFixtureTable(config::DrawProduceTable::Instance(), "commerce/DrawProduce.csv");
    platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Gacha.json");
    bed_.AddRow("ChanceDialog", "Gacha");
    bed_.AddRow("RolePreviewDialog", "Gacha");
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<ChanceDialog>("ChanceDialog"), ui::MakeDialogType<RolePreviewDialog>("RolePreviewDialog")});
    bed_.LogIn();
  }
  void TearDown() override {
    // The table and the package registry are shared by the whole process, so what SetUp loaded is
    // taken out again before the next test.
    config::DrawProduceTable::Instance().Unload();
    platform::UIPackage::RemovePackage("Gacha");
  }
  static platform::GComponent* Item(platform::GList* list, int i) {
    platform::GObject* item = list->GetItemAt(i);
    return item ? item->AsCom() : nullptr;
  }
  // A missing cell, child or text field comes back as "(none)", so a text check fails with a
  // readable value instead of a null access.
  static std::string TextOf(platform::GComponent* com, const char* name) {
    auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr;
    return text ? text->Text() : "(none)";
  }

  SummonTestBed bed_;
};

// Three pools give four items, the last the rules row; a pool without a row stays empty.
TEST_F(SummonPreviewsTest, TheChanceViewListsEachPoolThenTheRules) {
  auto dialog = bed_.Open<ChanceDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign("Normal draw", {1, 77, 2000}, {"Rules", "Draw as you like"});
  ASSERT_EQ(dialog->_list->NumItems(), 4);
  EXPECT_EQ(dialog->_title->Text(), "Normal draw");
  platform::GComponent* first = Item(dialog->_list, 0);
  EXPECT_EQ(TextOf(first, "title"), "Hero pool");
  // Page 0 is the chance table; the rules row further down is expected on page 1.
  EXPECT_EQ(first->GetController("state")->SelectedIndex(), 0);
  auto* lines = dynamic_cast<platform::GList*>(first->GetChild("list"));
  ASSERT_EQ(lines->NumItems(), 2);
  EXPECT_EQ(TextOf(Item(lines, 1), "name"), "Pieces");
  // The percent sign comes from the line renderer; the table holds the bare number.
  EXPECT_EQ(TextOf(Item(lines, 1), "num"), "97.5%");
  EXPECT_EQ(first->Width(), 814);
  EXPECT_EQ(TextOf(Item(dialog->_list, 1), "title"), "");  // pool 77 has no row
  platform::GComponent* rules = Item(dialog->_list, 3);
  EXPECT_EQ(rules->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(TextOf(rules, "title"), "Rules");
  EXPECT_EQ(TextOf(rules, "content"), "Draw as you like");

  // The open dialog is assigned again. One pool and the rules row make two items, but a single
  // string is not enough to fill the rules row, so its page stays at 0 instead of turning to 1.
  dialog->Assign("Race draw", {1}, {"Rules only"});
  EXPECT_EQ(dialog->_list->NumItems(), 2);
  EXPECT_EQ(Item(dialog->_list, 1)->GetController("state")->SelectedIndex(), 0);  // fewer than two texts
}

// Row 0 walks every third RandomList entry (7 entries: keys 0 and 3); later rows walk BaseId;
// only hero items count.
TEST_F(SummonPreviewsTest, PreviewRowsListTheHeroesOfTheirProduce) {
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(2000);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(RolePreItem::HeroItems(*pool, 0), (std::vector<std::int32_t>{4001, 4002}));
  EXPECT_EQ(RolePreItem::HeroItems(*pool, 1), (std::vector<std::int32_t>{4002}));
  // Any index from 1 up reads BaseId, so row 5 gives the same heroes as row 1 although the pool
  // has only two lines.
  EXPECT_EQ(RolePreItem::HeroItems(*pool, 5), (std::vector<std::int32_t>{4002}));

  auto dialog = bed_.Open<RolePreviewDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(2000);
  // The count comes from the pool's Desc lines, not from the number of heroes.
  ASSERT_EQ(dialog->_list->NumItems(), 2);
  platform::GComponent* row = Item(dialog->_list, 0);
  EXPECT_EQ(TextOf(row, "desc"), "Top: 5% {all}");
  EXPECT_EQ(dynamic_cast<platform::GList*>(row->GetChild("list"))->NumItems(), 2);
  EXPECT_EQ(row->Width(), 813);
}

// The pool table loaded again after the previews were drawn: a line drawn again reads the new
// load's row, and a pool the new load no longer has leaves its lines as they are.
TEST_F(SummonPreviewsTest, ALineDrawnAfterAReloadOfThePoolTableReadsTheNewRow) {
  // Four head lines come before the data rows; the second gives each column's type.
  constexpr const char* kHead =
      "ID,Type,@Name,RandomList,BaseId,MaxNum,FreeTimes,AdTimes,Cost,UpTimes,DefineId,@Desc,@Desc2,Icon\n"
      "int32,DrawType,string,List<int32>,int32,int32,int32,int32,List<int32>,int32,int32,List<string>,List<string>,string\n"
      "id,type,name,randomlist,baseid,maxnum,freetimes,adtimes,cost,uptimes,defineid,desc,desc2,icon\n"
      ",,,,,,,,,,,,,\n";
  // Pools 1 and 2000 keep their ids but get new Desc and Desc2 values, so a changed text can only
  // come from the new load.
  const std::string renamed =
      std::string(kHead) +
      "1,1,Hero pool,,0,100,1,3,\"24,1\",10,0,\"Heroes,Shards\",\"5,95\",icon/pool1\n"
      "2000,1,Preview pool,\"10,1,1,11,1,1,12\",13,100,0,0,\"26,1\",10,0,\"Best,Rest\",\"7,93\",icon/preview\n";
  // Holds pool 2 alone, so both pools on show are gone after this load.
  const std::string without = std::string(kHead) + "2,1,Friend pool,,0,50,0,0,\"25,10\",10,0,,,icon/pool2\n";

  auto chances = bed_.Open<ChanceDialog>();
  ASSERT_NE(chances, nullptr);
  chances->Assign("Normal draw", {1}, {"Rules", "Draw as you like"});
  auto* lines = dynamic_cast<platform::GList*>(Item(chances->_list, 0)->GetChild("list"));
  ASSERT_NE(lines, nullptr);
  // Pins the text of the first load, so the later checks prove a change.
  ASSERT_EQ(TextOf(Item(lines, 1), "name"), "Pieces");
  auto previews = bed_.Open<RolePreviewDialog>();
  ASSERT_NE(previews, nullptr);
  previews->Assign(2000);
  ASSERT_EQ(TextOf(Item(previews->_list, 0), "desc"), "Top: 5% {all}");

  player::LoadCsvText(config::DrawPoolTable::Instance(), renamed);
  // Only a refresh, no new Assign: the renderers have to find the new rows through the ids they
  // kept.
  lines->RefreshVirtualList();
  previews->_list->RefreshVirtualList();
  EXPECT_EQ(TextOf(Item(lines, 1), "name"), "Shards");
  EXPECT_EQ(TextOf(Item(lines, 1), "num"), "95%");
  EXPECT_EQ(TextOf(Item(previews->_list, 0), "desc"), "Best: 7% {all}");

  player::LoadCsvText(config::DrawPoolTable::Instance(), without);
  lines->RefreshVirtualList();
  previews->_list->RefreshVirtualList();
  // With no row for the id the renderers return before writing, so the text of the second load is
  // still there.
  EXPECT_EQ(TextOf(Item(lines, 1), "name"), "Shards");
  EXPECT_EQ(TextOf(Item(previews->_list, 0), "desc"), "Best: 7% {all}");
}

}  // namespace
}  // namespace commerce
