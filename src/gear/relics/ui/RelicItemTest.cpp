/*
 * Runs the relic cell against a small UI package, inline config tables and a record pushed by the
 * local server, then checks the controller pages, texts and positions it ends up with. The fixture
 * loads the tables and pushes the record before it creates the cell. The tests cover the item
 * form, the two relic forms and the scrolling name, which is driven by calling Update by hand
 * instead of by frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ItemTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/RelicItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace gear {
namespace {

// Falls back to the working directory when the variable is unset, so the tests then have to run
// from the source root.
std::string CellPackage() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/RewardCells.json";
}

// Relic 301 owned at star 1 (pushed by the local server), 302 not owned; both with three star rows.
class RelicItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::AddPackageFromFile(CellPackage());
    // The extensions are registered before CreateObject, because the factory decides the class of
    // the new object; otherwise the cast to RelicItem below would give null.
    item::UnitItem::Register("ui://RewardCells/Unit_Item");
    RelicItem::Register("ui://RewardCells/Unit_TreasureItem");
    player::LoadCsvText(config::RelicTable::Instance(),
                        "ID,@Name,Icon,Quality\nint32,string,string,int32\na,b,c,d\n,,,\n"
                        "301,Crown of the long western road,icon/crown,4\n302,Ring,icon/ring,2\n");
    player::LoadCsvText(config::RelicStarTable::Instance(),
                        "RelicID,Star,NeedPiece\nint32,int32,int32\na,b,c\n,,\n"
                        "301,0,10\n301,1,20\n301,2,40\n302,0,5\n302,1,8\n302,2,13\n");
    // TearDown leaves the item table loaded, so it is emptied here before the rows of this fixture
    // go in.
    config::ItemTable::Instance().Unload();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality,Style,Icon,ShowValues,Value2\n"
                        "int32,string,ItemType,int32,ItemStyle,string,list<int32>,int32\n"
                        "id,name,type,quality,style,icon,showvalues,value2\n,,,,,,,\n"
                        "7001,Ring piece,108,2,7,icon/ringpiece,\"2,1\",0\n"
                        "7002,Ring,107,2,7,icon/ring,,3\n");
    bed_.Agent().Get<RelicData>();
    bed_.LogIn("t-ann");
    bed_.Push("RelicNotify", R"({"isInit": true, "infoList": [{"RelicID": 301, "Star": 1, "Level": 3, "Piece": 6, "Mul": 0}]})");
    cell_ = std::dynamic_pointer_cast<RelicItem>(platform::UIPackage::CreateObject("RewardCells", "Unit_TreasureItem"));
    ASSERT_TRUE(cell_ && cell_->_customName && cell_->_nameComp && cell_->icon && cell_->_state);
  }
  void TearDown() override {
    config::RelicTable::Instance().Unload();
    config::RelicStarTable::Instance().Unload();
    platform::UIPackage::RemovePackage("RewardCells");
  }
  item::ItemTestBed bed_;
  std::shared_ptr<RelicItem> cell_;
};

TEST_F(RelicItemTest, ARelicPieceShowsItsCountAndNoRaceIcon) {
  cell_->SetInfo(item::ItemWrapInfo(7001, 3));
  EXPECT_EQ(cell_->hasNum->SelectedIndex(), 0);
  EXPECT_EQ(cell_->style->SelectedIndex(), 1);
  ASSERT_NE(cell_->race, nullptr);
  EXPECT_FALSE(cell_->race->Visible());
  EXPECT_EQ(cell_->_state->SelectedIndex(), 1);
  // The count text is still written for a piece; what differs is the hasNum page, 0 here against 1
  // for the relic item below.
  EXPECT_EQ(cell_->num->Text(), "3");
  // A relic item is no piece: the count follows the plain rule.
  cell_->SetInfo(item::ItemWrapInfo(7002, 1));
  EXPECT_EQ(cell_->hasNum->SelectedIndex(), 1);
}

TEST_F(RelicItemTest, AnUnownedRelicShowsItsPiecesTowardTheFirstStar) {
  cell_->Assgin(RelicWrapInfo(bed_.Agent(), 302));
  EXPECT_EQ(cell_->icon->Url(), "icon/ring");
  EXPECT_EQ(cell_->style->SelectedIndex(), 3);
  EXPECT_EQ(cell_->_state->SelectedIndex(), 0);
  // Relic 302 has no record, so its star is below 0 and the need comes from its star 0 row: 0
  // pieces of 5.
  EXPECT_EQ(cell_->_barNum->Text(), "0/5");
  EXPECT_EQ(cell_->hasNum->SelectedIndex(), 1);
  cell_->Assgin(RelicWrapInfo(bed_.Agent(), 301));  // owned: its stars, no bar
  EXPECT_EQ(cell_->_state->SelectedIndex(), 1);
  // The treasure selection: pieces toward the next star, then the top-star page.
  cell_->AssignAsTreasureSelectItem(RelicWrapInfo(bed_.Agent(), 301));
  // Star 1 looks at row 2 of relic 301, which needs 40, and the pushed record holds 6 pieces.
  EXPECT_EQ(cell_->_barNum->Text(), "6/40");
  EXPECT_EQ(cell_->_barIcon->Url(), "icon/crown");
  cell_->AssignAsTreasureSelectItem(RelicWrapInfo(bed_.Agent(), 302));
  EXPECT_EQ(cell_->_barIcon->Url(), "ui://Common/icon_PieceTag");
  EXPECT_EQ(cell_->_barNum->Text(), "0/5");
  // At star 2 the next index is 3, equal to the number of rows, so no next star is left and page 2
  // is expected.
  bed_.Push("RelicNotify", R"({"isInit": false, "infoList": [{"RelicID": 301, "Star": 2, "Level": 3, "Piece": 0, "Mul": 0}]})");
  cell_->AssignAsTreasureSelectItem(RelicWrapInfo(bed_.Agent(), 301));
  EXPECT_EQ(cell_->_state->SelectedIndex(), 2);
}

TEST_F(RelicItemTest, AWideNameScrollsAndStartsOverAShortOneSitsAtX71) {
  // The width is forced, so the result does not depend on how a font lays out the text.
  cell_->_customName->SetSize(300, 20);  // the laid-out text is wider than the cell (100)
  cell_->Assgin(RelicWrapInfo(bed_.Agent(), 301));
  EXPECT_EQ(cell_->_customName->Text(), "Crown of the long western road");
  ASSERT_TRUE(cell_->_displayName);
  // From the remembered x 20: start 20 + 150 + 45, end 20 - 150 - 45, 180 steps between.
  EXPECT_FLOAT_EQ(cell_->_customName->X(), 215);
  EXPECT_FLOAT_EQ(cell_->_customName->Y(), 4);
  cell_->Update();
  // One step is the whole path of 390 divided by 180 frames.
  EXPECT_FLOAT_EQ(cell_->_customName->X(), 215 - 390.0f / 180);
  // It reaches the end after 180 steps and starts over once past it.
  int steps = 1;
  float lowest = cell_->_customName->X();
  // The limit of 400 ends the loop even if the name never starts over. A jump to the right marks
  // the restart, since each normal step lowers x.
  while (steps < 400) {
    cell_->Update();
    ++steps;
    if (cell_->_customName->X() > lowest) break;
    lowest = cell_->_customName->X();
  }
  EXPECT_NEAR(lowest, -175, 390.0f / 180 + 0.01);  // the last position before the end (floats may land on it)
  // After 180 steps x is about -175. Float rounding may put it just below the end, restarting on
  // step 180, or not, restarting on step 181.
  EXPECT_GE(steps, 180);
  EXPECT_LE(steps, 181);
  EXPECT_FLOAT_EQ(cell_->_customName->X(), 215);
  EXPECT_FLOAT_EQ(cell_->_customName->Y(), 4);
  // A name that fits sits at x 71 and stays there.
  cell_->_customName->SetSize(40, 20);
  cell_->Assgin(RelicWrapInfo(bed_.Agent(), 302));
  EXPECT_FALSE(cell_->_displayName);
  EXPECT_FLOAT_EQ(cell_->_customName->X(), 71);
  // A further frame must leave a name that fits alone, which shows that the scroll of the previous
  // relic has been switched off.
  cell_->Update();
  EXPECT_FLOAT_EQ(cell_->_customName->X(), 71);
}

}  // namespace
}  // namespace gear
