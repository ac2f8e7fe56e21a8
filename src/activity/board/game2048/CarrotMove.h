// The slide of the 2048 board: on a swipe the play screen slides and merges its carrots at once,
// sends the board that results with the direction, and takes the server's board when it answers.
// CarrotSlide is that pass over a board of levels (-1 for an empty cell): where each carrot goes,
// whether it merges there, and the tiles to send; the screen animates its moves.
//
//   activity::CarrotSlide slide(levelValue, maxValue);
//   const activity::CarrotSlideResult r = slide.CarrotMove(levels, activity::CarrotSlide::SwipeDir(dx, dy));
//   if (!r.moves.empty()) activity::Carrot2048Helper::SendMovement(r.dir, r.Tiles(), seasonId);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "activity/board/game2048/Carrot2048Data.h"
#include "net/messages/game2048.pb.h"

namespace activity {

// One carrot of the pass: from its cell to its destination, merging there or not.
struct CarrotStep {
  CarrotStep(std::int32_t f, std::int32_t t, bool m) : from(f), to(t), merge(m) {}
  bool operator==(const CarrotStep&) const = default;
  std::int32_t from;
  std::int32_t to;
  bool merge;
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
  // level's row, whose carrots never merge.
  CarrotSlide(std::function<std::int32_t(std::int32_t)> levelValue, std::int32_t maxValue);

  // The direction of a swipe of total displacement (x, y), y growing downwards: the larger side
  // wins, an exact diagonal counts as vertical.
  static Dir SwipeDir(float x, float y);

  // The pass: every carrot nearer the edge it moves to is placed before the one behind it.
  CarrotSlideResult CarrotMove(const Levels& levels, Dir dir);
  // The destination of the carrot at index and whether it merges there, against the cells already
  // decided in this pass.
  std::int32_t GetNewIndex(const Levels& levels, std::int32_t index, Dir dir, bool& merge) const;

 private:
  pbproto::AsyncGame2048Tile Tile(std::int32_t value, std::int32_t index) const;
  const pbproto::AsyncGame2048Tile* Entry(std::int32_t index) const;
  void Put(std::int32_t index, const pbproto::AsyncGame2048Tile& tile);

  std::function<std::int32_t(std::int32_t)> _levelValue;
  std::int32_t _maxValue;
  CarrotSlideResult _pass;
  std::set<std::int32_t> _mergeLock;
};

}  // namespace activity
