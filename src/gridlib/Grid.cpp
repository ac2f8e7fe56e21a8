/*
 * Answers cell questions on a loaded grid: blocked, walkable, wall data, and where a move slides
 * along walls. Queries read the data grids through cursors made at first use and kept until
 * InterfaceReset, which must run whenever the map or the data grids are replaced. A refresh ends
 * here: on a resize the surviving cells are copied into new data grids, then the cached schemes
 * and cursors are dropped.
 */
#include "gridlib/Grid.h"

#include <algorithm>

namespace gridlib {

Grid::Grid() { ReflectHelper::Init(); }

Grid::~Grid() = default;

std::shared_ptr<IDataGrid> Grid::FindDataGrid(CellType cellType) const {
  for (const auto& [type, grid] : mDataGrids) {
    if (type == cellType) return grid;
  }
  return nullptr;
}

// The result points into extraDict, so use it before that vector is added to or cleared.
std::shared_ptr<IExtraDataContainer>* Grid::FindExtra(std::int32_t extraType) {
  for (auto& [type, container] : extraDict) {
    if (type == extraType) return &container;
  }
  return nullptr;
}

CellPointer<StaticBlockData, Point>& Grid::BlockPointer() {
  // GetCellPointer makes the data grid when the type has none, so even a query can lengthen
  // mDataGrids.
  if (!mBlockPointer) mBlockPointer = GetCellPointer<StaticBlockData>(CellDataType::StaticBlock);
  return *mBlockPointer;
}

CellPointer<SquareFlowCell, Point>& Grid::SqsuareFlowPointer() {
  if (!mSquareFlowPointer) mSquareFlowPointer = GetCellPointer<SquareFlowCell>(CellDataType::SquareFlow);
  return *mSquareFlowPointer;
}

LineCells<EmptyData>& Grid::LineIter() {
  if (!mLineIter) {
    if (!mGridMap || !mEndLessScheme) ThrowNoMap();
    // Built on a raw map pointer, so the iterator must not outlive a refresh, which replaces
    // mGridMap.
    mLineIter = std::make_shared<LineCells<EmptyData>>(mGridMap.get(), mEndLessScheme);
  }
  return *mLineIter;
}

void Grid::InterfaceReset() {
  mSchemeDict.clear();
  mBlockPointer.reset();
  mSquareFlowPointer.reset();
  mLineIter.reset();
  mTemplateGridPointer.reset();
}

std::shared_ptr<SquareFlowCell> Grid::GetSquareFlowCell(Point point) {
  std::shared_ptr<SquareFlowCell> cell;
  SqsuareFlowPointer().TryGetData(point, cell);
  return cell;
}

bool Grid::IsBlock(Point point) {
  std::shared_ptr<StaticBlockData> block;
  return BlockPointer().TryGetData(point, block) && block && block->IsBlock;
}

bool Grid::IsWalkable(Point point, std::int32_t /*camp*/) {
  // IsValid goes first: it is false before the first refresh, so the cursors are not reached then.
  return IsValid(point) && !IsBlock(point) && !GetSquareFlowCell(point);
}

platform::Vector3 Grid::MoveAdjustWall(platform::Vector3 start, platform::Vector3 end, float speed, float delatTime) {
  LineCells<EmptyData>& line = LineIter();
  line.SetLine(start, end);
  const platform::Vector3 delta = end - start;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  platform::Vector3 m = length > 1e-5f ? delta / length : platform::Vector3();
  platform::Vector3 pending = delta;
  while (line.MoveNext()) {
    const std::shared_ptr<SquareFlowCell> f = GetSquareFlowCell(line.GetAddress());
    if (!f) continue;
    const platform::Vector3 raw = f->rawDir;
    // d below 0 means moving against rawDir, above 0 moving along it, which ends the walk with the
    // full move.
    const float d = m.x * raw.x + m.y * raw.y + m.z * raw.z;
    if (f->neighbourCount == 2 && d < 0) return start;
    if (d > 0) return end;
    platform::Vector3 slide;
    bool chosen = false;
    if (d <= -1) {
      if (f->dir != raw) {
        m = f->dir;
      } else {
        slide = {raw.y, -raw.x, 0};
        chosen = true;
      }
    }
    if (!chosen) {
      // Of the two perpendiculars of rawDir, the sign of s picks the one that does not point
      // against m. With raw (0, 1) and m (0.6, -0.8), s is -0.6 and slide is (1, 0).
      const float s = m.y * raw.x - m.x * raw.y;
      slide = s < 0 ? platform::Vector3(raw.y, -raw.x, 0) : platform::Vector3(-raw.y, raw.x, 0);
    }
    // A later wall cell on the line overwrites this, so the last one crossed decides the slide.
    pending = slide * speed * delatTime;
  }
  return start + pending;
}

void Grid::OnAfterRefreshAll(bool isResize) {
  // The copy swaps mDataGrids, so the reset has to follow it; otherwise cached schemes would still
  // address the old grids.
  if (isResize) ResizeCopy();
  InterfaceReset();
}

void Grid::ResizeCopy() {
  const auto snapshot = mDataGrids;
  std::vector<std::pair<CellType, std::shared_ptr<IDataGrid>>> copied;
  for (const auto& [type, old] : snapshot) {
    // The storage-free grid holds nothing, and its walk never ends.
    if (dynamic_cast<EndlessDataGrid<EmptyData>*>(old.get())) continue;
    std::shared_ptr<IDataGrid> target;
    for (PointEnumerator e = old->GetAllEnumerator(); e.MoveNext();) {
      const Point p = e.Current();
      if (!mGridMap->IsPartiallyInside(EndlessPointer(mEndLessScheme, p))) continue;
      if (!target) {
        target = ReflectHelper::CreateDataGridType(old->GetDataType());
        copied.emplace_back(type, target);
      }
      target->SetDataObj(p, old->GetDataObj(p));
    }
  }
  // A grid with no cell left inside the new map has no entry here; GetDataGrid makes it again at
  // the next request.
  mDataGrids = std::move(copied);
}

}  // namespace gridlib
