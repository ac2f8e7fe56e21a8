/*
 * Lays a level into a padded grid and runs pigs across it. Push asks GetMoveStep how far the pig
 * gets, has GetDirectionDeltas work out where the tail would end, and rewrites the grid only if
 * that cell is floor. The constructor places no pigs, so each must be written with MarkPigOnMap
 * before it can block others.
 */
#include "minigame/logic/PigPen.h"

#include <stdexcept>
#include <string>

#include "core/Log.h"

namespace minigame {

Pigsty::Pigsty(int levelRows, int levelColumns, int padding, const std::vector<std::int32_t>& levelMap)
    : rows(levelRows + 2 * padding), columns(levelColumns + 2 * padding) {
  if (levelRows < 0 || levelColumns < 0 ||
      levelMap.size() != static_cast<std::size_t>(levelRows) * static_cast<std::size_t>(levelColumns))
    throw std::invalid_argument("The length of the input list does not match rows * columns.");
  map.assign(static_cast<std::size_t>(rows),
             std::vector<int>(static_cast<std::size_t>(columns), static_cast<int>(TileType::Floor)));
  // Row-major index to padded cell: with 8 columns and padding 3, i = 10 lands at row 3 + 1 = 4,
  // column 3 + 2 = 5. With zero columns the body never runs, so nothing divides by zero.
  for (int i = 0; i < levelRows * levelColumns; ++i)
    map[static_cast<std::size_t>(padding + i / levelColumns)][static_cast<std::size_t>(padding + i % levelColumns)] =
        levelMap[static_cast<std::size_t>(i)];
}

std::pair<int, int> Pigsty::GetDirectionDelta(PigDirection dir) {
  switch (dir) {
    case PigDirection::Up:
      return {-1, 0};
    case PigDirection::Down:
      return {1, 0};
    case PigDirection::Left:
      return {0, -1};
    case PigDirection::Right:
      return {0, 1};
  }
  throw std::out_of_range("dir: " + std::to_string(static_cast<int>(dir)) + " is no pig direction");
}

PigDeltas Pigsty::GetDirectionDeltas(PigDirection dir, int row, int col, int step, int length) {
  const auto [dr, dc] = GetDirectionDelta(dir);
  PigDeltas d;
  d.rowShift = dr * step;
  d.colShift = dc * step;
  // Facing right from column 2 with step 4 and length 3, the head ends at 6 and the tail at 2 + 4
  // - 2 = 4.
  d.tailRow = row + d.rowShift - dr * (length - 1);
  d.tailCol = col + d.colShift - dc * (length - 1);
  return d;
}

int Pigsty::GetMoveStep(const PigTile& pig) const {
  const auto [dr, dc] = GetDirectionDelta(pig.dir);
  int r = pig.row + dr;
  int c = pig.col + dc;
  int step = 0;
  bool crossedFloor = false;
  while (IsWithinBounds(r, c)) {
    const int v = At(r, c);
    if (v > static_cast<int>(TileType::Door)) break;  // fence, corner or pig
    // Cells left by moved pigs can be crossed until the run has touched floor; after that the next
    // one ends it.
    if (v == static_cast<int>(TileType::None) && crossedFloor) break;
    if (v == static_cast<int>(TileType::Floor)) crossedFloor = true;
    ++step;
    r += dr;
    c += dc;
  }
  core::Log::Info("pig move step : " + std::to_string(step));
  return step;
}

void Pigsty::MarkPigOnMap(const PigTile& pig, int row, int col, PigDirection dir, int value) {
  const auto [dr, dc] = GetDirectionDelta(dir);
  for (int i = 0; i < pig.length; ++i) {
    const int r = row - dr * i;
    const int c = col - dc * i;
    if (IsWithinBounds(r, c)) map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = value;
  }
}

bool Pigsty::Push(PigTile& pig, int& step) {
  step = GetMoveStep(pig);
  const PigDeltas d = GetDirectionDeltas(pig.dir, pig.row, pig.col, step, pig.length);
  if (!IsWithinBounds(d.tailRow, d.tailCol) || At(d.tailRow, d.tailCol) != static_cast<int>(TileType::Floor)) return false;
  // Clear the old cells while pig.row and pig.col still hold the old head.
  MarkPigOnMap(pig, pig.row, pig.col, pig.dir, static_cast<int>(TileType::None));
  pig.row += d.rowShift;
  pig.col += d.colShift;
  MarkPigOnMap(pig, pig.row, pig.col, pig.dir, pig.PigID);
  ++Count;
  return true;
}

}  // namespace minigame
