// The page argument of every activity page: the season, the page group (the entry rows' SubID)
// and the extra id that tells apart rows of one group opening the same dialog. A season id of 0
// or less means the current season (ActivityTemplateData::ActivitySeasonId). A plain value type.
//
//   ui::UIHelper::OpenDialog<QuestTemplate>("QuestTemplate", std::any(activity::ActParam(11, 2, 3)));
//   activity::ActParam p = activity::ActParam::Parse(args);   // a boxed int32 gives (value, 0, 0)
#pragma once

#include <any>
#include <cstdint>

namespace activity {

struct ActParam {
  std::int32_t seasonID = 0;
  std::int32_t subID = 0;
  std::int32_t extraID = 0;

  constexpr ActParam() = default;
  // A plain season id converts implicitly: (value, 0, 0).
  constexpr ActParam(std::int32_t season) : seasonID(season) {}  // NOLINT(google-explicit-constructor)
  constexpr ActParam(std::int32_t season, std::int32_t groupID) : seasonID(season), subID(groupID) {}
  constexpr ActParam(std::int32_t season, std::int32_t groupID, std::int32_t extra)
      : seasonID(season), subID(groupID), extraID(extra) {}

  // A boxed int32 gives (value, 0, 0), a boxed ActParam that value; nothing or any other boxed
  // type (an int64 included) gives (0, 0, 0). The test is on the exact boxed type.
  static ActParam Parse(const std::any& arg) {
    if (const auto* v = std::any_cast<std::int32_t>(&arg)) return ActParam(*v);
    if (const auto* p = std::any_cast<ActParam>(&arg)) return *p;
    return {};
  }

  friend constexpr bool operator==(const ActParam&, const ActParam&) = default;
};

}  // namespace activity
