// The EquipAwakeRefine rows (several per Step; registered as Tables::EquipAwakeRefine), addressed by the packed key
// Step * 1000 + Index * 100 + Type.
//
//   const config::EquipAwakeRefine* r = config::EquipAwakeRefineTable::Instance().Get(2, pbproto::EquipType::EquipPants, 1);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/KeyCombine.h"
#include "config/gen/EquipAwakeRefineTableGen.h"

namespace config {

class EquipAwakeRefineTable : public EquipAwakeRefineTableGen {
 public:
  using EquipAwakeRefineTableGen::Get;
  static std::int32_t CombineKey2(std::int32_t id, pbproto::EquipType type, std::int32_t index) {
    return config::CombineKey(config::CombineKey(id, 1000, index, 100), 1, static_cast<std::int32_t>(type), 1);
  }
  // The row of the packed key; null when none.
  const EquipAwakeRefine* Get(std::int32_t id, pbproto::EquipType type, std::int32_t index) const;

  void Unload() override;

 protected:
  // A repeated packed key is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const EquipAwakeRefine*> _lookup2;
};

}  // namespace config
