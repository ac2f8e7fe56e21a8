// Sliding merge board: destinations and merge placements on plain tiles as one table, and the
// screen through stage touches against the local game server: a merge into the target tile wins
// once a second later, equal |dx| and |dy| slide sideways, a slide in place still locks input,
// the hint plays, closing mid-slide leaves nothing behind, malformed layout entries are skipped;
// the sample's first level is won by slides of the other three ways.
#include <gtest/gtest.h>

#include "config/MiniGame14ChequerTable.h"
#include "config/MiniGame14LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/LogicTestKit.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"

namespace minigame {
namespace {

// Ids 1 (side 1, merges into 2), 2 (side 2, into 3), 3 (side 3), 7 (side 1, into an id without row).
int TestSize(int id) { return id == 1 || id == 7 ? 1 : id == 2 ? 2 : id == 3 ? 3 : MergeGrid::kNoRow; }

struct MergeCase {
  const char* name;
  std::vector<MoveTile> tiles;  // [0] moves
  SwipeDirection dir;
  int destination;
  int mergeIndex;  // placement once the mover stands at the destination, -1 none
  bool tips;
};

TEST(MergeGridTest, DestinationsAndMergePlacements) {
  const MergeCase cases[] = {
      {"merge into the target's cell", {{1, 1, 2, 0, 0}, {1, 1, 2, 3, 0}}, SwipeDirection::Right, 3, 3, false},
      {"left fallback at the right edge", {{1, 1, 2, 2, 2}, {1, 1, 2, 6, 2}}, SwipeDirection::Right, 6, 5 + 2 * 7, false},
      {"up-left fallback in the corner", {{1, 1, 2, 3, 5}, {1, 1, 2, 6, 5}}, SwipeDirection::Right, 6, 5 + 4 * 7, false},
      {"up fallback on the bottom row",
       {{1, 1, 2, 5, 5}, {1, 1, 2, 2, 5}, {1, 7, 0, 1, 4}},
       SwipeDirection::Left,
       2,
       2 + 4 * 7,
       false},
      {"no room: stops beside it, hint", {{1, 1, 2, 3, 5}, {1, 1, 2, 6, 5}, {1, 7, 0, 5, 4}}, SwipeDirection::Right, 5, -1, true},
      {"not aligned: stops beside it", {{2, 2, 3, 0, 0}, {2, 2, 3, 1, 3}}, SwipeDirection::Down, 1, -1, false},
      {"next without row never merges", {{1, 7, 0, 0, 0}, {1, 7, 0, 4, 0}}, SwipeDirection::Right, 3, -1, false},
      {"other ids block", {{1, 1, 2, 0, 3}, {1, 7, 0, 0, 0}}, SwipeDirection::Up, 1, -1, false},
      {"empty line to the edge", {{2, 2, 0, 1, 1}}, SwipeDirection::Right, 5, -1, false},
      {"edge already touched", {{2, 2, 0, 5, 4}}, SwipeDirection::Down, 4, -1, false},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MoveTile> tiles = c.tiles;
    MergeGrid grid;
    for (MoveTile& p : tiles) grid.Put(&p);
    bool tips = false;
    EXPECT_EQ(grid.Destination(tiles[0], c.dir, &TestSize, tips), c.destination);
    EXPECT_EQ(tips, c.tips);
    if (tiles.size() < 2) continue;
    const bool horizontal = c.dir == SwipeDirection::Left || c.dir == SwipeDirection::Right;
    const int col = horizontal ? c.destination : tiles[0].col;
    const int row = horizontal ? tiles[0].row : c.destination;
    bool endTips = false;
    EXPECT_EQ(grid.CheckItemTheSameAndCanMerge(tiles[0], col, row, tiles[1], tiles[1].col, tiles[1].row, &TestSize, endTips),
              c.mergeIndex);
  }
}

class MiniGame14DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MoveItem::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame14");
    platform::ObjectDesc tile;
    tile.children = {logictest::Node("name", "text"), logictest::Node("load", "loader")};
    for (const char* name : {"small", "middle", "big"}) pkg->AddComponentDesc(name, tile);
    using logictest::Node;
    platform::ObjectDesc widget = Node("widget", "component");
    widget.children = {Node("qipan", "component"), Node("title", "text"), Node("desc", "text"), Node("level", "text")};
    logictest::AddGameDialog<MiniGame14Dialog>(bed_, "MiniGame14Dialog", {widget}, {{"t0", 0.5}});
    player::LoadCsvText(config::MiniGame14ChequerTable::Instance(),
                        "ID,Name,Size,Image,Next\nint32,string,int32,string,int32\nid,name,size,image,next\n,,,,\n"
                        "1,Egg,1,img1,2\n2,Chick,2,img2,3\n3,Hen,3,img3,0\n");
    player::LoadCsvText(config::MiniGame14LevelTable::Instance(),
                        "ID,Target,InitPanel,Title,Des\nint32,int32,string,string,string\nid,target,panel,title,des\n,,,,\n"
                        "1,2,1-0-0;1-3-0;1-6-5,Two eggs,Slide them together\n"
                        "2,3,1-0-0;x-1-1;2-3;1-2-2-2;;2-4-3,Bad,Entries\n"
                        "3,3,1-3-5;1-6-5;3-4-2,Corner,No room\n");
    bed_.Games("14,514,MiniGame14Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    config::MiniGame14ChequerTable::Instance().Unload();
    config::MiniGame14LevelTable::Instance().Unload();
  }
  // A finger down on the tile (or the empty board) at (x, y), lifted at (x + dx, y + dy).
  static void Swipe(MoveItem* on, float x, float y, float dx, float dy) {
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    platform::Stage::Inst().Touch(on ? std::static_pointer_cast<platform::GObject>(on->shared_from_this()) : nullptr);
    platform::Stage::Inst().TouchEnd(x + dx, y + dy);
  }
  static MoveItem* TileAt(int col, int row) { return static_cast<MoveItem*>(MiniGame14Helper::QiPan.At(col, row)); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame14DialogTest, AMergeIntoTheTargetWinsOnceASecondLater) {
  auto game = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_title->Text(), "Two eggs");
  ASSERT_EQ(MiniGame14Helper::AllItem.size(), 3u);
  MoveItem* egg = TileAt(0, 0);
  ASSERT_TRUE(egg);
  EXPECT_FLOAT_EQ(TileAt(3, 0)->X(), 3 * 106);
  Swipe(egg, 50, 50, 0.05f, 0);  // a tap chooses and moves nothing
  EXPECT_EQ(MiniGame14Helper::ChooseItem, egg);
  Swipe(nullptr, 400, 400, 80, 80);  // starts on empty board: the chosen tile moves; |dx| = |dy| is sideways
  EXPECT_FALSE(MiniGame14Helper::CanDrag);
  logictest::Run(bed_, 0.1);
  Swipe(TileAt(6, 5), 700, 700, -200, 0);  // ignored during the slide
  logictest::Run(bed_, 0.2);
  ASSERT_EQ(MiniGame14Helper::AllItem.size(), 4u);
  MoveItem* chick = MiniGame14Helper::AllItem.back();
  EXPECT_EQ(chick->MoveItemID, 2);
  EXPECT_FLOAT_EQ(chick->X(), 3 * 106);
  EXPECT_EQ(TileAt(4, 1), chick);
  EXPECT_FALSE(egg->Visible());
  EXPECT_FLOAT_EQ(TileAt(6, 5)->X(), 6 * 106);  // the ignored swipe moved nothing
  EXPECT_FALSE(MiniGame14Helper::CanDrag);      // the target was made: no more moves
  logictest::Run(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  logictest::Run(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  logictest::Run(bed_, 0.5);
  const auto sent = logictest::Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 514);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame14DialogTest, ASlideInPlaceLocksInputAndNoRoomPlaysTheHint) {
  auto game = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 2);
  ASSERT_TRUE(game && game->_t0);
  MoveItem* corner = TileAt(6, 5);
  ASSERT_TRUE(corner);
  Swipe(corner, 700, 800, 0, 90);  // already on the bottom edge: a tween in place
  EXPECT_FALSE(MiniGame14Helper::CanDrag);
  logictest::Run(bed_, 0.1);
  Swipe(corner, 700, 800, -90, 0);  // ignored
  logictest::Run(bed_, 0.2);
  EXPECT_TRUE(MiniGame14Helper::CanDrag);
  EXPECT_FLOAT_EQ(corner->X(), 6 * 106);
  const int played = game->_t0->PlayCount();
  MoveItem* mover = TileAt(3, 5);
  Swipe(mover, 300, 800, 200, 0);  // no room for the merged tile: stops beside it, the hint
  logictest::Run(bed_, 0.3);
  EXPECT_FLOAT_EQ(mover->X(), 5 * 106);
  EXPECT_EQ(TileAt(5, 5), mover);
  EXPECT_GT(game->_t0->PlayCount(), played);
  EXPECT_EQ(MiniGame14Helper::AllItem.size(), 3u);
}

TEST_F(MiniGame14DialogTest, ClosingMidSlideLeavesNothingAndTheNextAssignIsClean) {
  auto game = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 0);
  ASSERT_TRUE(game);
  Swipe(TileAt(0, 0), 50, 50, 300, 0);
  logictest::Run(bed_, 0.1);
  game->Close();
  logictest::Run(bed_, 0.5);
  EXPECT_TRUE(MiniGame14Helper::AllItem.empty());
  EXPECT_TRUE(MiniGame14Helper::AllGTweeners.empty());
  EXPECT_EQ(MiniGame14Helper::ChooseItem, nullptr);
  EXPECT_EQ(MiniGame14Helper::QiPan.At(3, 0), nullptr);
  EXPECT_TRUE(logictest::Sent(bed_).empty());
  auto again = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 0);
  ASSERT_TRUE(again);
  EXPECT_EQ(MiniGame14Helper::AllItem.size(), 3u);
  EXPECT_TRUE(MiniGame14Helper::CanDrag);
}

TEST_F(MiniGame14DialogTest, MalformedLayoutEntriesAreLoggedAndSkipped) {
  core::LogCapture log;
  auto game = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 1);
  ASSERT_TRUE(game);
  EXPECT_EQ(MiniGame14Helper::AllItem.size(), 2u);
  EXPECT_TRUE(TileAt(0, 0));
  EXPECT_TRUE(TileAt(5, 4));
  int skipped = 0;
  for (const auto& line : log.Lines()) skipped += line.message.find("is not id-column-row, skipped") != std::string::npos;
  EXPECT_EQ(skipped, 3);
}

// The sample's level 1: two eggs slid left into a chick, two slid up into a second chick, and the
// first chick slid down onto the second into the target hen, which wins.
class MiniGame14SampleTest : public MiniGame14DialogTest {
 protected:
  void SetUp() override {
    MiniGame14DialogTest::SetUp();
    arcadetest::LoadSampleRows(config::MiniGame14ChequerTable::Instance(), "MiniGame14Chequer");
    arcadetest::LoadSampleRows(config::MiniGame14LevelTable::Instance(), "MiniGame14Level");
  }
  void TearDown() override {
    // The stage keeps the last touch: the tests after these start from an untouched stage.
    platform::Stage::Inst().SetTouchTarget(nullptr);
    platform::Stage::Inst().SetTouchPosition(0, 0, 0);
    MiniGame14DialogTest::TearDown();
  }
  // Slides the tile at (col, row) by `cells` columns (dx) or rows (dy) and lets the slide end.
  void Slide(int col, int row, float dx, float dy) {
    MoveItem* tile = TileAt(col, row);
    ASSERT_TRUE(tile) << col << "," << row;
    ASSERT_TRUE(MiniGame14Helper::CanDrag);
    const float x = (static_cast<float>(col) + 0.5f) * MiniGame14Helper::XUnit;
    const float y = (static_cast<float>(row) + 0.5f) * MiniGame14Helper::YUnit;
    Swipe(tile, x, y, dx, dy);
    logictest::Run(bed_, 0.5);
  }
};

TEST_F(MiniGame14SampleTest, LevelOneIsWonBySlidesLeftUpAndDown) {
  auto game = logictest::Start<MiniGame14Dialog>(bed_, "MiniGame14Dialog", 14, 0);
  ASSERT_TRUE(game);
  ASSERT_EQ(MiniGame14Helper::AllItem.size(), 4u);
  Slide(4, 0, -300, 0);
  MoveItem* first = TileAt(1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->MoveItemID, 2);
  EXPECT_EQ(TileAt(2, 1), first);
  Slide(1, 5, 0, -300);
  MoveItem* second = TileAt(1, 3);
  ASSERT_TRUE(second && second != first);
  EXPECT_EQ(second->MoveItemID, 2);
  EXPECT_FALSE(game->_resultPanel->visible());
  Slide(1, 0, 0, 300);
  MoveItem* hen = TileAt(1, 3);
  ASSERT_TRUE(hen && hen != second);
  EXPECT_EQ(hen->MoveItemID, 3);
  EXPECT_EQ(TileAt(3, 5), hen);
  EXPECT_FALSE(MiniGame14Helper::CanDrag);
  logictest::Run(bed_, 1.5);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
}

}  // namespace
}  // namespace minigame
