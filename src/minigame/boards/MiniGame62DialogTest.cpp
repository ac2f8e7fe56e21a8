// Number tiles in five slots, dragged through the toolkit stand-in against the local game
// server: drops that snap or return, the judgement and the ending a second later.
#include "minigame/boards/MiniGame62Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace test_mg62 {

using namespace boardtest;

// Slots of 150 x 100 at x 100, 300, 500, 700, 900 (y 1000); tiles of 100 x 100 start at y 200.
constexpr float kSlotY = 1000;
float SlotX(int slot) { return 100.0f + 200.0f * static_cast<float>(slot - 1); }

class MiniGame62DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ObjectDesc widget = Desc("widget");
    widget.children = {Desc("levelLabel", "text")};
    const char* tiles[] = {"3", "3_1", "6", "6_1", "12"};
    for (int i = 0; i < 5; ++i)
      widget.children.push_back(Desc(tiles[i], "button", 100.0f + 150.0f * static_cast<float>(i), 200, 100, 100));
    for (int s = 1; s <= 5; ++s) widget.children.push_back(Desc("pos" + std::to_string(s), "loader", SlotX(s), kSlotY, 150, 100));
    AddDialog<MiniGame62Dialog>(bed_, "MiniGame62Dialog", widget);
    bed_.Games("62,562,MiniGame62Dialog,0,\n");
    bed_.LogIn();
    game_ = Start<MiniGame62Dialog>(bed_, "MiniGame62Dialog", 62, 2);
    ASSERT_TRUE(game_);
  }
  // Drags the tile so that its top-left corner lies at (x, y) and drops it there.
  static void Drop(platform::GObject* tile, float x, float y) {
    ASSERT_TRUE(tile);
    tile->StartDrag(0);
    tile->DragTo(x, y);
    tile->EndDrag();
  }
  platform::GObject* Tile(const char* name) const { return game_->_widget->GetChild(name); }
  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame62Dialog> game_;
};

TEST_F(MiniGame62DialogTest, DropsSnapIntoTheLowestFreeOverlappedSlotOrReturn) {
  struct Case {
    const char* what;
    const char* tile;
    float x, y;
    int slot;  // 0: returned to its start
  };
  const Case cases[] = {
      {"over slot 4", "3", SlotX(4) + 30, kSlotY + 30, 4},
      {"over slots 2 and 3: the lower", "3_1", SlotX(2) + 120, kSlotY, 2},
      {"over the filled slot 4 only", "6", SlotX(4) - 20, kSlotY - 20, 0},
      {"touching slot 5's right edge only", "6", SlotX(5) + 150, kSlotY, 0},
      {"touching slot 1's bottom edge only", "6", SlotX(1), kSlotY + 100, 0},
      {"over no slot", "12", 500, 500, 0},
      {"again after a return", "6", SlotX(1) - 99, kSlotY + 99, 1},
  };
  for (const Case& c : cases) {
    platform::GObject* tile = Tile(c.tile);
    const auto start = game_->_initPositions.at(tile);
    Drop(tile, c.x, c.y);
    if (c.slot == 0) {
      EXPECT_FLOAT_EQ(tile->X(), start.x) << c.what;
      EXPECT_FLOAT_EQ(tile->Y(), start.y) << c.what;
      EXPECT_TRUE(tile->Draggable()) << c.what;
    } else {
      EXPECT_FLOAT_EQ(tile->X(), SlotX(c.slot)) << c.what;
      EXPECT_EQ(game_->_pos2Number.at(c.slot), MiniGame62Dialog::TileValue(tile)) << c.what;
      EXPECT_FALSE(tile->Draggable()) << c.what;
    }
  }
  EXPECT_EQ(game_->_pos2Number, (std::map<int, int>{{1, 6}, {2, 3}, {4, 3}}));
}

TEST_F(MiniGame62DialogTest, FivePlacementsAreJudgedOnceAndTheResultFollowsASecondLater) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> placements;
    bool win;
  };
  const Case cases[] = {
      {"either 3 in slot 2 or 4", {{"3", 4}, {"3_1", 2}, {"6", 5}, {"6_1", 1}, {"12", 3}}, true},
      {"3s in 1 and 5, 6s in 2 and 4", {{"3", 1}, {"3_1", 5}, {"6", 2}, {"6_1", 4}, {"12", 3}}, false},
  };
  for (const Case& c : cases) {
    if (&c != &cases[0]) {
      game_->Close();
      Advance(bed_, 0.2);
      game_ = Start<MiniGame62Dialog>(bed_, "MiniGame62Dialog", 62, 2);
      ASSERT_TRUE(game_);
    }
    for (const auto& [name, slot] : c.placements) Drop(Tile(name), SlotX(slot), kSlotY);
    EXPECT_EQ(MiniGame62Dialog::FirstWrongSlot(game_->_pos2Number), c.win ? 0 : 1) << c.what;
    Advance(bed_, 0.05);
    EXPECT_TRUE(game_->_isEnd) << c.what;
    Advance(bed_, 0.9);
    EXPECT_FALSE(game_->_resultPanel->visible()) << c.what;
    Advance(bed_, 0.15);
    ASSERT_TRUE(game_->_resultPanel->visible()) << c.what;
    EXPECT_EQ(game_->_resultPanel->_iconWin->Visible(), c.win) << c.what;
  }
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);  // the win's only
  EXPECT_EQ(sent[0].ID, 562);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame62DialogTest, ClosedBeforeTheResultShowsAndReportsNothing) {
  for (const auto& [name, slot] : std::vector<std::pair<const char*, int>>{{"3", 2}, {"3_1", 4}, {"6", 1}, {"6_1", 5}, {"12", 3}})
    Drop(Tile(name), SlotX(slot), kSlotY);
  Advance(bed_, 0.5);
  const auto panel = KeepPanel(*game_);
  game_->Close();
  Advance(bed_, 1.0);
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(game_->RunningTweens(), 0);
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace test_mg62
}  // namespace minigame
