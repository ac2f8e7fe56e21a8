// The enemy waves of one battle map (MapWave rows by ID, nested in each Map row, read from the
// map's SubDir folder), with each wave's start time and the end of the last wave.
//
//   float at = map.MapWaveTable()->GetTimeByWave(3);   // the earliest start of wave 3; 0 without rows
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/MapWave.h"
#include "config/gen/MapWaveTableGen.h"

namespace config {

class MapWaveTable : public MapWaveTableGen {
 public:
  float GetTimeByWave(std::int32_t wave) const;
  float GetFinalWaveTime() const { return _finalEndTime; }

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, float> _waveTimeDic;
  float _finalEndTime = 0.0f;
};

}  // namespace config
