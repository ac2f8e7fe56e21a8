// The camp facts the world map reads, filled at start-up by the camp buildings
// once they exist; an empty slot answers "no camp": no building record, no
// line-up plan.
//
//   worldmap::SlgBuildingHelper::Get().campLevel = [](std::int32_t id) -> std::optional<std::int32_t> { ... };
//   if (auto level = worldmap::SlgBuildingHelper::GetCampLevel(campId)) ...
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pbproto {
class CampCoachInfo;
}

namespace worldmap {

struct SlgBuildingHelper {
  // The Level of the player's camp building `campId`; none before the camp
  // data arrived or when the building is absent.
  std::function<std::optional<std::int32_t>(std::int32_t campId)> campLevel;
  // The uids of the heroes seated in the saved line-up plan of that camp
  // building; none when the building has no plan.
  std::function<std::optional<std::vector<std::string>>(std::int32_t campId)> coachPlan;

  // The beast soldiers trained and ready (the sum over the beast-training data); none: 0.
  std::function<std::int64_t()> beastTrainCount;

  static SlgBuildingHelper& Get();
  static std::int64_t GetBeastTrainCount() { return Get().beastTrainCount ? Get().beastTrainCount() : 0; }

  static std::optional<std::int32_t> GetCampInfoLevel(std::int32_t campId) {
    return Get().campLevel ? Get().campLevel(campId) : std::nullopt;
  }
  static std::optional<std::vector<std::string>> GetCoachPlan(std::int32_t campId) {
    return Get().coachPlan ? Get().coachPlan(campId) : std::nullopt;
  }
  // The soldiers of every slot of the march-team record, all levels.
  static std::int64_t GetSoldierNum(const pbproto::CampCoachInfo& campCoachInfo);
};

}  // namespace worldmap
