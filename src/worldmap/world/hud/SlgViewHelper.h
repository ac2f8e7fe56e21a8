// The world map's commands and formats, for its screens and HUD. Every march
// order sends its request, closes the operation dialogs (tag "SlgOperation")
// and stops the team's automatic sweep; checks that fail show a system tip.
// FormatDuration picks the span format by size (seconds, minutes and seconds,
// hours and minutes, days and hours), measured with 600 ms added so that a
// span about to reach the next unit already shows in it.
//
//   worldmap::SlgViewHelper::Collect(tileIndex, *team);
//   if (!worldmap::SlgViewHelper::CheckMigrateWithoutNormal(slg)) return;
//   std::string left = worldmap::SlgViewHelper::FormatDuration(core::TimeSpan::FromMilliseconds(59500));  // minute-second
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TimeSpan.h"
#include "worldmap/world/TilePosHelper.h"

namespace pbproto {
class ISlgUnitDetailInfo;
class SlgMonsterDetailNotify;
enum class SlgCoachState : std::int32_t;
}  // namespace pbproto

namespace worldmap {

class SlgCoachModel;
class SlgData;

// The march-team line-up screen as the world map opens it (by its UITemplate row "SlgGroupDialog").
class ISlgGroupDialogView {
 public:
  virtual ~ISlgGroupDialogView() = default;
  // The plan list of the screen and the one shown.
  virtual void Show(std::int32_t curTeam, std::int32_t showTeam) = 0;
};

class SlgViewHelper {
 public:
  static std::string FormatDuration(core::TimeSpan duration);
  static std::string FormatDuration(double seconds);

  // ---- Dialogs ----
  // Closes every open dialog tagged "SlgOperation"; true when one was marked for closing.
  static bool CloseAllOperation();
  // The line-up screen on plan clamp(coachIndex - 1) of SlgGroupAndGateMenu; an empty menu is logged.
  static void OpenCoachGroup(std::int32_t coachIndex);

  // ---- March orders ----
  static void Collect(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Attack(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Stationed(std::int32_t tileIndex, SlgCoachModel& coach);
  static void Assemble(SlgCoachModel& coach, const class SlgAssembleInfo& info);
  static void JoinAssemble(const std::string& teamID, std::int32_t index, SlgCoachModel& coach, std::int32_t destIndex);
  static void Assistant(std::int32_t tileIndex, SlgCoachModel& coach);
  // The automatic sweep of the monster's row (tag and level), when the row exists.
  static void Sweep(const pbproto::SlgMonsterDetailNotify* monsterInfo, SlgCoachModel& coach, std::int32_t times);
  // Scouts the unit's centre tile when the cost is owned, else opens the cost item's sources.
  static void Scout(const pbproto::ISlgUnitDetailInfo* info);
  // Refills the soldiers of the camp's idle team; false (with a tip) otherwise.
  static bool Replenish(std::int32_t campId);
  // Asks to confirm the paid instant recall of the team; locked without its addition.
  static void ImmediatelyBack(std::int32_t coachIndex);

  // ---- Questions ----
  static bool HaveClanOrUnion();
  static bool IsGround(std::int32_t tileIndex);
  static bool CheckMigrateCoach(const SlgData& slgData);
  static bool CheckAnyCoachOutCamp(SlgData& slgData);
  static bool CheckMigrateWithoutNormal(SlgData& slgData);

  // ---- Formats ----
  static std::string FormatPos(std::int32_t tileIndex);
  static std::string FormatPos(SlgTilePos pos);
  // Names of three characters or more keep their first two (characters, not bytes).
  static std::string GetAbbrClanName(std::string_view clanName);
  static std::optional<std::string> GetCoachStateIcon(pbproto::SlgCoachState state);
};

}  // namespace worldmap
