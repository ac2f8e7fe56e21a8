// The glacier board's geometry: a cell's position (x the column from 1, y the row from 1 at the
// bottom), its index x + y × 10000 (how the server and the GlacierLevel table name cells) and its
// place on the board panel, where Y grows downwards and even rows sit half a cell to the right.
// The panel formula is the cell record's own (pbproto::GlacierCellInfoExt::GetViewPos).
//
//   pbproto::GlacierCellPos pos = contest::GlacierCellHelper::IndexToCellPos(30002);   // (2, 3)
//   float height = contest::GlacierCellHelper::GetPanelHeight(rows);
//   pbproto::GlacierViewPos at = contest::GlacierCellHelper::CellPosToViewPos(pos.x, pos.y, height);
#pragma once

#include <cstdint>

#include "net/messages/GlacierCellInfoExt.h"

namespace contest {

class GlacierCellHelper {
 public:
  static constexpr std::int32_t CellWidth = 206;
  static constexpr std::int32_t CellHeight = 205;
  static constexpr std::int32_t CellGapX = 18;
  // Negative: the rows overlap by 10.
  static constexpr std::int32_t CellGapY = -10;
  static constexpr std::int32_t CellsPanelWidth = 886;
  static constexpr std::int32_t MaxCellCountPerRow = 3;
  static constexpr std::int32_t PaddingTop = 300;
  static constexpr std::int32_t PaddingBottom = 500;
  static constexpr float HalfCell = 112.0f;
  static constexpr float StartX = 219.0f;

  // x + y × 10000.
  static std::int32_t CellPosToIndex(std::int32_t x, std::int32_t y);
  // x = index % 10000, y = index / 10000 (truncating).
  static pbproto::GlacierCellPos IndexToCellPos(std::int32_t index);
  // X = 219 + 224 × (x − 1) (+ 112 on even rows); Y = panelHeight − 195 × (y − 1) − 500.
  static pbproto::GlacierViewPos CellPosToViewPos(std::int32_t x, std::int32_t y, float panelHeight);
  // rowCount × 195 + 800.
  static std::int32_t GetPanelHeight(std::int32_t rowCount);
};

}  // namespace contest
