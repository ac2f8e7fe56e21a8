/*
 * Groups goods IDs by tab at load time, in row order, so that a lookup is one map search. Loading
 * again clears the groups first, which ends the life of lists handed out earlier.
 */
#include "config/PayStoreTable.h"

#include "config/TableServices.h"

namespace config {

const std::vector<std::string>* PayStoreTable::GetGoodsByLab(pbproto::PayShowType lab) const {
  auto it = _showTypeList.find(lab);
  return it == _showTypeList.end() ? nullptr : &it->second;
}

void PayStoreTable::OnLoaded() {
  PayStoreTableGen::OnLoaded();
  _showTypeList.clear();
  const TableServices& services = TableServices::Get();
  for (const PayStore& row : _data) {
    if (static_cast<std::int32_t>(row.Lab) == 0) continue;
    if (services.PlatformAccepts(row.Tag(), /*auditCheck=*/true)) _showTypeList[row.Lab].push_back(row.GoodsID);
  }
}

}  // namespace config
