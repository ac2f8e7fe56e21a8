/*
 * Derives wave start times and the final end time from the rows on load, and drops them on unload.
 */
#include "config/MapWaveTable.h"

namespace config {

float MapWaveTable::GetTimeByWave(std::int32_t wave) const {
  const auto it = _waveTimeDic.find(wave);
  return it == _waveTimeDic.end() ? 0.0f : it->second;
}

void MapWaveTable::Unload() {
  _waveTimeDic.clear();
  _finalEndTime = 0.0f;
  MapWaveTableGen::Unload();
}

void MapWaveTable::OnLoaded() {
  MapWaveTableGen::OnLoaded();
  _waveTimeDic.clear();
  _finalEndTime = 0.0f;
  for (const MapWave& row : _data) {
    // Fills the row's mutable cache during the load, so later calls find the sums ready.
    row.CalCulWeightList();
    if (row.Wave <= 0) continue;
    auto [it, added] = _waveTimeDic.try_emplace(row.Wave, row.StartTime);
    // Rows of one wave starting at 12, 8 and 10 leave 8.
    if (!added && it->second > row.StartTime) it->second = row.StartTime;
    if (row.EndTime > _finalEndTime) _finalEndTime = row.EndTime;
  }
}

}  // namespace config
