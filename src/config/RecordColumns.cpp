/*
 * Turns a constant column table into the member list of a class descriptor, one field per column
 * in the given order, for records and tables alike.
 */
#include "config/RecordColumns.h"

#include <string>
#include <vector>

namespace config {

namespace detail_RecordColumns {
std::vector<data::MemberInfoEx> Members(std::span<const RecordColumn> columns) {
  std::vector<data::MemberInfoEx> members;
  members.reserve(columns.size());
  for (const RecordColumn& c : columns) {
    data::MemberOptions options;
    options.l10n = c.l10n;
    // c.type is called now to get the value type, while c.address is handed over uncalled because
    // it needs a record's root.
    members.emplace_back(c.name, data::MemberKind::Field, false, c.type(), c.address, options);
  }
  return members;
}
}  // namespace detail_RecordColumns

data::ClassDesc MakeTableClass(const char* name, std::span<const RecordColumn> members) {
  return data::ClassDesc(name, detail_RecordColumns::Members(members), nullptr, nullptr, false);
}

data::ClassDesc MakeRecordClass(const char* name, std::span<const RecordColumn> columns, data::ClassDesc::Factory factory,
                                bool isNest, const data::CompiledRowReader* rowReader) {
  return data::ClassDesc(name, detail_RecordColumns::Members(columns), nullptr, factory, isNest, rowReader);
}

}  // namespace config
