// The 2048 slide as a pure pass over a board of levels: a table of boards, each swiped one way,
// with the board the client sends and the moves it animates.
#include "activity/board/game2048/CarrotMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace activity {
namespace carrot_move_test {

// Level L is worth 2^L; level 11 (2048) is the largest and never merges.
constexpr std::int32_t kMaxValue = 2048;
std::int32_t ValueOf(std::int32_t level) { return level > 0 && level <= 11 ? 1 << level : 0; }
std::int32_t LevelOf(std::int32_t value) {
  for (std::int32_t l = 1; l <= 11; ++l) {
    if (ValueOf(l) == value) return l;
  }
  return -1;
}

// "1.1. .... .... ....": four rows from the top, a hex digit per level, '.' for empty.
CarrotSlide::Levels Parse(const std::string& text) {
  CarrotSlide::Levels levels{};
  levels.fill(-1);
  std::size_t i = 0;
  for (char ch : text) {
    if (ch == ' ') continue;
    if (ch != '.') levels[i] = std::stoi(std::string(1, ch), nullptr, 16);
    ++i;
  }
  return levels;
}

// The sent board in the same text.
std::string Show(const CarrotSlideResult& result) {
  std::string cells(16, '.');
  for (const pbproto::AsyncGame2048Tile& tile : result.Tiles()) {
    const std::int32_t level = LevelOf(tile.Value);
    cells[static_cast<std::size_t>(CarrotViewHelper::Carrot2048Pos2Index(tile.Row, tile.Col))] =
        level < 0 ? '?' : "0123456789ab"[level];
  }
  return cells.substr(0, 4) + " " + cells.substr(4, 4) + " " + cells.substr(8, 4) + " " + cells.substr(12, 4);
}

struct Row {
  const char* name;
  const char* before;
  Dir dir;
  const char* sent;  // the board after the slide; "" when nothing moves and nothing is sent
  std::size_t moves;
  std::vector<std::int32_t> merged;
};

TEST(CarrotMoveTest, TheSlidePassOverATableOfBoards) {
  const Row rows[] = {
      {"two apart merge into column 0", "1.1. .... .... ....", Dir::Left, "2... .... .... ....", 1, {0}},
      {"a full line makes two pairs", "1111 .... .... ....", Dir::Left, "22.. .... .... ....", 3, {0, 1}},
      {"no second merge into a merged cell", "112. .... .... ....", Dir::Left, "22.. .... .... ....", 2, {0}},
      {"right packs towards column 3", "1.1. 2..3 .... ....", Dir::Right, "...2 ..23 .... ....", 3, {3}},
      {"up merges a column", "1... .... 1... 2...", Dir::Up, "2... 2... .... ....", 2, {0}},
      {"down packs towards row 3", "1... 2... .... ....", Dir::Down, ".... .... 1... 2...", 2, {}},
      {"the largest level never merges", "bb.. .... .... ....", Dir::Left, "", 0, {}},
      {"the largest level slides", ".b.b .... .... ....", Dir::Left, "bb.. .... .... ....", 2, {}},
      {"unmoved carrots are sent too", "1... 2... 3... 12..", Dir::Left, "1... 2... 3... 12..", 0, {}},
      {"unequal neighbours stay", "1212 2121 1212 2121", Dir::Up, "", 0, {}},
      {"merged cells carry the next level", "33.4 .... .... ...4", Dir::Left, "44.. .... .... 4...", 3, {0}},
      {"an empty board sends nothing", ".... .... .... ....", Dir::Down, "", 0, {}},
      {"no direction does nothing", "1.1. .... .... ....", Dir::None, "", 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CarrotSlide slide(&ValueOf, kMaxValue);
    const CarrotSlideResult result = slide.CarrotMove(Parse(row.before), row.dir);
    EXPECT_EQ(result.moves.size(), row.moves);
    // What the pass sends (when something moved) holds every carrot of the board after it.
    if (*row.sent != '\0') EXPECT_EQ(Show(result), row.sent);
    EXPECT_EQ(std::vector<std::int32_t>(result.mergeDict.begin(), result.mergeDict.end()), row.merged);
  }
}

// The moves the screen animates: the second carrot of [1, -, 1, -] slides two cells and merges;
// a merge into a carrot that slid in the same pass lands on its cell.
TEST(CarrotMoveTest, TheMovesNameTheirCellsAndMerges) {
  CarrotSlide slide(&ValueOf, kMaxValue);
  EXPECT_EQ(slide.CarrotMove(Parse("1.1. .... .... ...."), Dir::Left).moves, (std::vector<CarrotStep>{{2, 0, true}}));
  EXPECT_EQ(slide.CarrotMove(Parse(".1.1 .... .... ...."), Dir::Left).moves,
            (std::vector<CarrotStep>{{1, 0, false}, {3, 0, true}}));
  const CarrotSlideResult right = slide.CarrotMove(Parse("2.2. .... .... ...."), Dir::Right);
  EXPECT_EQ(right.dir, Dir::Right);
  EXPECT_EQ(right.moves, (std::vector<CarrotStep>{{2, 3, false}, {0, 3, true}}));
  // The board's order is that of first entry: the merged cell keeps its place.
  ASSERT_EQ(right.asyncTiles.size(), 1u);
  EXPECT_EQ(right.asyncTiles[0].first, 3);
  EXPECT_EQ(right.asyncTiles[0].second.Value, 8);
}

TEST(CarrotMoveTest, TheLargerSideOfASwipeWinsAndADiagonalIsVertical) {
  struct Swipe {
    float x, y;
    Dir dir;
  };
  const Swipe swipes[] = {{30, 5, Dir::Right}, {-30, 5, Dir::Left}, {5, 30, Dir::Down}, {5, -30, Dir::Up},
                          {20, 20, Dir::Down}, {-20, -20, Dir::Up}, {20, -20, Dir::Up}, {0, 0, Dir::Up}};
  for (const Swipe& s : swipes) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    EXPECT_EQ(CarrotSlide::SwipeDir(s.x, s.y), s.dir);
  }
}

TEST(CarrotMoveTest, TheGeometryNamesRowsAndColumns) {
  EXPECT_EQ(CarrotViewHelper::Carrot2048Pos2Index(2, 3), 11);
  EXPECT_EQ(CarrotViewHelper::Carrot2048Index2Pos(11), std::make_pair(2, 3));
  EXPECT_EQ(CarrotViewHelper::Carrot2048Index2Pos(4), std::make_pair(1, 0));
}

}  // namespace carrot_move_test
}  // namespace activity
