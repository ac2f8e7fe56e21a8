// What the contest and world-map team screens ask of features built after
// them: the mining contest's occupied plans, and the camp's march teams, soldiers
// and beast trainer with the world map's coach request and formats. Each slot is
// filled at start-up by the part that owns the answer; an empty slot gives the
// neutral answer written beside it.
//
//   modes::TeamScreenServices::Get().coachInfo = [](std::int32_t campId) { return CopyOfCoach(campId); };
//   auto coach = modes::TeamScreenServices::Get().CoachInfo(10901);   // none: every figure is 0
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/campcoach.pb.h"

namespace platform {
class GComponent;
}

namespace modes {

// One soldier level of a seat: the soldiers of that level in the seat and the most the seat may take.
struct SoldierSumInfo {
  std::int32_t Lv = 0;
  std::int64_t CurNum = 0;
  std::int64_t MaxNum = 0;
  bool ShowTipped = false;
};

// One level of the beast trainer's ready soldiers.
struct BeastForceData {
  std::int32_t beastLv = 0;
  std::int64_t lastCount = 0;
};

struct TeamScreenServices {
  // LodeHelper.GetPlanInfo([plan]): false while one of the player's mining occupations uses the plan.
  // Empty: true (free).
  std::function<bool(std::int32_t plan)> lodePlanFree;

  // SlgBuildingHelper.GetCoachInfo: a copy of the march team of a camp. Empty: none.
  std::function<std::optional<pbproto::CampCoachInfo>(std::int32_t campId)> coachInfo;
  // SlgBCoachData changed in this frame. Empty: false.
  std::function<bool()> coachChanged;
  // SlgBuildingHelper.CalSoldierSumInfo(campId, seat, slotMaxNum): the rows of one seat in ascending
  // level. Empty: none.
  std::function<std::vector<SoldierSumInfo>(std::int32_t campId, std::int32_t seat, std::int64_t slotMaxNum)> soldierSumInfo;
  // SlgBuildingHelper.GetBeastTrainCount: the ready soldiers of all levels. Empty: 0.
  std::function<std::int64_t()> beastTrainCount;
  // SlgBuildingHelper.GetBeastForceData at the level of the beast trainer camp. Empty: none.
  std::function<std::vector<BeastForceData>()> beastForceData;
  // SlgBuildingHelper.BeastTrainerDataDirty: the ready soldiers changed in this frame. Empty: false.
  std::function<bool()> beastChanged;
  // SlgDataHelper.ReqAdjustCar: CampCoachRequest (reqType 3) with every given slot. Empty: nothing is sent.
  std::function<void(std::int32_t campId, const std::vector<pbproto::CampCoachSlot>& slots)> adjustCar;
  // SlgViewHelper.FormatDuration. Empty: the whole seconds as a decimal number.
  std::function<std::string(double seconds)> formatDuration;
  // The coach list's icon: UnitCoachIcon of march team `coachIndex` (1 to 3), or UnitTownGateIcon for
  // index 0, loaded into `item`. Empty: nothing is drawn.
  std::function<void(platform::GComponent& item, std::int32_t coachIndex)> drawCoachIcon;
  // BeastItem.SetInfo(level, count) of a soldier level's cell. Empty: nothing is drawn.
  std::function<void(platform::GComponent& item, std::int32_t level, std::int64_t count)> drawBeastItem;

  static TeamScreenServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = TeamScreenServices{}; }

  bool LodePlanFree(std::int32_t plan) const { return !lodePlanFree || lodePlanFree(plan); }
  std::optional<pbproto::CampCoachInfo> CoachInfo(std::int32_t campId) const {
    return coachInfo ? coachInfo(campId) : std::nullopt;
  }
  bool CoachChanged() const { return coachChanged && coachChanged(); }
  bool BeastChanged() const { return beastChanged && beastChanged(); }
  std::int64_t BeastTrainCount() const { return beastTrainCount ? beastTrainCount() : 0; }
  std::string FormatDuration(double seconds) const;
};

}  // namespace modes
