// The glacier expedition's board (GlacierLevel rows, one per cell, by PosY; registered as
// Tables::GlacierLevel), by cell index x + y * 10000.
//
//   const config::GlacierLevel* cell = config::GlacierLevelTable::Instance().GetByPos(3, 12);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/KeyCombine.h"
#include "config/gen/GlacierLevelTableGen.h"

namespace config {

class GlacierLevelTable : public GlacierLevelTableGen {
 public:
  static std::int32_t CellIndex(std::int32_t x, std::int32_t y) { return config::CombineKey(y, 10000, x, 1); }

  // Null for a cell without a row.
  const GlacierLevel* GetByIndex(std::int32_t index) const;
  const GlacierLevel* GetByPos(std::int32_t x, std::int32_t y) const { return GetByIndex(CellIndex(x, y)); }

  void Unload() override;

 protected:
  // A repeated cell is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const GlacierLevel*> _dic;
};

}  // namespace config
