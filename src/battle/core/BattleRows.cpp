#include "battle/core/BattleRows.h"

#include "battle/core/BattleClientParameters.h"
#include "core/Log.h"

namespace battle {

std::int32_t CombineTags(const std::vector<std::int32_t>& tagList) {
  std::int32_t tags = 0;
  for (std::int32_t t : tagList) tags |= t;
  return tags;
}

namespace detail_BattleRows {
float ParseFloat(const std::map<std::string, std::string, std::less<>>& values, std::string_view name, float fallback) {
  const auto it = values.find(name);
  if (it == values.end() || it->second.empty()) return fallback;
  try {
    std::size_t used = 0;
    const float v = std::stof(it->second, &used);
    if (used == it->second.size()) return v;
  } catch (const std::exception&) {
  }
  core::Log::Error([&] {
    return "[Battle] map parameter " + std::string(name) + " is not a number: " + it->second;
  });
  return fallback;
}
}  // namespace detail_BattleRows

MapParameterTable::MapParameterTable(std::map<std::string, std::string, std::less<>> values)
    : values_(std::move(values)) {
  BattleStartActTime = detail_BattleRows::ParseFloat(values_, "BattleStartActTime", 5.0f);
  WallEnergySpeed = detail_BattleRows::ParseFloat(values_, "WallEnergySpeed", 10.0f);
  WallEnergyInitValue = detail_BattleRows::ParseFloat(values_, "WallEnergyInitValue", 10.0f);
  WallEnergyMaxValue = detail_BattleRows::ParseFloat(values_, "WallEnergyMaxValue", 100.0f);
}

std::optional<std::string_view> MapParameterTable::Get(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return std::string_view(it->second);
}

BattleClientParameters& BattleClientParameters::Current() {
  static BattleClientParameters current;
  return current;
}

}  // namespace battle
