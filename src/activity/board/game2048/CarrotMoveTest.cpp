// The 2048 slide as a pure pass over a board of levels: a table of boards, each swiped one way,
// with the board the client sends and the moves it animates.
#include "activity/board/game2048/CarrotMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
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
    if (*row.sent != '\0') {
      EXPECT_EQ(Show(result), row.sent);
    }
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

// The pass as the rule reads, cell by cell: each carrot walks towards the edge over the cells not
// yet decided in this pass and merges into an equal, unmerged, not largest carrot it meets.
CarrotSlideResult RuleByWalking(const CarrotSlide::Levels& levels, Dir dir) {
  CarrotSlideResult out;
  if (dir == Dir::None) return out;
  out.dir = dir;
  std::map<std::int32_t, std::int32_t> decided;  // cell -> value
  std::vector<std::int32_t> order;
  std::set<std::int32_t> locked;
  for (std::int32_t outer = 0; outer < 4; ++outer) {
    for (std::int32_t inner = 0; inner < 4; ++inner) {
      const std::int32_t s = dir == Dir::Right  ? CarrotViewHelper::Carrot2048Pos2Index(outer, 3 - inner)
                             : dir == Dir::Down ? CarrotViewHelper::Carrot2048Pos2Index(3 - inner, 3 - outer)
                                                : CarrotViewHelper::Carrot2048Pos2Index(inner, outer);
      if (levels[s] < 0) continue;
      const std::int32_t value = ValueOf(levels[s]);
      auto [r, c] = CarrotViewHelper::Carrot2048Index2Pos(s);
      const auto [dr, dc] = CarrotViewHelper::directions[static_cast<std::size_t>(dir)];
      bool merge = false;
      while (r + dr >= 0 && r + dr < 4 && c + dc >= 0 && c + dc < 4) {
        const std::int32_t n = CarrotViewHelper::Carrot2048Pos2Index(r + dr, c + dc);
        if (!decided.count(n)) {
          r += dr;
          c += dc;
          continue;
        }
        if (!locked.count(n) && decided[n] == value && value != kMaxValue) {
          merge = true;
          r += dr;
          c += dc;
        }
        break;
      }
      const std::int32_t d = CarrotViewHelper::Carrot2048Pos2Index(r, c);
      if (merge) {
        decided[d] = ValueOf(levels[s] + 1);
        locked.insert(d);
        out.mergeDict.insert(d);
      } else if (!decided.count(d)) {
        decided[d] = value;
        order.push_back(d);
      }
      if (d != s) out.moves.emplace_back(s, d, merge);
    }
  }
  for (std::int32_t cell : order) {
    pbproto::AsyncGame2048Tile tile;
    tile.Value = decided[cell];
    tile.Row = cell / 4;
    tile.Col = cell % 4;
    out.asyncTiles.emplace_back(cell, tile);
  }
  return out;
}

// Random boards of every fill, each way: the pass agrees with the rule in every list it gives.
TEST(CarrotMoveTest, ThePassAgreesWithTheRuleOnRandomBoards) {
  std::mt19937 random(2048);
  // Every level with about a quarter empty, few levels (many merges) with many empty cells, or
  // levels past the table (worth 0, so they merge) with empty cells below -1.
  std::uniform_int_distribution<std::int32_t> anyLevel(-4, 11);
  std::uniform_int_distribution<std::int32_t> fewLevels(-3, 2);
  std::uniform_int_distribution<std::int32_t> wideLevels(-6, 40);
  CarrotSlide slide(&ValueOf, kMaxValue);
  for (int board = 0; board < 3000; ++board) {
    CarrotSlide::Levels levels{};
    for (auto& cell : levels) {
      cell = board % 3 == 0   ? std::max(-1, anyLevel(random))
             : board % 3 == 1 ? std::max(-1, fewLevels(random))
                              : wideLevels(random);
    }
    for (Dir dir : {Dir::Up, Dir::Down, Dir::Left, Dir::Right}) {
      const CarrotSlideResult want = RuleByWalking(levels, dir);
      const CarrotSlideResult got = slide.CarrotMove(levels, dir);
      ASSERT_EQ(got.moves, want.moves) << "board " << board << " dir " << static_cast<int>(dir);
      ASSERT_EQ(got.mergeDict, want.mergeDict);
      ASSERT_EQ(got.asyncTiles.size(), want.asyncTiles.size());
      for (std::size_t i = 0; i < want.asyncTiles.size(); ++i) {
        EXPECT_EQ(got.asyncTiles[i].first, want.asyncTiles[i].first);
        EXPECT_EQ(got.asyncTiles[i].second.Value, want.asyncTiles[i].second.Value);
        EXPECT_EQ(got.asyncTiles[i].second.Row, want.asyncTiles[i].second.Row);
        EXPECT_EQ(got.asyncTiles[i].second.Col, want.asyncTiles[i].second.Col);
      }
      const CarrotSlidePass& pass = slide.Slide(levels, dir);
      EXPECT_EQ(pass.MoveCount(), static_cast<std::int32_t>(want.moves.size()));
    }
  }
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
