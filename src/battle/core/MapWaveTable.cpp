// The wave table of a map: rows in table order, looked up by id, with the
// start time of each wave and the end of the last one worked out at load.
#include <algorithm>

#include "battle/core/BattleRows.h"

namespace battle {

const std::vector<std::int32_t>& MapWaveRow::CalCulWeightList() const {
  if (!calculWeightBuilt_) {
    calculWeightBuilt_ = true;
    calculWeight_.clear();
    std::int32_t sum = 0;
    for (std::int32_t w : WeightList) {
      sum += w;
      calculWeight_.push_back(sum);
    }
  }
  return calculWeight_;
}

MapWaveTable::MapWaveTable(std::vector<MapWaveRow> rows) : rows_(std::move(rows)) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const MapWaveRow& row = rows_[i];
    byId_.try_emplace(row.ID, i);
    auto [it, added] = waveStart_.try_emplace(row.Wave, row.StartTime);
    if (!added) it->second = std::min(it->second, row.StartTime);
  }
}

const MapWaveRow* MapWaveTable::Get(std::int32_t id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &rows_[it->second];
}

float MapWaveTable::GetTimeByWave(std::int32_t wave) const {
  const auto it = waveStart_.find(wave);
  return it == waveStart_.end() ? 0.0f : it->second;
}

float MapWaveTable::GetFinalWaveTime() const {
  float end = 0;
  for (const MapWaveRow& row : rows_) {
    if (row.Wave > 0) end = std::max(end, row.EndTime);
  }
  return end;
}

}  // namespace battle
