// The stage awards of a world-map version (SlgStageAward rows, several per ID, nested in
// SlgVersion), by (ID, Grade), with the distinct award ids in ascending order.
//
//   const config::SlgStageAward* a = version.SlgStageAwardTable()->Get(3, 2);   // null when none
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/KeyCombine.h"
#include "config/gen/SlgStageAwardTableGen.h"

namespace config {

class SlgStageAwardTable : public SlgStageAwardTableGen {
 public:
  using SlgStageAwardTableGen::Get;
  static std::int32_t CombineKey2(std::int32_t id, std::int32_t grade) { return config::CombineKey(id, grade, 1000); }
  const SlgStageAward* Get(std::int32_t id, std::int32_t grade) const;
  const std::vector<std::int32_t>& GetAllAwardIds() const { return allAwardIds; }

  void Unload() override;

 protected:
  // A repeated (ID, Grade) pair is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const SlgStageAward*> _lookup2;
  std::vector<std::int32_t> allAwardIds;
};

}  // namespace config
