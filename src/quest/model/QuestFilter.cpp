/*
 * Checks quest records against their Quest table rows and copies the passing ones into a new list.
 * The type and group filters hand their conditions to one shared walk, and the combining filter
 * feeds the output of one filter to the next.
 */
#include "quest/model/QuestFilter.h"

#include "config/QuestTable.h"

namespace quest {

namespace detail_QuestFilter {
template <class Keep>
std::vector<pbproto::QuestInfo> KeepRows(const std::vector<pbproto::QuestInfo>& quests, Keep keep) {
  std::vector<pbproto::QuestInfo> out;
  const auto& table = config::QuestTable::Instance();
  // Without the table no row can be checked, so the result is empty rather than the input
  // unchanged.
  if (!table.IsLoaded()) return out;
  for (const pbproto::QuestInfo& info : quests) {
    const config::Quest* row = table.Get(info.QuestID);
    if (row && keep(*row)) out.push_back(info);
  }
  return out;
}
}  // namespace detail_QuestFilter

std::vector<pbproto::QuestInfo> QuestTypeFilter::Filter(const std::vector<pbproto::QuestInfo>& quests) const {
  return detail_QuestFilter::KeepRows(quests, [&](const config::Quest& row) { return row.Type == _type; });
}

std::vector<pbproto::QuestInfo> QuestGroupFilter::Filter(const std::vector<pbproto::QuestInfo>& quests) const {
  return detail_QuestFilter::KeepRows(quests, [&](const config::Quest& row) { return row.Group == _group; });
}

std::vector<pbproto::QuestInfo> AddFilter::Filter(const std::vector<pbproto::QuestInfo>& quests) const {
  std::vector<pbproto::QuestInfo> list = quests;
  for (const auto& filter : _filters) {
    // A null entry is skipped; with no filters the whole input comes back as a copy.
    if (filter) list = filter->Filter(list);
  }
  return list;
}

}  // namespace quest
