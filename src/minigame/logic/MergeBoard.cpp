/*
 * Answers where a swiped tile stops and whether it merges, on a grid of tile pointers in which a
 * tile of side n fills n x n cells. Destination walks from the tile's leading edge to the first
 * other tile and asks CheckItemTheSameAndCanMerge whether the two join. Neither of them changes
 * the grid: the caller moves the tile and then updates the cells with Remove and Put. The grid
 * does not own the tiles, so a tile has to be removed before it is destroyed.
 */
#include "minigame/logic/MergeBoard.h"

namespace minigame {

// A null result means either an empty cell or one off the board.
MoveTile* MergeGrid::At(int col, int row) const {
  if (col < 0 || col >= XIdxlen || row < 0 || row >= YIdxlen) return nullptr;
  return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

// Cells off the board are skipped, and a tile already in a cell is overwritten. The tile's former
// cells stay marked, so a moved tile needs Remove first.
void MergeGrid::Put(MoveTile* tile) {
  if (!tile) return;
  for (int c = tile->col; c < tile->col + tile->type; ++c) {
    for (int r = tile->row; r < tile->row + tile->type; ++r) {
      if (c >= 0 && c < XIdxlen && r >= 0 && r < YIdxlen) cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = tile;
    }
  }
}

// Searches by pointer and not by col and row, so it works even after the tile's position has
// changed.
void MergeGrid::Remove(const MoveTile* tile) {
  for (auto& column : cells_) {
    for (auto& cell : column) {
      if (cell == tile) cell = nullptr;
    }
  }
}

void MergeGrid::Clear() { cells_ = {}; }

int MergeGrid::CheckItemTheSameAndCanMerge(const MoveTile& a, int aCol, int aRow, const MoveTile& b, int bCol, int bRow,
                                           const SizeOf& sizeOf, bool& tips) const {
  if (a.type != b.type || a.MoveItemID != b.MoveItemID) return -1;
  // Top-left cells must share a column or a row; equal tiles shifted by one cell on both axes do
  // not merge.
  if (aCol != bCol && aRow != bRow) return -1;
  const int s = sizeOf ? sizeOf(b.next) : 0;
  if (s == kNoRow) return -1;  // the next tile has no row: never merges
  // Without a positive size there is nothing to fit, so the merged tile goes to b's cell.
  if (s <= 0) return bCol + bRow * XIdxlen;
  // Tries b's cell, then one left, one left and up, and one up. For a merged side of 2 with b at
  // (6, 5), the first three cover columns 6-7, rows 5-6 and finally cells (5, 4) to (6, 5), which
  // fit if free: index 5 + 4 * 7 = 33.
  const int candidates[4][2] = {{bCol, bRow}, {bCol - 1, bRow}, {bCol - 1, bRow - 1}, {bCol, bRow - 1}};
  for (const auto& cand : candidates) {
    bool fits = true;
    for (int c = cand[0]; fits && c < cand[0] + s; ++c) {
      for (int r = cand[1]; fits && r < cand[1] + s; ++r) {
        if (c < 0 || c >= XIdxlen || r < 0 || r >= YIdxlen) {
          fits = false;
          break;
        }
        const MoveTile* cell = At(c, r);
        // Cells of a and b count as free because both tiles vanish in the merge.
        if (cell && cell != &a && cell != &b) fits = false;
      }
    }
    if (fits) return cand[0] + cand[1] * XIdxlen;
  }
  tips = true;
  return -1;
}

int MergeGrid::Destination(const MoveTile& p, SwipeDirection dir, const SizeOf& sizeOf, bool& tips) const {
  const int c = p.col, r = p.row, t = p.type;
  auto mergeable = [&](const MoveTile& other) {
    return CheckItemTheSameAndCanMerge(p, p.col, p.row, other, other.col, other.row, sizeOf, tips) != -1;
  };
  switch (dir) {
    case SwipeDirection::Right:
      // Already at the right edge, so there is no column left to scan.
      if (c + t > XIdxlen - 1) return XIdxlen - t;
      for (int x = c + t; x < XIdxlen; ++x) {
        for (int y = r; y < r + t; ++y) {
          const MoveTile* other = At(x, y);
          // A merge sends the tile onto the other's column, otherwise it stops against it. A tile
          // of side 2 meeting one at column 5 returns 5 for a merge and 3 for a stop.
          if (other && other != &p) return mergeable(*other) ? other->col : x - t;
        }
      }
      return XIdxlen - t;
    case SwipeDirection::Left:
      for (int x = c - 1; x >= 0; --x) {
        for (int y = r; y < r + t; ++y) {
          const MoveTile* other = At(x, y);
          if (other && other != &p) return mergeable(*other) ? other->col : x + 1;
        }
      }
      return 0;
    case SwipeDirection::Up:
      for (int y = r - 1; y >= 0; --y) {
        for (int x = c; x < c + t; ++x) {
          const MoveTile* other = At(x, y);
          if (other && other != &p) return mergeable(*other) ? other->row : y + 1;
        }
      }
      return 0;
    case SwipeDirection::Down:
      if (r + t >= YIdxlen) return YIdxlen - t;
      for (int y = r + t; y < YIdxlen; ++y) {
        for (int x = c; x < c + t; ++x) {
          const MoveTile* other = At(x, y);
          if (other && other != &p) return mergeable(*other) ? other->row : y - t;
        }
      }
      return YIdxlen - t;
  }
  return p.col;
}

}  // namespace minigame
