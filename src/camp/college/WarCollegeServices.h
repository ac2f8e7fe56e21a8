// What the war-college screens need of the home base's research (the study tech), filled at
// start-up by the home library. An empty slot gives the neutral answer: nothing shown, nothing sent.
//
//   camp::WarCollegeServices::Get().assignHomeResearchCell = [](platform::GObject* cell, std::int32_t id) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/talent.pb.h"

namespace pbproto {
class AccelerateItem;
}
namespace platform {
class GObject;
}

namespace camp {

struct WarCollegeServices {
  // Shows a home talent in a research cell with its red dot off (BuffItem.Assign(id)).
  std::function<void(platform::GObject* cell, std::int32_t talentId)> assignHomeResearchCell;

  // The home research's one-click plan (TalentHelper): the (talent, level) chain a target level
  // needs, its one-click cost pairs, and its research seconds after the study rate of its label.
  std::function<std::vector<std::int32_t>(std::int32_t talentId, std::int32_t level)> homeFrontSkillConditions;
  std::function<std::vector<std::int64_t>(std::int32_t talentId, std::int32_t level)> homeFrontSkillCosts;
  std::function<std::int64_t(std::int32_t talentId, std::int32_t level)> homeOneClickSeconds;
  // A home building's name (BuildingHelper.GetBuildingName).
  std::function<std::string(std::int32_t buildingId)> homeBuildingName;
  // The home one-click research (BuildingHelper.ReqTalent with TalentRequestQuickLearn).
  std::function<void(std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items,
                     const std::vector<pbproto::TalentInfo>& levels)>
      reqHomeQuickLearn;

  static WarCollegeServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = WarCollegeServices{}; }
};

}  // namespace camp
