// A uniform grid over boxes, for the broad phase of a hit test: columns x rows equal cells laid
// over a rectangle, each box filed under every cell it reaches into, so that a query box meets
// only the boxes filed where it lies. The answer is a superset of the boxes the query overlaps
// or touches (the caller makes the exact test): ascending indices, each once. A box taken out
// (Remove) is answered no more; the others keep their indices, so that a set that only loses
// boxes is filed once.
//
//   std::vector<gridlib::Box> boxes = ...;
//   const gridlib::Box bounds = gridlib::BoxGrid::Bounds(boxes);
//   grid.Build(boxes, bounds, 16, 8);
//   for (std::uint32_t i : grid.Near(ball)) if (Overlaps(boxes[i], ball)) Hit(i);
//   grid.Remove(hit, boxes[hit]);   // a broken block: gone from every later answer
#pragma once

#include <cstdint>
#include <vector>

namespace gridlib {

// Left, top, right, bottom; a right edge before the left (a bottom above the top) still spans
// the two edges.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  Box() = default;
  Box(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  // Every edge is a finite number.
  bool Finite() const;
};

class BoxGrid {
 public:
  // The smallest box holding every finite box; none finite: the box (0, 0, 0, 0).
  static Box Bounds(const std::vector<Box>& boxes);

  // Lays columns x rows cells (each at least 1) over `bounds` and files the boxes: a box outside
  // is filed under the nearest cells, one with an edge that is not finite under none (every
  // query meets it).
  void Build(const std::vector<Box>& boxes, const Box& bounds, int columns, int rows);
  // The boxes filed under the cells `query` reaches into (a query outside the bounds: the
  // nearest cells), and those filed under none; every box for a query with an edge that is not
  // finite. When the bounds hold every filed box, a query wholly outside them (touching their
  // edge counts as inside) meets only those filed under none.
  const std::vector<std::uint32_t>& Near(const Box& query) const;
  // Takes box `index` out of the cells it was filed under; `box` is the box it was built with.
  // False (nothing changes) for an index the last Build did not file or one already taken out.
  bool Remove(std::uint32_t index, const Box& box);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  struct Range {
    int x0, y0, x1, y1;
  };
  Range Cells(const Box& b) const;
  int Column(float x) const;
  int Row(float y) const;

  Box bounds_;
  int columns_ = 1, rows_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  std::uint32_t count_ = 0;
  bool boundsHoldAll_ = true;
  std::vector<std::uint32_t> cellStart_;  // cell c holds filed_[cellStart_[c], cellEnd_[c])
  std::vector<std::uint32_t> cellEnd_;    // cellStart_[c + 1] until boxes are taken out of c
  std::vector<std::uint32_t> filed_;      // box indices, ascending within a cell
  std::vector<std::uint32_t> unfiled_;    // boxes with an edge that is not finite, ascending
  std::vector<bool> removed_;             // by index, once a box was taken out; else empty
  mutable std::vector<std::uint32_t> near_;
};

}  // namespace gridlib
