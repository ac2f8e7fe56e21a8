#include "config/RecordColumns.h"

#include <string>
#include <vector>

namespace config {

data::ClassDesc MakeRecordClass(const char* name, std::span<const RecordColumn> columns,
                                data::ClassDesc::Factory factory, bool isNest) {
  std::vector<data::MemberInfoEx> members;
  members.reserve(columns.size());
  for (const RecordColumn& c : columns) {
    data::MemberOptions options;
    options.l10n = c.l10n;
    members.emplace_back(c.name, data::MemberKind::Field, false, c.type(), c.address, options);
  }
  return data::ClassDesc(name, std::move(members), nullptr, factory, isNest);
}

}  // namespace config
