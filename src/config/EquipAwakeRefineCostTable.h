// The EquipAwakeRefineCost rows (several per Step; registered as Tables::EquipAwakeRefineCost), addressed by the packed key
// Step * 1000 + Type.
//
//   const config::EquipAwakeRefineCost* c = config::EquipAwakeRefineCostTable::Instance().Get(2, pbproto::EquipType::EquipPants);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/KeyCombine.h"
#include "config/gen/EquipAwakeRefineCostTableGen.h"

namespace config {

class EquipAwakeRefineCostTable : public EquipAwakeRefineCostTableGen {
 public:
  using EquipAwakeRefineCostTableGen::Get;
  static std::int32_t CombineKey2(std::int32_t id, pbproto::EquipType type) {
    return config::CombineKey(id, 1000, static_cast<std::int32_t>(type), 1);
  }
  // The row of the packed key; null when none.
  const EquipAwakeRefineCost* Get(std::int32_t id, pbproto::EquipType type) const;

  void Unload() override;

 protected:
  // A repeated packed key is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const EquipAwakeRefineCost*> _lookup2;
};

}  // namespace config
