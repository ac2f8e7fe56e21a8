// The sliding merge board's rules on plain tiles: a board of 7 columns and 6 rows covered by
// square tiles of side 1 to 3, the destination of a swipe and the test whether two tiles
// merge and where the merged tile goes. No toolkit: MiniGame14Dialog moves the tiles.
//
//   minigame::MergeGrid grid;                      // cells[column][row], nullptr when empty
//   grid.Put(&tile);
//   int column = grid.Destination(tile, SwipeDirection::Right, sizeOf, tips);
#pragma once

#include <array>
#include <functional>

namespace minigame {

enum class MoveItemType : int { Small = 1, Middle = 2, Big = 3 };
enum class SwipeDirection { Left, Right, Up, Down };

// A tile of the board: its side in cells, its MiniGame14Chequer id and the id it merges into,
// and the top-left cell it is registered at.
struct MoveTile {
  int type = 1;
  int MoveItemID = 0;
  int next = 0;
  int col = 0;
  int row = 0;
};

class MergeGrid {
 public:
  static constexpr int XIdxlen = 7;
  static constexpr int YIdxlen = 6;
  // The side of the tile of an id; kNoRow when the id has no row.
  using SizeOf = std::function<int(int id)>;
  static constexpr int kNoRow = -1000;

  MoveTile* At(int col, int row) const;
  // Marks the tile's type x type cells from (col, row).
  void Put(MoveTile* tile);
  // Empties the cells that hold the tile.
  void Remove(const MoveTile* tile);
  void Clear();

  // The column (horizontal) or row (vertical) of the tile's top-left cell after the swipe.
  // Sets `tips` when two identical aligned tiles met and the merged tile fits nowhere.
  int Destination(const MoveTile& tile, SwipeDirection dir, const SizeOf& sizeOf, bool& tips) const;
  // The cell index column + row * 7 of the merged tile's top-left cell, or -1 (not the same
  // tile, not aligned, no row for the next tile, or no room; no room sets `tips`). `a` is
  // at (aCol, aRow), `b` at (bCol, bRow).
  int CheckItemTheSameAndCanMerge(const MoveTile& a, int aCol, int aRow, const MoveTile& b, int bCol, int bRow,
                                  const SizeOf& sizeOf, bool& tips) const;

 private:
  std::array<std::array<MoveTile*, YIdxlen>, XIdxlen> cells_{};
};

}  // namespace minigame
