/*
 * Converts between a cell's position, index and place on the panel, mostly by giving a temporary
 * cell record the index and asking it.
 */
#include "contest/glacier/GlacierCellHelper.h"

#include "net/messages/glacier.pb.h"

namespace contest {

// x must stay below 10000: (10000, 1) would give 20000, which reads back as (0, 2).
std::int32_t GlacierCellHelper::CellPosToIndex(std::int32_t x, std::int32_t y) { return x + y * 10000; }

pbproto::GlacierCellPos GlacierCellHelper::IndexToCellPos(std::int32_t index) {
  pbproto::GlacierCellInfo cell;
  cell.index = index;
  return cell.GetCellPos();
}

pbproto::GlacierViewPos GlacierCellHelper::CellPosToViewPos(std::int32_t x, std::int32_t y, float panelHeight) {
  pbproto::GlacierCellInfo cell;
  cell.index = CellPosToIndex(x, y);
  return cell.GetViewPos(panelHeight);
}

std::int32_t GlacierCellHelper::GetPanelHeight(std::int32_t rowCount) {
  return rowCount * (CellHeight + CellGapY) + PaddingTop + PaddingBottom;
}

}  // namespace contest
