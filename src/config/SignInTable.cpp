/*
 * Collects the IDs by award type in the order the rows were loaded, then sorts the rows.
 */
#include "config/SignInTable.h"

#include "config/SortedRows.h"

namespace config {

const std::vector<std::int32_t>* SignInTable::GetIdsByKey(std::int32_t type) const {
  auto it = _typeByKey.find(type);
  return it == _typeByKey.end() ? nullptr : &it->second;
}

void SignInTable::OnLoaded() {
  SignInTableGen::OnLoaded();
  _typeByKey.clear();
  for (const SignIn& row : _data) _typeByKey[static_cast<std::int32_t>(row.AwardType)].push_back(row.ID);
  SortRows(_data, [](const SignIn& a, const SignIn& b) { return a.ID < b.ID; });
  // The base step runs a second time because the sort has moved the rows it first saw.
  SignInTableGen::OnLoaded();
}

}  // namespace config
