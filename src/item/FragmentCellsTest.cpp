/*
 * Builds real cells from a test UI package and checks what they show after SetInfo and the other
 * setters, then plays taps on the stage against the bubble. The fixture registers each cell class
 * for its url before Make creates one, and loads four items whose show values cover the branches
 * of the piece cell. Package and item table are shared by the process and removed after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ItemTable.h"
#include "item/FragmentCells.h"
#include "item/ItemBubble.h"
#include "item/UnitItem.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace item {
namespace {

// Without CLIENT_SOURCE_DIR the path is relative to the working directory, so the tests must then
// be started from the source root.
std::string CellPackage() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/RewardCells.json";
}

// The reward cells of the test package: a plain cell, a piece built around an item cell, the
// hero piece of the item tip and the bubble.
class UnitPieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::AddPackageFromFile(CellPackage());
    UnitItem::Register("ui://RewardCells/Unit_Item");
    UnitPiece::Register("ui://RewardCells/Unit_Piece");
    UnitRoleChip::Register("ui://RewardCells/Unit_RoleChip");
    ItemBubble::Register("ui://RewardCells/Unit_Bubble");
    // 4001 has race 2 and 5 stars, 4002 has race 0, 4003 has a single show value and 2001 has
    // none. The lists are quoted because their comma would otherwise split the column.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality,Style,Icon,ShowValues\n"
                        "int32,string,ItemType,int32,ItemStyle,string,list<int32>\n"
                        "id,name,type,quality,style,icon,showvalues\n,,,,,,\n"
                        "4001,Ann shard,2,4,3,icon/shard,\"2,5\"\n"
                        "4002,Raceless shard,2,4,3,icon/shard2,\"0,3\"\n"
                        "4003,Odd shard,2,4,3,icon/shard3,7\n"
                        "2001,Herb,1,2,1,icon/herb,\n");
  }
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    platform::UIPackage::RemovePackage("RewardCells");
  }
  // A wrong type or name is reported here but does not end the test, since EXPECT goes on. Callers
  // assert on the returned pointer before using it.
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    auto cell = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("RewardCells", name));
    EXPECT_TRUE(cell) << name;
    return cell;
  }
};

TEST_F(UnitPieceTest, APieceTakesStylePageZeroInAPieceCellAndOneInAPlainCell) {
  auto plain = Make<UnitItem>("Unit_Item");
  auto piece = Make<UnitPiece>("Unit_Piece");
  ASSERT_TRUE(plain && piece);
  // The piece's item fields came from its inner cell, its own from itself.
  ASSERT_TRUE(piece->icon && piece->num && piece->raceIcon && piece->_bar && piece->_hasBar);
  // The icon was found in the inner cell, which shows that the second binding pass ran.
  EXPECT_EQ(piece->icon->Parent(), piece->item);
  plain->SetInfo(ItemWrapInfo(4001, 12));
  piece->SetInfo(ItemWrapInfo(4001, 12));
  // The same item and count give style page 1 in the plain cell and 0 in the piece cell, so the
  // difference comes from the kind of cell alone.
  EXPECT_EQ(plain->style->SelectedIndex(), 1);
  EXPECT_EQ(plain->race->Url(), "ui://Common/icon_Race_02");
  EXPECT_EQ(piece->style->SelectedIndex(), 0);
  EXPECT_EQ(piece->icon->Url(), "icon/shard");
  EXPECT_TRUE(piece->raceIcon->Visible());
  EXPECT_EQ(piece->raceIcon->Url(), "ui://Common/icon_Race_02");
  EXPECT_EQ(piece->num->Text(), "12");
}

TEST_F(UnitPieceTest, PieceRaceIconFollowsItsTwoShowValues) {
  auto piece = Make<UnitPiece>("Unit_Piece");
  ASSERT_TRUE(piece);
  struct Case {
    std::int32_t id;
    bool raceShown;
  };
  // 4002 hides the icon for race 0, 4003 because it lacks a second value. Going back to 4001 shows
  // that a hidden icon returns when the cell is reused.
  for (const Case& c : {Case{4001, true}, Case{4002, false}, Case{4003, false}, Case{4001, true}}) {
    piece->SetInfo(ItemWrapInfo(c.id, 1));
    EXPECT_EQ(piece->raceIcon->Visible(), c.raceShown) << c.id;
  }
}

TEST_F(UnitPieceTest, ProgressShowsTheBarAndHidesThePlainCount) {
  auto piece = Make<UnitPiece>("Unit_Piece");
  ASSERT_TRUE(piece);
  piece->SetInfo(ItemWrapInfo(4001, 12));
  // The starting page is checked first, so that page 1 below can only come from SetProgress.
  EXPECT_EQ(piece->hasNum->SelectedIndex(), 0);
  piece->SetProgress(12, 30);
  EXPECT_EQ(piece->_barNum->Text(), "12/30");
  EXPECT_DOUBLE_EQ(piece->_bar->Value(), 12);
  EXPECT_DOUBLE_EQ(piece->_bar->Max(), 30);
  EXPECT_EQ(piece->_hasBar->SelectedIndex(), 1);
  EXPECT_EQ(piece->hasNum->SelectedIndex(), 1);
  // False selects page 1 and true page 0.
  piece->SetHasNumPiece(false);
  EXPECT_EQ(piece->_hasNumPiece->SelectedIndex(), 1);
  piece->SetHasNumPiece(true);
  EXPECT_EQ(piece->_hasNumPiece->SelectedIndex(), 0);
}

TEST_F(UnitPieceTest, RoleChipSelectsOnlyPagesItHas) {
  auto chip = Make<UnitRoleChip>("Unit_RoleChip");
  ASSERT_TRUE(chip && chip->_haveCount && chip->_customName && chip->icon);
  chip->SetHaveCount(2);
  EXPECT_EQ(chip->_haveCount->SelectedIndex(), 2);
  // Selecting a page that is not there must leave the controller on page 2.
  chip->SetHaveCount(3);  // no such page
  EXPECT_EQ(chip->_haveCount->SelectedIndex(), 2);
  chip->SetCustomName("Ann");
  EXPECT_EQ(chip->_customName->Text(), "Ann");
  chip->SetInfo(ItemWrapInfo(4001, 1));
  ASSERT_NE(chip->style, nullptr);  // the inner cell's
  EXPECT_EQ(chip->style->SelectedIndex(), 0);
  EXPECT_EQ(chip->icon->Url(), "icon/shard");
}

// Walks the bubble through its whole life on one stage: open, ignored taps, closing tap, then
// disposal while open. The steps build on each other, so their order matters.
TEST_F(UnitPieceTest, BubbleClosesOnATapOutsideButNotOnTheOpeningTapOrItsOwnParts) {
  platform::TestPlayer player;
  auto bubble = Make<ItemBubble>("Unit_Bubble");
  ASSERT_TRUE(bubble && bubble->_name && bubble->_desc);
  platform::Stage::Inst().Root().AddChild(bubble);
  bubble->Assign("Herb", "A herb");
  EXPECT_EQ(bubble->_name->Text(), "Herb");
  auto elsewhere = std::make_shared<platform::GButton>("elsewhere");
  platform::Stage::Inst().Root().AddChild(elsewhere);

  bubble->SetOpen(10, 20);
  EXPECT_FLOAT_EQ(bubble->X(), 10);
  // The bubble is expected to be listening for taps once Update has run after SetOpen.
  bubble->Update();
  EXPECT_TRUE(bubble->_hasEvent);
  platform::Stage::Inst().Touch(elsewhere);  // the tap that opened it, same frame
  EXPECT_TRUE(bubble->Visible());
  // Moves on one frame, so that the next taps no longer count as the opening one.
  player.StepFrames(1, 1.0 / 30);
  // A part nested two levels down, to show that a tap deep inside the bubble still counts as its
  // own.
  auto* inner = bubble->GetChild("frame")->AsCom()->GetChild("inner");
  platform::Stage::Inst().Touch(inner->shared_from_this());
  EXPECT_TRUE(bubble->Visible());
  platform::Stage::Inst().Touch(elsewhere);
  EXPECT_FALSE(bubble->Visible());
  EXPECT_FALSE(bubble->_hasEvent);
  // Hidden, the next step does not listen again; disposing leaves no listener behind.
  bubble->Update();
  EXPECT_FALSE(bubble->_hasEvent);
  // Opened again so that Dispose runs while the bubble is listening, which the closing tap above
  // had ended.
  bubble->SetOpen(0, 0);
  bubble->Update();
  bubble->Dispose();
  EXPECT_FALSE(bubble->_hasEvent);
  // The stage root is shared, so whatever was added to it is taken off again.
  elsewhere->RemoveFromParent();
  bubble->RemoveFromParent();
}

}  // namespace
}  // namespace item
