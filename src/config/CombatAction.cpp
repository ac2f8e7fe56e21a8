/*
 * Splits texts such as "skill1#time:1.5" into steps: the part before the first '#' is the name,
 * and each later part goes to ParseParams, which changes the step only for a form it knows.
 * GetActionList parses at first use and keeps the list with the row, so a later change to the text
 * has no effect.
 */
#include "config/CombatAction.h"

#include <charconv>

namespace config {

namespace detail_CombatAction {

// One empty list serves all empty inputs; being non-null, it also marks the parse as done in
// GetActionList.
const std::shared_ptr<const CombatAction::DataList>& SharedEmpty() {
  static const auto empty = std::make_shared<const CombatAction::DataList>();
  return empty;
}

}  // namespace detail_CombatAction

const CombatAction::DataList& CombatAction::GetActionList(bool top) const {
  if (top && !ActionTop.empty()) {
    if (actionTop_ == nullptr) actionTop_ = ParseActionList(ActionTop);
    return *actionTop_;
  }
  if (action_ == nullptr) action_ = ParseActionList(Action);
  return *action_;
}

std::shared_ptr<const CombatAction::DataList> CombatAction::ParseActionList(const std::vector<std::string>& rawList) {
  if (rawList.empty()) return detail_CombatAction::SharedEmpty();
  auto list = std::make_shared<DataList>();
  list->reserve(rawList.size());
  for (const std::string& raw : rawList) {
    CombatActionData data;
    std::string_view rest(raw);
    std::size_t cut = rest.find('#');
    data.Name = std::string(rest.substr(0, cut));
    while (cut != std::string_view::npos) {
      rest.remove_prefix(cut + 1);
      // At the last part this gives npos, so substr takes all that remains and the loop ends.
      cut = rest.find('#');
      ParseParams(rest.substr(0, cut), data);
    }
    list->push_back(std::move(data));
  }
  return list;
}

void CombatAction::ParseParams(std::string_view param, CombatActionData& data) {
  if (param == "loop") {
    data.Loop = true;
    return;
  }
  constexpr std::string_view kTime = "time:";
  if (!param.starts_with(kTime)) return;
  const std::string_view number = param.substr(kTime.size());
  float seconds = 0.0f;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
  // "time:1.5s" is ignored because parsing stops before the end; the negated comparison also turns
  // away NaN.
  if (ec != std::errc{} || end != number.data() + number.size() || !(seconds > 0.0f)) return;
  data.Loop = true;
  data.Duration = seconds;
}

}  // namespace config
