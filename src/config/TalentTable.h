// The research tree of the home buildings (Talent rows, one per ID and Level, block form;
// registered as Tables::Talent), with the stored groupings by label and line.
//
//   const config::TalentTable& t = config::TalentTable::Instance();
//   const std::vector<std::int32_t>* row = t.GetIdsByFloor(label, line);   // null when none
//   std::int32_t top = t.MaxLevel(id);                                    // 0 when none
#pragma once

#include <cstdint>
#include <vector>

#include "config/Talent.h"
#include "config/gen/TalentTableGen.h"

namespace config {

class TalentTable : public TalentTableGen {
 public:
  const std::vector<std::int32_t>& TalentIds() const { return _talentIds; }
  const std::vector<std::int32_t>* GetIdsByFloor(std::int32_t label, std::int32_t line) const;
  std::int32_t GetMaxCount(std::int32_t label) const;
  std::int32_t MaxLevel(std::int32_t id) const;
  std::int32_t GetDefaultId(std::int32_t label) const;
  static std::int32_t CombineKey2(std::int32_t id, std::int32_t level) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id) * 1000u + static_cast<std::uint32_t>(level));
  }

  void Unload() override;

 protected:
  void OnLoaded() override;
};

}  // namespace config
