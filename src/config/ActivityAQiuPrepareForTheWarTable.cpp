/*
 * Indexes the rows by node type on load, so a lookup needs no table scan.
 */
#include "config/ActivityAQiuPrepareForTheWarTable.h"

namespace config {

std::int32_t ActivityAQiuPrepareForTheWarTable::GetNodeClassName(pbproto::NodeType type) const {
  auto it = Dic.find(type);
  return it == Dic.end() ? 0 : it->second;
}

void ActivityAQiuPrepareForTheWarTable::OnLoaded() {
  ActivityAQiuPrepareForTheWarTableGen::OnLoaded();
  Dic.clear();
  for (const ActivityAQiuPrepareForTheWar& row : _data) {
    // emplace leaves an existing key alone, which is what lets the earliest row win.
    for (pbproto::NodeType type : row.NodeType) Dic.emplace(type, row.ID);
  }
}

}  // namespace config
