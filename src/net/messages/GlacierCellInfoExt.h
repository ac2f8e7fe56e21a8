// The hand-written half of GlacierCellInfo, one cell of the glacier expedition's
// board: the board position packed in its index (x + y × 10000), its place on
// the board panel, its GlacierEvent row, and the in-place update of a stored cell.
// The row comes through a lookup that the table layer installs at start-up
// (SetGlacierEventLookup); until then no cell finds a row.
//
//   pbproto::GlacierViewPos at = cell.GetViewPos(panelHeight);
//   if (const config::GlacierEvent* row = cell.GetEventConfig()) Show(*row);
//   stored.Notify(received);                    // same index: takes EventID and paramList
#pragma once

#include <cstdint>

namespace config {
class GlacierEvent;
}  // namespace config

namespace pbproto {

class GlacierCellInfo;

// A cell's board position: x the column, y the row.
struct GlacierCellPos {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const GlacierCellPos&, const GlacierCellPos&) = default;
};

// A cell's position on the board panel.
struct GlacierViewPos {
  float x = 0;
  float y = 0;
  friend bool operator==(const GlacierViewPos&, const GlacierViewPos&) = default;
};

// Finds the GlacierEvent row of an event id, or null when the table has none.
using GlacierEventLookup = const config::GlacierEvent* (*)(std::int32_t eventId);

// Installs the lookup behind GlacierCellInfo::GetEventConfig; null puts back the
// default, which finds no row. Meant for start-up, before cells are read.
void SetGlacierEventLookup(GlacierEventLookup lookup);
// A lookup other than the default one is installed.
bool GlacierEventLookupInstalled();

class GlacierCellInfoExt {
 public:
  // x = index mod 10000, y = index div 10000.
  GlacierCellPos GetCellPos() const;
  // Horizontal (x × 224 − 224) + 219, plus 112 on even rows; vertical
  // panelHeight − (y × 195 − 195) − 500.
  GlacierViewPos GetViewPos(float panelHeight) const;
  // The cell's GlacierEvent row (key EventID), or null.
  const config::GlacierEvent* GetEventConfig() const;
  // Takes over EventID and paramList of another record of the same cell; the
  // index stays.
  void Notify(const GlacierCellInfo& info);

 protected:
  ~GlacierCellInfoExt() = default;

 private:
  const GlacierCellInfo& Self() const;
  GlacierCellInfo& Self();
};

}  // namespace pbproto
