/*
 * Files boxes into grid cells and gathers the candidates for a query from the cells it covers.
 * Boxes and queries go through the same clamped mapping from coordinate to cell, which never
 * decreases as the coordinate grows, so two finite boxes that meet at a point share that point's
 * cell. Build sets the layout that Near and Remove read: one flat index array with a start and an
 * end per cell. Remove shrinks cells in place until the next Build files everything afresh.
 */
#include "gridlib/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gridlib {

namespace {

// The cell of `v` along a side of `count` cells of `size` from `origin`, clamped to the side.
int CellOf(float v, float origin, double size, int count) {
  if (count <= 1) return 0;
  const double t = (static_cast<double>(v) - static_cast<double>(origin)) / size;
  // The negated test also sends NaN to 0, and both limits come before the cast because converting
  // an out-of-range double to int is undefined. With origin 0, size 10 and 3 cells, 10 gives cell
  // 1, while 30 gives t = 3 and is clamped to cell 2.
  if (!(t >= 0)) return 0;
  if (t >= count) return count - 1;
  return static_cast<int>(t);
}

}  // namespace

bool Box::Finite() const { return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom); }

Box BoxGrid::Bounds(const std::vector<Box>& boxes) {
  Box out;
  // Without the flag, the default (0, 0, 0, 0) would pull the origin into the bounds of boxes
  // lying elsewhere.
  bool any = false;
  for (const Box& b : boxes) {
    if (!b.Finite()) continue;
    const float l = std::min(b.left, b.right), r = std::max(b.left, b.right);
    const float t = std::min(b.top, b.bottom), d = std::max(b.top, b.bottom);
    out =
        any ? Box(std::min(out.left, l), std::min(out.top, t), std::max(out.right, r), std::max(out.bottom, d)) : Box(l, t, r, d);
    any = true;
  }
  return out;
}

int BoxGrid::Column(float x) const { return CellOf(x, bounds_.left, cellWidth_, columns_); }
int BoxGrid::Row(float y) const { return CellOf(y, bounds_.top, cellHeight_, rows_); }

BoxGrid::Range BoxGrid::Cells(const Box& b) const {
  const int l = Column(b.left), r = Column(b.right), t = Row(b.top), d = Row(b.bottom);
  // A reversed box can map its left edge to the higher cell; unordered, the loops over the range
  // would visit nothing.
  return {std::min(l, r), std::min(t, d), std::max(l, r), std::max(t, d)};
}

void BoxGrid::Build(const std::vector<Box>& boxes, const Box& bounds, int columns, int rows) {
  bounds_ = bounds;
  const double spanX = static_cast<double>(bounds.right) - bounds.left;
  const double spanY = static_cast<double>(bounds.bottom) - bounds.top;
  // A side that is not a usable length is one cell.
  columns_ = columns > 1 && spanX > 0 && std::isfinite(spanX) ? columns : 1;
  rows_ = rows > 1 && spanY > 0 && std::isfinite(spanY) ? rows : 1;
  cellWidth_ = columns_ > 1 ? spanX / columns_ : 1;
  cellHeight_ = rows_ > 1 ? spanY / rows_ : 1;
  count_ = static_cast<std::uint32_t>(boxes.size());
  unfiled_.clear();
  removed_.clear();
  boundsHoldAll_ = true;
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // Counts go one slot late, so the running sum below turns them into starts: counts 2, 0, 1
  // become 0, 2, 2, 3, the last being the total to file.
  cellStart_.assign(cells + 1, 0);
  auto each = [this](const Box& b, auto&& visit) {
    const Range r = Cells(b);
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + x);
    }
  };
  for (const Box& b : boxes) {
    if (!b.Finite()) continue;
    each(b, [this](std::size_t c) { ++cellStart_[c + 1]; });
    // A box beyond the bounds is clamped into an edge cell, so Near may then no longer skip the
    // cells for an outside query.
    if (std::min(b.left, b.right) < bounds.left || std::max(b.left, b.right) > bounds.right ||
        std::min(b.top, b.bottom) < bounds.top || std::max(b.top, b.bottom) > bounds.bottom) {
      boundsHoldAll_ = false;
    }
  }
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  filed_.resize(cellStart_[cells]);
  cellEnd_.assign(cellStart_.begin() + 1, cellStart_.end());
  // Write cursors, one per cell; placing boxes in index order leaves each cell ascending, which
  // takeOut's binary search requires.
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].Finite()) {
      unfiled_.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    each(boxes[i], [&](std::size_t c) { filed_[fill[c]++] = static_cast<std::uint32_t>(i); });
  }
}

// The answer lives in near_, which the next call overwrites: copy it to keep it, and do not query
// one grid from two threads at once.
const std::vector<std::uint32_t>& BoxGrid::Near(const Box& query) const {
  near_.clear();
  if (!query.Finite()) {
    for (std::uint32_t i = 0; i < count_; ++i) {
      if (removed_.empty() || !removed_[i]) near_.push_back(i);
    }
    return near_;
  }
  const float l = std::min(query.left, query.right), r = std::max(query.left, query.right);
  const float t = std::min(query.top, query.bottom), d = std::max(query.top, query.bottom);
  const bool outside = boundsHoldAll_ && (r < bounds_.left || l > bounds_.right || d < bounds_.top || t > bounds_.bottom);
  bool several = false;
  if (!outside) {
    const Range c = Cells(query);
    several = c.x0 != c.x1 || c.y0 != c.y1;
    for (int y = c.y0; y <= c.y1; ++y) {
      for (int x = c.x0; x <= c.x1; ++x) {
        const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + x;
        near_.insert(near_.end(), filed_.begin() + cellStart_[cell], filed_.begin() + cellEnd_[cell]);
      }
    }
  }
  // A cell's boxes are ascending; from several cells, or with the unfiled ones, they are merged,
  // each box once.
  if (!unfiled_.empty()) {
    near_.insert(near_.end(), unfiled_.begin(), unfiled_.end());
    several = true;
  }
  if (several) {
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
  }
  return near_;
}

// Needs the box as built, because Near does not consult removed_ when it reads cells: an entry
// left behind in a cell would still be answered.
bool BoxGrid::Remove(std::uint32_t index, const Box& box) {
  if (index >= count_ || (!removed_.empty() && removed_[index])) return false;
  if (removed_.empty()) removed_.assign(count_, false);
  removed_[index] = true;
  // Closes the gap and leaves the last slot stale for the caller to cut off: taking 5 from 2, 5, 9
  // leaves 2, 9, 9, and lowering the end gives 2, 9.
  auto takeOut = [index](auto first, auto last) {
    const auto at = std::lower_bound(first, last, index);
    if (at == last || *at != index) return false;
    std::copy(at + 1, last, at);
    return true;
  };
  if (!box.Finite()) {
    if (takeOut(unfiled_.begin(), unfiled_.end())) unfiled_.pop_back();
    return true;
  }
  // The cells Build filed it under: the same bounds and cell sizes give the same range.
  const Range r = Cells(box);
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + x;
      if (takeOut(filed_.begin() + cellStart_[cell], filed_.begin() + cellEnd_[cell])) --cellEnd_[cell];
    }
  }
  return true;
}

}  // namespace gridlib
