/*
 * Both queries read maps that are rebuilt from the rows on each load, so a pointer from
 * GetIdsByGroup must not be kept across a reload.
 */
#include "config/GuideTable.h"

namespace config {

const std::vector<std::int32_t>* GuideTable::GetIdsByGroup(std::int32_t group) const {
  auto it = _groupDic.find(group);
  return it == _groupDic.end() ? nullptr : &it->second;
}

bool GuideTable::GetOnceByGroup(std::int32_t group) const {
  auto it = _groupDicOnce.find(group);
  return it != _groupDicOnce.end() && it->second;
}

void GuideTable::OnLoaded() {
  GuideTableGen::OnLoaded();
  _groupDic.clear();
  _groupDicOnce.clear();
  for (const Guide& row : _data) {
    _groupDic[row.Group].push_back(row.Id);
    auto [it, added] = _groupDicOnce.emplace(row.Group, row.Once);
    // One row with Once set decides the group: false, true, false gives true.
    if (!added && row.Once) it->second = true;
  }
}

}  // namespace config
