// The EquipAwake rows (several per Step; registered as Tables::EquipAwake), addressed by the packed key
// Step * 1000 + Level * 100 + Type.
//
//   const config::EquipAwake* a = config::EquipAwakeTable::Instance().Get(2, 3, pbproto::EquipType::EquipPants);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/KeyCombine.h"
#include "config/gen/EquipAwakeTableGen.h"

namespace config {

class EquipAwakeTable : public EquipAwakeTableGen {
 public:
  using EquipAwakeTableGen::Get;
  static std::int32_t CombineKey2(std::int32_t step, std::int32_t level, pbproto::EquipType type) {
    return config::CombineKey(config::CombineKey(step, 1000, level, 100), 1, static_cast<std::int32_t>(type), 1);
  }
  // The row of the packed key; null when none.
  const EquipAwake* Get(std::int32_t step, std::int32_t level, pbproto::EquipType type) const;

  void Unload() override;

 protected:
  // A repeated packed key is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const EquipAwake*> _lookup2;
};

}  // namespace config
