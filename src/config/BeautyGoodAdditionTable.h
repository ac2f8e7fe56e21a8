// The companions' favour bonuses (BeautyGoodAddition rows, one per level, by ID; registered as
// Tables::BeautyGoodAddition), by companion and favour level, and the highest level of all.
//
//   double bonus = config::BeautyGoodAdditionTable::Instance().GetAdditionValue(12, 3);   // 0 when none
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/KeyCombine.h"
#include "config/gen/BeautyGoodAdditionTableGen.h"

namespace config {

class BeautyGoodAdditionTable : public BeautyGoodAdditionTableGen {
 public:
  static std::int32_t CombineKey2(std::int32_t beautyId, std::int32_t level) { return config::CombineKey(beautyId, level, 1000); }

  // The highest Level of all rows; -1 before the first load, kept by an unload.
  std::int32_t MaxLevel = -1;

  double GetAdditionValue(std::int32_t beautyId, std::int32_t level) const;

  void Unload() override;

 protected:
  // A repeated (ID, Level) pair is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, double> _lookup2;
};

}  // namespace config
