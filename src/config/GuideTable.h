// The tutorial steps (Guide rows by Id; registered as Tables::Guide), grouped by tutorial group,
// and whether a group runs only once (any of its steps has Once set).
//
//   const std::vector<std::int32_t>* steps = config::GuideTable::Instance().GetIdsByGroup(4);
//   bool once = config::GuideTable::Instance().GetOnceByGroup(4);   // false for an unknown group
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/gen/GuideTableGen.h"

namespace config {

class GuideTable : public GuideTableGen {
 public:
  // The step Ids of the group, in table order; null when it has none.
  const std::vector<std::int32_t>* GetIdsByGroup(std::int32_t group) const;
  bool GetOnceByGroup(std::int32_t group) const;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _groupDic;
  std::unordered_map<std::int32_t, bool> _groupDicOnce;
};

}  // namespace config
