// What the war-college screens need of the home base's research (the study tech), filled at
// start-up by the home library. An empty slot gives the neutral answer: nothing shown, nothing sent.
//
//   camp::WarCollegeServices::Get().assignHomeResearchCell = [](platform::GObject* cell, std::int32_t id) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class GObject;
}

namespace camp {

struct WarCollegeServices {
  // Shows a home talent in a research cell with its red dot off (BuffItem.Assign(id)).
  std::function<void(platform::GObject* cell, std::int32_t talentId)> assignHomeResearchCell;

  static WarCollegeServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = WarCollegeServices{}; }
};

}  // namespace camp
