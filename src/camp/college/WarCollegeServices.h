// What the war-college screens need of the home base's research (the study tech), filled at
// start-up by the home library: the research cell, a talent's effect text and name. An empty slot
// gives the neutral answer: the cell stays as it is, no row.
//
//   camp::WarCollegeServices::Get().homeTalentDesc = [](std::int32_t id, std::int32_t lv) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class GObject;
}

namespace camp {

struct WarCollegeServices {
  // Shows a home talent in a research cell with its red dot off (BuffItem.Assign(id)).
  std::function<void(platform::GObject* cell, std::int32_t talentId)> assignHomeResearchCell;
  // The Desc of the home talent's row of that level (TalentHelper.GetTalentConfig); none without a row.
  std::function<std::optional<std::string>(std::int32_t talentId, std::int32_t level)> homeTalentDesc;

  static WarCollegeServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = WarCollegeServices{}; }
};

}  // namespace camp
