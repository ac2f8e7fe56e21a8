// The slide of the 2048 board: on a swipe the play screen slides and merges its carrots at once,
// sends the board that results with the direction, and takes the server's board when it answers.
// CarrotSlide is that pass over a board of levels (-1 for an empty cell): where each carrot goes,
// whether it merges there, and the tiles to send; the screen animates its moves. Its core (Slide)
// settles each line of the board with one look-up in a table of every line of levels -1 to 13
// (built once per set of level values and shared by the slides) and allocates nothing; other
// levels take a pass over the values. CarrotMove turns the core's pass into the lists.
//
//   activity::CarrotSlide slide(levelValue, maxValue);
//   const activity::CarrotSlideResult r = slide.CarrotMove(levels, activity::CarrotSlide::SwipeDir(dx, dy));
//   if (!r.moves.empty()) activity::Carrot2048Helper::SendMovement(r.dir, r.Tiles(), seasonId);
//   const activity::CarrotSlidePass& pass = slide.Slide(levels, dir);   // the same pass, no lists
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "activity/board/game2048/Carrot2048Data.h"
#include "net/messages/game2048.pb.h"

namespace activity {

// One carrot of the pass: from its cell to its destination, merging there or not.
struct CarrotStep {
  CarrotStep() = default;
  CarrotStep(std::int32_t f, std::int32_t t, bool m) : from(f), to(t), merge(m) {}
  bool operator==(const CarrotStep&) const = default;
  std::int32_t from = 0;
  std::int32_t to = 0;
  bool merge = false;
};

// One pass: for each line of the board (a column for Up and Down, a row for Left and Right) how
// its carrots went, and the values after the slide. The moves and the order in which the cells
// were entered follow from the visiting order; CarrotSlide::CarrotMove lists them.
struct CarrotSlidePass {
  static constexpr std::int32_t kCells = CarrotViewHelper::width * CarrotViewHelper::height;

  // A cell after the slide: holds a carrot, was merged into, the value there (0 when empty).
  bool Held(std::int32_t cell) const;
  bool Merged(std::int32_t cell) const;
  std::int32_t Value(std::int32_t cell) const;
  // A cell before the slide: held a carrot, where it went, whether it merged there.
  bool Occupied(std::int32_t from) const;
  std::int32_t Destination(std::int32_t from) const;
  bool MergedFrom(std::int32_t from) const;
  // The carrots that left their cell.
  std::int32_t MoveCount() const;

  Dir dir = Dir::None;
  // By line, from the edge the carrots move to: bits 2p and 2p + 1 the destination position of
  // the carrot at position p, bit 8 + p whether it merges there, bit 12 + p whether it stood
  // there, bits 16 to 18 how many positions hold a carrot after the slide.
  std::array<std::uint32_t, CarrotViewHelper::width> lines{};
  // The levels after the slide, level + 1 in a nibble per position (0 empty), read through
  // `levelValues`; without them (levels past the table) `value` holds the values by cell.
  std::array<std::uint16_t, CarrotViewHelper::width> after{};
  const std::int32_t* levelValues = nullptr;
  std::array<std::int32_t, kCells> value{};
};

struct CarrotSlideResult {
  Dir dir = Dir::None;
  // The board after the slide, by cell, in the order its cells were first entered.
  std::vector<std::pair<std::int32_t, pbproto::AsyncGame2048Tile>> asyncTiles;
  // The cells into which a carrot merged.
  std::set<std::int32_t> mergeDict;
  // The carrots that moved, in pass order; empty when nothing can move or merge.
  std::vector<CarrotStep> moves;

  // The tiles to send, in order.
  std::vector<pbproto::AsyncGame2048Tile> Tiles() const;
};

class CarrotSlide {
 public:
  using Levels = std::array<std::int32_t, CarrotViewHelper::width * CarrotViewHelper::height>;

  // levelValue: the Value of a level's row (0 without one); maxValue: the Value of the largest
  // level's row, whose carrots never merge. The values of the levels 0 to kCachedLevels - 1 are
  // read once here; other levels ask levelValue during the pass.
  CarrotSlide(std::function<std::int32_t(std::int32_t)> levelValue, std::int32_t maxValue);

  // The direction of a swipe of total displacement (x, y), y growing downwards: the larger side
  // wins, an exact diagonal counts as vertical.
  static Dir SwipeDir(float x, float y);

  // The pass: every carrot nearer the edge it moves to is placed before the one behind it.
  CarrotSlideResult CarrotMove(const Levels& levels, Dir dir);
  // The same pass without building lists; the pass stays valid until the next one.
  const CarrotSlidePass& Slide(const Levels& levels, Dir dir);

  static constexpr std::int32_t kCachedLevels = 32;

 private:
  std::int32_t ValueOf(std::int32_t level) const {
    return level >= 0 && level < kCachedLevels ? _values[static_cast<std::size_t>(level)] : _levelValue(level);
  }
  // The value of the next level, for a carrot that merges.
  std::int32_t NextValue(std::int32_t level) const {
    return ValueOf(level < std::numeric_limits<std::int32_t>::max() ? level + 1 : level);
  }

  // The general pass, for boards with levels past what a line's table key holds.
  void SlideByValues(const Levels& levels);

  std::function<std::int32_t(std::int32_t)> _levelValue;
  std::int32_t _maxValue;
  std::array<std::int32_t, kCachedLevels> _values{};
  // The slide of every line of levels -1 to 13 (level + 1 in a nibble per position): the line's
  // entry in the low 32 bits, its levels after the slide in the next 16; shared by the slides of
  // the same level values.
  std::shared_ptr<const std::vector<std::uint64_t>> _lineTable;
  CarrotSlidePass _pass;
};

}  // namespace activity
