#include "activity/board/game2048/CarrotMove.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace activity {

std::vector<pbproto::AsyncGame2048Tile> CarrotSlideResult::Tiles() const {
  std::vector<pbproto::AsyncGame2048Tile> out;
  out.reserve(asyncTiles.size());
  for (const auto& entry : asyncTiles) out.push_back(entry.second);
  return out;
}

namespace detail_CarrotMove {

constexpr std::int32_t kSide = CarrotViewHelper::width;

// The cell at a position of a line, counted from the edge the carrots move to: a line is a column
// for Up and Down, a row for Left and Right.
constexpr std::int32_t CellAt(Dir dir, std::int32_t line, std::int32_t pos) {
  switch (dir) {
    case Dir::Up:
      return CarrotViewHelper::Carrot2048Pos2Index(pos, line);
    case Dir::Down:
      return CarrotViewHelper::Carrot2048Pos2Index(kSide - 1 - pos, line);
    case Dir::Left:
      return CarrotViewHelper::Carrot2048Pos2Index(line, pos);
    case Dir::Right:
      return CarrotViewHelper::Carrot2048Pos2Index(line, kSide - 1 - pos);
    case Dir::None:
      break;
  }
  return 0;
}

struct Visit {
  std::int8_t cell;
  std::int8_t line;
  std::int8_t pos;
};
using VisitOrder = std::array<Visit, CarrotSlidePass::kCells>;

// The cells in visiting order: Up and Left take the columns 0 to 3 with the rows 0 to 3 in each,
// Down the columns 3 to 0 with the rows 3 to 0, Right the rows 0 to 3 with the columns 3 to 0.
constexpr VisitOrder MakeVisitOrder(Dir dir) {
  VisitOrder order{};
  std::size_t i = 0;
  for (std::int32_t outer = 0; outer < kSide; ++outer) {
    for (std::int32_t inner = 0; inner < kSide; ++inner) {
      std::int32_t line = 0;
      std::int32_t pos = 0;
      switch (dir) {
        case Dir::Up:
          line = outer;
          pos = inner;
          break;  // column outer, row inner
        case Dir::Down:
          line = kSide - 1 - outer;
          pos = inner;
          break;  // column 3 - outer, row 3 - inner
        case Dir::Left:
          line = inner;
          pos = outer;
          break;  // column outer, row inner
        case Dir::Right:
          line = outer;
          pos = inner;
          break;  // row outer, column 3 - inner
        case Dir::None:
          break;
      }
      order[i++] = {static_cast<std::int8_t>(CellAt(dir, line, pos)), static_cast<std::int8_t>(line),
                    static_cast<std::int8_t>(pos)};
    }
  }
  return order;
}

constexpr std::array<VisitOrder, 4> kVisitOrders{MakeVisitOrder(Dir::Up), MakeVisitOrder(Dir::Down), MakeVisitOrder(Dir::Left),
                                                 MakeVisitOrder(Dir::Right)};
constexpr std::array<std::array<std::array<std::int8_t, kSide>, kSide>, 4> kCells = [] {
  std::array<std::array<std::array<std::int8_t, kSide>, kSide>, 4> cells{};
  for (std::int32_t d = 0; d < 4; ++d) {
    for (std::int32_t line = 0; line < kSide; ++line) {
      for (std::int32_t pos = 0; pos < kSide; ++pos)
        cells[d][line][pos] = static_cast<std::int8_t>(CellAt(static_cast<Dir>(d), line, pos));
    }
  }
  return cells;
}();

// The pairs of positions of a line whose carrots could merge, as bits 0 to 5.
constexpr int PairBit(int i, int j) {
  constexpr int first[3] = {0, 3, 5};  // the bit of (i, i + 1)
  return first[i] + (j - i - 1);
}

// The slide of one line, by what decides it: bits 0 to 3 the positions that hold a carrot, bits 4
// to 9 the pairs of positions whose carrots could merge (equal values, not the largest). The
// entry has the destination position of the carrot at position p in bits 2p and 2p + 1, and
// whether it merges there in bit 8 + p. A carrot meets only the carrot placed last in its line:
// it merges into it when that one has not merged yet and the pair could merge, else it takes
// the next free position.
constexpr std::array<std::uint16_t, 1024> kLineMoves = [] {
  std::array<std::uint16_t, 1024> table{};
  for (std::uint32_t key = 0; key < table.size(); ++key) {
    std::uint32_t entry = 0;
    int placed = 0;
    int lastFrom = -1;  // the position of the carrot placed last
    bool lastMerged = false;
    for (int p = 0; p < kSide; ++p) {
      if (((key >> p) & 1u) == 0) continue;
      const bool couldMerge = lastFrom >= 0 && ((key >> (4 + PairBit(lastFrom, p))) & 1u) != 0;
      if (placed > 0 && !lastMerged && couldMerge) {
        entry |= static_cast<std::uint32_t>(placed - 1) << (2 * p);
        entry |= 1u << (8 + p);
        lastMerged = true;
      } else {
        entry |= static_cast<std::uint32_t>(placed) << (2 * p);
        ++placed;
        lastFrom = p;
        lastMerged = false;
      }
    }
    table[key] = static_cast<std::uint16_t>(entry);
  }
  return table;
}();

// The (line, position) of each cell, by direction: the inverse of kCells.
constexpr std::array<std::array<std::pair<std::int8_t, std::int8_t>, CarrotSlidePass::kCells>, 4> kLinePos = [] {
  std::array<std::array<std::pair<std::int8_t, std::int8_t>, CarrotSlidePass::kCells>, 4> at{};
  for (std::size_t d = 0; d < 4; ++d) {
    for (std::int8_t line = 0; line < kSide; ++line) {
      for (std::int8_t pos = 0; pos < kSide; ++pos) at[d][static_cast<std::size_t>(kCells[d][line][pos])] = {line, pos};
    }
  }
  return at;
}();

constexpr std::int32_t kTableLevels = 14;  // levels -1 to 13 fit a nibble, also after a merge

// The line's pass entry (CarrotSlidePass::lines) from its kLineMoves entry and what stood where.
constexpr std::uint32_t LineEntry(std::uint32_t moves, std::uint32_t occ) {
  const std::uint32_t merge = (moves >> 8) & occ;
  const std::uint32_t placed = static_cast<std::uint32_t>(std::popcount(occ) - std::popcount(merge));
  return (moves & 0xffu) | (merge << 8) | (occ << 12) | (placed << 16);
}

// Which pairs of a line's values could merge (equal, not the largest), as kLineMoves's key bits.
inline std::uint32_t MergeablePairs(const std::array<std::int32_t, kSide>& v, std::int32_t maxValue) {
  std::uint32_t pairs = 0;
  for (int i = 0; i < kSide; ++i) {
    for (int j = i + 1; j < kSide; ++j) {
      const std::int32_t a = v[static_cast<std::size_t>(i)];
      pairs |= static_cast<std::uint32_t>((a == v[static_cast<std::size_t>(j)]) & (a != maxValue)) << PairBit(i, j);
    }
  }
  return pairs;
}

std::vector<std::uint64_t> BuildLineTable(const std::array<std::int32_t, kTableLevels + 1>& values, std::int32_t maxValue) {
  std::vector<std::uint64_t> table(65536);
  for (std::uint32_t key = 0; key < table.size(); ++key) {
    std::array<std::uint32_t, kSide> nibble{};
    std::array<std::int32_t, kSide> v{};
    std::uint32_t occ = 0;
    for (std::size_t p = 0; p < kSide; ++p) {
      nibble[p] = (key >> (4 * p)) & 0xfu;
      occ |= static_cast<std::uint32_t>(nibble[p] != 0) << p;
      v[p] = nibble[p] != 0 ? values[nibble[p] - 1] : 0;
    }
    const std::uint32_t entry = LineEntry(kLineMoves[occ | (MergeablePairs(v, maxValue) << 4)], occ);
    std::uint32_t after = 0;
    for (std::size_t p = 0; p < kSide; ++p) {
      if (((occ >> p) & 1u) == 0) continue;
      const std::uint32_t q = (entry >> (2 * p)) & 3u;
      const bool merge = ((entry >> (8 + p)) & 1u) != 0;
      const std::uint32_t level = std::min<std::uint32_t>(merge ? nibble[p] + 1 : nibble[p], 15u);  // 15 only past the table
      after = (after & ~(0xfu << (4 * q))) | (level << (4 * q));
    }
    table[key] = entry | (std::uint64_t{after} << 32);
  }
  return table;
}

// The line table of a set of level values: the last few are kept, since each swipe makes a slide.
std::shared_ptr<const std::vector<std::uint64_t>> LineTableFor(const std::array<std::int32_t, kTableLevels + 1>& values,
                                                               std::int32_t maxValue) {
  struct Kept {
    std::array<std::int32_t, kTableLevels + 1> values;
    std::int32_t maxValue;
    std::shared_ptr<const std::vector<std::uint64_t>> table;
  };
  static std::vector<Kept> kept;
  for (const Kept& k : kept) {
    if (k.values == values && k.maxValue == maxValue) return k.table;
  }
  if (kept.size() >= 4) kept.erase(kept.begin());
  kept.push_back({values, maxValue, std::make_shared<const std::vector<std::uint64_t>>(BuildLineTable(values, maxValue))});
  return kept.back().table;
}

pbproto::AsyncGame2048Tile Tile(std::int32_t value, std::int32_t index) {
  pbproto::AsyncGame2048Tile tile;
  const auto [row, col] = CarrotViewHelper::Carrot2048Index2Pos(index);
  tile.Value = value;
  tile.Row = row;
  tile.Col = col;
  return tile;
}

}  // namespace detail_CarrotMove

CarrotSlide::CarrotSlide(std::function<std::int32_t(std::int32_t)> levelValue, std::int32_t maxValue)
    : _levelValue(std::move(levelValue)), _maxValue(maxValue) {
  for (std::int32_t level = 0; level < kCachedLevels; ++level) _values[static_cast<std::size_t>(level)] = _levelValue(level);
  std::array<std::int32_t, detail_CarrotMove::kTableLevels + 1> tableValues{};
  std::copy(_values.begin(), _values.begin() + tableValues.size(), tableValues.begin());
  _lineTable = detail_CarrotMove::LineTableFor(tableValues, _maxValue);
}

Dir CarrotSlide::SwipeDir(float x, float y) {
  if (std::abs(x) > std::abs(y)) return x > 0 ? Dir::Right : Dir::Left;
  return y > 0 ? Dir::Down : Dir::Up;
}

// The cells a line has decided are always the first ones from its edge, and a carrot meets only
// the carrot placed last in its line, so each line is settled by what stands where and which
// pairs could merge (kLineMoves). With levels -1 to 13 a line's four levels are one key of the
// line table; the lines do not meet, so the pass needs no visiting order (the lists take it).
const CarrotSlidePass& CarrotSlide::Slide(const Levels& levels, Dir dir) {
  namespace dc = detail_CarrotMove;
  _pass.dir = dir;
  _pass.lines = {};
  _pass.after = {};
  _pass.levelValues = nullptr;
  if (dir == Dir::None) return _pass;
  std::int32_t lowest = levels[0];
  std::int32_t highest = levels[0];
  for (std::int32_t level : levels) {
    lowest = std::min(lowest, level);
    highest = std::max(highest, level);
  }
  if (lowest < -1 || highest >= dc::kTableLevels || !_lineTable) {
    SlideByValues(levels);
    return _pass;
  }
  const auto& cells = dc::kCells[static_cast<std::size_t>(dir)];
  const std::uint64_t* table = _lineTable->data();
  for (std::size_t line = 0; line < dc::kSide; ++line) {
    std::uint32_t key = 0;
    for (std::size_t p = 0; p < dc::kSide; ++p) {
      key |= static_cast<std::uint32_t>(levels[static_cast<std::size_t>(cells[line][p])] + 1) << (4 * p);
    }
    const std::uint64_t entry = table[key];
    _pass.lines[line] = static_cast<std::uint32_t>(entry);
    _pass.after[line] = static_cast<std::uint16_t>(entry >> 32);
  }
  _pass.levelValues = _values.data();
  return _pass;
}

void CarrotSlide::SlideByValues(const Levels& levels) {
  namespace dc = detail_CarrotMove;
  const auto& cells = dc::kCells[static_cast<std::size_t>(_pass.dir)];
  _pass.value.fill(0);
  for (std::size_t line = 0; line < dc::kSide; ++line) {
    std::array<std::int32_t, dc::kSide> v{};
    std::uint32_t occ = 0;
    for (std::size_t p = 0; p < dc::kSide; ++p) {
      const std::int32_t level = levels[static_cast<std::size_t>(cells[line][p])];
      occ |= static_cast<std::uint32_t>(level >= 0) << p;
      v[p] = level >= 0 ? ValueOf(level) : 0;
    }
    const std::uint32_t entry = dc::LineEntry(dc::kLineMoves[occ | (dc::MergeablePairs(v, _maxValue) << 4)], occ);
    _pass.lines[line] = entry;
    for (std::size_t p = 0; p < dc::kSide; ++p) {
      if (((occ >> p) & 1u) == 0) continue;
      const std::size_t to = static_cast<std::size_t>(cells[line][(entry >> (2 * p)) & 3u]);
      const bool merge = ((entry >> (8 + p)) & 1u) != 0;
      _pass.value[to] = merge ? NextValue(levels[static_cast<std::size_t>(cells[line][p])]) : v[p];
    }
  }
}

namespace detail_CarrotMove {

std::pair<std::size_t, std::size_t> LinePos(Dir dir, std::int32_t cell) {
  const auto [line, pos] = kLinePos[static_cast<std::size_t>(dir)][static_cast<std::size_t>(cell)];
  return {static_cast<std::size_t>(line), static_cast<std::size_t>(pos)};
}

bool ValidCell(Dir dir, std::int32_t cell) { return dir != Dir::None && cell >= 0 && cell < CarrotSlidePass::kCells; }

}  // namespace detail_CarrotMove

bool CarrotSlidePass::Held(std::int32_t cell) const {
  if (!detail_CarrotMove::ValidCell(dir, cell)) return false;
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, cell);
  return pos < ((lines[line] >> 16) & 7u);
}

bool CarrotSlidePass::Merged(std::int32_t cell) const {
  if (!detail_CarrotMove::ValidCell(dir, cell)) return false;
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, cell);
  for (std::size_t p = 0; p < detail_CarrotMove::kSide; ++p) {
    if (((lines[line] >> (8 + p)) & 1u) && ((lines[line] >> (2 * p)) & 3u) == pos) return true;
  }
  return false;
}

std::int32_t CarrotSlidePass::Value(std::int32_t cell) const {
  if (!Held(cell)) return 0;
  if (!levelValues) return value[static_cast<std::size_t>(cell)];
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, cell);
  return levelValues[((after[line] >> (4 * pos)) & 0xfu) - 1];
}

bool CarrotSlidePass::Occupied(std::int32_t from) const {
  if (!detail_CarrotMove::ValidCell(dir, from)) return false;
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, from);
  return (lines[line] >> (12 + pos)) & 1u;
}

std::int32_t CarrotSlidePass::Destination(std::int32_t from) const {
  if (!Occupied(from)) return from;
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, from);
  return detail_CarrotMove::kCells[static_cast<std::size_t>(dir)][line][(lines[line] >> (2 * pos)) & 3u];
}

bool CarrotSlidePass::MergedFrom(std::int32_t from) const {
  if (!Occupied(from)) return false;
  const auto [line, pos] = detail_CarrotMove::LinePos(dir, from);
  return (lines[line] >> (8 + pos)) & 1u;
}

std::int32_t CarrotSlidePass::MoveCount() const {
  std::int32_t moved = 0;
  for (std::int32_t from = 0; from < kCells; ++from) moved += Occupied(from) && Destination(from) != from;
  return moved;
}

CarrotSlideResult CarrotSlide::CarrotMove(const Levels& levels, Dir dir) {
  const CarrotSlidePass& pass = Slide(levels, dir);
  CarrotSlideResult result;
  result.dir = pass.dir;
  if (dir == Dir::None) return result;
  // A carrot that does not merge enters its destination cell; the lists follow the visiting order.
  for (const detail_CarrotMove::Visit& visit : detail_CarrotMove::kVisitOrders[static_cast<std::size_t>(dir)]) {
    const std::int32_t from = visit.cell;
    if (!pass.Occupied(from)) continue;
    const std::int32_t to = pass.Destination(from);
    const bool merge = pass.MergedFrom(from);
    if (!merge) result.asyncTiles.emplace_back(to, detail_CarrotMove::Tile(0, to));
    if (to != from) result.moves.emplace_back(from, to, merge);
  }
  for (auto& entry : result.asyncTiles) entry.second.Value = pass.Value(entry.first);
  for (std::int32_t cell = 0; cell < CarrotSlidePass::kCells; ++cell) {
    if (pass.Merged(cell)) result.mergeDict.insert(cell);
  }
  return result;
}

}  // namespace activity
