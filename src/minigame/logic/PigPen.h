// The pig pen's board rules: a pen of level cells framed by free floor, pigs of one or more cells
// that run straight ahead until a fence, a corner or another pig stops them, and the test that a
// push succeeds (the pig's new tail rests on floor). No toolkit: the screen (MiniGame24Dialog)
// draws the board and animates the runs.
//
//   minigame::Pigsty pen(10, 8, 3, row.Map);            // throws std::invalid_argument on a bad map
//   int step = 0;
//   bool ok = pen.Push(pig, step);                      // pig moves on the map only when ok
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace minigame {

enum class TileType : int {
  None = -1,  // a cell left by a pig that has moved
  Floor = 0,
  Door = 1,
  FenceHL = 2,
  FenceHT = 3,
  FenceVL = 4,
  FenceVR = 5,
  CornerLT = 6,
  CornerRT = 7,
  CornerLD = 8,
  CornerRD = 9,
};

enum class PigDirection : int { Up = 1, Down = 2, Left = 3, Right = 4 };

// What the rules know of a pig: its facing, id, head cell (map coordinates) and length. The body
// runs from the head against the facing.
struct PigTile {
  PigDirection dir = PigDirection::Up;
  int PigID = 0;
  int row = 0;
  int col = 0;
  int length = 1;
};

struct PigDeltas {
  int rowShift = 0;
  int colShift = 0;
  int tailRow = 0;
  int tailCol = 0;
};

class Pigsty {
 public:
  // A level of rows x columns cells framed by `padding` cells of floor on every side. Throws
  // std::invalid_argument when `map` does not hold rows * columns values.
  Pigsty(int rows, int columns, int padding, const std::vector<std::int32_t>& map);

  // Runs the pig: true and the pig moved on the map (Count + 1) when its new tail rests on
  // floor; false and nothing changed otherwise. `step` is the run length either way.
  bool Push(PigTile& pig, int& step);
  // Cells the pig can run from its head in its facing direction.
  int GetMoveStep(const PigTile& pig) const;
  // (row step, column step) of a direction; std::out_of_range for a value outside 1 to 4.
  static std::pair<int, int> GetDirectionDelta(PigDirection dir);
  // The shift of a run of `step` cells and the new tail of a pig of `length` cells.
  static PigDeltas GetDirectionDeltas(PigDirection dir, int row, int col, int step, int length);
  // Writes `value` into the pig's cells for its head at (row, col).
  void MarkPigOnMap(const PigTile& pig, int row, int col, PigDirection dir, int value);
  bool IsWithinBounds(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < columns; }
  int At(int row, int col) const { return map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }

  int rows = 0;
  int columns = 0;
  std::vector<std::vector<int>> map;
  int Count = 0;
};

}  // namespace minigame
